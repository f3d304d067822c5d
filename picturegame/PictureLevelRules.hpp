#pragma once
// What a picture-game level must be for the board to show it: 18 letter keys, an answer whose
// letters all have a glyph picture, and words that the answer slots can lay out on their rows.
// The level content's validator holds the shipped levels to these rules; the tiles name their
// glyph pictures through the same table.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace picturegame {

/// The rules of a picture-game level. Static only.
class PictureLevelRules {
public:
    PictureLevelRules() = delete;

    /// The letter keys a board shows.
    static constexpr std::size_t kKeys = 18;
    /// The answer slots one row holds.
    static constexpr std::size_t kRowSlots = 9;
    /// The folder of the glyph pictures.
    static constexpr std::string_view kGlyphFolder = "Keys/";

    /// The glyph picture name of a letter ("A" for A, "A0" for Á), or nullopt for a letter the
    /// tiles cannot show.
    static std::optional<std::string_view> glyphName(char32_t letter);
    /// Every letter the tiles can show with its glyph picture name: A to Z, then the 38 others.
    static const std::vector<std::pair<char32_t, std::string_view>>& glyphTable();

    /// The words of each answer row in order, by word lengths, as the slots lay them out: two
    /// words share a row only while together they have at most kRowSlots - 1 letters.
    static std::vector<std::vector<std::size_t>> rows(const std::vector<std::size_t>& wordLengths);
    /// Whether words of these lengths fit the slot rows: at most two rows, each word on a row of
    /// its own at most kRowSlots letters, two words sharing a row at most kRowSlots - 1.
    static bool fitsRows(const std::vector<std::size_t>& wordLengths);
};

} // namespace picturegame
