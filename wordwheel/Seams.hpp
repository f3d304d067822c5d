#pragma once
// What the letter-wheel board pieces call of classes that come later. Each member is empty until
// its owner installs it; the calls below give the safe fallback while it is empty.

#include "platform/engine/Statics.hpp"

#include <functional>

namespace wordwheel {

class xsTextP;

/// The outside operations the boards call, one member per missing class and operation.
struct WordWheelSeams {
    /// AskFrends.Single.Column := columns: the answer layout's column count for the ask-friends share image; the share image installs it.
    std::function<void(int columns)> AskFrends_Column;
    /// The running board's word preview (`xText` of `GameScene.single`), null when none; the board base installs it.
    std::function<xsTextP*()> GameScene_xText;
    /// Whether the running board's level is solved (`sucflag` of `GameScene.single`); the board base installs it.
    std::function<bool()> GameScene_sucflag;
    /// Ends a word toast that is still showing (`oncomplete` of `tishi.single`); the word toasts install it.
    std::function<void()> tishi_oncomplete;
    /// Counts a found bonus word for the bonus stages (`AddFoundBonus` of `BonusRewardManager`); the bonus stages install it.
    std::function<void()> BonusRewardManager_AddFoundBonus;
};

/// The installed seams (reset with the other statics).
inline WordWheelSeams& seams() { return platform::staticState<WordWheelSeams>(); }

/// The calls through the seams, each with its fallback when the seam is empty.
namespace seam {

/// The running board's preview; null without a board.
xsTextP* GameScene_xText();
/// Whether the running board's level is solved; false without a board.
bool GameScene_sucflag();
/// Ends a still-showing word toast; nothing without the toasts.
void tishi_oncomplete();
/// Counts a found bonus word; nothing without the bonus stages (logged once).
void BonusRewardManager_AddFoundBonus();
/// Plays a letter-wheel sound effect by index on the scene's sound player.
void playsound(int index);
/// Whether the letter-wheel ad controller's cover screen is up; false without it.
bool AD_isADcovering();

} // namespace seam
} // namespace wordwheel
