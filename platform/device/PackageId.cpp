/*
 * Validates an identifier by walking it from dot to dot and testing each piece, with a length
 * limit checked up front. check() adds a warning to a refusal, quoting the identifier so that odd
 * characters in it cannot break up the log line.
 */
#include "platform/device/PackageId.hpp"

#include "platform/device/JsonLines.hpp"
#include "platform/engine/Log.hpp"

#include <string>

namespace platform {
namespace {

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isSegment(std::string_view segment) {
    if (segment.empty() || !isLetter(segment.front())) return false;
    for (char c : segment)
        if (!isLetter(c) && !isDigit(c) && c != '_') return false;
    return true;
}

} // namespace

bool PackageId::isValid(std::string_view id) {
    if (id.empty() || id.size() > kMaxLength) return false;
    std::size_t segments = 0;
    std::size_t begin = 0;
    // For "com.example" the first pass tests "com" and moves begin to 4; the second finds no dot,
    // tests "example" and ends with two segments. A leading, trailing or doubled dot produces an
    // empty segment, which isSegment refuses.
    while (true) {
        const std::size_t dot = id.find('.', begin);
        if (!isSegment(id.substr(begin, dot == std::string_view::npos ? dot : dot - begin))) return false;
        ++segments;
        if (dot == std::string_view::npos) break;
        begin = dot + 1;
    }
    return segments >= 2;
}

bool PackageId::check(std::string_view id, std::string_view purpose) {
    if (isValid(id)) return true;
    Log::warning(std::string(purpose) + " refused: " + JsonLines::quote(id) + " is not a package identifier");
    return false;
}

} // namespace platform
