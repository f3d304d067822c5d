// The picture level's data and geometry: the level XML reader (which resource, which element,
// the words of the answer, and the broken resources it refuses), the progress a win stores, the
// pictures by id (refused names, missing and damaged files), and where the keys and answer slots
// sit on both screen shapes.

#include "core/GameData.hpp"
#include "picturegame/BoardLayout.hpp"
#include "picturegame/PicSize.hpp"
#include "picturegame/PictureProgress.hpp"
#include "picturegame/WebPResources.hpp"
#include "platform/store/Prefs.hpp"
#include "tests/support/TempResources.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace picturegame::test {
namespace {

using core::GameData;
using platform::Prefs;

// Checks level lookup, win bookkeeping, picture loading and board geometry through static calls
// whose inputs are preference keys, files in a temporary directory or plain numbers. The fixture
// writes XML or picture files first; the "Language" preference then decides which level resource
// is read, so it has to be set before the lookup. Most tests walk a table of cases inside one
// body, so stored keys, files and log lines carry over from row to row unless the loop resets
// them. The geometry tests need no world and pass their numbers and words straight in.
std::string levelXml(int global, const std::string& word, const std::string& key = "ABCDEFGHIJKLMNOPQR") {
    return "<Level-" + std::to_string(global) + "><Word>" + word + "</Word><Key>" + key +
           "</Key><Left>l</Left><Right>r</Right><ID>id" + std::to_string(global) + "</ID></Level-" + std::to_string(global) + ">";
}

class PictureLevelTest : public platform::test::WorldTest {
protected:
    // The mode flag is static and outlives a test: a failed ASSERT in the quiz row below would
    // otherwise leave it on for the tests that follow.
    PictureLevelTest() { GameData::isModeMultiEmoji = false; }
    // Takes the resource name without its extension and wraps the level elements in the root
    // element.
    void ship(const std::string& resource, const std::string& levels) const {
        resources.write(resource + ".xml", "<?xml version=\"1.0\"?><Levels>" + levels + "</Levels>");
    }
    // Built from world.dataDir(), which works because world belongs to the base class and is
    // constructed before this member.
    platform::test::TempResources resources{world.dataDir()};
};

// Package 3, level 7 must find Level-107: packages hold 50 levels, so the global number is (3 - 1)
// * 50 + 7.
TEST_F(PictureLevelTest, ReadsTheLevelOfItsPackageFromTheResourceOfItsModeAndGroup) {
    struct Case {
        const char* language;
        int testGroup;
        bool quiz;
        const char* resource;
    };
    // Only the English rows change resource in group 2, where the quiz flag picks between _text
    // and _branch; Spanish in the same group keeps its plain name.
    const Case cases[] = {
        {"English", 0, false, "English"},       {"English", 2, false, "English_text"},
        {"English", 2, true, "English_branch"}, {"Spanish", 2, false, "Spanish"},
        {"German", 0, false, "English"}, // a stored name without picture levels reads as English
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " group " + std::to_string(c.testGroup));
        ship(c.resource, levelXml(107, "ICE CREAM"));
        Prefs::setString("Language", c.language);
        Prefs::setInt("TestID", c.testGroup);
        GameData::isModeMultiEmoji = c.quiz;
        const std::optional<core::EmojiLevel> read = GameData::GetValue(3, 7);
        // ASSERT leaves the test here, because the checks after it dereference the optional.
        ASSERT_TRUE(read);
        EXPECT_EQ(read->textureID, "id107");
        // sValue is the answer with its blank dropped, while phase keeps the words apart for the
        // slot layout.
        EXPECT_EQ(read->sValue, "ICECREAM");
        EXPECT_EQ(read->phase, (std::vector<std::string>{"ICE", "CREAM"}));
        EXPECT_EQ(GameData::GetTextureID(3, 7, GameData::pictureLanguage()), "id107");
    }
    // The log is not cleared inside the loop, so the message from the German row can still be
    // found here.
    EXPECT_TRUE(world.logged("has no picture levels"));
}

