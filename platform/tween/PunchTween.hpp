#pragma once
// The punch: a value knocked away from where it stands and swinging back to it.

#include "platform/engine/Math.hpp"
#include "platform/tween/ValueTween.hpp"

namespace platform::detail {

/// Swings a vector around its start value by a punch that dies away, ending exactly at the start.
class PunchTween final : public ValueTween<Vec3> {
public:
    /// A punch of `punch` with `vibrato` swings; elasticity (0..1) scales the swings past the start.
    PunchTween(TweenKey key, const Object* target, Getter get, Setter set, Vec3 punch, float duration, int vibrato,
               float elasticity);

protected:
    Vec3 valueAt(const Playhead& head) const override;

private:
    int vibrato_;
    float elasticity_;
};

} // namespace platform::detail
