/*
 * Checks how text is cut into runs that each take one font face, and how UTF-8 is decoded and
 * encoded on the way. One table of inputs and expected runs feeds two parameterised tests: the
 * first compares faces and texts, the second checks that the ranges of the runs cover the decoded
 * source. A separate test passes a coverage callback, which can move a code point to another face.
 * A second table and a round trip pin down what becomes of malformed bytes and invalid code
 * points.
 */
#include "platform/backend/ScriptRuns.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace platform {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// ScriptRun and not in the anonymous one below. The range is printed half-open: [0,3) covers code
// points 0 to 2.
void PrintTo(const ScriptRun& run, std::ostream* out) {
    *out << fontScriptName(run.script) << "[" << run.begin << "," << run.end << ") \""
         << ScriptRuns::encodeUtf8(run.text) << "\"";
}

namespace test {
namespace {

/// A run as a case writes it: the face and the UTF-8 text to draw.
struct Expected {
    FontScript script;
    std::string text;
};

// The name becomes part of a test name, so it must be unique in the table and hold only letters,
// digits and underscores.
struct SplitCase {
    const char* name;
    std::string input;
    std::vector<Expected> runs;
};

const std::vector<SplitCase>& splitCases() {
    using enum FontScript;
    // The expected text is what is left to draw, not a copy of the input: U+FE0F, controls and a
    // ZWJ between letters are dropped, while a ZWJ in an emoji run stays. A space joins the text
    // run before it, but next to emoji it takes the Latin face. The malformed case is written as
    // two literals because a hex escape swallows the hex digits that follow it, so \xAFb would be
    // read as one escape.
    static const std::vector<SplitCase> cases{
        {"English", "Hello, world! 42", {{Latin, "Hello, world! 42"}}},
        {"German", "ÄÖÜäöüßẞ Straße", {{Latin, "ÄÖÜäöüßẞ Straße"}}},
        {"French", "àâæçéèêëîïôœùûüÿ ÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ « »", {{Latin, "àâæçéèêëîïôœùûüÿ ÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ « »"}}},
        {"Polish", "ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ", {{Latin, "ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ"}}},
        {"Czech", "áčďéěíňóřšťúůýž ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ", {{Latin, "áčďéěíňóřšťúůýž ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ"}}},
        {"Hungarian", "áéíóöőúüű ÁÉÍÓÖŐÚÜŰ", {{Latin, "áéíóöőúüű ÁÉÍÓÖŐÚÜŰ"}}},
        {"DanishNorwegian", "æøå ÆØÅ", {{Latin, "æøå ÆØÅ"}}},
        {"SwedishFinnish", "åäöšž ÅÄÖŠŽ", {{Latin, "åäöšž ÅÄÖŠŽ"}}},
        {"Portuguese", "áâãàçéêíóôõú ÁÂÃÀÇÉÊÍÓÔÕÚ", {{Latin, "áâãàçéêíóôõú ÁÂÃÀÇÉÊÍÓÔÕÚ"}}},
        {"Spanish", "¿Qué? ¡Sí! áéíñóúü ÁÉÍÑÓÚÜ", {{Latin, "¿Qué? ¡Sí! áéíñóúü ÁÉÍÑÓÚÜ"}}},
        {"Italian", "àèéìíîòóùú ÀÈÉÌÍÎÒÓÙÚ", {{Latin, "àèéìíîòóùú ÀÈÉÌÍÎÒÓÙÚ"}}},
        {"Dutch", "ĳsje Ĳssel ëï", {{Latin, "ĳsje Ĳssel ëï"}}},
        {"DecomposedAccentStaysWithItsLetter", "e\u0301te\u0300", {{Latin, "e\u0301te\u0300"}}},
        {"Russian", "Привет, мир! Ёё", {{Latin, "Привет, мир! Ёё"}}},
        {"Greek", "Καλημέρα", {{Latin, "Καλημέρα"}}},
        {"JapaneseKanaKanji", "ひらがなカタカナ漢字ー。「」", {{Japanese, "ひらがなカタカナ漢字ー。「」"}}},
        {"JapaneseWithAsciiDigits", "レベル10", {{Japanese, "レベル"}, {Latin, "10"}}},
        {"FullWidthFormsAreJapanese", "ＡＢ！", {{Japanese, "ＡＢ！"}}},
        {"ThaiMarksStayInTheRun", "สวัสดีครับ น้ำ", {{Thai, "สวัสดีครับ น้ำ"}}},
        {"ThaiThenLatin", "ไทย abc", {{Thai, "ไทย "}, {Latin, "abc"}}},
        {"LoneThaiMarkOnItsCircle", "\u25CC\u0E49", {{Thai, "\u25CC\u0E49"}}},
        {"LoneAccentOnItsCircle", "\u25CC\u0301", {{Latin, "\u25CC\u0301"}}},
        {"CircleWithoutAMarkIsASymbol", "\u25CC\u0E01", {{Japanese, "\u25CC"}, {Thai, "\u0E01"}}},
        {"LeadingSpacesJoinTheFirstRun", "  日本", {{Japanese, "  日本"}}},
        {"OnlySpaces", "   ", {{Latin, "   "}}},
        {"EmojiAfterText", "Hi 😀", {{Latin, "Hi "}, {Emoji, "😀"}}},
        {"ZwjFamilyIsOneRun", "👨‍👩‍👧‍👦", {{Emoji, "👨‍👩‍👧‍👦"}}},
        {"ZwjWithTextStyleMember", "👩‍❤️‍👨", {{Emoji, "👩‍❤‍👨"}}},
        {"SelectorTurnsTextSymbolIntoEmoji", "I ❤️ you", {{Latin, "I "}, {Emoji, "❤"}, {Latin, " you"}}},
        {"SpacesBetweenEmojiTakeTheLatinFace", " 😀 😀", {{Latin, " "}, {Emoji, "😀"}, {Latin, " "}, {Emoji, "😀"}}},
        {"TextSelectorKeepsTextStyle", "☀︎", {{Japanese, "☀"}}},
        {"SkinTone", "👍🏽!", {{Emoji, "👍🏽"}, {Latin, "!"}}},
        {"Flags", "🇯🇵🇹🇭", {{Emoji, "🇯🇵🇹🇭"}}},
        {"Keycap", "Go 1️⃣#⃣", {{Latin, "Go "}, {Emoji, "1⃣#⃣"}}},
        {"SubdivisionFlagTags", "🏴󠁧󠁢󠁥󠁮󠁧󠁿", {{Emoji, "🏴󠁧󠁢󠁥󠁮󠁧󠁿"}}},
        {"DanglingZwjBeforeALetter", "😀\u200Da", {{Emoji, "😀\u200D"}, {Latin, "a"}}},
        {"ZwjAndControlsVanishFromText", "a\u200Db\tc\n", {{Latin, "abc"}}},
        {"MalformedBytesBecomeReplacements", "a\xFF\xC0\xAF" "b", {{Latin, "a\uFFFD\uFFFD" "b"}}},
        {"Empty", "", {}},
    };
    return cases;
}

void PrintTo(const SplitCase& c, std::ostream* out) { *out << c.name; }

class ScriptRunsSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(ScriptRunsSplit, GivesOneRunPerFace) {
    const SplitCase& c = GetParam();
    const std::vector<ScriptRun> runs = ScriptRuns::split(std::string_view(c.input));
    // The loop reads c.runs by the index of the actual runs, so a differing count has to end the
    // test here.
    ASSERT_EQ(runs.size(), c.runs.size()) << ::testing::PrintToString(runs);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].script, c.runs[i].script) << "run " << i;
        EXPECT_EQ(ScriptRuns::encodeUtf8(runs[i].text), c.runs[i].text) << "run " << i;
    }
}

