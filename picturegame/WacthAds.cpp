/*
 * Shows a video button while a rewarded video is ready and turns a paid video into a popup whose
 * button credits the coins. A routine begun in start asks check once a second whether the button
 * shows. OnClick hands the icon to the ad manager, and RewardPanelIn, bound by name, brings up the
 * popup afterwards: through the popup kit on the letter-wheel board, otherwise as a mask and popup
 * copy laid over the screen. The coins are credited by the popup's tap, not by RewardPanelIn, and
 * the popup's button is switched off first so that it pays once.
 */
#include "picturegame/WacthAds.hpp"

#include "core/CoinPanel.hpp"
#include "core/GameCommon.hpp"
#include "core/ShareClass.hpp"
#include "core/Wallet.hpp"
#include "core/scjinbi.hpp"
#include "core/tanchuang.hpp"
#include "minigames/EmojigameCtrl.hpp"
#include "picturegame/Seams.hpp"
#include "picturegame/rewardpanel.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"

#include <exception>
#include <string>

namespace picturegame {
namespace {

bool emojiLevelWon() {
    const minigames::EmojigameCtrl* board = minigames::EmojigameCtrl::single();
    return board && board->isWin;
}

/// The level on screen is over: a won picture level, a solved letter-wheel level, a won word-to-emoji level.
bool levelIsOver() {
    return seam::GameControl_isWin() || seam::GameScene_sucflag() || emojiLevelWon();
}

/// The reward popup could not be built: logged as the game always has, nothing is credited.
void logBuildFailure(const std::string& message) {
    platform::Log::info("闪退！");
    platform::Log::error(message);
}

} // namespace

void WacthAds::bind(platform::TypeBuilder<WacthAds>& b) {
    b.field("rewardpanel", &WacthAds::rewardpanel).field("mask", &WacthAds::mask).field("cointrans", &WacthAds::cointrans);
    b.method("OnClick", &WacthAds::OnClick).method("RewardPanelIn", &WacthAds::RewardPanelIn);
}

void WacthAds::onEnable() {
    transform().setLocalScale({0, 0, 0});
    platform::Tweens::scale(gameObject(), 1.0f, 0.3f);
}

void WacthAds::start() { startRoutine(availability()); }

// The first check waits 0.3 seconds, as long as the icon takes to grow in; later ones follow a
// second apart.
platform::Routine WacthAds::availability() {
    co_await platform::waitSeconds(0.3);
    while (true) {
        check();
        co_await platform::waitSeconds(1.0);
    }
}

platform::Button* WacthAds::iconButton() const {
    // A child's button: hiding it must never switch off the icon and its checks.
    for (int i = 0; i < gameObject().childCount(); ++i) {
        // The search has to reach a switched-off button too, or check could never show it again.
        if (platform::Button* found = gameObject().child(i)->getComponentInChildren<platform::Button>(true)) return found;
    }
    return nullptr;
}

// An empty result means leave the button as it is: picture level 2 gives none, while level 3, not
// yet won, gives true or false by whether a video is loaded.
std::optional<bool> WacthAds::wantedButtonState() const {
    if (seam::GameControl_exists()) {
        if (seam::GameControl_isWin() || seam::GameControl_globalLevel() < kFirstVideoLevel) return std::nullopt;
        return seam::AdManager_rewardedAdIsLoaded();
    }
    if (seam::GameScene_sucflag() || emojiLevelWon()) return std::nullopt;
    return !seam::AdManager_exists() || seam::AdManager_rewardedAdIsLoaded();
}

void WacthAds::check() {
    try {
        const std::optional<bool> shown = wantedButtonState();
        platform::Button* button = iconButton();
        if (shown && button) button->gameObject().setActive(*shown);
    } catch (const std::exception& error) {
        // Caught here, a failed check costs one look; the loop in availability goes on.
        platform::Log::error(std::string("WacthAds: check failed: ") + error.what());
    }
}

void WacthAds::OnClick() {
    // Asked again at the tap, because the button's state can be up to a second old.
    if (levelIsOver() || !seam::AdManager_rewardedAdIsLoaded()) return;
    playClick();
    seam::AdManager_UserChoseToWatchAd(&gameObject());
    // Hidden at once instead of at the next check; a later check decides whether it returns.
    if (platform::Button* button = iconButton()) button->gameObject().setActive(false);
    seam::FlurryMsg_reportVideoStart(2);
}

void WacthAds::RewardPanelIn() {
    if (seam::FlurryMsg_isWordFind()) {
        openLetterWheelPopup();
        return;
    }
    // The back key goes off while the popup is up; the popup's tap or a failed build turns it on
    // again.
    core::GameCommon* common = core::GameCommon::single().get();
    if (common) common->escape = false;
    // A popup that could not be built would leave the back key off for good.
    if (!layOverScreen() && common) common->escape = true;
}

void WacthAds::openLetterWheelPopup() {
    platform::GameObject* popup = core::tanchuang::CreatPopupForName(rewardpanel, 0, true);
    if (!popup) return;
    platform::Button* tap = popup->getComponentInChildren<platform::Button>(true);
    if (!tap) {
        logBuildFailure("WacthAds: the reward popup has no button; nothing is paid");
        // Hiding the shared dim panel also removes the popup, so a popup without a button does not
        // stay up.
        core::ShareClass::zhepanlset(false);
        return;
    }
    platform::Ref<platform::GameObject> held(popup);
    platform::Ref<platform::Button> heldTap(tap);
    tap->onClick().addListener(popup, [held, heldTap] {
        platform::GameObject* shown = held.get();
        if (!shown || !heldTap || !heldTap->interactable()) return;
        // Off before paying, so a second tap during the 1.45 seconds until the close stops at the
        // check above.
        heldTap->setInteractable(false);
        core::scjinbi::arcGain(kRewardCoins, shown, 0.01f);
        if (picturegame::rewardpanel* panel = shown->getComponent<picturegame::rewardpanel>()) {
            panel->close(kLetterWheelCloseDelay);
        } else {
            platform::Log::warning("WacthAds: the reward popup carries no rewardpanel; it closes at once");
            core::ShareClass::zhepanlset(false);
        }
    });
}

// True only once the popup's button is wired; on false RewardPanelIn turns the back key on again.
bool WacthAds::layOverScreen() {
    if (!rewardpanel || !mask) {
        logBuildFailure("WacthAds: no reward popup or mask template");
        return false;
    }
    platform::GameObject* parent = gameObject().parent();
    // The copies go under the icon's grandparent, or under its parent when there is no
    // grandparent.
    platform::GameObject* host = parent && parent->parent() ? parent->parent() : parent;
    try {
        platform::GameObject* maskCopy = platform::instantiate(*mask, host);
        platform::GameObject* popup = platform::instantiate(*rewardpanel, host);
        if (!maskCopy || !popup) {
            // One of the two may have been made; neither may stay without the other.
            platform::destroy(popup);
            platform::destroy(maskCopy);
            logBuildFailure("WacthAds: the reward popup or its mask does not build; nothing is paid");
            return false;
        }
        cointrans = popup;
        maskCopy->setActive(true);
        popup->setActive(true);
        platform::Button* tap = popup->getComponentInChildren<platform::Button>(true);
        if (!tap) {
            platform::destroy(popup);
            platform::destroy(maskCopy);
            logBuildFailure("WacthAds: the reward popup has no button; nothing is paid");
            return false;
        }
        seam::UIAnim_PanelIn(*popup, 1);
        popup->transform().setLocalScale({1, 1, 1});
        popup->transform().setLocalPosition({0, -1, 0});
        platform::Ref<platform::GameObject> heldPopup(popup);
        platform::Ref<platform::GameObject> heldMask(maskCopy);
        platform::Ref<platform::Button> heldTap(tap);
        // The listener holds no pointer to the icon, so a tap still pays after the icon is gone.
        tap->onClick().addListener(popup, [heldPopup, heldMask, heldTap] {
            if (!heldPopup || !heldTap || !heldTap->interactable()) return;
            heldTap->setInteractable(false);
            Getcoin(*heldPopup, heldMask.get());
            platform::Log::info("on click");
            if (core::GameCommon* common = core::GameCommon::single().get()) common->escape = true;
        });
    } catch (const std::exception& error) {
        logBuildFailure(error.what());
        return false;
    }
    return true;
}

void WacthAds::Getcoin(platform::GameObject& panel, platform::GameObject* maskCopy) {
    // The coins start at the popup, which is what cointrans is set to when the popup is made.
    if (core::CoinPanel* coins = core::CoinPanel::single().get()) {
        coins->AddCoin(&panel, kRewardCoins, nullptr, 0, false);
    } else {
        // Without a coin panel the coins skip the flight and go straight to the wallet, so the
        // reward is not lost.
        core::Wallet::gain(kRewardCoins);
        platform::Log::warning("WacthAds: no coin panel in this scene; " + std::to_string(kRewardCoins) +
                               " coins stored straight into \"" + core::Wallet::kKey + "\"");
    }
    platform::Ref<platform::GameObject> heldPanel(&panel);
    platform::Ref<platform::GameObject> heldMask(maskCopy);
    // The popup stays 2.1 seconds, then shrinks for 0.3, so it and the mask go about 2.4 seconds
    // after the tap.
    platform::Tweens::scale(panel, 0.05f, 0.3f)
        ->setDelay(2.1f)
        .setEase(platform::Ease::InQuad)
        .onComplete([heldPanel, heldMask] {
            if (heldPanel) platform::destroy(heldPanel.get());
            if (heldMask) platform::destroy(heldMask.get());
        });
}

} // namespace picturegame
