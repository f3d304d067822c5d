/*
 * Runs two shared triggers for one nudge, a self-rescheduling one-second countdown and a per-frame
 * check of wrong attempts, while a panel event pauses or restarts the looping animation.
 */
#include "wordwheel/HintshakeP.hpp"

#include "core/ShareClass.hpp"
#include "platform/input/Input.hpp"

namespace wordwheel {

void HintshakeP::bind(platform::TypeBuilder<HintshakeP>& t) {
    t.field("yim", &HintshakeP::yim)
        .field("hinttext", &HintshakeP::hinttext)
        .method("shake", &HintshakeP::shake)
        .method("timeMove", &HintshakeP::timeMove)
        .method("zhenpset", &HintshakeP::zhenpset);
}

void HintshakeP::shake() {}

void HintshakeP::clear() {
    timenum = kIdleSeconds;
    cuowunum = 0;
}

void HintshakeP::timeMove() {
    // One chain only: a second start of the countdown must not make the seconds run twice as fast.
    cancelInvoke("timeMove");
    // Rescheduling comes before the panel check, so a shown panel holds the count but the chain
    // lives on.
    invoke("timeMove", 1);
    if (core::ShareClass::zhepanlShown()) return;
    // Only the step from 1 to 0 shakes; later steps go negative silently.
    const int before = timenum--;
    if (before == 1) shake();
}

void HintshakeP::zhenpset(bool flag) {
    platform::Sequence* loop = ying.get();
    if (!loop) return;
    if (flag) {
        loop->pause();
        return;
    }
    loop->goTo(0);
    loop->play();
}

void HintshakeP::awake() {
    core::ShareClass::zhepanlEvent.add(this, [this](bool shown) { zhenpset(shown); });
}

void HintshakeP::update() {
    if (platform::Input::getMouseButtonUp(0)) timenum = kIdleSeconds;
    // This holds on every frame until the count changes, so an overriding shake has to call clear.
    if (cuowunum == kWrongAttempts) shake();
}

void HintshakeP::onDestroy() { core::ShareClass::zhepanlEvent.remove(this); }

} // namespace wordwheel
