/*
 * Keeps a shared list of the enabled colliders and works out hits and outlines for a box given in
 * local space. The hit test brings the point into local space, while the corners go out to world
 * space.
 */
#include "platform/ui/BoxCollider2D.hpp"

#include "platform/engine/Statics.hpp"
#include "platform/ui/LocalPoint.hpp"

#include <cmath>

namespace platform {

namespace {
struct ColliderState {
    std::vector<BoxCollider2D*> enabled;
};
ColliderState& state() { return staticState<ColliderState>(); }
} // namespace

const std::vector<BoxCollider2D*>& BoxCollider2D::all() { return state().enabled; }

void BoxCollider2D::onEnable() { state().enabled.push_back(this); }

void BoxCollider2D::onDisable() { std::erase(state().enabled, this); }

bool BoxCollider2D::overlapPoint(Vec2 world) const {
    Vec2 local;
    if (!isActiveAndEnabled() || !detail::toLocalPoint(transform(), world, local)) return false;
    local = local - offset_;
    // With size (2, 1) and offset (1, 0), local point (1.8, 0.5) has become (0.8, 0.5) and hits,
    // edge included. Taking abs of the size lets a negative one cover the same area.
    return std::abs(local.x) <= std::abs(size_.x) * 0.5f && std::abs(local.y) <= std::abs(size_.y) * 0.5f;
}

void BoxCollider2D::worldCorners(Vec2 out[4]) const {
    const Vec2 h = size_ * 0.5f;
    const Vec2 local[4] = {offset_ - h, {offset_.x - h.x, offset_.y + h.y}, offset_ + h, {offset_.x + h.x, offset_.y - h.y}};
    const Affine2D m = transform().localToWorld();
    for (int i = 0; i < 4; ++i) out[i] = m.apply(local[i]);
}

void BoxCollider2D::bind(TypeBuilder<BoxCollider2D>& b) {
    b.field("size", &BoxCollider2D::size_).field("offset", &BoxCollider2D::offset_);
}

} // namespace platform
