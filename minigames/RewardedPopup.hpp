#pragma once
// What the mini-game continue and result popups share: listening to finished rewarded videos of
// the picture family's ad client, and the looping animation of their video button.
//
// The ad client reports a finished video on the ad service's thread, while the popups' handlers
// close popups, pay coins and restart games; so each report is handed to the main thread, and is
// dropped there when the popup has gone in the meantime. A report counts only after the popup's
// own video button asked, and once per ask: a late report of another video pays nothing here.

#include "platform/engine/Component.hpp"
#include "platform/ui/Button.hpp"

#include <functional>

namespace minigames {

/// The rewarded-video listening of one mini-game popup (a member of the popup).
class RewardedPopup {
public:
    /// Listens for finished rewarded videos on behalf of its popup (once, however often it is
    /// called); the handler runs on the main thread while the popup exists, once per `watch`.
    void listen(platform::Component& popup, std::function<void()> onReward);
    /// Asks for a rewarded video on behalf of the popup; its next reward is the one that counts.
    void watch(platform::Component& popup);
    /// Stops listening for the popup.
    static void stopListening(platform::Component& popup);
    /// Starts the video button's looping animation (its animation player, when it has one).
    static void playButton(platform::Button* button);
    /// Stops the video button's animation and sets its scale.
    static void stopButton(platform::Button* button, float scale);

private:
    void arrived(const std::function<void()>& onReward);

    bool asked_ = false; // the popup asked for a video whose reward has not come yet
};

} // namespace minigames
