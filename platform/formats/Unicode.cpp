/*
 * Decodes and encodes UTF-8 and builds counting, checking, cleaning and case mapping on top. The
 * other methods that read UTF-8 sequences go through decodeNext, handing it an offset that it
 * moves forward until the text ends. Ill-formed bytes come out as kReplacement, so decoding
 * carries on past them, and isValid is the one that reports them. Character categories and case
 * come from ICU.
 */
#include "platform/formats/Unicode.hpp"

#include <unicode/uchar.h>

#include <algorithm>

namespace platform {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

/// The length a lead byte announces and the range its first continuation byte must fall in;
/// length 0 for a byte that cannot start a sequence.
struct Lead {
    int length;
    unsigned char low;
    unsigned char high;
};

// 0xC0 and 0xC1 are refused because they could only spell values below 0x80 in two bytes. The
// raised lower bounds after 0xE0 and 0xF0 bar such overlong forms too: E0 80 80 is ill-formed.
Lead leadOf(unsigned char byte) {
    if (byte < 0x80) return {1, 0, 0};
    if (byte >= 0xC2 && byte <= 0xDF) return {2, 0x80, 0xBF};
    if (byte == 0xE0) return {3, 0xA0, 0xBF};
    if (byte == 0xED) return {3, 0x80, 0x9F}; // no surrogates
    if (byte >= 0xE1 && byte <= 0xEF) return {3, 0x80, 0xBF};
    if (byte == 0xF0) return {4, 0x90, 0xBF};
    if (byte >= 0xF1 && byte <= 0xF3) return {4, 0x80, 0xBF};
    if (byte == 0xF4) return {4, 0x80, 0x8F}; // nothing past U+10FFFF
    return {0, 0, 0};
}

bool isScalar(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

template <class Map>
std::u32string mapEach(std::u32string_view text, Map map) {
    std::u32string out(text);
    for (char32_t& c : out) c = map(c);
    return out;
}

} // namespace

// `offset` must lie inside the text. Each call moves it by at least one byte, even on bad input,
// which is what ends the callers' loops.
char32_t Unicode::decodeNext(std::string_view utf8, std::size_t& offset) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const Lead lead = leadOf(byte(offset));
    if (lead.length == 0) {
        ++offset;
        return kReplacement;
    }
    if (lead.length == 1) return byte(offset++);
    // The shift leaves the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four. C3 A9 gives 3, then 3 << 6 | 0x29 = U+00E9.
    char32_t value = byte(offset) & (0x7F >> lead.length);
    std::size_t next = offset + 1;
    for (int i = 1; i < lead.length; ++i, ++next) {
        const unsigned char low = i == 1 ? lead.low : 0x80;
        const unsigned char high = i == 1 ? lead.high : 0xBF;
        // A maximal ill-formed subsequence ends before the first byte that cannot continue it.
        if (next >= utf8.size() || byte(next) < low || byte(next) > high) {
            // The offending byte is not consumed, since it may start a character itself: E2 82 41
            // decodes to one replacement and then "A".
            offset = next;
            return kReplacement;
        }
        value = (value << 6) | (byte(next) & 0x3F);
    }
    offset = next;
    return value;
}

std::u32string Unicode::toUtf32(std::string_view utf8) {
    std::u32string out;
    // The byte count is an upper bound, as every decoded code point uses at least one byte.
    out.reserve(utf8.size());
    for (std::size_t offset = 0; offset < utf8.size();) out.push_back(decodeNext(utf8, offset));
    return out;
}

// Surrogates and values past U+10FFFF are replaced first, so the appended bytes are well-formed.
// U+20AC takes the three-byte branch and becomes E2 82 AC.
void Unicode::appendUtf8(std::string& out, char32_t codePoint) {
    const char32_t c = isScalar(codePoint) ? codePoint : kReplacement;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string Unicode::toUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) appendUtf8(out, c);
    return out;
}

// Splits by code point, so a combining mark becomes an entry of its own. Ill-formed bytes appear
// as the replacement character, not as they were.
std::vector<std::string> Unicode::letters(std::string_view utf8) {
    std::vector<std::string> out;
    for (std::size_t offset = 0; offset < utf8.size();) {
        std::string letter;
        appendUtf8(letter, decodeNext(utf8, offset));
        out.push_back(std::move(letter));
    }
    return out;
}

std::size_t Unicode::length(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < utf8.size(); ++count) decodeNext(utf8, offset);
    return count;
}

bool Unicode::isValid(std::string_view utf8) {
    for (std::size_t offset = 0; offset < utf8.size();) {
        const std::size_t start = offset;
        // A real U+FFFD in the text is three bytes; a replacement for bad bytes is never that.
        if (decodeNext(utf8, offset) == kReplacement && utf8.substr(start, offset - start) != "\xEF\xBF\xBD")
            return false;
    }
    return true;
}

// Valid text is copied unchanged; otherwise the round trip through UTF-32 puts a replacement
// character in place of each ill-formed run.
std::string Unicode::sanitize(std::string_view utf8) {
    if (isValid(utf8)) return std::string(utf8);
    return toUtf8(toUtf32(utf8));
}

bool Unicode::isMark(char32_t codePoint) {
    // The scalar test runs before the ICU lookup. The mask covers nonspacing, spacing and
    // enclosing marks.
    return isScalar(codePoint) && (U_GET_GC_MASK(static_cast<UChar32>(codePoint)) & U_GC_M_MASK) != 0;
}

std::string Unicode::standalone(std::string_view letter) {
    // A lone tone mark or vowel sign drawn by itself is a small floating stroke; on the dotted
    // circle it reads as a mark, as in a dictionary or a keyboard.
    const std::u32string codePoints = toUtf32(letter);
    // all_of is true for an empty range, hence the separate test. Ill-formed bytes decode to the
    // replacement character, which is no mark, so such text is returned untouched.
    if (codePoints.empty() || !std::all_of(codePoints.begin(), codePoints.end(), [](char32_t c) { return isMark(c); }))
        return std::string(letter);
    std::string shown;
    appendUtf8(shown, kDottedCircle);
    return shown.append(letter);
}

bool Unicode::hasBom(std::string_view bytes) { return bytes.starts_with(kBom); }

// Returns a view into the same bytes and removes one mark at most.
std::string_view Unicode::stripBom(std::string_view bytes) {
    return hasBom(bytes) ? bytes.substr(kBom.size()) : bytes;
}

char32_t Unicode::toUpper(char32_t codePoint) {
    if (!isScalar(codePoint)) return codePoint;
    return static_cast<char32_t>(u_toupper(static_cast<UChar32>(codePoint)));
}

char32_t Unicode::toLower(char32_t codePoint) {
    if (!isScalar(codePoint)) return codePoint;
    return static_cast<char32_t>(u_tolower(static_cast<UChar32>(codePoint)));
}

// ICU's single-character mapping gives one code point for one, so the length stays the same and
// "ß" is left as it is.
std::u32string Unicode::toUpper(std::u32string_view text) {
    return mapEach(text, [](char32_t c) { return toUpper(c); });
}

std::u32string Unicode::toLower(std::u32string_view text) {
    return mapEach(text, [](char32_t c) { return toLower(c); });
}

// The result can differ from the input in byte length, and ill-formed bytes come back as
// replacement characters.
std::string Unicode::toUpper(std::string_view utf8) { return toUtf8(toUpper(toUtf32(utf8))); }

std::string Unicode::toLower(std::string_view utf8) { return toUtf8(toLower(toUtf32(utf8))); }

} // namespace platform
