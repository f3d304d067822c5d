#include "core/CanvasScale.hpp"

#include "platform/engine/Log.hpp"
#include "platform/ui/Screen.hpp"

namespace core {

void CanvasScale::bind(platform::TypeBuilder<CanvasScale>& t) { t.field("canvasScaler", &CanvasScale::canvasScaler); }

void CanvasScale::awake() {
    if (platform::CanvasScaler* scaler = canvasScaler.get())
        scaler->setMatchWidthOrHeight(matchFor(platform::Screen::aspect()));
    else
        platform::Log::warning("CanvasScale on " + gameObject().name() + ": no canvas scaler to fit");
}

} // namespace core
