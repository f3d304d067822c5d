/*
 * Makes one endless tween on the first enabling and reuses it while it stays active. Disabling
 * pauses it, and the next enabling rewinds it, so the loop starts over instead of going on from
 * where it stopped. Type and zerotype are read when the loop is made, so changing them has no
 * effect on a living loop. suDongh runs apart from this and is not held in tween.
 */
#include "core/donghua.hpp"

#include "platform/engine/Log.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Graphic.hpp"

namespace core {

using platform::Ease;
using platform::LoopType;
using platform::Tweens;

void donghua::bind(platform::TypeBuilder<donghua>& t) {
    t.field("Type", &donghua::Type)
        .field("zerotype", &donghua::zerotype)
        .method("Pause", &donghua::Pause)
        .method("Restart", &donghua::Restart)
        .method("suDongh", &donghua::suDongh);
}

void donghua::onEnable() {
    // A loop killed from outside (its tweens stopped by another widget) is made again.
    if (tween && tween->isActive()) {
        Restart();
        return;
    }
    // Null after an unknown Type or a missing graphic; Pause and Restart then do nothing, and the
    // next enabling tries again.
    tween = makeLoop_();
}

void donghua::onDisable() { Pause(); }

void donghua::Pause() {
    if (tween) tween->pause();
}

void donghua::Restart() {
    if (!tween) return;
    tween->goTo(0);
    tween->play();
}

platform::TweenRef donghua::makeLoop_() {
    platform::GameObject& object = gameObject();
    platform::TweenRef loop;
    if (Type == kSpin) {
        // A zerotype of -0.5 gives -180 degrees, a half turn backwards, after which the loop jumps
        // to its start angle.
        loop = Tweens::rotate(object, {0, 0, zerotype * 360}, kSpinSeconds, platform::RotateMode::FastBeyond360);
        loop->setLoops(-1, LoopType::Restart);
    } else if (Type == kBlink) {
        platform::Graphic* graphic = getComponent<platform::Graphic>();
        if (!graphic) {
            platform::Log::warning("donghua on " + object.name() + ": no image to blink");
            return nullptr;
        }
        loop = Tweens::fade(*graphic, 0, kBlinkSeconds);
        loop->setLoops(-1, LoopType::Yoyo);
    } else if (Type == kBreathe) {
        // Starting at 0.99 lets the yoyo swing to 1.01 and back, one percent to either side of
        // full height.
        transform().setLocalScale({1, 0.99f, transform().localScale().z});
        loop = Tweens::scaleY(object, 1.01f, kBreatheSeconds);
        loop->setLoops(-1, LoopType::Yoyo);
    } else {
        platform::Log::warning("donghua on " + object.name() + ": unknown Type " + std::to_string(Type));
        return nullptr;
    }
    loop->setEase(Ease::Linear);
    return loop;
}

void donghua::suDongh() {
    platform::SequenceRef squash = Tweens::sequence();
    for (float y : {1.05f, 0.95f, 1.0f}) {
        platform::TweenRef step = Tweens::scaleY(gameObject(), y, kSquashStepSeconds);
        step->setEase(Ease::Linear);
        squash->append(step);
    }
}

} // namespace core
