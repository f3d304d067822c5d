#pragma once
// One component of a 2D vector by axis index, for code that works on both axes alike.

#include "platform/engine/Math.hpp"

namespace platform::detail {

/// The x (axis 0) or y (axis 1) component.
inline float& axisOf(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
/// The x (axis 0) or y (axis 1) component.
inline float axisOf(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

} // namespace platform::detail
