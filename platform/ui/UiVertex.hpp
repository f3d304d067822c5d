#pragma once
// The vertex of the triangle lists that graphics hand to the backend.

#include "platform/engine/Math.hpp"

#include <vector>

namespace platform {

/// One corner of a triangle: position in the graphic's local space, texture coordinate
/// (0..1 across the texture, v up) and colour.
struct UiVertex {
    Vec2 position{};  ///< local space
    Vec2 uv{};        ///< texture coordinate
    Color color{};    ///< vertex colour
};

/// A triangle list: every three vertices make one triangle.
using UiMesh = std::vector<UiVertex>;

} // namespace platform
