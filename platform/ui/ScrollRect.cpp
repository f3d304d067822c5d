/*
 * Scrolls content by changing its anchored position. During a drag the position follows the
 * pointer's offset from where the drag began, while lateUpdate measures the resulting velocity;
 * after the release lateUpdate spends that velocity on inertia or the edge spring. Both paths ask
 * offsetFor how far the content has left an edge of the view uncovered, and both write through
 * setContentPosition, which holds locked axes still and raises the change event. Bounds are
 * compared in the viewport's local space.
 */
#include "platform/ui/ScrollRect.hpp"

#include "platform/engine/Time.hpp"
#include "platform/ui/Axis.hpp"
#include "platform/ui/Canvas.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

using detail::axisOf;

namespace {

constexpr float kSettled = 1.0f;  // speeds below this (units per second) count as stopped
// Gaps up to this size count as none, so rounding neither starts a spring nor leads to a division
// by a tiny hidden length.
constexpr float kTolerance = 0.001f;


// A critically damped spring towards target that takes about smoothTime seconds.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // A cheap approximation of exp(-x). With smoothTime 0.1 and dt 0.02, omega is 20, x is 0.4 and
    // decay is about 0.67.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Both comparisons agree when the result has reached or passed the target from the side it
    // started on. Landing on the target also zeroes the velocity; dt must be above 0, which
    // lateUpdate ensures.
    if ((target - current > 0) == (result > target)) { // never overshoot
        result = target;
        velocity = (result - target) / dt;
    }
    return result;
}

} // namespace

GameObject* ScrollRect::viewport() const {
    if (GameObject* v = viewport_.get()) return v;
    return &gameObject();
}

ScrollRect::Bounds ScrollRect::viewBounds() const {
    const Rect r = viewport()->transform().rect();
    return {r.min(), r.max()};
}

ScrollRect::Bounds ScrollRect::contentBounds() const {
    GameObject* c = content_.get();
    if (!c) return viewBounds();
    Vec2 corners[4];
    c->transform().worldCorners(corners);
    const RectTransform& view = viewport()->transform();
    // Starts from a real corner, so the view's origin is not pulled into the box. Taking all four
    // corners also covers rotated content.
    Bounds b{view.inverseTransformPoint(corners[0]), view.inverseTransformPoint(corners[0])};
    for (const Vec2& corner : corners) {
        const Vec2 p = view.inverseTransformPoint(corner);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // Content smaller than the view behaves as if it filled the view around its pivot.
    const Bounds v = viewBounds();
    const Vec2 pivot = c->transform().pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float extra = (axisOf(v.max, axis) - axisOf(v.min, axis)) - (axisOf(b.max, axis) - axisOf(b.min, axis));
        if (extra <= 0) continue;
        // For a view 100 high, content 60 high and pivot y 1, extra is 40: the lower edge drops by
        // 40 and the upper one stays, which keeps the content at the top.
        axisOf(b.min, axis) -= extra * axisOf(pivot, axis);
        axisOf(b.max, axis) += extra * (1 - axisOf(pivot, axis));
    }
    return b;
}

// Returns the correction that, added after a move by delta, closes the gap at an edge. With a view
// of 0..100 and content of 0..300, a delta of 20 bares the lower edge and gives -20. Content
// bounds are at least as large as the view, so one edge per axis is enough to correct.
Vec2 ScrollRect::offsetFor(Vec2 delta) const {
    Vec2 offset{};
    if (movement_ == MovementType::Unrestricted) return offset;
    const Bounds c = contentBounds(), v = viewBounds();
    const bool enabled[2] = {horizontal_, vertical_};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        const float minOffset = axisOf(v.min, axis) - (axisOf(c.min, axis) + axisOf(delta, axis));
        const float maxOffset = axisOf(v.max, axis) - (axisOf(c.max, axis) + axisOf(delta, axis));
        if (minOffset < -kTolerance) axisOf(offset, axis) = minOffset;
        else if (maxOffset > kTolerance) axisOf(offset, axis) = maxOffset;
    }
    return offset;
}

// Resistance grows with the stretch, and the result stays below viewSize: 100 units of overstretch
// in a 200-unit view show as about 43.
float ScrollRect::rubber(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    const float k = 1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1);
    return k * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

Vec2 ScrollRect::pointerInView(Vec2 screen) const { return Canvas::screenToLocal(viewport()->transform(), screen); }

void ScrollRect::setContentPosition(Vec2 anchored) {
    GameObject* c = content_.get();
    if (!c) return;
    if (!horizontal_) anchored.x = c->transform().anchoredPosition().x;
    if (!vertical_) anchored.y = c->transform().anchoredPosition().y;
    // An unchanged position raises no event.
    if (anchored == c->transform().anchoredPosition()) return;
    c->transform().setAnchoredPosition(anchored);
    onValueChanged_.raise(normalizedPosition());
}

