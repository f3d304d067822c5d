#pragma once
// The mini-game panel of the launch home. Its three games open with the player's progress in the
// English picture game: the level reached in package 1 opens the swipe game from 12, the letter
// swap from 26 and the mole attack from 41, and a player past package 1 (or with the older
// all-cleared flag) has all three. The locks are decided afresh each time the panel is shown.

#include "minigames/MiniGameSelectItem.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <array>
#include <string>

namespace minigames {

/// The launch home's mini-game panel.
class MiniGameEnter : public platform::Component {
public:
    /// Package-1 level from which the swipe game is open (the home's tip bubbles use it too).
    static constexpr int kSwipeUnlock = 12;
    /// Package-1 level from which the letter-swap game is open.
    static constexpr int kLetterSwapUnlock = 26;
    /// Package-1 level from which the mole-attack game is open.
    static constexpr int kMoleAttackUnlock = 41;

    /// The swipe game's tile.
    platform::Ref<MiniGameSelectItem> swipe;
    /// The letter-swap game's tile.
    platform::Ref<MiniGameSelectItem> letterswap;
    /// The mole-attack game's tile.
    platform::Ref<MiniGameSelectItem> moleattack;

    /// Which games are open for a package-1 level, a reached package and the all-cleared flag, in
    /// the order swipe, letter swap, mole attack.
    static std::array<bool, 3> openGames(int package1Level, int reachedPackage, int allCleared);

    /// The swipe tile's tap: reports, then "Swipe" behind the strip curtain.
    void StartSwipeGame();
    /// The letter-swap tile's tap: reports, then "LetterSwap".
    void StartLetterSwap();
    /// The mole-attack tile's tap: reports, then "MoleAttack".
    void StartMoleAttack();

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<MiniGameEnter>& b);

protected:
    /// Reads the progress keys and locks or unlocks the three tiles.
    void onEnable() override;

private:
    void enter(int game);
    MiniGameSelectItem* tile(int game) const;
};

} // namespace minigames
