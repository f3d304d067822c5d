/*
 * Eases the hand between two ends fixed in start, so it must be placed before start runs.
 */
#include "picturegame/hand.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"

#include <algorithm>
#include <cmath>

namespace picturegame {

void hand::bind(platform::TypeBuilder<hand>& t) { t.field("up", &hand::up).field("down", &hand::down); }

void hand::start() {
    down = transform().localPosition();
    up = down + platform::Vec3{0, kRise, 0};
}

void hand::update() { Click(); }

void hand::Click() {
    const platform::Vec3 at = transform().localPosition();
    const platform::Vec3 goal = rising_ ? up : down;
    // A frame of 0.02 seconds moves 0.06 of the way left; the upper limit keeps a long frame from
    // overshooting the end.
    const float step = std::clamp(kSpeed * platform::Time::deltaTime(), 0.0f, 1.0f);
    transform().setLocalPosition(at + (goal - at) * step);
    if (std::abs(transform().localPosition().y - goal.y) < kTurnDistance) rising_ = !rising_;
}

} // namespace picturegame
