/*
 * Runs the backend's frame cycle on an offscreen renderer; a set target_ marks the backend as
 * started, and drawing is skipped without it.
 */
#include "platform/backend/HeadlessBackend.hpp"

#include "platform/ui/Screen.hpp"

namespace platform {

HeadlessBackend::~HeadlessBackend() { stop(); }

bool HeadlessBackend::start() {
    if (target_) return true;
    const auto [width, height] = settingsSize();
    Screen::setSize(width, height);
    target_ = std::make_unique<OffscreenRenderer>();
    if (!target_->valid()) {
        target_.reset();
        return false;
    }
    // Comes last, so a failed start never becomes current.
    activate();
    return true;
}

void HeadlessBackend::stop() {
    deactivate();
    target_.reset();
}

void HeadlessBackend::drawFrame() {
    if (!target_) return;
    if (everyFrame()) target_->redrawAll();
    else if (drawing_ == Drawing::OnDemand) return;
    draw();
}

void HeadlessBackend::draw() {
    if (target_->draw()) countShown();
}

bool HeadlessBackend::saveScreenshot(const std::filesystem::path& file) {
    if (!target_) return Backend::saveScreenshot(file);
    // With on-demand drawing the frames before this were skipped, so the target is brought up to
    // date first.
    draw();
    return target_->savePng(file);
}

} // namespace platform
