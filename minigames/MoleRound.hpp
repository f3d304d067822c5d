#pragma once
// One round of the mole-attack game: every mole holds a listed word of one length except one,
// which holds a scramble of another listed word of that length that is not in the list. The
// game starts with four moles and 4- or 5-letter words; from the fifth right hit on there are
// five moles and 4- to 7-letter words. A list too short to deal from never loops forever: a
// length whose drawn sets cannot be misspelled gives way to another, and when none is left the
// deal yields nothing (logged) and the game goes back to the launch home.

#include <optional>
#include <string>
#include <vector>

namespace minigames {

/// A dealt mole-attack round.
struct MoleRound {
    /// Right hits after which the fifth mole joins and the words get longer.
    static constexpr int kBigLevel = 5;
    /// Random swaps tried on a drawn word before its set is drawn again.
    static constexpr int kMisspellTries = 100;
    /// Sets drawn for one length before another length is tried.
    static constexpr int kSetsPerLength = 20;

    /// The moles' words in mole order.
    std::vector<std::string> words;
    /// The mole that holds the misspelled word.
    int wrongIndex = 0;

    /// The misspelled word of the round.
    const std::string& misspelled() const { return words[std::size_t(wrongIndex)]; }

    /// Deals a round for a game with `level` right hits; nothing (logged) when no length of the
    /// level's range gives a set that can be misspelled.
    static std::optional<MoleRound> Deal(int level);
    /// The number of moles at a level: 4, then 5 from the fifth right hit on.
    static int MoleCount(int level);
    /// The seconds of the time bar at a level: 8, one less for each ten right hits, 3 at least.
    static float BarSeconds(int level);
    /// The first of up to 100 random swaps (each on the one before) that is not a listed word;
    /// nothing when every swap gives a listed word.
    static std::optional<std::string> Misspell(std::string word);
};

} // namespace minigames
