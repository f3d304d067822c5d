#pragma once
// The windowed backend: an SDL window with a renderer, fed by SDL's events.

#include "platform/backend/Backend.hpp"
#include "platform/backend/OffscreenRenderer.hpp"
#include "platform/backend/SceneRenderer.hpp"
#include "platform/backend/SdlHandle.hpp"

#include <memory>

namespace platform {

/// A resizable portrait window. The renderer draws in the window's pixels and the Screen follows
/// them, so canvases scale through their CanvasScaler and text is drawn at its real pixel size.
/// The frame is kept between frames, so a change is drawn there alone and an unchanged frame is
/// not shown again: on a graphics card in a texture, in software in a surface of its own whose
/// changed rectangles are copied into the window's.
class SdlBackend final : public Backend {
public:
    SdlBackend() = default;
    ~SdlBackend() override;

    /// Opens the window ("window.width" x "window.height" from the settings, "app.name" as its
    /// title) with an accelerated renderer, else (or when its OpenGL rasterises on the processor)
    /// a software one, and becomes the current backend.
    /// False (logged) when there is no video driver or no renderer.
    bool start();
    /// Closes the window and gives the headless seams back.
    void stop();

    /// Handles the pending SDL events and keeps the Screen at the window's pixel size.
    void pumpEvents() override;
    /// Resizes the window; the Screen follows its pixels at the next pump.
    void resize(int width, int height) override;
    /// Draws what changed into the kept frame and, when anything did or the window lost its
    /// picture, puts it in the window and shows it.
    void drawFrame() override;
    /// Brings the kept frame up to date and puts it in the window without showing it (pixels can
    /// be read until present()).
    void render();
    /// Shows the frame put there by render().
    void present();

    /// The window, or null before start().
    SDL_Window* window() const { return window_.get(); }
    /// The renderer that draws the frame (the window's, or the software one of the frame's own
    /// surface), or null before start().
    SDL_Renderer* renderer() const;

private:
    bool startAccelerated();
    bool startSoftware();
    void redrawAll();
    bool drawChanges();
    void updateSurface();
    void syncScreen();

    // Made in this order and freed in the reverse one: the scene renderer takes its texture
    // uploads back before the renderer goes, and the renderer goes before its window.
    SdlHandle<SDL_Window> window_;
    SdlHandle<SDL_Renderer> renderer_;      // on a graphics card; null when drawing in software
    std::unique_ptr<SceneRenderer> scene_;  // with renderer_
    std::unique_ptr<OffscreenRenderer> frame_; // in software: the frame the window's surface shows
    bool showWhole_ = false; // the next present sends the whole frame
    bool videoStarted_ = false;
};

} // namespace platform
