#pragma once
// The small watch-a-video icon of the play screens (picture game, word-to-emoji mode, letter-wheel
// board): it shows its button only while a rewarded video is ready, plays the video on a tap, and
// once the video has paid brings up a reward popup whose button credits 15 coins.

#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <optional>

namespace platform {
class Button;
} // namespace platform

namespace picturegame {

/// The in-level watch-a-video icon. Main thread only.
class WacthAds : public platform::Component {
public:
    /// Coins the reward popup pays.
    static constexpr int kRewardCoins = 15;
    /// Seconds from the letter-wheel popup's tap to its close.
    static constexpr float kLetterWheelCloseDelay = 1.45f;
    /// First global picture level at which the icon follows the video state.
    static constexpr int kFirstVideoLevel = 3;

    /// Template of the reward popup (its first button pays; a rewardpanel on the letter-wheel board).
    platform::TemplateRef rewardpanel;
    /// Template of the dim mask laid behind the popup off the letter-wheel board.
    platform::TemplateRef mask;
    /// Where the reward's coins start; the popup copy once it is made.
    platform::Ref<platform::GameObject> cointrans;

    /// The icon's tap: plays a video for the icon unless the level is over or none is loaded.
    void OnClick();
    /// The icon's video paid: brings up the reward popup.
    void RewardPanelIn();
    /// Credits the reward flying from the popup, then shrinks the popup and removes it with its mask
    /// (static: the popup outlives the icon, and a watched video is paid even when the icon is gone).
    static void Getcoin(platform::GameObject& panel, platform::GameObject* maskCopy);
    /// One availability check: shows or hides the icon's button by the level and video state.
    void check();

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<WacthAds>& b);

protected:
    /// The icon grows in from scale 0.
    void onEnable() override;
    /// Starts the availability checks.
    void start() override;

private:
    platform::Button* iconButton() const;
    std::optional<bool> wantedButtonState() const;
    void openLetterWheelPopup();
    bool layOverScreen();
    platform::Routine availability();
};

} // namespace picturegame
