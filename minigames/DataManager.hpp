#pragma once
// The mini-games' word store: the word list "Words" (one upper-case word a line, zipped) with its
// length groups and random draws, and the letter-swap game's picture words with their pictures.
// Everything loads on first use and stays for the whole process, shared by the three games.
// A missing, empty or short list never stops the game: a draw that finds nothing logs an error
// and yields nothing, and the game then goes back to the launch home.

#include "core/SpriteListAsset.hpp"
#include "platform/ui/Sprite.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace minigames {

/// The static word store of the mini-games.
class DataManager {
public:
    DataManager() = delete;

    /// Entries of the word list that the draws take from (the rest only count as words).
    static constexpr int kPoolSize = 12000;
    /// The shortest drawable word.
    static constexpr int kShortestWord = 3;
    /// The number of length groups (3 to 7 letters).
    static constexpr int kGroupCount = 5;
    /// The zipped word list.
    static inline const std::string kWordsResource = "Words";
    /// The plain-text picture-word list.
    static inline const std::string kPicWordResource = "PicWord";
    /// The sprite list ("Sprite/" + this) with both pictures of every picture word.
    static inline const std::string kPicturesAsset = "DualImages";

    /// Loads the word list, its length groups and its dictionary unless they are loaded.
    static void Init();
    /// Init, then rebuilds the length groups.
    static void InitSwipe();
    /// Loads the picture words unless loaded, then the pictures unless loaded.
    static void InitPicWord();

    /// The whole word list.
    static const std::vector<std::string>& WordList();
    /// Whether a word is anywhere in the whole list.
    static bool IsWord(std::string_view word);
    /// The number of entries the draws take from: the first 12,000, or fewer in a short list.
    static int PoolSize();
    /// An entry of the pool drawn uniformly; nothing (logged) when the pool is empty.
    static std::optional<std::string> RandWord();
    /// A word of a length drawn uniformly among the lengths that have words; nothing (logged) when none has.
    static std::optional<std::string> RandWordLimit();
    /// num words of len letters, each drawn uniformly among the pool's words of that length
    /// (repeats allowed); empty (logged) when the pool has no word of that length.
    static std::vector<std::string> RandWordList(int len, int num);
    /// The next picture word: the undrawn part shrinks by one each draw and starts over when spent; nothing (logged) without picture words.
    static std::optional<std::string> RnadPicWord();
    /// The picture of that name, or null when there is none.
    static platform::SpriteRef Pic(std::string_view name);

private:
    static const std::vector<std::string>* groupOf(int len);
    static void buildGroups();
};

} // namespace minigames
