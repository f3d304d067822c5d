#pragma once
// What the picture family's shop and watch-a-video icon call of services that come later: the
// picture family's ad facade and reporters, its level controller and after-shop prompt, and the
// letter-wheel board; and of the core's panel mask and pop-ins, which this folder's install
// points its members at. Each owner installs its member when it is built;
// tests install fakes. Until then every call goes through the seam:: functions
// below, which give the safe answer, and a dropped action the player would see is logged once.
// The level controller's presence, win check and wallet copy and the coin bars of the package and
// home screens are the core's picture seams (core/PictureSeams.hpp); seam:: reaches them too, so
// callers here use one set.

#include <functional>
#include <string>

namespace platform {
class GameObject;
} // namespace platform

namespace picturegame {

/// The outside operations this folder calls, one member per missing class and operation.
struct PictureGameSeams {
    /// AdManager.UserChoseToWatchAd(go, 0): when a video is loaded, remembers the asking panel and shows the video; the ad facade installs it.
    std::function<void(platform::GameObject* asking)> AdManager_UserChoseToWatchAd;
    /// AdManager.rewardedAdIsLoaded(): a rewarded video is loaded; installed by the ad facade, so an empty seam means there is no facade.
    std::function<bool()> AdManager_rewardedAdIsLoaded;
    /// Whether the ad facade is live; the ad facade installs it (without it, an installed loaded-video seam stands for the facade).
    std::function<bool()> AdManager_exists;
    /// AdManager.RemoveBannerForever(): hides the banner and stores "Ad For Free" = 1; the ad facade installs it.
    std::function<void()> AdManager_RemoveBannerForever;
    /// DailyPanel.DoubleDailyReward() of the sign-in calendar on that object, whose video paid; false when the object carries none. The calendar installs it.
    std::function<bool(platform::GameObject& panel)> DailyPanel_DoubleDailyReward;
    /// DailyPanel.CloseAds() of the sign-in calendar on that object, whose video closed (paid or not); the calendar installs it.
    std::function<void(platform::GameObject& panel)> DailyPanel_CloseAds;
    /// FlurryMsg.OnRewardedAdPlayed(source): reports a video start (2 icon, 3 shop); the reporters install it.
    std::function<void(int source)> FlurryMsg_OnRewardedAdPlayed;
    /// FlurryMsg.OnRewardedAdTest(source): the test report of a video start; the reporters install it.
    std::function<void(int source)> FlurryMsg_OnRewardedAdTest;
    /// FlurryMsg.OnRewardedAdDailyTest(source): the daily test report of a video start; the reporters install it.
    std::function<void(int source)> FlurryMsg_OnRewardedAdDailyTest;
    /// FlurryMsg.isWordFind: the letter-wheel game is the one being played; the reporters install it.
    std::function<bool()> FlurryMsg_isWordFind;
    /// PanelMask exists in the scene (the picture family's popup mask); this folder's install points it at the core's mask.
    std::function<bool()> PanelMask_exists;
    /// PanelMask.ClosePanel(flag): closes the mask's current panel; this folder's install points it at the core's mask.
    std::function<void(bool flag)> PanelMask_ClosePanel;
    /// Freepanl.isRate(): the after-shop prompt (a rating prompt or the free-video offer); the prompt installs it.
    std::function<void()> Freepanl_isRate;
    /// GameScene.sucflag: a letter-wheel board exists and its level is solved; the board installs it.
    std::function<bool()> GameScene_sucflag;
    /// GameControl.level: the controller's level within its package (1-based); the controller installs it.
    std::function<int()> GameControl_level;
    /// GameControl.package: the controller's package (1-based); the controller installs it.
    std::function<int()> GameControl_package;
    /// GameControl.SetPause(flag): pauses or resumes the picture level; the controller installs it.
    std::function<void(bool flag)> GameControl_SetPause;
    /// UIAnim.PanelIn(panel, scale): the pop-in to a scale; this folder's install points it at the core's pop-ins.
    std::function<void(platform::GameObject& panel, int scale)> UIAnim_PanelIn;

    // What the level controller calls of the picture game's classes built later.
    /// Tutorial.Check(): the tutorial's step after each level set-up; the tutorial installs it.
    std::function<void()> Tutorial_Check;
    /// Title.UpdateTitle(number): the level number in digit pictures; the title installs it.
    std::function<void(int number)> Title_UpdateTitle;
    /// FlurryMsg.OnLevelPass(language, level): the pass report; this folder's install points it at the reporters.
    std::function<void(const std::string& language, int level)> FlurryMsg_OnLevelPass;
    /// TestFlurry.Report_Duoglyph_LevelPass(level): the game-mode test's pass report; this folder's install points it at the reporters.
    std::function<void(int level)> TestFlurry_Report_Duoglyph_LevelPass;

    /// The seams in use (reset with the other statics).
    static PictureGameSeams& get();
};

/// The calls through the seams, each with its fallback when the seam is empty.
namespace seam {

/// Whether the ad facade exists (its loaded-video seam is installed).
bool AdManager_exists();
/// Whether a rewarded video is loaded; false without the ad facade.
bool AdManager_rewardedAdIsLoaded();
/// Asks for a rewarded video for the asking panel; nothing plays without the facade (logged once).
void AdManager_UserChoseToWatchAd(platform::GameObject* asking);
/// Removes the ads for good; without the facade "Ad For Free" = 1 is stored here, so that a paid
/// removal is never lost (the banner then goes at the next start; logged once).
void AdManager_RemoveBannerForever();
/// Reports a video start from a source to the three reporters; nothing without them.
void FlurryMsg_reportVideoStart(int source);
/// Whether the letter-wheel game is being played; false without the reporters.
bool FlurryMsg_isWordFind();
/// Whether the picture family's panel mask exists; false without it.
bool PanelMask_exists();
/// Closes through the panel mask (only called when it exists).
void PanelMask_ClosePanel(bool flag);
/// Runs the after-shop prompt; nothing without it (logged once).
void Freepanl_isRate();
/// Whether a letter-wheel board exists and its level is solved; false without a board.
bool GameScene_sucflag();
/// Whether a picture level controller exists; false without one.
bool GameControl_exists();
/// Whether the picture level is won; false without the controller.
bool GameControl_isWin();
/// The picture game's global level, level + 50 x (package - 1); 0 without the controller.
int GameControl_globalLevel();
/// Pauses or resumes the picture level when a controller exists.
void GameControl_SetPause(bool flag);
/// Refreshes the picture controller's cached wallet when a controller exists.
void GameControl_totalcoin(int coins);
/// Whether the package screen exists; false without it.
bool PackageManager_exists();
/// Raises the package screen's coin bar.
void PackageManager_ShowCoinPanel();
/// Lowers the package screen's coin bar.
void PackageManager_HideCoinPanel();
/// Raises the home screen's coin bar when a home screen exists.
void StartGame_ShowCoinPanel();
/// Lowers the home screen's coin bar when a home screen exists.
void StartGame_HideCoinPanel();
/// Runs the shared panel-in animation; without it the panel just shows (logged once).
void UIAnim_PanelIn(platform::GameObject& panel, int scale);
/// Runs the tutorial's step; nothing without the tutorial.
void Tutorial_Check();
/// Shows the level number through the title; false without it.
bool Title_UpdateTitle(int number);
/// Sends the two level-pass reports; nothing without the reporters.
void reportLevelPass(const std::string& language, int level);

} // namespace seam

/// Plays the picture family's click when its sound player exists.
void playClick();

} // namespace picturegame
