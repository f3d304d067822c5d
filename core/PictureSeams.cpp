/*
 * Picks which screen answers a question or moves the coin bar, by checking the possible owners in
 * a fixed order and using the first one found. Seams may be empty, so ask and callBar test them
 * before calling.
 */
#include "core/PictureSeams.hpp"

#include "core/GameCommon.hpp"
#include "core/MissingService.hpp"

namespace core {
namespace {

// Calling an empty std::function would throw, so an empty seam counts as false.
bool ask(const std::function<bool()>& seam) { return seam && seam(); }

/// Calls a screen's coin-bar seam; while the screen is not built the bar stays where it is.
void callBar(const std::function<void()>& seam, std::string_view name) {
    if (seam)
        seam();
    else
        reportMissingService(name, "the coin bar is not moved");
}

} // namespace

bool pictureBoardWon() {
    const PictureSeams& s = pictureSeams();
    // An existing picture board settles the answer: if its level is not won the result is false,
    // and the word-to-emoji board is not asked.
    if (ask(s.GameControl_exists)) return ask(s.GameControl_isWin);
    if (ask(s.EmojigameCtrl_exists)) return ask(s.EmojigameCtrl_isWin);
    return false;
}

void raisePictureCoinBar() {
    const PictureSeams& s = pictureSeams();
    if (ask(s.PackageManager_exists))
        callBar(s.PackageManager_ShowCoinPanel, "PackageManager_ShowCoinPanel");
    else if (GameCommon* common = GameCommon::single().get())
        common->ShowCoinPanel();
    else
        callBar(s.StartGame_ShowCoinPanel, "StartGame_ShowCoinPanel");
}

void lowerPictureCoinBar() {
    const PictureSeams& s = pictureSeams();
    if (ask(s.PackageManager_exists))
        callBar(s.PackageManager_HideCoinPanel, "PackageManager_HideCoinPanel");
    else if (GameCommon* common = GameCommon::single().get())
        common->HideCoinPanel();
    else
        callBar(s.StartGame_HideCoinPanel, "StartGame_HideCoinPanel");
}

} // namespace core