// Neighbouring blanks are not merged: "A  B" has two, which gives an empty word between "A" and
// "B".
TEST_F(PictureLevelTest, SplitsTheAnswerAtEveryBlank) {
    ship("English", levelXml(1, "BIRD OF PARADISE") + levelXml(2, "A  B"));
    Prefs::setString("Language", "English");
    EXPECT_EQ(GameData::GetValue(1, 1)->phase, (std::vector<std::string>{"BIRD", "OF", "PARADISE"}));
    EXPECT_EQ(GameData::GetValue(1, 1)->sValue, "BIRDOFPARADISE");
    EXPECT_EQ(GameData::GetValue(1, 2)->phase, (std::vector<std::string>{"A", "", "B"}));
}

TEST_F(PictureLevelTest, RefusesBrokenResourcesWithTheReasonLogged) {
    struct Case {
        const char* name;
        const char* text; // nullptr: no resource at all
        const char* logged;
    };
    // The entity row declares its own entity in the DOCTYPE and uses it as the word, so a parser
    // that expands entities would deliver "x".
    const Case cases[] = {
        {"missing", nullptr, "no level resource \"English\""},
        {"unparsable", "<Levels><Level-1>", "cannot read XML"},
        {"no such level", "<Levels><Level-2/></Levels>", "has no Level-1"},
        {"entity", "<!DOCTYPE L [<!ENTITY e \"x\">]><Levels><Level-1><Word>&e;</Word></Level-1></Levels>", "cannot read XML"},
    };
    Prefs::setString("Language", "English");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the file of the row before, so that a row with a null text really runs without a
        // resource; removing a file that is not there is no error.
        std::filesystem::remove(resources.root() / "English.xml");
        if (c.text) resources.write("English.xml", c.text);
        // Two rows expect the same message, so an old line must not satisfy a later row.
        world.clearLog();
        const std::optional<core::EmojiLevel> read = GameData::GetValue(1, 1);
        // The entity row may pass in two ways: the level is read with the entity left unexpanded,
        // or it is refused with the reason logged.
        if (read) EXPECT_NE(read->sValue, "x") << "an entity was expanded";
        else EXPECT_TRUE(world.logged(c.logged));
    }
}

