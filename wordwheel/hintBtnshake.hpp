#pragma once
// The plain board's hint button nudge: its glow pulses without end, and a stuck player sees the
// whole button shake sideways.

#include "platform/engine/Math.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "wordwheel/HintshakeP.hpp"

namespace wordwheel {

/// The plain hint button's glow and shake.
class hintBtnshake : public HintshakeP {
public:
    /// Sideways distance of the shake.
    static constexpr float kShakeDistance = 15;
    /// Seconds of one leg of the shake.
    static constexpr float kShakeLeg = 0.15f;
    /// Seconds of one half of the glow's pulse.
    static constexpr float kGlowHalf = 1.5f;

    /// The button's anchored position when it started.
    platform::Vec2 position{};
    /// The button's rectangle (its own object).
    platform::Ref<platform::GameObject> rect;
    /// The button's local x when it started.
    float x = 0;

    /// Builds and starts the glow loop.
    void shan();
    /// Shakes the button sideways twice and puts it back, then restarts the nudge counters.
    void shake() override;

    /// Lists the operations reached by name.
    static void bind(platform::TypeBuilder<hintBtnshake>& t);

protected:
    void start() override;
};

} // namespace wordwheel
