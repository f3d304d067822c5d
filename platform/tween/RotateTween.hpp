#pragma once
// The tween of euler angles, which may take the shortest way round.

#include "platform/engine/Math.hpp"
#include "platform/tween/ValueTween.hpp"

namespace platform::detail {

/// Turns euler angles (degrees) to an end, the shortest way per axis or straight through.
class RotateTween final : public ValueTween<Vec3> {
public:
    /// A rotation to end angles in a mode.
    RotateTween(TweenKey key, const Object* target, Getter get, Setter set, Vec3 end, float duration, RotateMode mode)
        : ValueTween(key, target, std::move(get), std::move(set), end, duration), mode_(mode) {}

protected:
    Vec3 changeFrom(const Vec3& start) const override;

private:
    RotateMode mode_;
};

} // namespace platform::detail
