#pragma once
// The report that goes beside the word content: how much of each language's answers a second
// source confirms, whether the blocklist matches anything, and the first levels to read.

#include "tools/content/Language.hpp"
#include "tools/content/Level.hpp"
#include "tools/content/WordBank.hpp"

#include <string>
#include <vector>

namespace tools {

/// Answer slots of a range of levels and how many of them a second source confirms.
struct ConfirmedShare {
    /// Answer slots counted (a word that answers two levels counts twice).
    int answers = 0;
    /// Those the second source also lists.
    int confirmed = 0;

    /// The confirmed share in percent, to one decimal ("100.0"), or "-" without answers.
    std::string percent() const;
};

/// What the report says of one language.
struct LanguageReport {
    /// The language's name as the game stores it.
    std::string name;
    /// The sources its lists come from, as its source script names them (may be empty).
    std::string sources;
    /// Whether a second source confirms its answers.
    bool twoSources = false;
    /// The answers of the first hundred levels.
    ConfirmedShare early;
    /// The answers of every level.
    ConfirmedShare all;
    /// Words of any list (answer, bonus or special) the blocklist matches: none, if all is well.
    std::vector<std::u32string> blocked;
    /// The answers of the first levels, one line each, for a reader of the language.
    std::vector<std::string> firstLevels;
};

/// Measures and writes the content report.
class ContentReport {
public:
    /// How many levels the share of the first levels counts.
    static constexpr int kEarlyLevels = 100;
    /// How many levels the report lists for a reader.
    static constexpr int kListedLevels = 20;

    /// Measures a language's built levels against its bank and the blocklist.
    static LanguageReport measure(const Language& language, const std::vector<Level>& levels, const WordBank& bank,
                                  const Blocklist& blocklist, std::string sources);
    /// The report's text (Markdown): the table of every language, then each language's first levels.
    static std::string text(const std::vector<LanguageReport>& languages);
};

} // namespace tools
