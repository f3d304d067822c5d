#pragma once
// What the core's picture-family pieces (the shared mode state and the coin counter) call of the
// picture family's screens and services that come later: the picture board and the
// word-to-emoji board, the package and home screens' coin bars, the cross-promotion panel and the
// picture family's ad facade. Each owner installs its member when it is built; tests install
// fakes. An empty member gives the safe answer (false, nothing happens); a dropped action the
// player would see is logged once.

#include "platform/engine/Statics.hpp"

#include <functional>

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
