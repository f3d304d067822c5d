#pragma once
// The tutorial's pointing hand: a copy bobs up and down over the thing the player should tap,
// easing towards one end until it is nearly there and then towards the other.

#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace picturegame {

/// One pointing hand copy. Main thread only.
class hand : public platform::Component {
public:
    /// Local units the hand rises above where it was placed.
    static constexpr float kRise = 20;
    /// Local units from an end at which the hand turns.
    static constexpr float kTurnDistance = 4;
    /// The fraction of the remaining way moved each second.
    static constexpr float kSpeed = 3;

    /// The upper end of the bob (local position).
    platform::Vec3 up{};
    /// The lower end of the bob, where the hand was placed (local position).
    platform::Vec3 down{};
    /// What the hand points at (a tap there does the step).
    platform::Ref<platform::GameObject> target;

    /// One frame of the bob.
    void Click();

    /// Declares the fields files set.
    static void bind(platform::TypeBuilder<hand>& t);

protected:
    void start() override;
    void update() override;

private:
    bool rising_ = true;
};

} // namespace picturegame
