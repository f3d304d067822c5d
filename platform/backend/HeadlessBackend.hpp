#pragma once
// The backend without a window: the same frame, drawn into memory by the software renderer.

#include "platform/backend/Backend.hpp"
#include "platform/backend/OffscreenRenderer.hpp"

#include <memory>

namespace platform {

/// Keeps the frame in an offscreen surface of the Screen's size, so headless runs go through the
/// same drawing as the window and can leave a screenshot of their last frame.
class HeadlessBackend final : public Backend {
public:
    /// When the frame is drawn: after every frame that changed it, or only when a screenshot
    /// asks for it (and after every frame with the setting "render.everyFrame"). A frame drawn
    /// on demand equals the one drawn change by change, so a run that takes no picture need
    /// not draw at all.
    enum class Drawing { Changes, OnDemand };

    /// A backend drawing as asked.
    explicit HeadlessBackend(Drawing drawing = Drawing::Changes) : drawing_(drawing) {}
    ~HeadlessBackend() override;

    /// Sizes the Screen from the settings ("window.width" x "window.height", default 540x960),
    /// makes the offscreen target and becomes the current backend; false (logged) when SDL cannot.
    bool start();
    /// Drops the target and gives the headless seams back.
    void stop();

    /// Draws what changed into memory (following the Screen's size), unless drawing waits for a screenshot.
    void drawFrame() override;
    /// Writes the frame as a PNG file, drawing first what changed since it was last drawn.
    bool saveScreenshot(const std::filesystem::path& file) override;
    /// The last frame drawn's pixels, or null before start().
    const SDL_Surface* pixels() const { return target_ ? target_->pixels() : nullptr; }

private:
    void draw();

    Drawing drawing_;
    std::unique_ptr<OffscreenRenderer> target_;
};

} // namespace platform
