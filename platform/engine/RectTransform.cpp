/*
 * Derives rectangles, positions and matrices from the stored anchors, pivot, offset, scale and
 * rotation. Nothing is cached: each query walks up through the parents, so a change to an ancestor
 * shows in the next call, and deep trees cost more.
 */
#include "platform/engine/RectTransform.hpp"

#include "platform/engine/GameObject.hpp"

namespace platform {

Rect RectTransform::parentRect() const {
    const GameObject* parent = owner_->parent();
    return parent ? parent->transform().rect() : Rect{};
}

Vec2 RectTransform::anchorReference(const Rect& parent) const {
    // The pivot's place between the two anchors, in the parent's space.
    const Vec2 lo = parent.min() + Vec2{parent.width, parent.height} * anchorMin_;
    const Vec2 hi = parent.min() + Vec2{parent.width, parent.height} * anchorMax_;
    // With a parent from x = -100 to 100, anchors at 0 and 1 and a pivot of 0.25, the reference
    // lies at -50.
    return lo + (hi - lo) * pivot_;
}

Rect RectTransform::rect() const {
    const Rect parent = parentRect();
    const Vec2 span = (anchorMax_ - anchorMin_) * Vec2{parent.width, parent.height};
    // With equal anchors the span is zero and sizeDelta is the size itself. Anchors 0 and 1 in a
    // parent 200 wide with a sizeDelta of -20 give 180.
    const Vec2 size = span + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::setSize(Vec2 size) {
    const Rect parent = parentRect();
    const Vec2 span = (anchorMax_ - anchorMin_) * Vec2{parent.width, parent.height};
    // Holds for the parent's present size; with anchors apart, a later change of the parent
    // changes this size too.
    sizeDelta_ = size - span;
}

Vec3 RectTransform::localPosition() const {
    const Vec2 p = anchorReference(parentRect()) + anchored_.xy();
    return {p.x, p.y, anchored_.z};
}

void RectTransform::setLocalPosition(Vec3 p) {
    const Vec2 a = p.xy() - anchorReference(parentRect());
    anchored_ = {a.x, a.y, p.z};
}

Affine2D RectTransform::parentToWorld() const {
    const GameObject* parent = owner_->parent();
    return parent ? parent->transform().localToWorld() : Affine2D{};
}

Affine2D RectTransform::localToWorld() const {
    const Vec3 p = localPosition();
    return parentToWorld() * Affine2D::trs(p.xy(), euler_.z, scale_.xy());
}

Vec3 RectTransform::position() const {
    const Vec3 local = localPosition();
    const Vec2 world = parentToWorld().apply(local.xy());
    float z = local.z;
    // Depth is a plain sum up the chain, untouched by the scale or rotation of the parents.
    // setPosition subtracts the same sum.
    for (const GameObject* p = owner_->parent(); p; p = p->parent()) z += p->transform().anchored_.z;
    return {world.x, world.y, z};
}

void RectTransform::setPosition(Vec3 p) {
    const Vec2 local = parentToWorld().inverse().apply(p.xy());
    float parentZ = 0;
    for (const GameObject* q = owner_->parent(); q; q = q->parent()) parentZ += q->transform().anchored_.z;
    setLocalPosition({local.x, local.y, p.z - parentZ});
}

void RectTransform::worldCorners(Vec2 out[4]) const {
    const Rect r = rect();
    const Affine2D m = localToWorld();
    out[0] = m.apply({r.x, r.y});
    out[1] = m.apply({r.x, r.y + r.height});
    out[2] = m.apply({r.x + r.width, r.y + r.height});
    out[3] = m.apply({r.x + r.width, r.y});
}

} // namespace platform
