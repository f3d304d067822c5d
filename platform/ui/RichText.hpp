#pragma once
// The rich-text tags of UI texts, parsed into runs of one style each.

#include "platform/engine/Math.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A piece of text drawn in one style.
struct StyledRun {
    std::string text;   ///< UTF-8, tags removed
    Color color{};      ///< resolved colour
    float size = 0;     ///< resolved font size
    bool bold = false;  ///< inside <b>
    bool italic = false;///< inside <i>
    friend bool operator==(const StyledRun&, const StyledRun&) = default;
};

/// Parses <color=#rrggbb>, <color=#rrggbbaa>, <size=n>, <b> and <i> with their closing tags.
/// Tags nest; a closing tag ends the innermost open tag of its kind. A malformed or unknown tag,
/// or a closing tag with nothing open, stays in the text as written. Runs of equal style merge.
class RichText {
public:
    /// The runs of a text, starting from a base colour and size.
    static std::vector<StyledRun> parse(std::string_view text, Color base, float baseSize);
    /// The text with its recognised tags removed.
    static std::string stripTags(std::string_view text);
};

} // namespace platform
