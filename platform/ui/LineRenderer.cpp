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

// Per point, the average of the normals of the segments that meet there.
std::vector<Vec2> pointNormals(const std::vector<Vec3>& points) {
    const std::size_t n = points.size();
    std::vector<Vec2> segment(n - 1);
    Vec2 last{0, 1};
    for (std::size_t i = 0; i + 1 < n; ++i) last = segment[i] = normalOf(points[i].xy(), points[i + 1].xy(), last);
    std::vector<Vec2> normals(n);
    normals[0] = segment.front();
    normals[n - 1] = segment.back();
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const Vec2 sum = segment[i - 1] + segment[i];
        const float len = sum.length();
        normals[i] = len > 1e-6f ? sum * (1 / len) : segment[i];
    }
    return normals;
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
    const std::vector<Vec2> normals = pointNormals(positions_);
    const auto edge = [&](std::size_t i, float side) {
        const float t = float(i) / float(n - 1);
        const float half = lerp(startWidth_, endWidth_, t) * 0.5f;
        return UiVertex{positions_[i].xy() + normals[i] * (half * side), {t, side > 0 ? 1.0f : 0.0f}, lerp(startColor_, endColor_, t)};
    };
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const UiVertex a = edge(i, -1), b = edge(i, 1), c = edge(i + 1, 1), d = edge(i + 1, -1);
        out.insert(out.end(), {a, b, c, a, c, d});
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
