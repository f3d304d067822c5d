/*
 * Checks text in three stages: markup parsed into styled runs, runs broken and placed on lines,
 * and the Text component that offers both along with preferred sizes and best fit. Widths are
 * exact because the headless metrics give each character the same advance, 5.5 at size 10, and
 * lines there are 12 high. The metrics are global, so a test that installs its own must put the
 * headless ones back.
 */
#include "UiTest.hpp"

#include "platform/ui/RichText.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/TextLayout.hpp"

#include <gmock/gmock.h>

namespace platform::test {
namespace {

using ::testing::ElementsAre;

constexpr Color kBase{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};

// Builds an expected run. The default colour and size must equal the ones ParsesIntoStyledRuns
// hands to the parser, as they stand for text outside any tag.
StyledRun run(std::string text, Color color = kBase, float size = 14, bool bold = false) {
    return {std::move(text), color, size, bold, false};
}

struct RichCase {
    const char* name;
    const char* text;
    std::vector<StyledRun> runs;
    friend void PrintTo(const RichCase& c, std::ostream* os) { *os << c.name; }
};

class RichTextTest : public testing::TestWithParam<RichCase> {};

// Whole lists are compared, so text split into more runs than expected fails even when the
// characters agree.
TEST_P(RichTextTest, ParsesIntoStyledRuns) {
    EXPECT_EQ(RichText::parse(GetParam().text, kBase, 14), GetParam().runs);
}

// A tag that can't be read stays in the text together with its closing tag, and all of it forms a
// single run. Closing a tag returns to the style around it: in Nested the last r is back at size
// 14 but still red. Alpha 80 is hexadecimal, hence 128 / 255, and tags with nothing between them
// leave no run at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextTest,
    testing::Values(
        RichCase{"Plain", "plain", {run("plain")}},
        RichCase{"Colour", "a<color=#ff0000>b</color>c", {run("a"), run("b", kRed), run("c")}},
        RichCase{"ColourWithAlpha", "<color=#00ff0080>x</color>", {run("x", {0, 1, 0, 128 / 255.0f})}},
        RichCase{"QuotedUpperCaseHex", "<color=\"#FF0000\">x</color>", {run("x", kRed)}},
        RichCase{"Size", "<size=20>big</size> small", {run("big", kBase, 20), run(" small")}},
        RichCase{"Nested", "<color=#ff0000>r<size=30>R</size>r</color>", {run("r", kRed), run("R", kRed, 30), run("r", kRed)}},
        RichCase{"BoldUnclosed", "<b>bold", {run("bold", kBase, 14, true)}},
        RichCase{"ColourNameStaysLiteral", "<color=red>x</color>", {run("<color=red>x</color>")}},
        RichCase{"BadSizeStaysLiteral", "<size=0>x</size>", {run("<size=0>x</size>")}},
        RichCase{"StrayClosingTag", "</size>oops", {run("</size>oops")}},
        RichCase{"ComparisonsAreText", "a < b > c", {run("a < b > c")}},
        RichCase{"UnterminatedTag", "1<2", {run("1<2")}},
        RichCase{"OnlyTags", "<b></b>", {}}),
    CaseName());

// ---- layout with the headless metrics: advance 0.55 x size, line height 1.2 x size ----

std::vector<std::string> lineTexts(const TextLayout& layout) {
    // Joins the runs of a line and drops their styles, so a word whose colour changes halfway
    // still reads as one word. A blank line gives an empty string.
    std::vector<std::string> lines;
    for (const TextLine& line : layout.lines()) {
        std::string text;
        for (const PlacedRun& r : line.runs) text += r.text;
        lines.push_back(text);
    }
    return lines;
}

// Parses at size 10 into a rectangle that is 100 high with its origin at the lower left, so the
// top edge the lines hang from is y = 100.
TextLayout layoutOf(const std::string& text, float width, TextAnchor alignment = TextAnchor::UpperLeft) {
    TextLayoutSettings s;
    s.rect = {0, 0, width, 100};
    s.alignment = alignment;
    return TextLayout::build(RichText::parse(text, kBase, 10), s, FontMetrics::current());
}

struct WrapCase {
    const char* name;
    const char* text;
    float width;
    std::vector<std::string> lines;
    friend void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }
};

class WrapTest : public testing::TestWithParam<WrapCase> {};

TEST_P(WrapTest, BreaksLinesWhereTheyNoLongerFit) {
    EXPECT_EQ(lineTexts(layoutOf(GetParam().text, GetParam().width)), GetParam().lines);
}

// At 5.5 a letter, "aaa bbb" takes 38.5: it fits in 40 but not in 30. The long word breaks after
// five letters, since 27.5 fits in 30 and 33 doesn't, and three ideographs take 16.5 of 20 where a
// fourth would need 22.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapTest,
    testing::Values(WrapCase{"TwoWordsFit", "aaa bbb ccc", 40, {"aaa bbb", "ccc"}},
                    WrapCase{"OneWordPerLine", "aaa bbb ccc", 30, {"aaa", "bbb", "ccc"}},
                    WrapCase{"ExactFit", "aaaa", 22, {"aaaa"}},
                    WrapCase{"LongWordBreaksBetweenLetters", "abcdefghij", 30, {"abcde", "fghij"}},
                    WrapCase{"Newlines", "a\n\nb", 100, {"a", "", "b"}},
                    WrapCase{"SpacesAtAWrapVanish", "aaa     bbb", 30, {"aaa", "bbb"}},
                    WrapCase{"StyleChangeInsideAWord", "ab<color=#ff0000>cd</color> ef", 25, {"abcd", "ef"}},
                    WrapCase{"IdeographsBreakAnywhere", "日本語の文章", 20, {"日本語", "の文章"}}),
    CaseName());

