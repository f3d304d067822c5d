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
    HeadlessBackend() = default;
    ~HeadlessBackend() override;

    /// Sizes the Screen from the settings ("window.width" x "window.height", default 540x960),
    /// makes the offscreen target and becomes the current backend; false (logged) when SDL cannot.
    bool start();
    /// Drops the target and gives the headless seams back.
    void stop();

    /// Draws what changed into memory (following the Screen's size).
    void drawFrame() override;
    /// Writes the last frame drawn (drawing one first when none was) as a PNG file.
    bool saveScreenshot(const std::filesystem::path& file) override;
    /// The last frame's pixels, or null before start().
    const SDL_Surface* pixels() const { return target_ ? target_->pixels() : nullptr; }

private:
    std::unique_ptr<OffscreenRenderer> target_;
    bool drawn_ = false;
};

} // namespace platform
