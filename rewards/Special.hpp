#pragma once
// The special-offer button of a letter-wheel screen: it shows the offer window's countdown,
// pulses, hops a gift box and opens the offer popup when tapped. It hides once the window ends and
// rebuilds its countdown from the stored window start whenever its screen starts or the app
// resumes, so leaving the app never restarts the hour.

#include "platform/engine/Component.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/tween/Sequence.hpp"
#include "platform/ui/Text.hpp"

#include <string>

namespace rewards {

class Special;

/// The offer button's statics, in one resettable block: no button at process start.
struct SpecialStatics {
    platform::Ref<Special> single;
};

/// The special-offer button.
class Special : public platform::Component {
    static SpecialStatics& statics() { return platform::staticState<SpecialStatics>(); }

public:
    /// The button of the current screen, read by the coin shop and the offer popups.
    static platform::Ref<Special>& single() { return statics().single; }

    /// Seconds left, counted down by the countdown.
    int time = 0;
    /// The countdown text; empty while no window runs.
    platform::Ref<platform::Text> timeText;
    /// The pulsing image.
    platform::Ref<platform::GameObject> Imagetran;
    /// Particles, hidden while the dim panel is shown.
    platform::Ref<platform::GameObject> lizi;
    /// Whether the countdown is running.
    bool timerunflag = false;
    /// The pulse, looped while the button shows.
    platform::SequenceRef sqe;
    /// The gift box (optional).
    platform::Ref<platform::GameObject> BoxRect;
    /// The large pulse scale.
    platform::Vec3 vec{1.05f, 1.05f, 1};
    /// The small pulse scale.
    platform::Vec2 vec1{0.95f, 0.95f};

    /// Refreshes the button from the offer window: hides it without a window, else shows it and starts the countdown.
    void isSpecial();
    /// The tap: opens the offer popup unless a letter key of the wheel is held.
    void btn();
    /// The dim panel was shown (true) or hidden: particles and pulse stop while it shows.
    void zhenpset(bool flag);

    /// Lists the fields and the operations files reach by name.
    static void bind(platform::TypeBuilder<Special>& t);

protected:
    void start() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

private:
    platform::Routine countdown();
    void startPulse();
    void pausePulse();
    void startGiftBox();
    void stopCountdown();

    platform::RoutineHandle countdown_;
    platform::SequenceRef giftBox_;
    std::string keptTemplate_;
};

} // namespace rewards
