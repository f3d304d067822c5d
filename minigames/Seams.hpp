#pragma once
// What the mini-games ask of parts of the game that come later: the strip curtain, the picture
// family's ad facade and its rewarded listener, and the mini-game reporters. Each owner installs
// its seam when it is built; tests install fakes. Until then every call gives its safe fallback through the seam::
// calls below, and a player-visible action that is dropped is logged once.

#include "platform/engine/GameObject.hpp"
#include "platform/ui/Sprite.hpp"

#include <functional>
#include <string>

namespace minigames {

/// The installed seams, one resettable block (all empty at process start).
struct MiniGameSeams {
    /// Changes to a scene behind the strip curtain (`LoadScene` of `CutAnim`, ignored while a change runs); the curtain installs it when built.
    std::function<void(const std::string& scene, float delay)> CutAnim_LoadScene;
    /// Whether a rewarded video is loaded (`rewardedAdIsLoaded` of `AdManager`); the ad services install it when built.
    std::function<bool()> AdManager_rewardedAdIsLoaded;
    /// Shows a rewarded video for a self-paying popup, whose subscription owner alone hears it (`UserChoseToWatchAd` of `AdManager`); the ad services install it when built.
    std::function<void(const void* owner)> AdManager_UserChoseToWatchAd;
    /// Shows an interstitial when one is loaded and ads are on (`ShowInterAd` of `AdManager`); the ad services install it when built.
    std::function<void()> AdManager_ShowInterAd;
    /// Adds an owner's handler to `OnFinishWithReward` of the ad client's rewarded listener (raised on the ad service's thread); the ad services install it when built.
    std::function<void(const void* owner, std::function<void()> handler)> rewardListener_addOnFinishWithReward;
    /// Removes an owner's handlers from `OnFinishWithReward`, returning once none runs; the ad services install it when built.
    std::function<void(const void* owner)> rewardListener_removeOnFinishWithReward;
    /// Sets whether the player came from the launch home's mini-game panel (`isMiniGame` of `FlurryMsg`); the reporters install it when built.
    std::function<void(bool on)> FlurryMsg_isMiniGame;
    /// Counts and reports an entry into mini-game i (`ReportEnterTimes` of `FlurryMsg`); the reporters install it when built.
    std::function<void(int game)> FlurryMsg_ReportEnterTimes;
    /// Reports the chosen mini-game mode (`OnSelectMode` of `FlurryMsg`); the reporters install it when built.
    std::function<void(const std::string& mode)> FlurryMsg_OnSelectMode;
    /// Reports a rewarded-video choice of the current mini-game (`ReportMiniJili` of `FlurryMsg`); the reporters install it when built.
    std::function<void(const std::string& source)> FlurryMsg_ReportMiniJili;
    /// Reports a mini-game button of the game-mode test (`Report_MiniGame_Click` of `TestFlurry`); the reporters install it when built.
    std::function<void(const std::string& button)> TestFlurry_Report_MiniGame_Click;
    /// The emoji image of a name (`GetEmoji` of `WebPResources`); the picture family installs it.
    std::function<platform::SpriteRef(const std::string& name)> WebPResources_GetEmoji;
    /// The text of a zipped text resource, empty when it cannot be read (`readZipTxt` of `Generalfunction`); the letter-wheel game installs it.
    std::function<std::string(const std::string& path)> Generalfunction_readZipTxt;
    /// Reports the mini-game being played (`SetMode` of `FlurryMsg`); the reporters install it when built.
    std::function<void(int game)> FlurryMsg_SetMode;
    /// Reports a finished mini-game (`OnMiniFinish` of `FlurryMsg`); the reporters install it when built.
    std::function<void(int game, int continues, int score)> FlurryMsg_OnMiniFinish;
    /// Reports a finished mini-game's score to the game-mode test (`Report_MiniGame_Point` of `TestFlurry`); the reporters install it when built.
    std::function<void(int score)> TestFlurry_Report_MiniGame_Point;
    /// Reports a finished mini-game's continues to the game-mode test (`Report_MiniGame_Continue` of `TestFlurry`); the reporters install it when built.
    std::function<void(int count)> TestFlurry_Report_MiniGame_Continue;
    /// Whether the resume ad's cover is up (`isADcovering` of `AD`); the ad services install it when built.
    std::function<bool()> AD_isADcovering;
    /// Grows (true) or shrinks (false) the key leaf on an object (`Grow`/`Degenerate` of `Theme_LeafAnim`); the letter-wheel game installs it.
    std::function<void(platform::GameObject& leaf, bool grow)> Theme_LeafAnim_play;

    /// The seams in use.
    static MiniGameSeams& get();
};

/// The calls through the seams, each with its fallback when the seam is empty.
namespace seam {

/// Changes scene behind the strip curtain; without the curtain nothing changes (logged once).
void CutAnim_LoadScene(const std::string& scene, float delay);
/// Whether a rewarded video is ready; false without the ad services.
bool AdManager_rewardedAdIsLoaded();
/// Shows a rewarded video for the owner's listening popup; nothing without the ad services (logged once).
void AdManager_UserChoseToWatchAd(const void* owner);
/// Shows an interstitial when one is loaded; nothing without the ad services.
void AdManager_ShowInterAd();
/// Adds a rewarded-listener handler; nothing without the ad services (no video can finish then).
void rewardListener_addOnFinishWithReward(const void* owner, std::function<void()> handler);
/// Removes an owner's rewarded-listener handlers.
void rewardListener_removeOnFinishWithReward(const void* owner);
/// Sets the mini-game entry flag of the reporters; nothing without them.
void FlurryMsg_isMiniGame(bool on);
/// Reports an entry into a mini-game; nothing without the reporters.
void FlurryMsg_ReportEnterTimes(int game);
/// Reports the chosen mode; nothing without the reporters.
void FlurryMsg_OnSelectMode(const std::string& mode);
/// Reports a rewarded-video choice; nothing without the reporters.
void FlurryMsg_ReportMiniJili(const std::string& source);
/// Reports a mini-game button of the game-mode test; nothing without the reporters.
void TestFlurry_Report_MiniGame_Click(const std::string& button);
/// The emoji image of a name; null without the picture family's loader (logged once).
platform::SpriteRef WebPResources_GetEmoji(const std::string& name);
/// The text of a zipped text resource; empty without the letter-wheel game's reader (logged once).
std::string Generalfunction_readZipTxt(const std::string& path);
/// Reports the mini-game being played; nothing without the reporters.
void FlurryMsg_SetMode(int game);
/// Reports a finished mini-game; nothing without the reporters.
void FlurryMsg_OnMiniFinish(int game, int continues, int score);
/// Reports a finished mini-game's score to the game-mode test; nothing without the reporters.
void TestFlurry_Report_MiniGame_Point(int score);
/// Reports a finished mini-game's continues to the game-mode test; nothing without the reporters.
void TestFlurry_Report_MiniGame_Continue(int count);
/// Whether the resume ad's cover is up; false without the ad services.
bool AD_isADcovering();
/// Grows or shrinks a key leaf; nothing without the letter-wheel game's leaves.
void Theme_LeafAnim_play(platform::GameObject* leaf, bool grow);
/// Plays a letter-wheel sound effect through the shared state's sound hook (0 is the click).
void PlaySound_playsound(int index);
/// Writes a line of the test-mode event log through the shared state's hook.
void testEvent_Gaevent(const std::string& text);

} // namespace seam
} // namespace minigames
