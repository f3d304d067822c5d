#pragma once
// One letter-wheel level and the three list texts a language's levels are shipped as.

#include "wordwheel/LevelBean.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tools {

/// A level: its wheel letters, answers, bonus words and optional special star word (all code points).
struct Level {
    /// The wheel letters, one key per code point.
    std::u32string wheel;
    /// The answer words.
    std::vector<std::u32string> answers;
    /// The bonus words (none of them an answer).
    std::vector<std::u32string> bonus;
    /// The special star word (an answer whose lower-case letters count its stars), or empty.
    std::u32string special;
    /// The crossword grid of the answers, for a grid level.
    std::optional<wordwheel::LevelBean> grid;
};

/// The texts of the three lists: "levelword", "eword" and "sword".
struct LevelTexts {
    /// One line per level: wheel letters, "-", answers joined by ";".
    std::string levelword;
    /// One line per level with bonus words: wheel letters, "-", bonus words joined by ";".
    std::string eword;
    /// One line per level with a special word: wheel letters, "-", the word.
    std::string sword;
};

/// Words joined by ";", as the lists hold them.
std::string joinWords(const std::vector<std::u32string>& words);

/// The three list texts of a language's levels, lines ending in a line feed.
LevelTexts formatLevels(const std::vector<Level>& levels);

/// The text cut into its lines at carriage returns and line feeds, empty lines dropped.
std::vector<std::string> splitLines(const std::string& text);

} // namespace tools
