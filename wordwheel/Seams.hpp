#pragma once
// What the letter-wheel board pieces call of classes that come later. Each member is empty until
// its owner installs it; the calls below give the safe fallback while it is empty.

#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Statics.hpp"

#include <functional>
#include <string>

namespace wordwheel {

class xsTextP;

/// The outside operations the boards call, one member per missing class and operation.
struct WordWheelSeams {
    /// The running board's word preview (`xText` of `GameScene.single`), null when none; the board base installs it.
    std::function<xsTextP*()> GameScene_xText;
    /// Whether the running board's level is solved (`sucflag` of `GameScene.single`); the board base installs it.
    std::function<bool()> GameScene_sucflag;
    /// Reports the timed skip button's state (`SkipLevelStateReport` of `StasticsReporter`); the reporters install it.
    std::function<void(int state)> StasticsReporter_SkipLevelStateReport;
    /// Opens the level-complete popup (`Open` of `finishparent`); the level-complete popup installs it.
    std::function<void()> finishparent_Open;
    /// Reports the level-complete popup's exit for the video entry test (`ReportNewRewardVideoEntryLevelPassReport` of `StasticsReporter`: 0 Next); the reporters install it.
    std::function<void(int code)> StasticsReporter_ReportNewRewardVideoEntryLevelPassReport;
    /// Reports a passed level of a player who opened the crossword mode (`PassModeReport` of `StasticsReporter`: 1 crossword, 0 normal); the reporters install it.
    std::function<void(int mode)> StasticsReporter_PassModeReport;
    /// Shows the level number on the level title (`UpdateTitle` of `Title.instance`); the level title installs it.
    std::function<void(int number)> Title_UpdateTitle;
    /// Offers the special pack under its own conditions (`Open` of `NormalTwenty`); the offers install it.
    std::function<void()> NormalTwenty_Open;
    /// The normal levels are on screen (`isWordFind` of `FlurryMsg`); the analytics reporter installs it.
    std::function<void(bool on)> FlurryMsg_isWordFind;
    /// Reports a finished letter-wheel level (`OnWordFindPass` of `FlurryMsg`); the analytics reporter installs it.
    std::function<void()> FlurryMsg_OnWordFindPass;
    /// Reports a tap on the hint button (`OnHintbtnUsed` of `FlurryMsg`); the analytics reporter installs it.
    std::function<void()> FlurryMsg_OnHintbtnUsed;
    /// Reports a tap on the letter-count button (`OnNumbtnUsed` of `FlurryMsg`); the analytics reporter installs it.
    std::function<void()> FlurryMsg_OnNumbtnUsed;
    /// Reports a finished level by index (`Report_WordFind_LevelPass` of `TestFlurry`); the test reporter installs it.
    std::function<void(int level)> TestFlurry_Report_WordFind_LevelPass;
    /// The level-complete report set of `StasticsReporter`, in its order (reportLevelcomplete to MiniGameUserLevelPassReport); the reporters install it.
    std::function<void()> StasticsReporter_levelComplete;
    /// Reports a hint used on a normal level (`reportLevelHint` of `StasticsReporter`); the reporters install it.
    std::function<void()> StasticsReporter_reportLevelHint;
    /// Reports a rewarded-video step (`reportVideo` of `StasticsReporter`: 0 offer tapped, 1 watched, 2 clicked); the reporters install it.
    std::function<void(int action)> StasticsReporter_reportVideo;
    /// Reports the bonus-word collect of the video entry test (`ReportNewRewardVideoEntryBonusWordReport` of `StasticsReporter`); the reporters install it.
    std::function<void(int code)> StasticsReporter_ReportNewRewardVideoEntryBonusWordReport;
    /// Shows a rewarded video for a self-paying panel, whose subscription owner alone hears it (`UserChoseToWatchAd` of `AdManager`); the ad services install it.
    std::function<void(const void* owner)> AdManager_UserChoseToWatchAd;
    /// Adds an owner's handler to `OnFinishWithReward` of the ad client's rewarded listener (raised on the ad service's thread); the ad services install it.
    std::function<void(const void* owner, std::function<void()> handler)> rewardListener_addOnFinishWithReward;
    /// Removes an owner's handlers from `OnFinishWithReward`, returning once none runs; the ad services install it.
    std::function<void(const void* owner)> rewardListener_removeOnFinishWithReward;
    /// Adds an owner's handler to `OnDismiss` of the ad client's rewarded listener (raised on the ad service's thread); the ad services install it.
    std::function<void(const void* owner, std::function<void()> handler)> rewardListener_addOnDismiss;
    /// Removes an owner's handlers from `OnDismiss`, returning once none runs; the ad services install it.
    std::function<void(const void* owner)> rewardListener_removeOnDismiss;
};

/// The installed seams (reset with the other statics).
inline WordWheelSeams& seams() { return platform::staticState<WordWheelSeams>(); }

/// The calls through the seams, each with its fallback when the seam is empty.
namespace seam {

/// The running board's preview; null without a board.
xsTextP* GameScene_xText();
/// Whether the running board's level is solved; false without a board.
bool GameScene_sucflag();
/// Plays a letter-wheel sound effect by index on the scene's sound player.
void playsound(int index);
/// Whether the letter-wheel ad controller's cover screen is up; false without it.
bool AD_isADcovering();
/// Reports the timed skip button's state; nothing without the reporters.
void StasticsReporter_SkipLevelStateReport(int state);

/// Shows the level number on the title; nothing without it (logged once).
void Title_UpdateTitle(int number);
/// Offers the special pack; nothing without the offers (logged once).
void NormalTwenty_Open();
/// Tells the analytics reporter whether the normal levels are on screen; nothing without it.
void FlurryMsg_isWordFind(bool on);
/// Reports a finished letter-wheel level; nothing without the reporter.
void FlurryMsg_OnWordFindPass();
/// Reports a hint button tap; nothing without the reporter.
void FlurryMsg_OnHintbtnUsed();
/// Reports a letter-count button tap; nothing without the reporter.
void FlurryMsg_OnNumbtnUsed();
/// Reports a finished level by index; nothing without the test reporter.
void TestFlurry_Report_WordFind_LevelPass(int level);
/// Sends the level-complete report set; nothing without the reporters.
void StasticsReporter_levelComplete();
/// Reports a hint used on a normal level; nothing without the reporters.
void StasticsReporter_reportLevelHint();
/// Whether an interstitial is loaded; false without the ad facade.
bool AdManager_interAdIsLoaded();
/// Shows the loaded interstitial; nothing without the ad facade.
void AdManager_ShowInterAd();
/// Opens the level-complete popup; nothing without it (logged once).
void finishparent_Open();
/// Reports the level-complete popup's exit for the video entry test; nothing without the reporters.
void StasticsReporter_ReportNewRewardVideoEntryLevelPassReport(int code);
/// Reports a passed level of a crossword player; nothing without the reporters.
void StasticsReporter_PassModeReport(int mode);
/// Reports a rewarded-video step; nothing without the reporters.
void StasticsReporter_reportVideo(int action);
/// Reports the video entry test's bonus-word collect; nothing without the reporters.
void StasticsReporter_ReportNewRewardVideoEntryBonusWordReport(int code);
/// Whether the picture family's ad facade exists; without it the desktop is the development host.
bool AdManager_exists();
/// Whether the ad facade has a rewarded video loaded; false without it.
bool AdManager_rewardedAdIsLoaded();
/// Asks the ad facade for a rewarded video that only the owner's listening hears; nothing plays without it (logged once).
void AdManager_UserChoseToWatchAd(const void* owner);
/// Whether the letter-wheel ad controller is there (it installs its video seams together); without it the desktop is the development host.
bool AD_exists();
/// Whether the letter-wheel ad controller has a video within today's limit (span false); false without it.
bool AD_Hascash(bool span);
/// Starts the letter-wheel ad controller's cached video, paid by `RewardType`; nothing plays without it (logged once).
void AD_jili();
/// Adds a rewarded-listener handler for `OnFinishWithReward`; nothing without the ad services.
void rewardListener_addOnFinishWithReward(const void* owner, std::function<void()> handler);
/// Removes an owner's `OnFinishWithReward` handlers.
void rewardListener_removeOnFinishWithReward(const void* owner);
/// Adds a rewarded-listener handler for `OnDismiss`; nothing without the ad services.
void rewardListener_addOnDismiss(const void* owner, std::function<void()> handler);
/// Removes an owner's `OnDismiss` handlers.
void rewardListener_removeOnDismiss(const void* owner);

/// Listens for an owner to the rewarded listener's reward and close. The ad service reports on
/// its own thread: each event's work is posted to the main thread, in arrival order, and runs
/// only while the owner lives.
template <class T>
void listenToRewardedVideo(T* owner, void (T::*onReward)(), void (T::*onDismiss)()) {
    const platform::Ref<T> alive(owner);
    const auto later = [alive](void (T::*work)()) {
        return [alive, work] {
            platform::Engine::post([alive, work] {
                if (T* live = alive.get()) (live->*work)();
            });
        };
    };
    rewardListener_addOnFinishWithReward(owner, later(onReward));
    rewardListener_addOnDismiss(owner, later(onDismiss));
}
/// Stops an owner's listening to the reward and the close; no handler of it runs afterwards.
void stopListeningToRewardedVideo(const void* owner);

} // namespace seam
} // namespace wordwheel
