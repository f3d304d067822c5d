#pragma once
// A looping decoration: a slow spin, a blink or a breathing stretch, paused while disabled.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/tween/Tween.hpp"

namespace core {

/// Runs one endless loop chosen by Type; pausing keeps its place, restarting starts it over.
class donghua : public platform::Component {
public:
    /// Type of a full turn.
    static constexpr int kSpin = 0;
    /// Type of an alpha blink.
    static constexpr int kBlink = 1;
    /// Type of a vertical breathe.
    static constexpr int kBreathe = 2;
    /// Seconds of one spin turn.
    static constexpr float kSpinSeconds = 10;
    /// Seconds of one blink fade.
    static constexpr float kBlinkSeconds = 1;
    /// Seconds of one breathe stretch.
    static constexpr float kBreatheSeconds = 1.6f;
    /// Seconds of each step of the one-off squash.
    static constexpr float kSquashStepSeconds = 0.1f;

    /// The running loop (null before the first enabling).
    platform::TweenRef tween;
    /// 0 spin, 1 blink, 2 breathe.
    int Type = kSpin;
    /// Turns per spin loop; negative turns the other way.
    float zerotype = 1;

    /// Pauses the loop.
    void Pause();
    /// Plays the loop again from its start.
    void Restart();
    /// Plays a one-off squash of the y scale: 1.05, 0.95, 1.
    void suDongh();

    /// Lists the fields and methods.
    static void bind(platform::TypeBuilder<donghua>& t);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    platform::TweenRef makeLoop_();
};

} // namespace core
