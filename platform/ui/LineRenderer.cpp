#include "platform/ui/LineRenderer.hpp"

#include "platform/engine/Log.hpp"

#include <algorithm>
#include <string>

namespace platform {

namespace {

Vec2 normalOf(Vec2 from, Vec2 to, Vec2 fallback) {
    const Vec2 d = to - from;
    const float len = d.length();
    return len > 1e-6f ? Vec2{-d.y / len, d.x / len} : fallback;
}

// The average of the normals of two segments that meet at a point (the second one when they
// cancel out).
Vec2 pointNormal(Vec2 before, Vec2 after) {
    const Vec2 sum = before + after;
    const float len = sum.length();
    return len > 1e-6f ? sum * (1 / len) : after;
}

} // namespace

void LineRenderer::setPositionCount(int count) { positions_.resize(std::size_t(std::max(count, 0))); }

Vec3 LineRenderer::position(int index) const {
    return index >= 0 && index < positionCount() ? positions_[std::size_t(index)] : Vec3{};
}

void LineRenderer::setPosition(int index, Vec3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::warning("line renderer on \"" + gameObject().path() + "\": position " + std::to_string(index) + " is out of range");
        return;
    }
    positions_[std::size_t(index)] = position;
}

void LineRenderer::buildMesh(UiMesh& out) const {
    const std::size_t n = positions_.size();
    if (n < 2) return;
    const auto edge = [&](std::size_t i, Vec2 normal, float side) {
        const float t = float(i) / float(n - 1);
        const float half = lerp(startWidth_, endWidth_, t) * 0.5f;
        return UiVertex{positions_[i].xy() + normal * (half * side), {t, side > 0 ? 1.0f : 0.0f}, lerp(startColor_, endColor_, t)};
    };
    // Walked once, one segment ahead, without lists: the trail is built again every frame. A
    // segment of no length takes the normal of the one before it.
    Vec2 segment = normalOf(positions_[0].xy(), positions_[1].xy(), {0, 1});
    Vec2 normal = segment; // at the first point
    for (std::size_t i = 0; i + 1 < n; ++i) {
        Vec2 nextNormal = segment; // at the last point: its segment's
        Vec2 nextSegment = segment;
        if (i + 2 < n) {
            nextSegment = normalOf(positions_[i + 1].xy(), positions_[i + 2].xy(), segment);
            nextNormal = pointNormal(segment, nextSegment);
        }
        const UiVertex a = edge(i, normal, -1), b = edge(i, normal, 1), c = edge(i + 1, nextNormal, 1),
                       d = edge(i + 1, nextNormal, -1);
        out.insert(out.end(), {a, b, c, a, c, d});
        normal = nextNormal;
        segment = nextSegment;
    }
}

void LineRenderer::bind(TypeBuilder<LineRenderer>& b) {
    b.field("positions", &LineRenderer::positions_)
        .field("startWidth", &LineRenderer::startWidth_)
        .field("endWidth", &LineRenderer::endWidth_)
        .field("startColor", &LineRenderer::startColor_)
        .field("endColor", &LineRenderer::endColor_)
        .field("useWorldSpace", &LineRenderer::useWorldSpace_)
        .field("sortingOrder", &LineRenderer::sortingOrder_);
}

} // namespace platform
