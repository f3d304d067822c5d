#include "platform/tween/RotateTween.hpp"

#include <cmath>

namespace platform::detail {
namespace {

// An angle difference brought into -180..180, the shortest turn to the same heading.
float shortest(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

} // namespace

Vec3 RotateTween::changeFrom(const Vec3& start) const {
    const Vec3 change = ValueTween::changeFrom(start);
    // A relative turn is taken as given: an offset of 360 means one full turn.
    if (mode_ == RotateMode::FastBeyond360 || relative()) return change;
    return {shortest(change.x), shortest(change.y), shortest(change.z)};
}

} // namespace platform::detail
