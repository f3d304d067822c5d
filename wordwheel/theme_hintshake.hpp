#pragma once
// The themed board's hint lamp nudge: its glow pulses between bright and dim without end, and a
// stuck player sees the lamp rock.

#include "platform/engine/TypeRegistry.hpp"
#include "wordwheel/HintshakeP.hpp"

namespace wordwheel {

/// The themed hint lamp's glow and rocking.
class theme_hintshake : public HintshakeP {
public:
    /// Degrees the lamp rocks to either side.
    static constexpr float kRockDegrees = 10;
    /// Seconds of one leg of the rocking.
    static constexpr float kRockLeg = 0.15f;
    /// Seconds of one half of the glow's pulse.
    static constexpr float kGlowHalf = 1.5f;
    /// The glow's bright alpha.
    static constexpr float kGlowBright = 0.8f;
    /// The glow's dim alpha, also kept while the loop is paused.
    static constexpr float kGlowDim = 0.3f;

    /// The lamp, which rocks.
    platform::Ref<platform::GameObject> deng;

    /// Builds and starts the glow loop.
    void shan();
    /// Rocks the lamp twice and sets it straight, then restarts the nudge counters.
    void shake() override;
    /// As the base, and a paused glow stays dim.
    void zhenpset(bool flag) override;

    /// Lists the fields and the operations reached by name.
    static void bind(platform::TypeBuilder<theme_hintshake>& t);

protected:
    void start() override;
};

} // namespace wordwheel
