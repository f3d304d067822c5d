/*
 * Flies an object along a quadratic curve by nested linear interpolation. The first update
 * captures the start, the scale factor and the control point; each update then advances a progress
 * clamped at 1, places the object and destroys it on reaching 1.
 */
#include "core/ArcMove.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Time.hpp"
#include "platform/tween/Tweens.hpp"

#include <algorithm>

namespace core {

using platform::Vec2;

namespace {

Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

} // namespace

void ArcMove::bind(platform::TypeBuilder<ArcMove>& t) {
    t.field("end", &ArcMove::end).field("size", &ArcMove::size).field("isbig", &ArcMove::isbig).field("speed", &ArcMove::speed);
}

// Rising from (0,0) to (4,3) gives (0,3); falling from (0,3) to (4,0) gives (4,3). At equal
// heights it is the end point itself.
Vec2 ArcMove::controlPoint(Vec2 from, Vec2 to) { return from.y < to.y ? Vec2{from.x, to.y} : Vec2{to.x, from.y}; }

Vec2 ArcMove::pointAt(float t) const {
    const Vec2 control{p.x, p.y};
    return lerp(lerp(start, control, t), lerp(control, end, t), t);
}

void ArcMove::begin_() {
    begun_ = true;
    const platform::Vec3 at = transform().position();
    start = {at.x, at.y};
    const float height = transform().size().y;
    scal = height > 0 ? size / height : 1;
    const Vec2 control = controlPoint(start, end);
    p = {control.x, control.y, 0};
    if (!isbig) return;
    platform::Tweens::sequence()
        ->append(platform::Tweens::scale(gameObject(), scal, kPopSeconds))
        .append(platform::Tweens::scale(gameObject(), 1.0f, kPopSeconds));
}

void ArcMove::update() {
    if (!begun_) begin_();
    time = std::min(time + kRate * platform::Time::deltaTime() * speed, 1.0f);
    // A negative speed can take progress below 0; the object then stays at the start.
    const Vec2 at = pointAt(std::max(time, 0.0f));
    transform().setPosition({at.x, at.y, 0});
    // The exact comparison holds because std::min returns 1.0f itself.
    if (time == 1.0f) platform::destroy(&gameObject());
}

void ArcMove::onDisable() { platform::destroy(&gameObject()); }

} // namespace core
