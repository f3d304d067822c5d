#pragma once
// Drawing the frame into memory with SDL's software renderer: the headless backend's target and
// the way screenshots are taken, with or without a window.

#include "platform/backend/SceneRenderer.hpp"
#include "platform/backend/SdlHandle.hpp"

#include <filesystem>
#include <memory>

namespace platform {

/// An RGBA surface with a software renderer on it, sized to the Screen: the headless frame, the
/// window's frame when it is drawn in software, and screenshots.
class OffscreenRenderer {
public:
    /// A target of the Screen's current size; valid() tells whether SDL could make it.
    OffscreenRenderer();
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    /// Whether the surface and the renderer exist.
    bool valid() const { return scene_ != nullptr; }
    /// Brings the frame up to date (resizing first when the Screen's size changed): draws what
    /// changed since the last draw; false when nothing did.
    bool draw();
    /// Makes the next draw() draw the whole frame.
    void redrawAll();
    /// The pixels of the last frame drawn (null when not valid).
    const SDL_Surface* pixels() const { return surface_.get(); }
    /// Writes the last frame drawn as a PNG file; false (logged) when that fails.
    bool savePng(const std::filesystem::path& file) const;
    /// Copies a rectangle of the last frame (all of it for null) to the same place of a surface.
    void copyTo(SDL_Surface& target, const SDL_Rect* rect) const;
    /// The scene renderer drawing the frame (only while valid).
    const SceneRenderer& scene() const { return *scene_; }
    /// The software renderer drawing the frame (null when not valid).
    SDL_Renderer* renderer() const { return renderer_.get(); }

private:
    void create(int width, int height);
    void destroy();

    // Declared in the order they are made, so they go in the reverse order: the scene renderer
    // takes its uploads back before the renderer frees them, and the renderer before its surface.
    SdlHandle<SDL_Surface> surface_;
    SdlHandle<SDL_Renderer> renderer_;
    std::unique_ptr<SceneRenderer> scene_;
};

} // namespace platform
