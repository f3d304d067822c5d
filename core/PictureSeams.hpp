#pragma once
// What the core's picture-family pieces (the shared mode state and the coin counter) call of the
// picture family's screens and services that come later: the picture board and the
// word-to-emoji board, the package and home screens' coin bars, the cross-promotion panel and the
// picture family's ad facade. Each owner installs its member when it is built; tests install
// fakes. An empty member gives the safe answer (false, nothing happens); a dropped action the
// player would see is logged once.

#include "platform/engine/Statics.hpp"

#include <functional>
#include <string>

namespace core {

/// The outside operations of the picture family, one member per missing class and operation.
struct PictureSeams {
    /// GameControl exists: the scene has a picture board; the picture board installs it.
    std::function<bool()> GameControl_exists;
    /// GameControl.isWin: the picture board's level is won; the picture board installs it.
    std::function<bool()> GameControl_isWin;
    /// GameControl.totalcoin = coins: the picture board's copy of the wallet; the picture board installs it.
    std::function<void(int coins)> GameControl_totalcoin;
    /// EmojigameCtrl exists: the scene has a word-to-emoji board; that board installs it.
    std::function<bool()> EmojigameCtrl_exists;
    /// EmojigameCtrl.isWin: the word-to-emoji board's level is won; that board installs it.
    std::function<bool()> EmojigameCtrl_isWin;
    /// PackageManager exists: the scene has the package screen; the package screen installs it.
    std::function<bool()> PackageManager_exists;
    /// PackageManager.ShowCoinPanel(): raises the package screen's coin bar; the package screen installs it.
    std::function<void()> PackageManager_ShowCoinPanel;
    /// PackageManager.HideCoinPanel(): lowers the package screen's coin bar; the package screen installs it.
    std::function<void()> PackageManager_HideCoinPanel;
    /// StartGame.ShowCoinPanel(): raises the launch home's coin bar when the home exists; the home installs it.
    std::function<void()> StartGame_ShowCoinPanel;
    /// StartGame.HideCoinPanel(): lowers the launch home's coin bar when the home exists; the home installs it.
    std::function<void()> StartGame_HideCoinPanel;
    /// PushManager.Push(): shows the cross-promotion panel; the cross-promotion panel installs it.
    std::function<void()> PushManager_Push;
    /// PushManager.Pull(): hides the cross-promotion panel and brings the banner back; the cross-promotion panel installs it.
    std::function<void()> PushManager_Pull;
    /// AdManager.interAdIsLoaded(): an interstitial is loaded; the picture family's ad facade installs it.
    std::function<bool()> AdManager_interAdIsLoaded;
    /// AdManager.ShowInterAd(): shows the loaded interstitial; the picture family's ad facade installs it.
    std::function<void()> AdManager_ShowInterAd;

    // The launch home's entrances into the modes built later, and its start-up popups.
    /// GameControl: opens the picture game "MainGame" behind the strip curtain; the picture board installs it.
    std::function<void()> GameControl_LoadMainGame;
    /// GameControl: opens the multi-emoji quiz "Game3" behind the strip curtain; the picture board installs it.
    std::function<void()> GameControl_LoadGame3;
    /// PackageManager: opens the package list "Package" behind the strip curtain; the package screen installs it.
    std::function<void()> PackageManager_Load;
    /// CoinBox: pops the first-run coin chest in over the home's mask (it closes itself); the chest installs it.
    std::function<void()> CoinBox_PanelIn;
    /// EmojigameCtrl: opens the word-to-emoji mode "emojigame" behind the strip curtain; that mode installs it.
    std::function<void()> EmojigameCtrl_Load;
    /// EmojigameData.level > levelCount: every word-to-emoji level is played; the mini-games install it.
    std::function<bool()> EmojigameData_allPlayed;
    /// EmojigameData.InitData(): gives each language without word-to-emoji progress level 1; the mini-games install it.
    std::function<void()> EmojigameData_InitData;
    /// DailyPanel.GetReward(): a sign-in reward is due (kept in the calendar's flag); the calendar installs it.
    std::function<bool()> DailyPanel_GetReward;
    /// DailyPanel: shows the sign-in calendar over the home's mask (it closes itself); the calendar installs it.
    std::function<void()> DailyPanel_PanelIn;
    /// UpdatePanl.isNeedRemind and not hasShow: the update reminder is due in this process; the reminder installs it.
    std::function<bool()> UpdatePanl_needsReminder;
    /// UpdatePanl.InitUpdate(): shows the update reminder, which calls the home's ShowDaily when done; the reminder installs it.
    std::function<void()> UpdatePanl_InitUpdate;
    /// FlurryMsg.OnClickEnter(): reports the home's mini-game entrance; the reporters install it.
    std::function<void()> FlurryMsg_OnClickEnter;
    /// TestFlurry.Report_MiniGame_Click(button): the game-mode test's report of a mini-game button; the reporters install it.
    std::function<void(const std::string& button)> TestFlurry_Report_MiniGame_Click;
};

/// The installed picture-family seams (reset with the other statics).
inline PictureSeams& pictureSeams() { return platform::staticState<PictureSeams>(); }

/// The picture board's win test when that board exists, else the word-to-emoji board's, else false.
bool pictureBoardWon();
/// Raises the scene's coin bar: the package screen's, else the shared mode state's, else the home's.
void raisePictureCoinBar();
/// Lowers the scene's coin bar, in the same order of precedence as raisePictureCoinBar.
void lowerPictureCoinBar();

} // namespace core
