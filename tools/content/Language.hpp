#pragma once
// The seventeen languages of the letter-wheel levels, as the content tools see them.

#include <array>
#include <string_view>
#include <utility>

namespace tools {

/// How a language writes its letters, which decides case and the letters allowed.
enum class Script { Cased, Hiragana, Thai };

/// One language of the level data: where its files live and how many levels and chapters it ships.
struct Language {
    /// The language index of the game.
    int index;
    /// The language's name as the game stores it ("Italy", "Norge", ...).
    std::string_view name;
    /// The prefix of its three level lists ("en_", "de_", ...).
    std::string_view prefix;
    /// The resource path of its chapter-name file.
    std::string_view chapterPath;
    /// The number of levels shipped.
    int levels;
    /// The number of chapters the game shows.
    int chapters;
    /// How its letters are written.
    Script script;
    /// The shortest word a level may hold.
    int minWordLength;

    /// The short code of its word sources: the prefix without "_".
    std::string_view sourceKey() const { return prefix.substr(0, prefix.size() - 1); }
    /// The resource path of one of its zipped lists ("levelword", "eword" or "sword").
    std::string listPath(std::string_view list) const;
    /// Whether the game has a crossword mode in the language (its crossword levels as many as its normal ones).
    bool crossword() const { return (index >= 1 && index <= 13) || index == 15; }
    /// Whether upper and lower case exist in the script.
    bool cased() const { return script == Script::Cased; }
    /// The chapter (pack) that holds a level index.
    int chapterOf(int level) const;
    /// The first level index and the level count of a chapter.
    std::pair<int, int> chapterRange(int chapter) const;
    /// The number of pages of the chapter list: the first holds two chapters, every later one four.
    int pages() const;
};

/// Every language, by index.
const std::array<Language, 17>& languages();

} // namespace tools
