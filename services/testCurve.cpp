/*
 * Moves an object along a quadratic curve to its parent's origin. The start hook fixes the start
 * and control points, and update then advances the progress each frame until it reaches 1. A
 * restart resets only the progress, so it runs from the same start point, not from where the
 * object is.
 */
#include "services/testCurve.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"
#include "platform/ui/LineRenderer.hpp"

#include <algorithm>

namespace services {

using platform::Vec3;

void testCurve::bind(platform::TypeBuilder<testCurve>& t) {
    t.field("num", &testCurve::num).field("rend", &testCurve::rend).method("stmove", &testCurve::stmove);
}

Vec3 testCurve::curvePoint(Vec3 from, Vec3 control, float t) {
    const float u = 1 - t;
    // The end point is the origin, so its term drops out.
    return {u * u * from.x + 2 * u * t * control.x, u * u * from.y + 2 * u * t * control.y, 0};
}

void testCurve::start() {
    const Vec3 local = transform().localPosition();
    startPoint = {local.x, local.y};
    p = {startPoint.x, 0, 0};
    time = 0;
    if (rend) rend->setEnabled(true);
    moving_ = true;
}

void testCurve::stmove() {
    time = 0;
    moving_ = true;
}

void testCurve::update() {
    if (!moving_) return;
    // The cap makes the last step land exactly on the origin, since u is then 0, however long the
    // frame was.
    time = std::min(time + platform::Time::deltaTime() * num, 1.0f);
    const Vec3 at = curvePoint({startPoint.x, startPoint.y, 0}, p, time);
    transform().setLocalPosition(at);
    platform::Log::debug("test move at (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")");
    if (time >= 1) moving_ = false;
}

} // namespace services
