#pragma once
// Everything the letter-wheel game and the mini-games ship as word content, made in one run.

#include "tools/content/ContentReport.hpp"
#include "tools/content/ContentStore.hpp"
#include "tools/content/Language.hpp"
#include "tools/content/Level.hpp"
#include "tools/content/WordBank.hpp"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tools {

class WordNet;

/// Where the generator reads from.
struct GeneratorInputs {
    /// The extracted word lists (extract-words.sh).
    std::filesystem::path sources;
    /// The chapter theme names, a tab-separated table with a column per language.
    std::filesystem::path themes;
    /// The folder of the words never to play, a file a language.
    std::filesystem::path blocklist;
    /// The WordNet database folder, for the English definitions.
    std::filesystem::path wordnet;
    /// The folder of the plain word lists (wamerican, wspanish), for the picture answers.
    std::filesystem::path dict;
    /// The emoji table the picture content is made of.
    std::filesystem::path emoji;
};

/// The resource paths of the shared word content.
struct ContentPaths {
    /// The English definitions archive.
    static constexpr std::string_view kDefinitions = "nimbo";
    /// The mini-games' word list.
    static constexpr std::string_view kMiniGameWords = "Words";
    /// The daily puzzles (English).
    static constexpr std::string_view kDaily = "English/en_daily";
    /// The daily puzzles: three a day, on wheels of 5, 6 and 7 letters, for a hundred days.
    static constexpr int kDailyLevels = 300;
    /// The report on the levels' words (Markdown).
    static constexpr std::string_view kReport = "English/content-report";
    /// How many words at the top of the mini-game list the games draw from.
    static constexpr std::size_t kMiniGamePool = 12000;
};

/// Makes the level lists of every language, their crossword levels and the daily puzzles, the chapter names, the English definitions, the
/// mini-game word list and the picture family's content (PictureContent), and hands them to a store. The same inputs give the same content; the
/// languages are built side by side, each on its own thread.
class ContentGenerator {
public:
    /// A generator over the inputs.
    explicit ContentGenerator(GeneratorInputs inputs);

    /// Generates everything into the store; false (logged) when an input is missing or a language
    /// cannot be filled with sound levels.
    bool run(ContentStore& store);

    /// The chapter-name file text of a language from its theme names: line 0 the page names,
    /// then one line of chapter names per page.
    static std::string chapterFile(const Language& language, const std::vector<std::string>& themes);
    /// The definitions archive text for the words: a JSON array of word entries, in word order.
    static std::string definitionsText(const std::vector<std::u32string>& words, const WordNet& wordnet);
    /// The grid table text of levels made for a language (the record writer's JSON).
    static std::string gridText(const Language& language, const std::vector<Level>& levels, bool withSpecial);
    /// The mini-game list: the commonest words of 3 to 7 letters first (the draw pool, "HELLO"
    /// among them), then every other word of the bank.
    static std::string miniGameWords(const WordBank& english);

private:
    /// What one language contributes.
    struct LanguageContent {
        LevelTexts texts;
        std::string crossword;
        std::string daily;
        std::string chapters;
        std::vector<Level> levels;
        std::optional<WordBank> bank;
        LanguageReport report;
    };

    std::optional<LanguageContent> buildLanguage(const Language& language, const WordNet& wordnet) const;
    static bool buildGrids(const Language& language, const WordBank& bank, LanguageContent& content);
    bool buildPictures(const WordNet& wordnet, ContentStore& store) const;

    GeneratorInputs inputs_;
    Blocklist blocklist_;
    std::set<std::u32string> properNames_;
    std::map<std::string, std::vector<std::string>> themes_;
};

/// The theme names by language name, read from the table; empty (logged) when it is unusable.
std::map<std::string, std::vector<std::string>> readThemes(const std::filesystem::path& file);

} // namespace tools
