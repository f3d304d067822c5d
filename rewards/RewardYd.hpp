#pragma once
// The reward-claim hand guide: a pulsing hand over a backdrop that lifts a panel above the
// backdrop and points at the panel's claim button until the claim happens.

#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <string>

namespace rewards {

/// The reward-claim guide (template "RewardYd").
class RewardYd : public platform::Component {
public:
    /// The guide's template name.
    static inline const std::string kTemplate = "RewardYd";
    /// How far the daily variant moves the hand, in its own anchored units.
    static constexpr float kDailyShiftX = 70, kDailyShiftY = 80;

    /// The hand.
    platform::Ref<platform::GameObject> shou;
    /// The lifted panel's own parent.
    platform::Ref<platform::GameObject> parent;
    /// The lifted panel.
    platform::Ref<platform::GameObject> p;
    /// The button pointed at.
    platform::Ref<platform::GameObject> b;

    /// Lifts panel into the guide and points the pulsing hand at button (daily: the hand shifted).
    void init(platform::GameObject& panel, platform::GameObject& button, bool daily);
    /// Puts the panel back under its parent and removes the guide.
    void button();

    /// Declares the fields files use.
    static void bind(platform::TypeBuilder<RewardYd>& b);
};

} // namespace rewards
