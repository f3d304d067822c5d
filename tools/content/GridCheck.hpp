#pragma once
// The rules every shipped grid table (the crossword levels of a language, the daily puzzles)
// must meet, checked on the JSON text as the game reads it.

#include "tools/content/Language.hpp"

#include "wordwheel/GridLevelRules.hpp"

#include <string>
#include <vector>

namespace tools {

/// What a grid table's check found.
struct GridCheckResult {
    /// Every problem, each naming its level and rule (empty when the table is sound).
    std::vector<std::string> problems;
    /// The number of levels the file holds.
    int levels = 0;
};

/// Checks one grid table with the game's grid rules, its size, language and difficulty.
class GridCheck {
public:
    /// The problems of a table's text that must hold `levels` levels of the language.
    static GridCheckResult check(const Language& language, wordwheel::GridTable table, const std::string& text, int levels);
};

} // namespace tools
