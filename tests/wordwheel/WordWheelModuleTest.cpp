// The hooks this folder installs: the strategy interpreter's start-up load and the chapter
// reader's seams of the letter-wheel home.

#include "wordwheel/WordWheelModule.hpp"

#include "WordWheelTest.hpp"
#include "core/CelueSeams.hpp"
#include "wordwheel/ReadChapter.hpp"
#include "wordwheel/ReadPuzzle.hpp"
#include "wordwheel_front/Seams.hpp"

#include <gmock/gmock.h>

namespace wordwheel::test {
namespace {

using ::testing::ElementsAre;

class WordWheelModuleTest : public WordWheelTest {
protected:
    WordWheelModuleTest() { installWordWheelHooks(); }
};

TEST_F(WordWheelModuleTest, TheInterpretersStartUpCallLoadsTheLevelLists) {
    writeLists("en_", "AB-BA\n", "AB-B\n", "AB-a\n");
    ASSERT_TRUE(core::celueSeams().ReadPuzzle_init);
    core::celueSeams().ReadPuzzle_init();
    EXPECT_THAT(ReadPuzzle::levelletter, ElementsAre("AB"));
    EXPECT_TRUE(world.logged("Init ReadPuzzle"));
}

TEST_F(WordWheelModuleTest, TheHomeGetsTheChapterPathsAndHandsBackTheText) {
    struct Case {
        int language;
        std::string path;
    };
    for (const Case& c : {Case{0, "English\\English_chapter"}, Case{6, "Denmark\\dk_chapters"},
                          Case{16, "Thailand\\th_chapters"}, Case{17, ""}, Case{-1, ""}})
        EXPECT_EQ(wordwheel_front::seam::ReadChapter_Langue(c.language), c.path) << c.language;

    wordwheel_front::seam::ReadChapter_sr(std::string("Page\nOne,Two"));
    ReadChapter::read();
    EXPECT_THAT(ReadChapter::packname, ElementsAre("One", "Two"));

    // A language without a chapter text must not keep the previous language's names.
    wordwheel_front::seam::ReadChapter_sr(std::nullopt);
    EXPECT_EQ(ReadChapter::sr, std::nullopt);
}

} // namespace
} // namespace wordwheel::test
