#pragma once
// The emoji the picture content is made of, read from the committed table (emoji.tsv): each
// emoji's code points, its picture stem, the nouns it stands for in English and Spanish, and a
// longer English clue.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

/// The two languages the picture game plays in.
enum class PictureLanguage { English, Spanish };

/// One emoji of the table.
struct Emoji {
    /// The code points, as UTF-8.
    std::string text;
    /// The picture's file stem: lower-case letters, digits and "_".
    std::string stem;
    /// The English nouns it stands for, the one shown first (lower case).
    std::vector<std::string> english;
    /// The Spanish nouns it stands for, the one shown first (lower case).
    std::vector<std::string> spanish;
    /// A longer English description of the picture (1 to 30 characters).
    std::string clue;

    /// The nouns of a language.
    const std::vector<std::string>& nouns(PictureLanguage language) const;
};

/// The table: emoji in file order, found by stem or by noun.
class EmojiTable {
public:
    /// Reads the table; nullopt (every problem logged) when a row is malformed, a stem is not
    /// [a-z0-9_]+ or repeats, or a noun stands for two emoji in one language.
    static std::optional<EmojiTable> load(const std::filesystem::path& file);
    /// A table of the rows' text (the file's lines), checked the same way.
    static std::optional<EmojiTable> parse(const std::string& text, std::string_view source);

    /// Every emoji in file order.
    const std::vector<Emoji>& emoji() const { return emoji_; }
    /// The emoji of a stem, or null.
    const Emoji* byStem(std::string_view stem) const;
    /// The emoji a noun of the language stands for, or null.
    const Emoji* byNoun(PictureLanguage language, std::string_view noun) const;
    /// Whether a stem is a safe picture file name: 1 to 40 of [a-z0-9_].
    static bool isSafeStem(std::string_view stem);

private:
    std::vector<Emoji> emoji_;
    std::map<std::string, std::size_t, std::less<>> stems_;
    std::map<std::string, std::size_t, std::less<>> nouns_[2];
};

} // namespace tools
