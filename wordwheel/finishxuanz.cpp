/*
 * Starts an endless rotation on each of two objects when enabled and kills both tweens when
 * disabled, so enabling it again begins new turns from the angles the objects then hold.
 */
#include "wordwheel/finishxuanz.hpp"

#include "platform/tween/Tweens.hpp"

namespace wordwheel {

void finishxuanz::bind(platform::TypeBuilder<finishxuanz>& b) {
    b.field("xuanz1", &finishxuanz::xuanz1).field("xuanz2", &finishxuanz::xuanz2);
}

void finishxuanz::onEnable() {
    forwards_ = turn_(xuanz1.get(), 360);
    backwards_ = turn_(xuanz2.get(), -360);
}

void finishxuanz::onDisable() {
    for (platform::TweenRef* turn : {&forwards_, &backwards_}) {
        if (*turn) (*turn)->kill();
        turn->reset();
    }
}

platform::TweenRef finishxuanz::turn_(platform::GameObject* rays, float degrees) {
    if (!rays) return nullptr;
    const platform::Vec3 from = rays->transform().localEulerAngles();
    platform::TweenRef turn =
        platform::Tweens::rotate(*rays, {from.x, from.y, from.z + degrees}, kTurnSeconds, platform::RotateMode::FastBeyond360);
    // Linear easing and a restart after 360 degrees hide the seam between two loops.
    turn->setLoops(-1, platform::LoopType::Restart).setEase(platform::Ease::Linear);
    return turn;
}

} // namespace wordwheel
