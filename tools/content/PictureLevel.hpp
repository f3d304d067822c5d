#pragma once
// One picture-game level and the flat XML the game reads a language's levels from:
// <Levels><Level-G><Word/><Key/><Left/><Right/><ID/></Level-G>...</Levels>.

#include <utility>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

/// A level of the picture game or its quiz.
struct PictureLevel {
    /// The answer: upper-case words joined by single blanks.
    std::string word;
    /// The 18 key letters.
    std::string key;
    /// The left hint.
    std::string left;
    /// The right hint.
    std::string right;
    /// The picture id.
    std::string id;
};

/// The level XML of levels 1, 2, ... in order.
std::string pictureLevelsXml(const std::vector<PictureLevel>& levels);

/// Every child element of the document element in document order, by name, with the texts of its five fields, as
/// the game reads them; nullopt (logged) when the text is no XML document.
std::optional<std::vector<std::pair<std::string, PictureLevel>>> readPictureLevels(std::string_view text, std::string_view source);

/// The name of the element of global level G: "Level-" + G.
std::string pictureLevelName(int level);

} // namespace tools