// A win moves the "Now" keys to the level after the one won, but the "Reached" keys move only if
// the win was at the frontier. With 1/25 reached, replaying 1/20 gives now 1/21 and leaves 1/25
// alone.
TEST_F(PictureLevelTest, AWinMovesTheProgressKeysOn) {
    struct Case {
        const char* name;
        // The first pair is the frontier before the win, the second the level just won; the next
        // line holds the expected stored values.
        int reachedPackage, reachedLevel, package, level;
        int nowPackage, nowLevel, packageLevelAfter, reachedPackageAfter, reachedLevelAfter;
        bool hasReward, reachedNew, allCleared;
    };
    // Level 50 rolls over to level 1 of the next package. In the last package this stores package
    // 11 although only 10 exist, so readers of these keys must expect one past the end.
    const Case cases[] = {
        {"frontier level", 1, 20, 1, 20, 1, 21, 21, 1, 21, true, true, false},
        {"replay in the block", 1, 25, 1, 20, 1, 21, 21, 1, 25, true, false, false},
        {"replay of another block", 1, 35, 1, 20, 1, 21, 21, 1, 35, false, false, false},
        {"level 50 of the frontier package", 1, 50, 1, 50, 2, 1, 1, 2, 1, true, true, false},
        {"level 50 of an earlier package", 3, 5, 1, 50, 2, 1, 1, 3, 5, false, false, false},
        {"level 50 of the last package", 10, 50, 10, 50, 11, 1, 1, 11, 1, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each win rewrites these keys, so every row sets its own starting point.
        Prefs::setInt("EnglishReachedPackage", c.reachedPackage);
        Prefs::setInt("EnglishReachedLevel", c.reachedLevel);
        Prefs::setInt("EnglishAll Level Cleared", 0);
        const WinOutcome won = PictureProgress::recordWin("English", c.package, c.level, 10);
        EXPECT_EQ(won.hasReward, c.hasReward);
        EXPECT_EQ(won.reachedNew, c.reachedNew);
        EXPECT_EQ(Prefs::getInt("EnglishNow Package"), c.nowPackage);
        EXPECT_EQ(Prefs::getInt("EnglishNow Level"), c.nowLevel);
        EXPECT_EQ(PictureProgress::packageLevel("English", c.package), c.packageLevelAfter);
        EXPECT_EQ(Prefs::getInt("EnglishReachedPackage"), c.reachedPackageAfter);
        EXPECT_EQ(Prefs::getInt("EnglishReachedLevel"), c.reachedLevelAfter);
        EXPECT_EQ(PictureProgress::allCleared("English", 10), c.allCleared);
    }
}

TEST_F(PictureLevelTest, TheTestModeSkipsToALevelWithinTheLanguage) {
    struct Case {
        int global;
        int package, level;
    };
    // The global number is held within 1 to 500 and then split: 57 is (57 - 1) / 50 + 1 = package
    // 2 and (57 - 1) % 50 + 1 = level 7. Subtracting one first keeps 50 in package 1.
    const Case cases[] = {{57, 2, 7}, {50, 1, 50}, {51, 2, 1}, {0, 1, 1}, {-5, 1, 1}, {499, 10, 49}, {500, 10, 50}, {9999, 10, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.global);
        PictureProgress::skipTo("English", c.global, 10);
        EXPECT_EQ(PictureProgress::nowPackage("English"), c.package);
        EXPECT_EQ(Prefs::getInt("EnglishNow Level"), c.level);
        EXPECT_EQ(PictureProgress::packageLevel("English", c.package), c.level);
    }
    // Skipping to the last of 4 packages stops at level 49, one win short of the package's end.
    PictureProgress::skipToLast("Spanish", 4);
    EXPECT_EQ(PictureProgress::nowPackage("Spanish"), 4);
    EXPECT_EQ(Prefs::getInt("SpanishReachedPackage"), 4);
    EXPECT_EQ(PictureProgress::packageLevel("Spanish", 4), 49);
}

TEST_F(PictureLevelTest, PicturesAreReadByASafeIdAndRefusedWhenMissingOrDamaged) {
    // Carries the RIFF and WEBP marks of the container but no picture data, so the file is found
    // and then fails to decode.
    resources.write("original/broken.webp", "RIFF0000WEBPVP8 not a picture");
    resources.write("original/other.png", "png");
    struct Case {
        const char* id;
        const char* logged;
    };
    // The messages tell three stages apart: a name refused for its form, a file that is not found
    // under original/ with the .webp ending, and a file that does not decode.
    const Case cases[] = {
        {"../Config/settings", "is not a picture name"}, {"a/b", "is not a picture name"},
        {"", "is not a picture name"},                  {"missing", "Webp is lost or load failed : original/missing.webp"},
        {"other", "Webp is lost or load failed"},        {"broken", "Webp Load Error : original/broken"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        world.clearLog();
        EXPECT_EQ(WebPResources::GetSprite(c.id), nullptr);
        EXPECT_TRUE(world.logged(c.logged));
    }
}

TEST(BoardLayoutTest, KeysSitOnRowsOfSevenSixAndFive) {
    struct Case {
        int key;
        bool tall;
        platform::Vec3 at;
    };
    // Keys 0-6, 7-12 and 13-17 form the rows. On the normal shape keys are 144 apart and rows 148;
    // on the tall one 151 and 154. The middle row runs from -362 to 358, so its centre is at -2,
    // not 0.
    const Case cases[] = {
        {0, false, {-432, 0, 0}},  {6, false, {432, 0, 0}},     {7, false, {-362, -148, 0}},
        {12, false, {358, -148, 0}}, {13, false, {-288, -296, 0}}, {17, false, {288, -296, 0}},
        {0, true, {-453, 0, 0}},   {13, true, {-302, -308, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.key));
        const platform::Vec3 at = BoardLayout::keyPosition(c.key, c.tall);
        EXPECT_FLOAT_EQ(at.x, c.at.x);
        EXPECT_FLOAT_EQ(at.y, c.at.y);
    }
    EXPECT_FLOAT_EQ(BoardLayout::keyBackScale(false), 1.045f);
    EXPECT_FLOAT_EQ(BoardLayout::keyBackScale(true), 1.077f);
    EXPECT_TRUE(BoardLayout::isTall(1.99f));
    EXPECT_FALSE(BoardLayout::isTall(1.97f));
}

TEST(BoardLayoutTest, ThePictureFrameIsTallerOnScreensOfAboutOneToTwo) {
    struct Case {
        float ratio;
        bool tall;
    };
    // The frame changes between 1.9 and 1.91, earlier than the keyboard: BoardLayout::isTall is
    // still false at 1.97. The two thresholds are separate.
    const Case cases[] = {{16.0f / 9, false}, {1.9f, false}, {1.91f, true}, {2.0f, true}, {19.5f / 9, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        const FrameShape shape = PicSize::shapeFor(c.ratio);
        EXPECT_EQ(shape.moveFrame, c.tall);
        EXPECT_EQ(shape.whiteback, c.tall ? platform::Vec2(954, 510) : platform::Vec2(954, 408));
        EXPECT_EQ(shape.framework, c.tall ? platform::Vec2(992, 563) : platform::Vec2(992, 448));
        EXPECT_EQ(shape.lefttext, c.tall ? platform::Vec2(-178, -185) : platform::Vec2(-178, -160));
        // The right text sits at 169 on the shorter frame, not mirrored at 178.
        EXPECT_EQ(shape.righttext, c.tall ? platform::Vec2(178, -185) : platform::Vec2(169, -160));
    }
}

TEST(BoardLayoutTest, SlotsShareARowOnlyWhileTwoWordsFitIt) {
    struct Case {
        const char* name;
        std::vector<std::string> phase;
        // Distance between neighbouring slots and between rows; the slot index runs through all
        // words without counting blanks.
        float xp, yp;
        int slot;
        float x, y;
    };
    // Each of two words sharing a row is pushed this far from the centre, 18.4 here, so the gap
    // between them grows by 36.8.
    const float g = 0.16f * 115;
    // Two words share a row up to 8 letters; 5 + 4 already splits. In 3 + 2 + 6, slot 3 is the
    // fourth of five letters on top: (3 - 2) * 115 + 18.4 = 133.4. The accented row would start at
    // -2.5 steps instead of -2 if the two UTF-8 bytes of the accented letter counted separately.
    const Case cases[] = {
        {"one word", {"SUNFLOWER"}, 115, 120, 0, -460, 0},
        {"4 + 4 on one row, first word left", {"ABCD", "EFGH"}, 115, 120, 0, 115 * -3.5f - g, 0},
        {"4 + 4 on one row, second word right", {"ABCD", "EFGH"}, 115, 120, 4, 115 * 0.5f + g, 0},
        {"5 + 4 top row", {"ABCDE", "FGHI"}, 115, 120, 0, -230, 60},
        {"5 + 4 bottom row", {"ABCDE", "FGHI"}, 115, 120, 5, 115 * -1.5f, -60},
        {"5 + 4 on a tall screen", {"ABCDE", "FGHI"}, 120, 128, 5, 120 * -1.5f, -64},
        {"3 + 2 + 6: words 1 and 2 on top", {"ABC", "DE", "FGHIJK"}, 115, 120, 3, 115 * 1.0f + g, 60},
        {"3 + 2 + 6: word 3 below", {"ABC", "DE", "FGHIJK"}, 115, 120, 5, 115 * -2.5f, -60},
        {"6 + 3 + 2: word 1 alone on top", {"ABCDEF", "GHI", "JK"}, 115, 120, 6, 115 * -2.0f - g, -60},
        {"four words: the last ones below", {"AB", "CD", "EF", "GH"}, 115, 120, 6, 115 * 0.5f + g, -60},
        {"accented letters count once", {"JUGO", "DE", "LIMÓN"}, 115, 120, 6, 115 * -2.0f, -60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::Vec3 at = BoardLayout::slotPosition(c.slot, c.phase, c.xp, c.yp);
        EXPECT_NEAR(at.x, c.x, 1e-3);
        EXPECT_FLOAT_EQ(at.y, c.y);
    }
}

} // namespace
} // namespace picturegame::test
