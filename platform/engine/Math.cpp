/*
 * Builds, composes and inverts 2D affine transforms stored as the columns (a, b) and (c, d) plus
 * an offset.
 */
#include "platform/engine/Math.hpp"

#include <numbers>

namespace platform {

Affine2D Affine2D::trs(Vec2 translation, float degrees, Vec2 scale) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(radians), sn = std::sin(radians);
    // With 90 degrees, scale (2, 1) and translation (5, 0), the point (1, 0) becomes (2, 0), then
    // (0, 2), then (5, 2).
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
}

Affine2D Affine2D::operator*(const Affine2D& r) const {
    return {a * r.a + c * r.b, b * r.a + d * r.b,
            a * r.c + c * r.d, b * r.c + d * r.d,
            a * r.tx + c * r.ty + tx, b * r.tx + d * r.ty + ty};
}

Affine2D Affine2D::inverse() const {
    const float det = a * d - b * c;
    // A scale of 0 on either axis ends here.
    if (std::abs(det) < 1e-12f) return {};
    const float inv = 1.0f / det;
    return {d * inv, -b * inv, -c * inv, a * inv,
            (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

} // namespace platform
