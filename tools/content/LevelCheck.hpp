#pragma once
// The rules every shipped level list must meet, checked on the texts as the game reads them.

#include "tools/content/Language.hpp"
#include "tools/content/Level.hpp"

#include <string>
#include <vector>

namespace tools {

/// Checks the three lists of one language; each problem names its list and line.
class LevelCheck {
public:
    /// Every problem of the lists (empty when they are sound).
    static std::vector<std::string> check(const Language& language, const LevelTexts& texts);
    /// Whether a word is made of letters the language may put on a wheel (one code point a letter,
    /// upper case in cased scripts, hiragana in Japanese, Thai letters in Thai).
    static bool lettersFit(const Language& language, const std::u32string& word);
};

} // namespace tools
