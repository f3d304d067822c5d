#pragma once
// The shake: random kicks around a value that die away and end exactly on it.

#include "platform/engine/Math.hpp"
#include "platform/tween/ValueTween.hpp"

#include <vector>

namespace platform::detail {

/// Kicks a vector around its start value by random offsets within a strength that fades,
/// passing straight from kick to kick and ending exactly at the start.
class ShakeTween final : public ValueTween<Vec3> {
public:
    /// A shake of `vibrato` kicks within `strength`; randomness (0..180 degrees) is how far each
    /// kick may stray from the direction opposite the previous one.
    ShakeTween(TweenKey key, const Object* target, Getter get, Setter set, Vec3 strength, float duration, int vibrato,
               float randomness);

protected:
    void begin() override;
    Vec3 valueAt(const Playhead& head) const override;

private:
    float kick(float strength, float side, float decay) const;

    int vibrato_;
    float randomness_;
    std::vector<Vec3> offsets_; // rest, the kicks, rest
};

} // namespace platform::detail
