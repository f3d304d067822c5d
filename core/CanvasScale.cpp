/*
 * Sets the referenced canvas scaler's match from the screen aspect at wake-up and again on each
 * resize.
 */
#include "core/CanvasScale.hpp"

#include "platform/engine/Log.hpp"
#include "platform/ui/Screen.hpp"

namespace core {

void CanvasScale::bind(platform::TypeBuilder<CanvasScale>& t) { t.field("canvasScaler", &CanvasScale::canvasScaler); }

void CanvasScale::awake() {
    fit_();
    platform::Screen::sizeChanged().add(this, [this] { fit_(); });
}

// The listener captures this component, so it must not outlast it.
void CanvasScale::onDestroy() { platform::Screen::sizeChanged().remove(this); }

void CanvasScale::fit_() {
    // Aspect 0.6, for example, gives (0.6 - 0.5625) * 16 = 0.6.
    if (platform::CanvasScaler* scaler = canvasScaler.get())
        scaler->setMatchWidthOrHeight(matchFor(platform::Screen::aspect()));
    else
        platform::Log::warning("CanvasScale on " + gameObject().name() + ": no canvas scaler to fit");
}

} // namespace core
