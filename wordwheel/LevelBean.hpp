#pragma once
// One grid level of the crossword and daily boards, as the level tables hold it.

#include "platform/formats/JsonRecord.hpp"

#include <optional>
#include <string>
#include <vector>

namespace wordwheel {

/// One placed word of a grid level; its first letter sits at (row, column).
struct PuzzleItemsBean {
    /// Grid row of the first letter.
    int row = 0;
    /// 1 places the word down, any other value across.
    int direction = 0;
    /// The word.
    std::string puzzle;
    /// Grid column of the first letter.
    int column = 0;

    /// The JSON keys are the field names.
    static void fields(platform::RecordFields<PuzzleItemsBean>& f) {
        f.field("row", &PuzzleItemsBean::row)
            .field("direction", &PuzzleItemsBean::direction)
            .field("puzzle", &PuzzleItemsBean::puzzle)
            .field("column", &PuzzleItemsBean::column);
    }
};

/// One grid level: its size, its placed words and its wheel letters.
struct LevelBean {
    /// Grid columns.
    int columnLength = 0;
    /// The placed words.
    std::vector<PuzzleItemsBean> PuzzleItems;
    /// The wheel letters, one key per character.
    std::string words;
    /// Grid rows.
    int rowLength = 0;
    /// The bonus words joined by ";", when the level has any.
    std::optional<std::string> bonus;
    /// The special star word, its stars in lower case (crossword levels only), when it has one.
    std::optional<std::string> special;

    /// The JSON keys are the field names.
    static void fields(platform::RecordFields<LevelBean>& f) {
        f.field("columnLength", &LevelBean::columnLength)
            .field("PuzzleItems", &LevelBean::PuzzleItems)
            .field("words", &LevelBean::words)
            .field("rowLength", &LevelBean::rowLength)
            .field("bonus", &LevelBean::bonus)
            .field("special", &LevelBean::special);
    }
};

/// A grid level file: the language it is made for and its levels in index order.
struct GridLevelFile {
    /// The language name the levels are made for ("German", "English", ...).
    std::string language;
    /// The levels.
    std::vector<LevelBean> levels;

    /// The JSON keys are the field names.
    static void fields(platform::RecordFields<GridLevelFile>& f) {
        f.field("language", &GridLevelFile::language).field("levels", &GridLevelFile::levels);
    }
};

} // namespace wordwheel
