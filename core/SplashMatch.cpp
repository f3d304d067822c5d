/*
 * Picks the splash canvas's match from the screen's aspect at start and again on each resize,
 * until the component is destroyed.
 */
#include "core/SplashMatch.hpp"

#include "platform/engine/Log.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/Screen.hpp"

namespace core {

void SplashMatch::start() {
    fit_();
    // Registered under this, the handle onDestroy() removes it by.
    platform::Screen::sizeChanged().add(this, [this] { fit_(); });
}

void SplashMatch::onDestroy() { platform::Screen::sizeChanged().remove(this); }

void SplashMatch::fit_() {
    if (platform::CanvasScaler* scaler = getComponent<platform::CanvasScaler>())
        scaler->setMatchWidthOrHeight(matchFor(platform::Screen::aspect()));
    else
        platform::Log::warning("SplashMatch on " + gameObject().name() + ": no canvas scaler to fit");
}

} // namespace core
