#pragma once
// The nine points a text or a layout's children can align to.

#include "platform/engine/Math.hpp"

namespace platform {

/// Alignment in a rectangle: vertical band (upper, middle, lower) and horizontal position.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

/// The normalised point of an anchor: x 0 left .. 1 right, y 0 bottom .. 1 top.
constexpr Vec2 anchorPoint(TextAnchor anchor) {
    const int i = int(anchor);
    return {float(i % 3) * 0.5f, 1.0f - float(i / 3) * 0.5f};
}

} // namespace platform
