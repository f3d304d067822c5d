#pragma once
// Cutting the shipped word and chapter texts into lines and pieces.

#include <string>
#include <string_view>
#include <vector>

namespace wordwheel {

/// Calls visit for each non-empty line of a text; carriage return and line feed both end a line.
template <class Visit>
void forEachLine(std::string_view text, Visit&& visit) {
    // Line feeds are found with memchr; a carriage return only ever splits the piece before one.
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t feed = text.find('\n', start);
        if (feed == std::string_view::npos) feed = text.size();
        std::string_view chunk = text.substr(start, feed - start);
        for (std::size_t cr = chunk.find('\r'); cr != std::string_view::npos; cr = chunk.find('\r')) {
            if (cr > 0) visit(chunk.substr(0, cr));
            chunk.remove_prefix(cr + 1);
        }
        if (!chunk.empty()) visit(chunk);
        start = feed + 1;
    }
}

/// The non-empty lines of a text; carriage return and line feed both end a line.
std::vector<std::string_view> textLines(std::string_view text);

/// The pieces of a line between the separators, empty pieces included ("a,,b" has three).
std::vector<std::string_view> textPieces(std::string_view line, char separator);

} // namespace wordwheel
