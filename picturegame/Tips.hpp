#pragma once
// The tutorial's speech bubble: a speaker's head, a frame and a text. It is placed by the screen's
// shape at one of seven heights (one per kind of step), slides in with its mask fading up, and
// floats away with the mask fading out.

#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

#include <array>

namespace picturegame {

/// The tutorial's bubble. Main thread only.
class Tips : public platform::Component {
public:
    /// How many places the bubble has: 0 pointing at a key, 1 at the answer slot, 2 to 5 at the
    /// magnifier, trash, left and right hints, 6 for texts without a pointer. Each lies clear of
    /// what its step lifts: above the keys, or over the dimmed keys below the hint buttons.
    static constexpr int kSlots = 7;
    /// Seconds of the bubble's and the mask's fades and moves.
    static constexpr float kFadeSeconds = 0.2f;
    /// Local units the bubble floats up as it goes.
    static constexpr float kFloatUp = 200;
    /// The bubble's local heights (x and z are 0) on tall screens.
    static constexpr std::array<float, kSlots> pos1{-140, -170, -390, -390, -390, -390, -270};
    /// The bubble's local heights on other screens.
    static constexpr std::array<float, kSlots> pos2{-165, -200, -420, -420, -420, -420, -300};
    /// The bubble's local heights on wide screens.
    static constexpr std::array<float, kSlots> pos3{-165, -200, -420, -420, -420, -420, -300};

    /// The bubble's text.
    platform::Ref<platform::Text> tipsText;
    /// The speaker's head.
    platform::Ref<platform::Image> head;
    /// The bubble's frame.
    platform::Ref<platform::Image> frame;
    /// The text's colour when the bubble woke.
    platform::Color txtcolor{};
    /// The head's local position when the bubble woke.
    platform::Vec3 headpos{};
    /// The frame's local position when the bubble woke.
    platform::Vec3 framepos{};
    /// The bubble's own local height when it woke.
    float y = 0;

    /// The height table for a screen of this height to width ratio.
    static const std::array<float, kSlots>& heightsFor(float ratio);
    /// Slides the bubble in and fades the mask's image up.
    void Show(platform::GameObject& mask);
    /// Fades the mask out and floats the bubble away; both are hidden at the end, the mask's image opaque again.
    void Hide(platform::GameObject& mask);
    /// Places the bubble at a slot for the screen's shape.
    void SetPosition(int slot);

    /// Declares the fields files set.
    static void bind(platform::TypeBuilder<Tips>& t);

protected:
    void awake() override;
};

} // namespace picturegame
