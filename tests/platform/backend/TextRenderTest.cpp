/*
 * Checks the path from text to pixels: text is split into runs, each run gets a font face, and the
 * runs are drawn into one line image. Samples in many languages go through two parameterised
 * tests, one for glyph coverage and one for the drawn pixels. Further tests cover the cache of
 * open faces, the scaling of emoji, the widths of marks and joined sequences, and the metrics
 * class that measures text for a given size and style.
 */
#include "platform/backend/FontLibrary.hpp"
#include "platform/backend/SdlFontMetrics.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace platform::test {
namespace {

// The language doubles as the suffix of the test name, so it may hold only letters, digits and
// underscores and must not repeat.
struct Sample {
    const char* language;
    const char* text;
    bool colour = false; ///< drawn in colour (emoji)
};

const Sample kSamples[] = {
    {"English", "The quick brown fox jumps over the lazy dog"},
    {"German", "Zwölf Boxkämpfer jagen Viktor quer über den großen Sylter Deich"},
    {"French", "Voix ambiguë d'un cœur qui, au zéphyr, préfère les jattes de kiwis. Où ? Là !"},
    {"Italian", "Quel vituperabile xenofobo zelante assaggia il whisky ed esclama: perché più ciò è"},
    {"Spanish", "El pingüino Wenceslao hizo kilómetros bajo exhaustiva lluvia y frío, añoraba. ¿Sí? ¡Sí!"},
    {"Dutch", "Pa's wĳze lynx bezag vroom het fikse aquaduct; één Ĳsselmeer"},
    {"Danish", "Høj bly gom vandt fræk sexquiz på wc. Æble, Ø, Å"},
    {"Portuguese", "À noite, vovô Kowalsky vê o ímã cair no pé do pinguim e vovó põe açúcar no chá"},
    {"Polish", "Pchnąć w tę łódź jeża lub ośm skrzyń fig. Zażółć gęślą jaźń"},
    {"Swedish", "Flygande bäckasiner söka hwila på mjuka tuvor. Å Ä Ö"},
    {"Hungarian", "Árvíztűrő tükörfúrógép, ŐŰ"},
    {"Czech", "Příliš žluťoučký kůň úpěl ďábelské ódy"},
    {"Norwegian", "Vår sære Zulu fra badeøya spilte jo whist og quickstep i min taxi"},
    {"Finnish", "Törkylempijävongahdus. Šakki ja žeta. Äiti öljyää"},
    {"Japanese", "いろはにほへと ちりぬるを カタカナ 漢字の単語。レベル10"},
    {"Russian", "Съешь же ещё этих мягких французских булок, да выпей чаю. Ёж"},
    {"Thai", "เป็นมนุษย์สุดประเสริฐเลิศคุณค่า น้ำใจ"},
    {"LoneMarksOnCircles", "\u25CC\u0E49 \u25CC\u0E31 \u25CC\u0301"},
    {"Emoji", "😀🎉👍🏽", true},
    {"EmojiSequences", "👨‍👩‍👧 🇯🇵 1️⃣ ❤️", true},
};

void PrintTo(const Sample& sample, std::ostream* out) { *out << sample.language; }

class TextRender : public ::testing::TestWithParam<Sample> {};

TEST_P(TextRender, EveryCodePointHasAGlyphInItsRunsFace) {
    for (const ScriptRun& run : FontLibrary::runsOf(std::string_view(GetParam().text))) {
        // Without a font file the checks of the code points below would only repeat the same
        // failure.
        ASSERT_FALSE(FontLibrary::fontFile(run.script).empty()) << fontScriptName(run.script);
        for (char32_t cp : run.text)
            EXPECT_TRUE(FontLibrary::provides(run.script, cp))
                << "U+" << std::hex << std::uppercase << std::uint32_t(cp) << " in a " << fontScriptName(run.script) << " run";
    }
}

TEST_P(TextRender, DrawsVisiblePixels) {
    const RunImage line = FontLibrary::renderLine(GetParam().text, 32);
    ASSERT_TRUE(line.surface);
    const SDL_Surface& s = *line.surface;
    // In RGBA32 the bytes lie in memory as red, green, blue, alpha on any byte order, which the
    // reads of p[0] to p[3] below depend on.
    ASSERT_EQ(s.format->format, SDL_PIXELFORMAT_RGBA32);
    int inked = 0, coloured = 0;
    for (int y = 0; y < s.h; ++y) {
        // The pitch is in bytes and may be larger than w * 4, so rows are stepped by it on a byte
        // pointer.
        const auto* row = static_cast<const Uint8*>(s.pixels) + y * s.pitch;
        for (int x = 0; x < s.w; ++x) {
            const Uint8* p = row + x * 4;
            // Pixels less than about half opaque are skipped, which leaves out the faint edges of
            // smoothed glyphs.
            if (p[3] < 128) continue;
            ++inked;
            // Equal channels mean white or grey. One differing pair is enough to count the pixel
            // as coloured.
            if (p[0] != p[1] || p[1] != p[2]) ++coloured;
        }
    }
    EXPECT_GT(inked, 50);
    // Emoji may hold white and grey parts too, so just over a quarter of the inked pixels has to
    // be coloured.
    if (GetParam().colour) EXPECT_GT(coloured, inked / 4) << "emoji keep their own colours";
    else EXPECT_EQ(coloured, 0) << "text is drawn white, to be tinted";
    EXPECT_NEAR(s.w, FontLibrary::textWidth(GetParam().text, 32), 2) << "measured as drawn";
}

INSTANTIATE_TEST_SUITE_P(Languages, TextRender, ::testing::ValuesIn(kSamples),
                         [](const auto& param) { return std::string(param.param.language); });

// The handles are compared as such: equal ones mean that the cached face was returned. Emoji give
// the same face for 12 and 80 because the size is reached by scaling the image, and sizes above
// kMaxPixelSize share the face of that limit.
TEST(FontLibrary, FacesAreCachedPerSizeAndEmojiHasOneStrike) {
    EXPECT_EQ(FontLibrary::font(FontScript::Latin, 20), FontLibrary::font(FontScript::Latin, 20));
    EXPECT_NE(FontLibrary::font(FontScript::Latin, 20), FontLibrary::font(FontScript::Latin, 21));
    EXPECT_NE(FontLibrary::font(FontScript::Latin, 20), FontLibrary::font(FontScript::Latin, 20, true));
    EXPECT_EQ(FontLibrary::font(FontScript::Emoji, 12), FontLibrary::font(FontScript::Emoji, 80));
    EXPECT_EQ(FontLibrary::font(FontScript::Latin, 100000), FontLibrary::font(FontScript::Latin, FontLibrary::kMaxPixelSize));
}

using FontLifetime = WorldTest;

TEST_F(FontLifetime, ASizeNoTextAsksForIsClosedAndOneInUseStaysOpen) {
    ASSERT_TRUE(FontLibrary::font(FontScript::Latin, 33));
    // Runs kFaceKeepFrames + 61 steps, well past the time an unused face is kept. Size 33 is not
    // asked for in the loop, while asking for 35 before each step keeps that one in use.
    for (int frame = 0; frame <= FontLibrary::kFaceKeepFrames + 60; ++frame) {
        ASSERT_TRUE(FontLibrary::font(FontScript::Latin, 35)) << "drawn every frame";
        world.step();
    }
    ASSERT_TRUE(FontLibrary::font(FontScript::Latin, 35));
    // The count is compared with itself later and not with a fixed number, as faces opened by
    // other tests may still be in it.
    const std::size_t open = FontLibrary::openFaces();
    ASSERT_TRUE(FontLibrary::font(FontScript::Latin, 35));
    EXPECT_EQ(FontLibrary::openFaces(), open) << "the size in use was kept";
    ASSERT_TRUE(FontLibrary::font(FontScript::Latin, 33)) << "a closed size opens again";
    // Had size 33 still been open, asking for it would have left the count as it was. The rise by
    // one shows that it was opened anew.
    EXPECT_EQ(FontLibrary::openFaces(), open + 1) << "the unused size had been closed";
}

TEST(FontLibrary, EmojiAreScaledToTheLineHeight) {
    // Two sizes from the same emoji face, so at least one of them can only come out right by
    // scaling.
    for (int size : {16, 48}) {
        const std::vector<ScriptRun> runs = FontLibrary::runsOf(std::string_view("🎉"));
        ASSERT_EQ(runs.size(), 1u);
        const RunImage image = FontLibrary::renderRun(runs[0], size);
        ASSERT_TRUE(image.surface);
        EXPECT_EQ(image.surface->h, FontLibrary::lineMetrics(size).height);
        // Emoji are roughly square. The tolerance is a whole-number division: a height of 19
        // allows 4 pixels of difference.
        EXPECT_NEAR(image.surface->w, image.surface->h, image.surface->h / 4);
    }
}

TEST(FontLibrary, MarksAndJoinersAddNoWidth) {
    // A Thai tone mark stacks on its consonant; a ZWJ family is one glyph.
    EXPECT_EQ(FontLibrary::textWidth("ก่", 40), FontLibrary::textWidth("ก", 40));
    EXPECT_NEAR(FontLibrary::textWidth("👨‍👩‍👧", 40), FontLibrary::textWidth("👨", 40), 2);
    // advance gets a single code point with no neighbour to shape it with, so a mark or a selector
    // has to be zero wide by itself.
    EXPECT_EQ(FontLibrary::advance(U'\u0E48', 40), 0.0f);
    EXPECT_EQ(FontLibrary::advance(U'\uFE0F', 40), 0.0f);
}

TEST(SdlFontMetrics, ScalesLinearlyAndMeasuresShapedText) {
    const SdlFontMetrics metrics;
    const float small = metrics.measure("Hello, Wörld", 20, FontStyle::Normal);
    EXPECT_GT(small, 0);
    // Doubling the size must double the width to float precision, which a width rounded to whole
    // pixels at each size would in general miss.
    EXPECT_FLOAT_EQ(metrics.measure("Hello, Wörld", 40, FontStyle::Normal), 2 * small);
    EXPECT_GT(metrics.measure("Hello", 20, FontStyle::Bold), metrics.measure("Hello", 20, FontStyle::Normal));
    EXPECT_GT(metrics.advance(U'W', 20, FontStyle::Normal), metrics.advance(U'i', 20, FontStyle::Normal));
    // The line height has to leave room below the baseline, so it is more than the ascent.
    EXPECT_GT(metrics.lineHeight(20, FontStyle::Normal), metrics.ascent(20, FontStyle::Normal));
    EXPECT_EQ(metrics.measure("abc", -5, FontStyle::Normal), 0.0f) << "a negative size measures nothing";
}

} // namespace
} // namespace platform::test