// The baseline lies 9 below the top of a line at size 10. The last line "ccc" is 16.5 wide, so
// centring starts it at 11.75, and the lower right case puts its line between y = 0 and 12 with
// the baseline at 3.
TEST(TextLayoutTest, LinesArePlacedByAlignment) {
    const TextLayout centred = layoutOf("aaa bbb ccc", 40, TextAnchor::UpperCenter);
    ASSERT_EQ(centred.lines().size(), 2u);
    EXPECT_NEAR(centred.lines()[0].baseline, 100 - 9, 1e-4);
    EXPECT_NEAR(centred.lines()[1].baseline, 100 - 12 - 9, 1e-4);
    EXPECT_NEAR(centred.lines()[1].runs[0].position.x, (40 - 16.5f) / 2, 1e-4);
    EXPECT_NEAR(centred.height(), 24, 1e-4);

    const TextLayout low = layoutOf("aaa", 40, TextAnchor::LowerRight);
    EXPECT_NEAR(low.lines()[0].baseline, 12 - 9, 1e-4);
    EXPECT_NEAR(low.lines()[0].runs[0].position.x, 40 - 16.5f, 1e-4);
}

// The size 20 letter sets the height for the whole line, 1.2 x 20 = 24, and advances by 11, so the
// third run starts at 16.5.
TEST(TextLayoutTest, MixedSizesTakeTheTallestLine) {
    const TextLayout layout = layoutOf("a<size=20>B</size>c", 100);
    ASSERT_EQ(layout.lines().size(), 1u);
    const TextLine& line = layout.lines()[0];
    EXPECT_NEAR(line.height, 24, 1e-4);
    ASSERT_EQ(line.runs.size(), 3u);
    EXPECT_NEAR(line.runs[1].position.x, 5.5f, 1e-4);
    EXPECT_NEAR(line.runs[2].position.x, 5.5f + 11, 1e-4);
    EXPECT_NEAR(line.runs[2].position.y, line.runs[0].position.y, 1e-4); // one baseline
}

class TextTest : public UiTest {
protected:
    // Returns the label without stepping the world, so the tests that read sizes from it expect
    // them to be worked out on request.
    Text* makeText(const std::string& content, Vec2 size, int fontSize = 10) {
        GameObject* canvas = makeCanvas("Canvas");
        GameObject* o = world.makeObject("Label", canvas);
        o->transform().setSizeDelta(size);
        auto* text = o->addComponent<Text>();
        text->setFontSize(fontSize);
        text->setText(content);
        return text;
    }
};

// The preferred width ignores wrapping, 11 x 5.5 = 60.5, whereas the preferred height counts the
// lines after wrapping at the rectangle's width of 40: two of 12.
TEST_F(TextTest, PreferredSizesComeFromTheHeadlessMetrics) {
    Text* text = makeText("aaa bbb ccc", {40, 100});
    EXPECT_NEAR(text->preferredWidth(), 11 * 5.5f, 1e-4);
    EXPECT_NEAR(text->preferredHeight(), 24, 1e-4);
    EXPECT_THAT(lineTexts(text->layout()), ElementsAre("aaa bbb", "ccc"));
    text->setText("aaa");
    EXPECT_NEAR(text->preferredHeight(), 12, 1e-4);
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
    Text* text = makeText("aaaaaaaaaa", {110, 50}, 14);
    // Size 21 fails both ways: ten letters need 115.5 of the 110 in width, and broken over two
    // lines they need 2 x 25.2 = 50.4 of the 50 in height.
    text->setBestFit(true, 10, 40);
    EXPECT_EQ(text->effectiveFontSize(), 20); // 10 letters x 0.55 x 20 = 110 wide
    // Only the rectangle changes here, so a size worked out earlier must not be kept.
    text->transform().setSizeDelta({20, 50});
    EXPECT_EQ(text->effectiveFontSize(), 10); // nothing fits: the minimum
}

// The width of 30 gives one word per line. Three lines need 36 of the 30 in height and two need
// 24, so truncation drops just the last.
TEST_F(TextTest, TruncateDropsLinesBelowTheRect) {
    Text* text = makeText("aaa bbb ccc", {30, 30});
    EXPECT_EQ(text->layout().lines().size(), 3u);
    text->setTruncate(true);
    EXPECT_EQ(text->layout().lines().size(), 2u);
}

namespace {
// Overrides only the advance, one size per character and two for bold, so whatever else the
// metrics provide is inherited.
class WideMetrics : public FontMetrics {
public:
    float advance(char32_t, float size, FontStyle style) const override { return style == FontStyle::Bold ? size * 2 : size; }
};
} // namespace

TEST_F(TextTest, InstalledMetricsReplaceTheHeadlessOnes) {
    Text* text = makeText("ab<b>c</b>", {1000, 100});
    EXPECT_NEAR(text->preferredWidth(), 3 * 5.5f, 1e-4);
    // The text was measured a line earlier, so a stored width or layout has to be dropped when the
    // metrics change.
    FontMetrics::install(std::make_shared<WideMetrics>());
    EXPECT_NEAR(text->preferredWidth(), 10 + 10 + 20, 1e-4);
    EXPECT_NEAR(text->layout().width(), 40, 1e-4);
    // Null brings the headless metrics back. Without this the wide ones would stay installed for
    // tests that run later in the same process.
    FontMetrics::install(nullptr);
    EXPECT_NEAR(text->layout().width(), 3 * 5.5f, 1e-4);
}

} // namespace
} // namespace platform::test
