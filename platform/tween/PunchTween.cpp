#include "platform/tween/PunchTween.hpp"

#include "platform/engine/Log.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::detail {

PunchTween::PunchTween(TweenKey key, const Object* target, Getter get, Setter set, Vec3 punch, float duration,
                       int vibrato, float elasticity)
    : ValueTween(key, target, std::move(get), std::move(set), punch, duration),
      vibrato_(std::max(vibrato, 1)), elasticity_(clamp01(elasticity)) {
    if (vibrato < 1) Log::warning("Tweens: a punch needs a vibrato of at least 1, using 1");
}

Vec3 PunchTween::valueAt(const Playhead& head) const {
    const float t = eased(head.progress);
    // vibrato half waves: the odd ones towards the punch, the even ones back past the start.
    float swing = std::sin(t * float(vibrato_) * std::numbers::pi_v<float>);
    if (swing < 0) swing *= elasticity_;
    // The envelope reaches exactly 0 at the end, so the value lands exactly on the start.
    return startValue() + endValue() * (swing * (1 - t));
}

} // namespace platform::detail
