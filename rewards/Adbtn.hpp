#pragma once
// The free-coins button of the letter-wheel home: shown while a rewarded video is loaded and the
// cool-down after the last free-coins video ("Freetime") is over or within its normal length. It
// counts the cool-down down once a second on real time, then offers the video; a press while it
// counts opens the free-coins offer instead.

#include "platform/engine/Component.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Text.hpp"

#include <string>

namespace rewards {

class Diamondbtn;

/// The free-coins button.
class Adbtn : public platform::Component {
public:
    /// The stored end of the free-coins cool-down, "yyyy-MM-dd HH:mm:ss".
    static inline const std::string kFreetimeKey = "Freetime";

    /// The countdown, or the localised "Free Coins" when ready.
    platform::Ref<platform::Text> timetext;
    /// Ready: a press starts the video.
    bool ad = false;
    /// The button's animated look.
    platform::Ref<Diamondbtn> dia;
    /// Seconds left in the running countdown.
    int time = 0;

    /// Whether the free-coins button may show; sets jilitime and repairs a "Freetime" far ahead.
    static bool AboutJili();
    /// Seconds of cool-down left as AboutJili last computed them (0: ready).
    static int& jilitime();
    /// The cool-down's text: whole minutes and the seconds left, "mm:ss".
    static std::string countdownText(int seconds);

    /// Whether the button is ready.
    bool adzt() const { return ad; }
    /// Ready ("Free Coins", the look on) or counting down (the look grey).
    void adzt(bool ready);
    /// The press: starts the video when ready, else opens the free-coins offer; nothing while a swipe holds keys.
    void jili();
    /// A video loaded: shows the button exactly when AboutJili allows it.
    void check();

    /// Lists the layout's fields and the press.
    static void bind(platform::TypeBuilder<Adbtn>& t);

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

private:
    platform::Routine countdown();
    void restartCountdown();

    platform::RoutineHandle countdown_;
};

} // namespace rewards
