/*
 * Splits text into views without copying characters, so the caller's text must outlive the
 * returned pieces.
 */
#include "wordwheel/TextLines.hpp"

namespace wordwheel {

std::vector<std::string_view> textLines(std::string_view text) {
    std::vector<std::string_view> lines;
    forEachLine(text, [&lines](std::string_view line) { lines.push_back(line); });
    return lines;
}

// An empty line yields one empty piece, and "a," yields "a" and an empty piece, so the result
// always has one more piece than there are separators.
std::vector<std::string_view> textPieces(std::string_view line, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.push_back(line.substr(start));
            return pieces;
        }
        pieces.push_back(line.substr(start, end - start));
        start = end + 1;
    }
}

} // namespace wordwheel
