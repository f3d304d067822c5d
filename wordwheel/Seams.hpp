#pragma once
// What the letter-wheel board pieces call of classes that come later. Each member is empty until
// its owner installs it; the calls below give the safe fallback while it is empty.

#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Template.hpp"

#include <functional>
#include <string>

namespace wordwheel {

class xsTextP;
class ValueParent;

/// The outside operations the boards call, one member per missing class and operation.
struct WordWheelSeams {
    /// AskFrends.Single.Column := columns: the answer layout's column count for the ask-friends share image; the share image installs it.
    std::function<void(int columns)> AskFrends_Column;
    /// The running board's word preview (`xText` of `GameScene.single`), null when none; the board base installs it.
    std::function<xsTextP*()> GameScene_xText;
    /// Whether the running board's level is solved (`sucflag` of `GameScene.single`); the board base installs it.
    std::function<bool()> GameScene_sucflag;
    /// The skip offer checks the wrong-attempt count (`isopen` of `Skiplevel`); the skip offers install it.
    std::function<void()> Skiplevel_isopen;
    /// The skip offer learns the level's size (`init` of `Skiplevel`); the skip offers install it.
    std::function<void(int letters, int words)> Skiplevel_init;
    /// The swipe tutorial is running (`syd` of `huaciYd`); the guides install it.
    std::function<bool()> huaciYd_syd;
    /// Opens the swipe tutorial (`Open` of `huaciYd`); the guides install it.
    std::function<void()> huaciYd_Open;
    /// Starts the hint tutorial at a step (`yd` of `hintyd`); the guides install it.
    std::function<void(int step)> hintyd_yd;
    /// Sets the letter hint up for a level, creature active or not (`init` of `Mulhint.single`); the letter hint installs it.
    std::function<void(bool creature)> Mulhint_init;
    /// The letter hint started its own tutorial (`isyd` of `Mulhint`); the letter hint installs it.
    std::function<bool()> Mulhint_isyd;
    /// A word was filled (`WordFinish` of `FrogAndUFO`); the coin creature installs it.
    std::function<void()> FrogAndUFO_WordFinish;
    /// Removes the coin creature (`DontPlay` of `FrogAndUFO`); the coin creature installs it.
    std::function<void()> FrogAndUFO_DontPlay;
    /// Reports the coin creature's level (`report` of `FrogAndUFO`); the coin creature installs it.
    std::function<void()> FrogAndUFO_report;
    /// A hint revealed letters: the coin creature reacts (`hint` of `FrogAndUFO`); the coin creature installs it.
    std::function<void()> FrogAndUFO_hint;
    /// The word whose definition was just bought (`currentBuyword` of `LevelDictionaryPanel`); the definitions install it.
    std::function<std::string()> LevelDictionaryPanel_currentBuyword;
    /// Opens the timed skip popup (`isopen` of `NewSkipLevel`); the skip offers install it.
    std::function<void()> NewSkipLevel_isopen;
    /// Reports the timed skip button's state (`SkipLevelStateReport` of `StasticsReporter`); the reporters install it.
    std::function<void(int state)> StasticsReporter_SkipLevelStateReport;
    /// Opens the level-complete popup (`Open` of `finishparent`); the level-complete popup installs it.
    std::function<void()> finishparent_Open;
    /// Opens the after-level definitions pager of the level just played (`Open` of `LevelDictionaryPanel`); the definitions pager installs it.
    std::function<void()> LevelDictionaryPanel_Open;
    /// Reports the level-complete popup's exit for the video entry test (`ReportNewRewardVideoEntryLevelPassReport` of `StasticsReporter`: 0 Next); the reporters install it.
    std::function<void(int code)> StasticsReporter_ReportNewRewardVideoEntryLevelPassReport;
    /// Reports a passed level of a player who opened the crossword mode (`PassModeReport` of `StasticsReporter`: 1 crossword, 0 normal); the reporters install it.
    std::function<void(int mode)> StasticsReporter_PassModeReport;
    /// Shows the level number on the level title (`UpdateTitle` of `Title.instance`); the level title installs it.
    std::function<void(int number)> Title_UpdateTitle;
    /// Creates the coin creature from its template on a cell and sizes it (`game`, `init` of `FrogAndUFO`); the coin creature installs it.
    std::function<void(const platform::TemplateRef& prefab, ValueParent* cell, float size)> FrogAndUFO_place;
    /// A revealed cell grew in: the creature sitting on it takes scale 1 and the cell size; the coin creature installs it.
    std::function<void(ValueParent* cell, float size)> FrogAndUFO_cellShown;
    /// Opens the coin-creature tutorial (`Open` of `Frogyd`); the guides install it.
    std::function<void()> Frogyd_Open;
    /// Starts the letter-count purchase guide (`startYd` of `buyKeyYd`); the purchase guide installs it.
    std::function<void()> buyKeyYd_startYd;
    /// The letter-count purchase guide is running (`flag` of `buyKeyYd`); the purchase guide installs it.
    std::function<bool()> buyKeyYd_flag;
    /// The guided free letter-count purchase (`btnbuy` of `buyKeyYd.single`); the purchase guide installs it.
    std::function<void()> buyKeyYd_btnbuy;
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
/// Lets the skip offer check itself; nothing without it.
void Skiplevel_isopen();
/// Tells the skip offer the level's size; nothing without it.
void Skiplevel_init(int letters, int words);
/// Whether the swipe tutorial runs; false without the guides.
bool huaciYd_syd();
/// Opens the swipe tutorial; nothing without the guides (logged once).
void huaciYd_Open();
/// Starts the hint tutorial; nothing without the guides (logged once).
void hintyd_yd(int step);
/// Sets the letter hint up; nothing without it.
void Mulhint_init(bool creature);
/// Whether the letter hint runs its tutorial; false without it.
bool Mulhint_isyd();
/// Tells the coin creature a word was filled; nothing without it.
void FrogAndUFO_WordFinish();
/// Removes the coin creature; nothing without it.
void FrogAndUFO_DontPlay();
/// Reports the coin creature's level; nothing without it.
void FrogAndUFO_report();
/// Lets the coin creature react to a hint; nothing without it.
void FrogAndUFO_hint();
/// Opens the timed skip popup; nothing without the skip offers (logged once).
void NewSkipLevel_isopen();
/// Reports the timed skip button's state; nothing without the reporters.
void StasticsReporter_SkipLevelStateReport(int state);
/// The word whose definition was just bought; empty without the definitions.
std::string LevelDictionaryPanel_currentBuyword();

/// Shows the level number on the title; nothing without it (logged once).
void Title_UpdateTitle(int number);
/// Places the coin creature on a cell; nothing without it (logged once).
void FrogAndUFO_place(const platform::TemplateRef& prefab, ValueParent* cell, float size);
/// A revealed cell grew in; nothing without the coin creature.
void FrogAndUFO_cellShown(ValueParent* cell, float size);
/// Opens the coin-creature tutorial; nothing without the guides (logged once).
void Frogyd_Open();
/// Starts the letter-count purchase guide; nothing without it (logged once).
void buyKeyYd_startYd();
/// Whether the letter-count purchase guide runs; false without it.
bool buyKeyYd_flag();
/// The guide's free letter-count purchase; nothing without the guide (logged once).
void buyKeyYd_btnbuy();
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
/// Whether the definitions pager is there to open.
bool LevelDictionaryPanel_exists();
/// Opens the definitions pager; nothing without it (logged once).
void LevelDictionaryPanel_Open();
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
/// Asks the ad facade for a rewarded video for the asking panel; nothing plays without it (logged once).
void AdManager_UserChoseToWatchAd(platform::GameObject* asking);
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
