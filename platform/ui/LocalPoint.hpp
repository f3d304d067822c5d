#pragma once
// World points into a transform's local space, refusing collapsed (zero-scale) transforms.

#include "platform/engine/RectTransform.hpp"

#include <cmath>

namespace platform::detail {

/// The world point in the transform's local space; false when the transform is collapsed
/// (a zero scale), so nothing can be hit on it.
inline bool toLocalPoint(const RectTransform& t, Vec2 world, Vec2& local) {
    const Affine2D m = t.localToWorld();
    if (std::abs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
    local = m.inverse().apply(world);
    return true;
}

} // namespace platform::detail
