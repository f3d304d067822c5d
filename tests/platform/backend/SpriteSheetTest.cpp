/*
 * Checks sprites that are named frames of a sheet: an image with a JSON file of the same name
 * beside it. The fixture writes small images and sheets to disk, and the first tests load them
 * through the sprite source, looking at the frame's geometry, the shared texture's lifetime and
 * the fallback to the placeholder. The last tests call the sheet parser and the path splitter
 * directly, without files.
 */
#include "platform/assets/Resources.hpp"
#include "platform/backend/SdlSpriteSource.hpp"
#include "platform/ui/SpriteSheet.hpp"
#include "tests/support/TempResources.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <string>

namespace platform::test {
namespace {

/// The first bytes of a PNG of a size: all the headless texture factory reads.
std::string pngHeader(int width, int height) {
    // The length is given because the literal contains zero bytes, at which a plain C string would
    // end. The 16 bytes are the signature (8), the chunk length (4) and the chunk type (4).
    std::string bytes("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16);
    // PNG stores both numbers big-endian in four bytes, so a width of 100 becomes 00 00 00 64.
    for (int value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(char((value >> shift) & 0xFF));
    // Eight bits per channel and colour type 6 (RGBA), then three zero bytes, which again need an
    // explicit length.
    bytes.append("\x08\x06\0\0\0", 5);
    return bytes;
}

class SpriteSheetTest : public WorldTest {
protected:
    SpriteSheetTest() {
        files.write("Sprites/ui.png", pngHeader(100, 50));
        // "low" leaves out borders and pivot to reach their defaults. "outside" spans columns 90
        // to 110 of an image 100 wide, so it does not fit.
        files.write("Sprites/ui.json", R"({"frames": [
            {"name": "ok", "rect": [10, 0, 30, 20], "borders": [4, 3, 2, 1], "pivot": [0, 1]},
            {"name": "low", "rect": [0, 40, 10, 10]},
            {"name": "outside", "rect": [90, 0, 20, 10]}]})");
        files.write("Sprites/broken.png", pngHeader(8, 8));
        files.write("Sprites/broken.json", "{not json");
        files.write("Sprites/plain.png", pngHeader(7, 9));
    }
    // Needs world from the base class, and is declared before source so that it is built first and
    // destroyed after it.
    TempResources files{world.dataDir()};
    SdlSpriteSource source;
};

TEST_F(SpriteSheetTest, FramesAreCutFromTheSheetsOneTexture) {
    const SpriteRef ok = source.load("Sprites/ui/ok");
    const SpriteRef low = source.load("Sprites/ui/low");
    ASSERT_TRUE(ok && low);
    // A failed load gives the placeholder and not null, so the check for null above would not
    // notice a failure.
    ASSERT_NE(ok, source.placeholder());
    EXPECT_EQ(ok->texture, low->texture);
    EXPECT_EQ(ok->name, "ok");
    // Rows counted from the top in the file become rows from the bottom of the texture.
    EXPECT_EQ(ok->rect, (Rect{10, 30, 30, 20}));
    // The sheet is 50 rows high, so "low" starts at 50 - 40 - 10 = 0 from the bottom, and "ok"
    // above at 50 - 0 - 20 = 30.
    EXPECT_EQ(low->rect, (Rect{0, 0, 10, 10}));
    EXPECT_EQ(ok->borders, (Borders{4, 3, 2, 1}));
    EXPECT_EQ(ok->pivot, (Vec2{0, 1}));
    EXPECT_EQ(low->pivot, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(source.load("Sprites/ui/ok"), ok);
    // With no JSON beside it, the image is one sprite of its full size.
    const SpriteRef plain = source.load("Sprites/plain");
    ASSERT_TRUE(plain && plain->texture);
    EXPECT_EQ(plain->size(), (Vec2{7, 9}));
}

TEST_F(SpriteSheetTest, ASheetsTextureGoesWithItsLastFrameAndReturnsWhenAFrameIsAskedFor) {
    SpriteRef ok = source.load("Sprites/ui/ok");
    SpriteRef low = source.load("Sprites/ui/low");
    ASSERT_TRUE(ok && low);
    // A weak pointer watches the texture without keeping it alive; a shared one would hide the
    // release.
    const std::weak_ptr<Texture> texture = ok->texture;
    ok.reset();
    EXPECT_FALSE(texture.expired()) << "another frame still shows the sheet";
    low.reset();
    EXPECT_TRUE(texture.expired());
    const SpriteRef again = source.load("Sprites/ui/ok");
    ASSERT_TRUE(again && again->texture);
    EXPECT_EQ(again->rect, (Rect{10, 30, 30, 20}));
    EXPECT_EQ(again->texture->width(), 100);
}

TEST_F(SpriteSheetTest, MissingFramesAndSheetsShowTheCheckerAndLogOnce) {
    // In order: a name the sheet does not have, a frame beyond the image, a sheet that is not
    // JSON, and a sheet with no files at all.
    for (const char* path : {"Sprites/ui/absent", "Sprites/ui/outside", "Sprites/broken/any", "Sprites/nosheet/any"}) {
        world.clearLog();
        EXPECT_EQ(source.load(path), source.placeholder()) << path;
        EXPECT_EQ(source.load(path), source.placeholder()) << path;
        int lines = 0;
        for (const LogLine& line : world.logLines())
            lines += line.text.find(std::string("sprite \"") + path + "\"") != std::string::npos;
        EXPECT_EQ(lines, 1) << path;
    }
}

TEST(SpriteSheetParse, DamagedFramesAreLeftOutAndTheRestKept) {
    struct Case {
        const char* entry;
        bool kept;
    };
    // Opposite borders may fill the side but not exceed it: 2 + 2 fits a width of 4, while 3 + 2
    // does not.
    const Case cases[] = {
        {R"({"name": "a", "rect": [0, 0, 4, 4]})", true},
        {R"({"name": "a", "rect": [0, 0, 4, 4], "borders": [2, 2, 2, 2], "pivot": [0.5, 0]})", true},
        {R"({"rect": [0, 0, 4, 4]})", false},
        {R"({"name": "", "rect": [0, 0, 4, 4]})", false},
        {R"({"name": 3, "rect": [0, 0, 4, 4]})", false},
        {R"({"name": "a", "rect": [0, 0, 0, 4]})", false},
        {R"({"name": "a", "rect": [-1, 0, 4, 4]})", false},
        {R"({"name": "a", "rect": [0, 0, 4]})", false},
        {R"({"name": "a", "rect": [0, 0, "4", 4]})", false},
        {R"({"name": "a", "rect": [0, 0, 4, 4], "borders": [3, 0, 2, 0]})", false},
        {R"({"name": "a", "rect": [0, 0, 4, 4], "borders": [0, -1, 0, 0]})", false},
        {R"({"name": "a", "rect": [0, 0, 4, 4], "pivot": [0.5]})", false},
        {R"("a")", false},
    };
    for (const Case& c : cases) {
        // The good frame "b" comes after the tested entry, so finding it shows that parsing went
        // on past the damage.
        const std::string json = std::string(R"({"frames": [)") + c.entry + R"(, {"name": "b", "rect": [1, 1, 2, 2]}]})";
        const auto sheet = SpriteSheet::parse(json, "table");
        ASSERT_TRUE(sheet) << c.entry;
        EXPECT_EQ(sheet->find("a") != nullptr, c.kept) << c.entry;
        EXPECT_NE(sheet->find("b"), nullptr) << c.entry;
    }
    const auto twice = SpriteSheet::parse(R"({"frames": [{"name": "a", "rect": [0, 0, 1, 1]},
                                                         {"name": "a", "rect": [5, 5, 2, 2]}]})", "twice");
    // Of two frames with one name the first is kept, as the rect below shows.
    ASSERT_TRUE(twice);
    ASSERT_EQ(twice->frames().size(), 1u);
    EXPECT_EQ(twice->find("a")->rect, (Rect{0, 0, 1, 1}));
    // These give no sheet at all, unlike a sheet whose frames are merely damaged.
    for (const char* notASheet : {"", "[]", "{}", R"({"frames": 3})", "{\"frames\": ["})
        EXPECT_FALSE(SpriteSheet::parse(notASheet, "bad")) << notASheet;
}

TEST(SpriteSheetParse, OnlySheetFramePathsSplit) {
    using Split = std::optional<std::pair<std::string, std::string>>;
    EXPECT_EQ(SpriteSheet::splitPath("Sprites/ui/ok"), (Split{{"ui", "ok"}}));
    // A path needs exactly three non-empty parts, the first being "Sprites". "Sprites/ui" fails
    // here because two parts name a whole image.
    for (const char* path : {"Sprites/ui", "Sprites/ui/", "Sprites//ok", "Sprites/a/b/c", "Keys/ui/ok", "Sprites"})
        EXPECT_FALSE(SpriteSheet::splitPath(path)) << path;
}

} // namespace
} // namespace platform::test
