/*
 * Shakes a vector around its start: begin() draws a table of random offsets with rest at both
 * ends, and valueAt() moves in straight lines between neighbouring entries.
 */
#include "platform/tween/ShakeTween.hpp"

#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::detail {

ShakeTween::ShakeTween(TweenKey key, const Object* target, Getter get, Setter set, Vec3 strength, float duration,
                       int vibrato, float randomness)
    : ValueTween(key, target, std::move(get), std::move(set), strength, duration),
      vibrato_(std::max(vibrato, 1)), randomness_(std::clamp(randomness, 0.0f, 180.0f)) {
    if (vibrato < 1) Log::warning("Tweens: a shake needs a vibrato of at least 1, using 1");
}

// The random angle enters only through its cosine: 0 keeps the full kick, 90 degrees cancels it
// and more flips its side.
float ShakeTween::kick(float strength, float side, float decay) const {
    const float stray = Random::range(-randomness_, randomness_) * std::numbers::pi_v<float> / 180;
    return strength * side * decay * std::cos(stray);
}

void ShakeTween::begin() {
    ValueTween::begin();
    // Drawn when the shake starts: rest, vibrato kicks of fading strength, rest.
    const Vec3 s = endValue();
    offsets_.assign(std::size_t(vibrato_) + 2, Vec3{});
    for (int k = 1; k <= vibrato_; ++k) {
        const float side = k % 2 == 1 ? 1.0f : -1.0f;
        // Four kicks fade as 1, 0.75, 0.5 and 0.25.
        const float decay = 1 - float(k - 1) / float(vibrato_);
        offsets_[std::size_t(k)] = {kick(s.x, side, decay), kick(s.y, side, decay), kick(s.z, side, decay)};
    }
}

Vec3 ShakeTween::valueAt(const Playhead& head) const {
    const int segments = vibrato_ + 1;
    const float along = eased(head.progress) * float(segments);
    // Four kicks make five segments, so an eased 0.5 lies midway between offsets 2 and 3. At 1 the
    // clamp keeps k + 1 inside the table and gives the closing rest.
    const int k = std::clamp(int(along), 0, segments - 1);
    const Vec3 offset = lerp(offsets_[std::size_t(k)], offsets_[std::size_t(k) + 1], along - float(k));
    return startValue() + offset;
}

} // namespace platform::detail
