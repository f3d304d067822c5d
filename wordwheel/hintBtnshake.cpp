/*
 * Pulses the hint button's glow without end and shakes the button around the place start stores,
 * so start must have run before shake.
 */
#include "wordwheel/hintBtnshake.hpp"

#include "platform/tween/Tweens.hpp"

namespace wordwheel {

using platform::Tweens;

void hintBtnshake::bind(platform::TypeBuilder<hintBtnshake>& t) {
    t.method("shan", &hintBtnshake::shan).method("shake", &hintBtnshake::shake);
}

void hintBtnshake::start() {
    timeMove();
    rect = &gameObject();
    position = transform().anchoredPosition();
    x = transform().localPosition().x;
    shan();
}

void hintBtnshake::shan() {
    platform::Image* glow = yim.get();
    if (!glow) return;
    ying = Tweens::sequence();
    ying->append(Tweens::fade(*glow, 1.0f, kGlowHalf)).append(Tweens::fade(*glow, 0.0f, kGlowHalf));
    ying->setLoops(-1);
}

void hintBtnshake::shake() {
    if (platform::Image* glow = yim.get()) glow->setColor({1, 1, 1, 1});
    platform::Ref<hintBtnshake> self(this);
    platform::SequenceRef nudge = Tweens::sequence();
    // The targets come from the stored x, not the current one, so repeated shakes do not drift.
    // One pass takes 0.3 s and Yoyo plays the second one backwards, 0.6 s in all.
    nudge->append(Tweens::localMoveX(gameObject(), x - kShakeDistance, kShakeLeg))
        .append(Tweens::localMoveX(gameObject(), x + kShakeDistance, kShakeLeg));
    nudge->setLoops(2, platform::LoopType::Yoyo).onComplete([self] {
        if (self) self->transform().setAnchoredPosition(self->position);
    });
    // Runs at once, not when the shake ends.
    clear();
}

} // namespace wordwheel
