#pragma once
// Reads a grid level table (the crossword levels of a language, or the daily puzzles) from its
// untrusted JSON text in one pass: the file must be made for the language and hold every level
// the game has. A level of the wrong shape, or whose wheel an earlier level has, keeps its index
// empty (logged); the rest of the grid rules are checked when a board asks for the level, since
// a language change reads every level and a player plays a few. Sizes are checked before
// anything is stored: the table never holds more levels than the game has, nor a level more
// words than a grid may.

#include "wordwheel/GridLevelRules.hpp"
#include "wordwheel/LevelBean.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace wordwheel {

/// What a table needs to be read: its source name, language and level count.
struct GridTableSpec {
    /// The resource it comes from, for the log.
    std::string source;
    /// The language name the file must be made for.
    std::string language;
    /// The language index, which decides the letters a level may show.
    int languageIndex = 0;
    /// The number of levels the game has in the table.
    int levels = 0;
    /// Which table it is.
    GridTable table = GridTable::Crossword;
};

/// A table as read: every level by index (a refused one empty), and whether it is whole.
struct GridLevels {
    /// The levels; empty when the table does not cover the game's levels.
    std::vector<LevelBean> levels;
    /// Whether the file held a level record for every level index of the game.
    bool covers = false;
};

/// The reader of a grid table. Static only.
class GridLevelReader {
public:
    GridLevelReader() = delete;

    /// The table in the text; a table that does not cover the game's levels is empty (logged).
    static GridLevels read(std::string_view text, const GridTableSpec& spec);
    /// Whether a table level has been refused (it has no words).
    static bool refused(const LevelBean& level) { return level.PuzzleItems.empty(); }
    /// Whether level `index` of the table read by `spec` meets every grid rule; one that breaks
    /// a rule is emptied and its refusal logged, so it is refused, and logged, once.
    static bool playable(LevelBean& level, int index, const GridTableSpec& spec);
};

} // namespace wordwheel
