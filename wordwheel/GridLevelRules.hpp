#pragma once
// The rules a grid level of the crossword or the daily table must meet before a board lays it
// out: a grid the board can show, words that lie inside it and cross cleanly, every run of
// letters a word, one connected grid, words the wheel spells, and bonus and star words that fit.
// The level reader refuses a level that breaks one; the content validator holds the shipped
// tables to the same rules. Each refusal names its rule.

#include "wordwheel/LevelBean.hpp"
#include "wordwheel/LevelRules.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace wordwheel {

/// Why a grid level or table cannot be played: the rule it breaks and what breaks it.
struct GridRefusal {
    /// The rule: "grid", "placement", "crossings", "runs", "connection", "words", "wheels",
    /// "extras" or "difficulty".
    std::string rule;
    /// What breaks it.
    std::string why;

    /// The rule and the reason in one line.
    std::string text() const { return rule + ": " + why; }
};

/// Which table a level belongs to.
enum class GridTable { Crossword, Daily };

/// The checker of one table's levels, taken in index order (the wheels must differ across the
/// table, since its maps are keyed by them). The game reads the wheels when it loads a table and
/// checks the rest of a level when a board asks for it; the content tools check both at once.
class GridLevelRules {
public:
    /// The smallest and largest grid side.
    static constexpr int kMinSide = 2, kMaxSide = 10;
    /// The fewest and most words of a grid.
    static constexpr std::size_t kMinWords = 3, kMaxWords = 8;
    /// The fewest and most wheel letters.
    static constexpr std::size_t kMinWheel = 3, kMaxWheel = 7;
    /// The fewest letters of a grid or bonus word.
    static constexpr std::size_t kMinWord = 3;
    /// The levels of one day's puzzle in the daily table (puzzle 1, 2, 3 by hundreds).
    static constexpr int kDailyPuzzleLevels = 100;
    /// The daily table's wheel size of puzzle 1; puzzles 2 and 3 add one letter each.
    static constexpr std::size_t kDailyFirstWheel = 5;

    /// A checker of a language's table (the language decides the letters it shows).
    GridLevelRules(int language, GridTable table);

    /// Why level `index` cannot be played, its wheel repeating an earlier level's included;
    /// nothing when it can.
    std::optional<GridRefusal> refusal(int index, const LevelBean& level);
    /// Why level `index` cannot be played on its own (every rule but the table's distinct
    /// wheels); nothing when it can. Sizes are checked before any letter is decoded.
    std::optional<GridRefusal> levelRefusal(int index, const LevelBean& level) const;
    /// Why a wheel cannot be the next level's: an earlier level of the table has it; nothing
    /// when it is new (it is then taken).
    std::optional<GridRefusal> repeatRefusal(const std::string& wheel);
    /// Why a table does not grow harder pack by pack (mean wheel size and word count, with small
    /// dips allowed, the last pack's wheels above the first's); nothing when it does.
    static std::optional<GridRefusal> difficultyRefusal(const std::vector<LevelBean>& levels,
                                                        const std::function<int(int)>& packOf);
    /// Whether a letter is one the language shows on a key: an upper-case letter of its script
    /// (A to Z in English).
    static bool showsLetter(int language, char32_t letter);

private:
    std::optional<GridRefusal> wheelRefusal(int index, std::u32string_view wheel) const;
    std::optional<GridRefusal> wordRefusal(const WheelSpeller& wheel, std::string_view word, const ShortLetters& decoded) const;
    std::optional<GridRefusal> extrasRefusal(const LevelBean& level, const WheelSpeller& wheel) const;

    int language_;
    GridTable table_;
    std::unordered_set<std::string> wheels_;
};

} // namespace wordwheel
