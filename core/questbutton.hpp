#pragma once
// The quest button: grows a little while pressed and, released, pulses until the next press.

#include "core/buttonevent.hpp"
#include "platform/ui/Button.hpp"

namespace core {

/// Press feedback of the quest button (down and up are wired to the pointer events in files).
class questbutton : public buttonevent {
public:
    /// Scale while pressed.
    static constexpr float kPressedScale = 1.04f;
    /// Scale the pulse swings to.
    static constexpr float kPulseScale = 1.02f;
    /// Seconds of one half of the pulse.
    static constexpr float kPulseSeconds = 0.5f;

    /// The button on the same object, found when it starts.
    platform::Ref<platform::Button> btn;

    /// Click sound, stop the pulse, show the pressed scale.
    void down();
    /// Rest scale, then pulse for ever while the button is interactable.
    void up();

    /// Lists down and up.
    static void bind(platform::TypeBuilder<questbutton>& t);

protected:
    void start() override;
};

} // namespace core