// begin and end count code points of the decoded source, not bytes, and they also cover what is
// dropped from the text. In the ZwjAndControlsVanishFromText case the text is the three letters
// "abc", yet the range must reach 6. Empty input gives no runs and leaves next at 0, the size of
// the source.
TEST_P(ScriptRunsSplit, RunsTileTheSourceWithoutGaps) {
    const std::u32string source = ScriptRuns::decodeUtf8(GetParam().input);
    std::size_t next = 0;
    for (const ScriptRun& run : ScriptRuns::split(source)) {
        EXPECT_EQ(run.begin, next);
        EXPECT_GT(run.end, run.begin);
        next = run.end;
    }
    EXPECT_EQ(next, source.size());
}

INSTANTIATE_TEST_SUITE_P(Table, ScriptRunsSplit, ::testing::ValuesIn(splitCases()),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ScriptRuns, CoverageMovesMissingGlyphsToAFaceThatHasThem) {
    // A stand-in for the real faces: the CJK face lacks U+2764, the emoji face has it.
    const ScriptRuns::Coverage coverage = [](FontScript script, char32_t cp) {
        // The heart is in the emoji face alone. The next line gives the emoji face nothing else
        // below U+1F000 and gives the other faces all the rest.
        if (cp == U'❤') return script == FontScript::Emoji;
        return script != FontScript::Emoji || cp >= 0x1F000;
    };
    const std::vector<ScriptRun> runs = ScriptRuns::split(std::string_view("ok ❤ 日本"), coverage);
    // The four runs are "ok ", the heart, the space after it and the two kanji.
    ASSERT_EQ(runs.size(), 4u) << ::testing::PrintToString(runs);
    EXPECT_EQ(runs[1].script, FontScript::Emoji);
    EXPECT_EQ(ScriptRuns::encodeUtf8(runs[1].text), "❤");
    EXPECT_EQ(runs[3].script, FontScript::Japanese);

    const ScriptRuns::Coverage nothing = [](FontScript, char32_t) { return false; };
    EXPECT_EQ(ScriptRuns::split(std::string_view("abc"), nothing).front().script, FontScript::Latin)
        << "a code point no face has stays with its own face";
}

