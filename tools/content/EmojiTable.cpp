/*
 * Parses a tab-separated emoji table into a vector of rows plus lookup maps by stem and by noun.
 * The maps hold positions in the vector rather than pointers, so they stay right while the vector
 * grows and when the finished table is moved or copied. parse goes through the whole text even
 * after a bad row, logging as it goes, and hands out a table just when nothing was wrong. load is
 * a thin step in front of it that reads the file.
 */
#include "tools/content/EmojiTable.hpp"

#include "tools/content/ContentStore.hpp"

#include "platform/engine/Log.hpp"
#include "platform/formats/Unicode.hpp"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace tools {
namespace {

using platform::Log;

constexpr std::size_t kColumns = 5;
constexpr std::size_t kMaxClue = 30;

// An empty part in the middle is kept but one after a final separator is not: "a,,b" gives three
// parts, "a,b," gives two, and empty text gives none. A row whose last cell is empty therefore
// comes out one column short.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

/// The UTF-8 of blank-separated hex code points, or nullopt when one is no Unicode scalar.
std::optional<std::string> codePoints(const std::string& cell) {
    std::string text;
    for (const std::string& hex : split(cell, ' ')) {
        std::uint32_t value = 0;
        const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
        // The number must use up the whole piece, so "1F600" passes while "1F6G0" stops at the G
        // and is refused. Two blanks in a row make an empty piece, which is refused too.
        // Surrogates and values above 0x10FFFF have no UTF-8 form.
        if (hex.empty() || error != std::errc{} || end != hex.data() + hex.size() || value > 0x10FFFF ||
            (value >= 0xD800 && value <= 0xDFFF))
            return std::nullopt;
        platform::Unicode::appendUtf8(text, char32_t(value));
    }
    if (text.empty()) return std::nullopt;
    return text;
}

bool isNoun(const std::string& noun) {
    if (noun.empty() || !platform::Unicode::isValid(noun)) return false;
    // Lower case is tested by lowering the noun and comparing, so letters without case pass. A
    // comma would already have split the cell; a blank marks more than one word.
    return platform::Unicode::toLower(noun) == noun && noun.find_first_of(" \t,") == std::string::npos;
}

} // namespace

const std::vector<std::string>& Emoji::nouns(PictureLanguage language) const {
    return language == PictureLanguage::English ? english : spanish;
}

bool EmojiTable::isSafeStem(std::string_view stem) {
    return !stem.empty() && stem.size() <= 40 && std::all_of(stem.begin(), stem.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

std::optional<EmojiTable> EmojiTable::load(const std::filesystem::path& file) {
    const std::string text = readFile(file);
    if (text.empty()) {
        Log::error("emoji table: cannot read " + file.string());
        return std::nullopt;
    }
    return parse(text, file.string());
}

std::optional<EmojiTable> EmojiTable::parse(const std::string& text, std::string_view source) {
    EmojiTable table;
    bool sound = true;
    // Records a problem without leaving parse, so one run logs the faults of all rows; the cleared
    // flag makes the final result nullopt.
    const auto problem = [&](std::size_t line, const std::string& what) {
        Log::error(std::string(source) + " line " + std::to_string(line) + ": " + what);
        sound = false;
    };
    const std::vector<std::string> lines = split(text, '\n');
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty() || line[0] == '#' || line.starts_with("codepoints\t")) continue;
        const std::vector<std::string> cells = split(line, '\t');
        // The column count is tested before any cell is read, which makes the fixed indexes 0 to 4
        // below valid.
        const auto utf8 = cells.size() == kColumns ? codePoints(cells[0]) : std::nullopt;
        if (!utf8) {
            problem(i + 1, "is not five columns starting with hex code points");
            continue;
        }
        Emoji emoji{*utf8, cells[1], split(cells[2], ','), split(cells[3], ','), cells[4]};
        if (!isSafeStem(emoji.stem) || table.stems_.count(emoji.stem)) problem(i + 1, "the stem \"" + emoji.stem + "\" is unsafe or repeats");
        const std::size_t clue = platform::Unicode::length(emoji.clue);
        if (clue == 0 || clue > kMaxClue || !platform::Unicode::isValid(emoji.clue)) problem(i + 1, "the clue is not 1 to 30 characters");
        for (const PictureLanguage language : {PictureLanguage::English, PictureLanguage::Spanish}) {
            // Nouns are kept apart by language, so the same spelling may stand for one emoji in
            // English and another in Spanish.
            auto& nouns = table.nouns_[int(language)];
            if (emoji.nouns(language).empty()) problem(i + 1, "has no noun in a language");
            // The emplace fails when the noun is already present, which also catches a noun listed
            // twice in one row. A noun that fails isNoun is not entered at all.
            for (const std::string& noun : emoji.nouns(language))
                if (!isNoun(noun) || !nouns.emplace(noun, table.emoji_.size()).second)
                    problem(i + 1, "the noun \"" + noun + "\" is not lower case or stands for two emoji");
        }
        // The current size is the position the emoji is about to take, so this must come before
        // the push_back, which also moves the stem away.
        table.stems_.emplace(emoji.stem, table.emoji_.size());
        table.emoji_.push_back(std::move(emoji));
    }
    if (table.emoji_.empty()) problem(lines.size(), "the table holds no emoji");
    if (!sound) return std::nullopt;
    return table;
}

const Emoji* EmojiTable::byStem(std::string_view stem) const {
    const auto found = stems_.find(stem);
    // The pointer leads into the table's own vector and must not be used after the table is gone.
    return found == stems_.end() ? nullptr : &emoji_[found->second];
}

const Emoji* EmojiTable::byNoun(PictureLanguage language, std::string_view noun) const {
    const auto& nouns = nouns_[int(language)];
    const auto found = nouns.find(noun);
    return found == nouns.end() ? nullptr : &emoji_[found->second];
}

} // namespace tools
