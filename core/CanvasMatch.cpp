#include "core/CanvasMatch.hpp"

#include "core/MissingService.hpp"
#include "core/ShellSeams.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/Screen.hpp"

namespace core {

void CanvasMatch::bind(platform::TypeBuilder<CanvasMatch>& t) { t.field("zhepanl", &CanvasMatch::zhepanl); }

void CanvasMatch::awake() {
    fit_();
    platform::Screen::sizeChanged().add(this, [this] { fit_(); });
}

void CanvasMatch::onDestroy() { platform::Screen::sizeChanged().remove(this); }

void CanvasMatch::fit_() {
    if (platform::CanvasScaler* scaler = getComponent<platform::CanvasScaler>())
        scaler->setMatchWidthOrHeight(matchFor(platform::Screen::aspect()));
    else
        platform::Log::warning("CanvasMatch on " + gameObject().name() + ": no canvas scaler to fit");
    // A hidden screen has no panel to measure; it is measured again after the next resize.
    if (gameObject().activeInHierarchy()) startRoutine(reportPanel_());
}

platform::Routine CanvasMatch::reportPanel_() {
    // The panel's size is only final once this frame's layout has run.
    co_await platform::endOfFrame();
    const platform::GameObject* panel = zhepanl.get();
    if (!panel) {
        platform::Log::warning("CanvasMatch on " + gameObject().name() + ": no dim panel; board canvas size not set");
        co_return;
    }
    const platform::Vec2 size = panel->transform().size();
    if (ShellSeams& seams = shellSeams(); seams.GameMatch_canvasSize) seams.GameMatch_canvasSize(size);
    else reportMissingService("GameMatch", "board canvas size");
}

} // namespace core