Vec2 ScrollRect::normalizedPosition() const {
    const Bounds c = contentBounds(), v = viewBounds();
    Vec2 result{};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = (axisOf(c.max, axis) - axisOf(c.min, axis)) - (axisOf(v.max, axis) - axisOf(v.min, axis));
        // Content from -50 to 250 in a view of 0..100 hides 200 units and gives 0.25.
        // Overstretched content gives values outside 0..1.
        if (hidden > kTolerance) axisOf(result, axis) = (axisOf(v.min, axis) - axisOf(c.min, axis)) / hidden;
    }
    return result;
}

void ScrollRect::setNormalizedPosition(Vec2 position) {
    GameObject* c = content_.get();
    if (!c) return;
    const Bounds cb = contentBounds(), v = viewBounds();
    Vec2 anchored = c->transform().anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = (axisOf(cb.max, axis) - axisOf(cb.min, axis)) - (axisOf(v.max, axis) - axisOf(v.min, axis));
        // The inverse of normalizedPosition: with 200 units hidden, position 1 puts the content's
        // lower edge 200 below the view's, so their upper edges meet.
        const float targetMin = axisOf(v.min, axis) - axisOf(position, axis) * std::max(hidden, 0.0f);
        axisOf(anchored, axis) += targetMin - axisOf(cb.min, axis);
    }
    setContentPosition(anchored);
}

void ScrollRect::onInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::onBeginDrag(PointerEventData& data) {
    if (!isActiveAndEnabled() || !content_) return;
    dragging_ = true;
    // Both starting points are kept so that onDrag works from the total pointer movement instead
    // of adding up small steps.
    pointerStart_ = pointerInView(data.position);
    contentStart_ = content_->transform().anchoredPosition();
}

void ScrollRect::onDrag(PointerEventData& data) {
    if (!dragging_ || !isActiveAndEnabled() || !content_) return;
    Vec2 position = contentStart_ + (pointerInView(data.position) - pointerStart_);
    // offsetFor measures from where the content is now, so it gets the difference from the current
    // position, not the position itself.
    const Vec2 offset = offsetFor(position - content_->transform().anchoredPosition());
    position = position + offset;
    if (movement_ == MovementType::Elastic) {
        // The full offset has already brought the content back to the edge; this lets out the
        // damped part of the stretch again. A clamped view skips it and stays at the edge.
        const Bounds v = viewBounds();
        for (int axis = 0; axis < 2; ++axis)
            if (axisOf(offset, axis) != 0)
                axisOf(position, axis) -= rubber(axisOf(offset, axis), axisOf(v.max, axis) - axisOf(v.min, axis));
    }
    setContentPosition(position);
}

void ScrollRect::onEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::onDisable() {
    dragging_ = false;
    velocity_ = {};
    // Makes the first frame after enabling record a position before any velocity is measured from
    // it.
    hasPrevious_ = false;
}

void ScrollRect::settleAxis(int axis, Vec2& position, float offset, float dt) {
    float& v = axisOf(velocity_, axis);
    float& p = axisOf(position, axis);
    if (movement_ == MovementType::Elastic && offset != 0) {
        // The spring takes over the velocity left from the drag and goes before inertia while an
        // edge is uncovered.
        p = smoothDamp(p, p + offset, v, elasticity_, dt);
        if (std::abs(v) < kSettled) v = 0;
    } else if (inertia_) {
        // The power makes slowing independent of frame rate: two steps of half a second multiply
        // to the same rate as one full second.
        v *= std::pow(decelerationRate_, dt);
        if (std::abs(v) < kSettled) v = 0;
        p += v * dt;
    } else {
        v = 0;
    }
}

void ScrollRect::lateUpdate() {
    GameObject* c = content_.get();
    if (!c) return;
    const float dt = Time::unscaledDeltaTime();
    if (dt <= 0) return;
    const Vec2 current = c->transform().anchoredPosition();
    const Vec2 offset = offsetFor({});
    if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
        Vec2 position = current;
        for (int axis = 0; axis < 2; ++axis) settleAxis(axis, position, axisOf(offset, axis), dt);
        // The content has not moved yet, so the correction is worked out for the whole planned
        // step from current.
        if (movement_ == MovementType::Clamped) position = position + offsetFor(position - current);
        setContentPosition(position);
    }
    if (dragging_ && inertia_ && hasPrevious_) {
        const Vec2 moved = (c->transform().anchoredPosition() - previousPosition_) * (1 / dt);
        // Blends over several frames so that one uneven frame does not decide the release speed.
        // At dt 0.02 the new value weighs 0.2; from 0.1 upwards it replaces the old one.
        velocity_ = lerp(velocity_, moved, std::min(dt * 10, 1.0f));
    }
    previousPosition_ = c->transform().anchoredPosition();
    hasPrevious_ = true;
}

void ScrollRect::bind(TypeBuilder<ScrollRect>& b) {
    b.field("content", &ScrollRect::content_)
        .field("viewport", &ScrollRect::viewport_)
        .field("horizontal", &ScrollRect::horizontal_)
        .field("vertical", &ScrollRect::vertical_)
        .field("movementType", &ScrollRect::movement_)
        .field("elasticity", &ScrollRect::elasticity_)
        .field("inertia", &ScrollRect::inertia_)
        .field("decelerationRate", &ScrollRect::decelerationRate_)
        .method("stopMovement", &ScrollRect::stopMovement);
}

} // namespace platform
