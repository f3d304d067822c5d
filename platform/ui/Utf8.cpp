/*
 * Turns UTF-8 bytes into one code point per call, the lead byte giving the length and each
 * continuation byte six more bits. The index advances on every path, so a loop over malformed text
 * still ends.
 */
#include "platform/ui/Utf8.hpp"

namespace platform::detail {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }
} // namespace

// The caller keeps i below text.size(), since the lead byte is read unchecked.
char32_t decodeUtf8(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) { ++i; return lead; }
    if ((lead & 0xE0) == 0xC0) { extra = 1; cp = lead & 0x1F; }
    else if ((lead & 0xF0) == 0xE0) { extra = 2; cp = lead & 0x0F; }
    else if ((lead & 0xF8) == 0xF0) { extra = 3; cp = lead & 0x07; }
    else { ++i; return kReplacement; }
    if (i + std::size_t(extra) >= text.size()) { ++i; return kReplacement; } // cut short
    for (int k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(text[i + std::size_t(k)]);
        if (!continuation(c)) { ++i; return kReplacement; }
        // The bytes C3 A9 start as 0x03 and become (0x03 << 6) | 0x29 = 0xE9.
        cp = (cp << 6) | (c & 0x3F);
    }
    i += std::size_t(extra) + 1;
    return cp;
}

} // namespace platform::detail