struct Utf8Case {
    const char* name;
    std::string bytes;
    std::u32string codePoints;
};

void PrintTo(const Utf8Case& c, std::ostream* out) { *out << c.name; }

class Utf8Decode : public ::testing::TestWithParam<Utf8Case> {};

// A lead byte and the continuation bytes after it count as one sequence: E0 80 AF gives one
// U+FFFD, not three. A byte that cannot continue the sequence is kept, so E3 81 z gives U+FFFD and
// then z.
TEST_P(Utf8Decode, ReplacesEachBadSequenceOnce) {
    EXPECT_EQ(ScriptRuns::decodeUtf8(GetParam().bytes), GetParam().codePoints);
}

INSTANTIATE_TEST_SUITE_P(Table, Utf8Decode,
                         ::testing::Values(Utf8Case{"Ascii", "az", U"az"}, Utf8Case{"FourBytes", "\xF0\x9F\x98\x80", U"😀"},
                                           Utf8Case{"Overlong", "\xC0\xAF", U"\uFFFD"},
                                           Utf8Case{"OverlongThreeBytes", "\xE0\x80\xAF", U"\uFFFD"},
                                           Utf8Case{"Surrogate", "\xED\xA0\x80", U"\uFFFD"},
                                           Utf8Case{"PastUnicode", "\xF4\x90\x80\x80", U"\uFFFD"},
                                           Utf8Case{"TruncatedAtEnd", "a\xE3\x81", U"a\uFFFD"},
                                           Utf8Case{"LoneContinuation", "\x80z", U"\uFFFDz"},
                                           Utf8Case{"CutByAsciiByte", "\xE3\x81z", U"\uFFFDz"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ScriptRuns, EncodeRoundTripsAndReplacesInvalidValues) {
    // The characters take one, two, three, four and three bytes in UTF-8, so each encoded length
    // is covered.
    const std::u32string text = U"aé€😀ไ";
    EXPECT_EQ(ScriptRuns::decodeUtf8(ScriptRuns::encodeUtf8(text)), text);
    // A lone surrogate and the first value past Unicode. The braces matter: with parentheses the
    // two values would be read as a count and a character.
    EXPECT_EQ(ScriptRuns::encodeUtf8(std::u32string{char32_t(0xD800), char32_t(0x110000)}), "\uFFFD\uFFFD");
}

} // namespace
} // namespace test
} // namespace platform
