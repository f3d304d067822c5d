/*
 * Decides which mini-games the home panel offers and starts the chosen one. Each `onEnable` turns
 * three stored progress numbers into locks through `openGames`, and a later tap goes through
 * `enter`, which relies on the `isLock` that pass left on the tile. One index order ties together
 * `kGames`, `tile`, the result of `openGames` and the number passed to `enter`, so a change of
 * order has to be made in all of them. That index is not the value of `MiniGameType`, which puts
 * the mole attack before the letter swap.
 */
#include "minigames/MiniGameEnter.hpp"

#include "minigames/Seams.hpp"
#include "platform/engine/Log.hpp"
#include "platform/store/Prefs.hpp"

namespace minigames {
namespace {

/// One game of the panel, by its analytics index (swipe 0, letter swap 1, mole attack 2).
struct PanelGame {
    const char* scene;
    const char* mode;
};
constexpr std::array<PanelGame, 3> kGames{{{"Swipe", "swipe mode"}, {"LetterSwap", "picture mode"}, {"MoleAttack", "mole mode"}}};

} // namespace

std::array<bool, 3> MiniGameEnter::openGames(int package1Level, int reachedPackage, int allCleared) {
    // Checked first because it overrides the level: a player who has reached package 2 gets all
    // three games even with a package-1 level of 0.
    if (allCleared == 1 || reachedPackage > 1) return {true, true, true};
    // Level 30 gives true, true, false: it is past 12 and 26 but short of 41.
    return {package1Level >= kSwipeUnlock, package1Level >= kLetterSwapUnlock, package1Level >= kMoleAttackUnlock};
}

void MiniGameEnter::onEnable() {
    const int package1 = platform::Prefs::getInt("EnglishPackage-1");
    const int reached = platform::Prefs::getInt("EnglishReachedPackage");
    const int cleared = platform::Prefs::getInt("All Level Cleared");
    platform::Log::debug("mini-game panel: EnglishPackage-1 " + std::to_string(package1) + ", EnglishReachedPackage " +
                         std::to_string(reached) + ", All Level Cleared " + std::to_string(cleared));
    const std::array<bool, 3> open = openGames(package1, reached, cleared);
    for (int game = 0; game < 3; ++game) {
        MiniGameSelectItem* item = tile(game);
        // A tile that is not set is logged and skipped, so the other tiles still get their state.
        if (!item) {
            platform::Log::warning("mini-game panel: no tile for " + std::string(kGames[std::size_t(game)].scene));
            continue;
        }
        if (open[std::size_t(game)]) item->Unlock();
        else item->Lock();
    }
}

MiniGameSelectItem* MiniGameEnter::tile(int game) const {
    // Holds pointers to the tile references, in the order of `kGames`. The result is null when the
    // reference is empty, which both callers check.
    const std::array<const platform::Ref<MiniGameSelectItem>*, 3> tiles{&swipe, &letterswap, &moleattack};
    return tiles[std::size_t(game)]->get();
}

void MiniGameEnter::StartSwipeGame() { enter(0); }
void MiniGameEnter::StartLetterSwap() { enter(1); }
void MiniGameEnter::StartMoleAttack() { enter(2); }

// Only a tile that exists and is locked stops the entry; with no tile set, the game still starts.
void MiniGameEnter::enter(int game) {
    // The locked tile's canvas group already stops taps; a call from elsewhere is held to it too.
    if (MiniGameSelectItem* item = tile(game); item && item->isLock) return;
    const PanelGame& chosen = kGames[std::size_t(game)];
    seam::FlurryMsg_isMiniGame(true);
    // The panel index goes out unchanged as the analytics number, so the mole attack reports 2.
    seam::FlurryMsg_ReportEnterTimes(game);
    seam::FlurryMsg_OnSelectMode(chosen.mode);
    seam::TestFlurry_Report_MiniGame_Click(chosen.mode);
    seam::CutAnim_LoadScene(chosen.scene, 0);
}

void MiniGameEnter::bind(platform::TypeBuilder<MiniGameEnter>& b) {
    b.field("swipe", &MiniGameEnter::swipe)
        .field("letterswap", &MiniGameEnter::letterswap)
        .field("moleattack", &MiniGameEnter::moleattack)
        .method("StartSwipeGame", &MiniGameEnter::StartSwipeGame)
        .method("StartLetterSwap", &MiniGameEnter::StartLetterSwap)
        .method("StartMoleAttack", &MiniGameEnter::StartMoleAttack);
}

} // namespace minigames
