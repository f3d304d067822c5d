// Letters as code points: decoding with replacement of bad bytes, case mapping that keeps every
// language's letters one to one, byte-order marks, and lone combining marks shown on a circle.

#include "platform/formats/Unicode.hpp"

#include <gtest/gtest.h>

namespace platform::test {
namespace {

// The pairs must be lossless, because the test maps lower to upper and also back. A letter such as
// ß, which has no partner here, would break one direction and is tested separately.
struct CaseMapping {
    const char* language;
    const char* lower;
    const char* upper;
};

// Each pair maps both ways.
const CaseMapping kBothWays[] = {
    {"English", "quiz with i", "QUIZ WITH I"},
    {"German", "äöü", "ÄÖÜ"},
    {"French", "éèêçàœ", "ÉÈÊÇÀŒ"},
    {"Italian", "perché più", "PERCHÉ PIÙ"},
    {"Spanish", "niño ¿qué?", "NIÑO ¿QUÉ?"},
    {"Dutch", "ijs", "IJS"},
    {"Danish", "æøå", "ÆØÅ"},
    {"Portuguese", "ãõâç", "ÃÕÂÇ"},
    {"Polish", "łąęźżśćńó", "ŁĄĘŹŻŚĆŃÓ"},
    {"Swedish", "åäö", "ÅÄÖ"},
    {"Hungarian", "őűáé", "ŐŰÁÉ"},
    {"Czech", "řěščůž", "ŘĚŠČŮŽ"},
    {"Norwegian", "blåbær øl", "BLÅBÆR ØL"},
    {"Finnish", "hyvää yötä", "HYVÄÄ YÖTÄ"},
    {"Russian", "привет, ёж", "ПРИВЕТ, ЁЖ"},
};

TEST(UnicodeCaseTest, MapsEachLanguageBothWays) {
    for (const CaseMapping& c : kBothWays) {
        EXPECT_EQ(Unicode::toUpper(std::string_view(c.lower)), c.upper) << c.language;
        EXPECT_EQ(Unicode::toLower(std::string_view(c.upper)), c.lower) << c.language;
    }
}

TEST(UnicodeCaseTest, LettersStayOneCodePoint) {
    // ß has no one-letter capital in the mapping the game relies on, so it stays itself.
    EXPECT_EQ(Unicode::toUpper(std::string_view("straße")), "STRAßE");
    // This mapping goes one way: the capital ẞ becomes ß, but ß does not become ẞ.
    EXPECT_EQ(Unicode::toLower(std::string_view("ẞ")), "ß");
    EXPECT_EQ(Unicode::toUpper(U'ß'), U'ß');
    // No Turkish dotless or dotted i.
    EXPECT_EQ(Unicode::toUpper(U'i'), U'I');
    EXPECT_EQ(Unicode::toLower(U'I'), U'i');
    // Unicode's full mapping turns İ into an i followed by a combining dot, which is two code
    // points. Here the result is the plain i, so the text keeps its number of letters.
    EXPECT_EQ(Unicode::toLower(U'İ'), U'i');
}

TEST(UnicodeCaseTest, ScriptsWithoutCaseAreUnchanged) {
    // Thai, kana, Chinese characters, punctuation and digits have no case, so both directions must
    // return the same bytes.
    for (const char* text : {"สวัสดีครับ", "ひらがなカタカナ漢字", "ー。、", "12345 !?"}) {
        EXPECT_EQ(Unicode::toUpper(std::string_view(text)), text);
        EXPECT_EQ(Unicode::toLower(std::string_view(text)), text);
    }
}

struct DecodeCase {
    const char* name;
    // Held as raw bytes, since many rows are deliberately not valid UTF-8.
    std::string utf8;
    // One element per code point, so its size is also the expected letter count.
    std::u32string expected;
};

TEST(UnicodeUtfTest, DecodingReplacesEachBadSequenceOnce) {
    // Bytes that begin a valid sequence but are cut short give one replacement together: E2 82 at
    // the end becomes a single U+FFFD. Where the second byte can never follow the first, as in E0
    // 80 80, each byte is replaced by itself, which gives three. A good byte after a broken
    // sequence is kept, as the A after F0 9F 98 shows. That literal is split in two because the
    // hex escape would otherwise swallow the A as another digit.
    const DecodeCase cases[] = {
        {"Ascii", "Ab1", U"Ab1"},
        {"TwoThreeFourBytes", "ß€😀", U"ß€😀"},
        {"LoneContinuation", "a\x80z", U"a\uFFFDz"},
        {"BadLeadBytes", "\xC0\x80\xFF", U"\uFFFD\uFFFD\uFFFD"},
        {"OverlongThreeBytes", "\xE0\x80\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"Surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"PastTheLastCodePoint", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"TruncatedAtTheEnd", "ab\xE2\x82", U"ab\uFFFD"},
        {"TruncatedBeforeAscii", "\xF0\x9F\x98" "A", U"\uFFFDA"},
        {"RealReplacementCharacter", "\xEF\xBF\xBD", U"\uFFFD"},
    };
    for (const DecodeCase& c : cases) {
        EXPECT_EQ(Unicode::toUtf32(c.utf8), c.expected) << c.name;
        // Counting and splitting must agree with decoding on damaged text too, so a letter index
        // means the same in all three.
        EXPECT_EQ(Unicode::length(c.utf8), c.expected.size()) << c.name;
        EXPECT_EQ(Unicode::letters(c.utf8).size(), c.expected.size()) << c.name;
        // Text is valid exactly when decoding and encoding again returns the same bytes. Looking
        // for U+FFFD in the result would be wrong, because the row with a real replacement
        // character is valid and contains one.
        EXPECT_EQ(Unicode::isValid(c.utf8), Unicode::toUtf8(c.expected) == c.utf8) << c.name;
        EXPECT_TRUE(Unicode::isValid(Unicode::sanitize(c.utf8))) << c.name;
    }
}

TEST(UnicodeUtfTest, EncodingRoundTripsAndReplacesInvalidCodePoints) {
    // The letters cover each UTF-8 length: A takes one byte, ß two, ก three and 😀 four.
    const std::u32string letters = U"AßŁőЖกあ😀";
    EXPECT_EQ(Unicode::toUtf32(Unicode::toUtf8(letters)), letters);
    EXPECT_EQ(Unicode::length(Unicode::toUtf8(letters)), letters.size());
    EXPECT_EQ(Unicode::letters("Łőあ😀"), (std::vector<std::string>{"Ł", "ő", "あ", "😀"}));
    // A surrogate and the first number past the last code point cannot be written as letters in a
    // literal, hence the casts. Each becomes U+FFFD and the a after them survives.
    EXPECT_EQ(Unicode::toUtf8(std::u32string{char32_t(0xD800), char32_t(0x110000), U'a'}), "\uFFFD\uFFFDa");
}

TEST(UnicodeBomTest, OnlyTheUtf8MarkIsStrippedAndOnlyOnce) {
    EXPECT_TRUE(Unicode::hasBom("\xEF\xBB\xBF{}"));
    EXPECT_EQ(Unicode::stripBom("\xEF\xBB\xBF{}"), "{}");
    // Only one mark is removed, so a second one stays as part of the text.
    EXPECT_EQ(Unicode::stripBom("\xEF\xBB\xBF\xEF\xBB\xBFx"), "\xEF\xBB\xBFx");
    EXPECT_EQ(Unicode::stripBom("{}"), "{}");
    // Two of the three bytes are not a mark and must not be cut off.
    EXPECT_EQ(Unicode::stripBom("\xEF\xBB"), "\xEF\xBB");
    // FF FE is the UTF-16 mark; it is not reported and its bytes are left in place.
    EXPECT_FALSE(Unicode::hasBom("\xFF\xFE{"));
    EXPECT_EQ(Unicode::stripBom("\xFF\xFE{"), "\xFF\xFE{");
}

struct StandaloneCase {
    const char* name;
    const char* letter;
    const char* shown;
};

TEST(UnicodeStandaloneTest, OnlyTextsMadeOfMarksSitOnADottedCircle) {
    // The circle is added once in front of the whole text, so two marks share one circle. A single
    // code point that is not a mark, such as a consonant, leaves the text as it is. Some Thai
    // vowels are letters and not marks, so they get no circle. Empty text stays empty, and
    // ill-formed bytes come back untouched instead of being replaced.
    const StandaloneCase cases[] = {
        {"ThaiToneMark", "\u0E49", "\u25CC\u0E49"},
        {"ThaiVowelAbove", "\u0E31", "\u25CC\u0E31"},
        {"ThaiVowelBelow", "\u0E38", "\u25CC\u0E38"},
        {"ThaiTwoMarks", "\u0E49\u0E47", "\u25CC\u0E49\u0E47"},
        {"LatinCombiningAccent", "\u0301", "\u25CC\u0301"},
        {"SpacingMark", "\u0903", "\u25CC\u0903"},
        {"EnclosingMark", "\u20DD", "\u25CC\u20DD"},
        {"KanaVoicingMark", "\u3099", "\u25CC\u3099"},
        {"ThaiConsonant", "ข", "ข"},
        {"ThaiVowelLetters", "าเำ", "าเำ"},
        {"ConsonantWithItsMark", "ข\u0E49", "ข\u0E49"},
        {"PrecomposedAccent", "é", "é"},
        {"Kana", "が", "が"},
        {"Empty", "", ""},
        {"IllFormed", "\xFF", "\xFF"},
    };
    for (const StandaloneCase& c : cases) EXPECT_EQ(Unicode::standalone(c.letter), c.shown) << c.name;
    // Numbers that are not code points must answer false.
    EXPECT_FALSE(Unicode::isMark(0x110000));
    EXPECT_FALSE(Unicode::isMark(0xD800));
}

} // namespace
} // namespace platform::test
