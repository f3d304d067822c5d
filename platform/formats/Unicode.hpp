#pragma once
// Text helpers for the game's letters: one letter is one code point, so the game works on UTF-32
// and case-maps one code point at a time, the way the original C# code did with its strings.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// UTF-8 and UTF-32 conversion, case mapping and byte-order marks.
class Unicode {
public:
    /// What every ill-formed UTF-8 sequence and every invalid code point turns into.
    static constexpr char32_t kReplacement = U'\uFFFD';
    /// The dotted circle a combining mark is shown on when no letter carries it.
    static constexpr char32_t kDottedCircle = U'\u25CC';

    /// Decodes UTF-8; each maximal ill-formed subsequence becomes one U+FFFD.
    static std::u32string toUtf32(std::string_view utf8);
    /// Encodes code points as UTF-8; surrogates and values past U+10FFFF become U+FFFD.
    static std::string toUtf8(std::u32string_view text);
    /// Appends one code point as UTF-8 (an invalid one as U+FFFD).
    static void appendUtf8(std::string& out, char32_t codePoint);
    /// Reads the code point at `offset` and moves `offset` past it (U+FFFD for an ill-formed sequence).
    static char32_t decodeNext(std::string_view utf8, std::size_t& offset);
    /// The number of code points the text decodes to.
    static std::size_t length(std::string_view utf8);
    /// The text cut into its code points, each as UTF-8 (an ill-formed sequence as U+FFFD).
    static std::vector<std::string> letters(std::string_view utf8);
    /// Whether the bytes are well-formed UTF-8.
    static bool isValid(std::string_view utf8);
    /// The text with every ill-formed sequence replaced by U+FFFD (unchanged when already valid).
    static std::string sanitize(std::string_view utf8);

    /// Whether a code point is a combining mark (general category Mn, Mc or Me).
    static bool isMark(char32_t codePoint);
    /// What to draw for a letter shown on its own (a key, a cell, one letter of the swiped word):
    /// a text made only of combining marks sits on a dotted circle, any other text is unchanged.
    static std::string standalone(std::string_view letter);

    /// Whether the bytes start with the UTF-8 byte-order mark EF BB BF.
    static bool hasBom(std::string_view bytes);
    /// The bytes without a leading UTF-8 byte-order mark.
    static std::string_view stripBom(std::string_view bytes);

    /// The upper case of one code point (one-to-one: ß stays ß, the same for every language).
    static char32_t toUpper(char32_t codePoint);
    /// The lower case of one code point (one-to-one: I becomes i, never a dotless ı).
    static char32_t toLower(char32_t codePoint);
    /// The text in upper case, code point by code point, so its length never changes.
    static std::u32string toUpper(std::u32string_view text);
    /// The text in lower case, code point by code point.
    static std::u32string toLower(std::u32string_view text);
    /// UTF-8 text in upper case (ill-formed sequences become U+FFFD).
    static std::string toUpper(std::string_view utf8);
    /// UTF-8 text in lower case (ill-formed sequences become U+FFFD).
    static std::string toLower(std::string_view utf8);
};

} // namespace platform
