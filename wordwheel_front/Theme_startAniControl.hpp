#pragma once
// The letter-wheel home's other intro, for a layout that binds it: 5 s after the call the title,
// the tree (its sparkles start once it is in) and the play button pop to full size one after the
// other, and, when the daily button is shown, the daily button half a second later.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/tween/Sequence.hpp"

namespace platform {
class GameObject;
class ParticleEffect;
} // namespace platform

namespace wordwheel_front {

/// The home's alternative intro sequence.
class Theme_startAniControl : public platform::Component {
public:
    /// Seconds before the sequence starts.
    static constexpr float kStartDelay = 5;
    /// Seconds of each pop.
    static constexpr float kPopSeconds = 0.4f;
    /// Seconds between the play button's pop and the daily button's.
    static constexpr float kDailyPause = 0.5f;

    platform::Ref<platform::GameObject> title;    ///< the title, popped first
    platform::Ref<platform::GameObject> tree;     ///< the word tree, popped second
    platform::Ref<platform::GameObject> playBtn;  ///< the play button, popped third
    platform::Ref<platform::GameObject> dailyBtn; ///< the daily button, popped last when shown
    platform::Ref<platform::ParticleEffect> Ps;   ///< the sparkles that start once the tree is in
    platform::SequenceRef tween;                  ///< the intro's sequence

    /// Builds and starts the intro's sequence.
    void PlayStartAnimation();

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<Theme_startAniControl>& b);
};

} // namespace wordwheel_front
