/*
 * Builds one tween sequence out of scale pops, skipping objects the layout leaves unbound, and
 * keeps it in `tween`, where a further call puts a new sequence.
 */
#include "wordwheel_front/Theme_startAniControl.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/ParticleEffect.hpp"

namespace wordwheel_front {

namespace {

/// Appends the pop of an object to full size; nothing for a missing one.
void appendPop(platform::Sequence& sequence, platform::GameObject* object) {
    if (!object) return;
    platform::TweenRef pop = platform::Tweens::scale(*object, 1, Theme_startAniControl::kPopSeconds);
    pop->setEase(platform::Ease::OutBack);
    sequence.append(pop);
}

} // namespace

void Theme_startAniControl::bind(platform::TypeBuilder<Theme_startAniControl>& b) {
    b.field("title", &Theme_startAniControl::title)
        .field("tree", &Theme_startAniControl::tree)
        .field("playBtn", &Theme_startAniControl::playBtn)
        .field("dailyBtn", &Theme_startAniControl::dailyBtn)
        .field("Ps", &Theme_startAniControl::Ps)
        .method("PlayStartAnimation", &Theme_startAniControl::PlayStartAnimation);
}

void Theme_startAniControl::PlayStartAnimation() {
    tween = platform::Tweens::sequence();
    appendPop(*tween, title.get());
    appendPop(*tween, tree.get());
    tween->appendCallback([ps = Ps] {
        if (ps) ps->play();
    });
    appendPop(*tween, playBtn.get());
    // The daily button is tested while the sequence is built, not when its turn comes, so showing
    // it later adds no pop. With all objects bound the first three pops end at 5 + 3 * 0.4 = 6.2 s
    // and the daily one runs from 6.7 s to 7.1 s.
    if (dailyBtn && dailyBtn->activeInHierarchy()) {
        tween->appendInterval(kDailyPause);
        appendPop(*tween, dailyBtn.get());
    }
    tween->setDelay(kStartDelay);
}

} // namespace wordwheel_front
