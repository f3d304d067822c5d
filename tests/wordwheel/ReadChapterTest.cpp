// The chapter reader: the names of the chapter file, the fixed pack layout in both directions,
// the chapter progress and the widest wheel of each chapter.

#include "wordwheel/ReadChapter.hpp"

#include "WordWheelTest.hpp"
#include "platform/store/Prefs.hpp"
#include "wordwheel/ReadPuzzle.hpp"

#include <gmock/gmock.h>

#include <utility>

namespace wordwheel::test {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

// These index the language lists. Two languages are needed because their chapter sizes differ:
// chapter 1 holds 5 levels in English and 10 in German.
constexpr int kEnglish = 0;
constexpr int kGerman = 1;

using ReadChapterTest = WordWheelTest;

// The rows sit on both sides of each change of chapter size. English chapter 49 starts at 935 with
// 20 levels, so chapter 50 starts at 955; from there chapters hold 40, and chapter 98 starts at
// 955 + 48 * 40 = 2875.
TEST_F(ReadChapterTest, PackValueGivesEachChaptersRange) {
    struct Case {
        int language;
        int chapter;
        int first;
        int count;
    };
    const std::vector<Case> cases{
        {kEnglish, 0, 0, 5},      {kEnglish, 1, 5, 5},      {kEnglish, 2, 10, 10},    {kEnglish, 3, 20, 15},
        {kEnglish, 4, 35, 20},    {kEnglish, 49, 935, 20},  {kEnglish, 50, 955, 40},  {kEnglish, 98, 2875, 40},
        {kGerman, 0, 0, 5},       {kGerman, 1, 5, 10},      {kGerman, 2, 15, 10},     {kGerman, 3, 25, 10},
        {kGerman, 4, 35, 10},     {kGerman, 16, 155, 10},   {kGerman, 17, 165, 20},   {kGerman, 26, 345, 20},
        {kGerman, 27, 365, 30},   {kGerman, 49, 1025, 30},  {kGerman, 50, 1055, 30},  {kGerman, 63, 1445, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "language " << c.language << " chapter " << c.chapter);
        core::ShareClass::languenow = c.language;
        EXPECT_EQ(ReadChapter::packValue(c.chapter), std::make_pair(c.first, c.count));
    }
}

// Levels count from zero, so a chapter's last level is first + count - 1. English chapter 50
// covers 955 to 994: level 994 must report it as finished, while 955 must not.
TEST_F(ReadChapterTest, PackNowAndPackFinishFindTheChapterOfALevel) {
    struct Case {
        int language;
        int level;
        int chapter;
        bool last;
    };
    const std::vector<Case> cases{
        {kEnglish, 0, 0, false},   {kEnglish, 4, 0, true},     {kEnglish, 9, 1, true},    {kEnglish, 14, 2, false},
        {kEnglish, 19, 2, true},   {kEnglish, 34, 3, true},    {kEnglish, 35, 4, false},  {kEnglish, 954, 49, true},
        {kEnglish, 955, 50, false}, {kEnglish, 994, 50, true}, {kGerman, 4, 0, true},     {kGerman, 5, 1, false},
        {kGerman, 164, 16, true},  {kGerman, 165, 17, false},  {kGerman, 364, 26, true},  {kGerman, 365, 27, false},
        {kGerman, 394, 27, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "language " << c.language << " level " << c.level);
        core::ShareClass::languenow = c.language;
        // packNow leaves its answer in the shared Pack, whereas packFinish is given the level and
        // returns its answer.
        ReadChapter::packNow(c.level);
        EXPECT_EQ(core::ShareClass::Pack, c.chapter);
        EXPECT_EQ(ReadChapter::packFinish(c.level), c.last);
    }
}

// With nothing stored the count reads as 0 and gives chapter 0. A stored 170 lies in German
// chapter 17, which covers levels 165 to 184.
TEST_F(ReadChapterTest, PackNowOfMinusOneUsesTheStoredFinishedCount) {
    core::ShareClass::languenow = kGerman;
    ReadChapter::packNow(-1);
    EXPECT_EQ(core::ShareClass::Pack, 0);
    platform::Prefs::setInt(core::ShareClass::FINISHNUM(), 170);
    ReadChapter::packNow(-1);
    EXPECT_EQ(core::ShareClass::Pack, 17);
}

// English chapter 4 covers levels 35 to 54. With 40 finished, 40 - 35 = 5 are done; 80 is capped
// at 20 and 12 is raised to 0. A count of exactly 35 is expected to give 20, not 0.
TEST_F(ReadChapterTest, PackProgressCountsTheChaptersFinishedLevels) {
    struct Case {
        const char* name;
        int finished;
        int done;
    };
    const std::vector<Case> cases{
        {"part way", 40, 5},
        {"at the chapter's first level the chapter reads full", 35, 20},
        {"past the chapter it stays full", 80, 20},
        {"before the chapter it stays empty", 12, 0},
    };
    core::ShareClass::languenow = kEnglish;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Prefs::setInt(core::ShareClass::FINISHNUM(), c.finished);
        EXPECT_EQ(ReadChapter::packProgress(4), std::make_pair(c.done, 20));
    }
}

TEST_F(ReadChapterTest, ReadTakesPagesFromLineZeroAndChaptersFromEveryOtherLine) {
    resources.write("Italy/it_chapters.txt", "Pagina A,Pagina B\r\n\r\nUno,Due,Tre\r\nQuattro,Cinque\r\n");
    core::ShareClass::languenow = 3;
    ReadChapter::read();
    EXPECT_THAT(ReadChapter::pagename, ElementsAre("Pagina A", "Pagina B"));
    EXPECT_THAT(ReadChapter::packname, ElementsAre("Uno", "Due", "Tre", "Quattro", "Cinque"));

    // A second read starts afresh and uses the text already held.
    resources.write("Italy/it_chapters.txt", "Other\nNames");
    // The names must neither change to the rewritten file's nor double to ten, so the lists are
    // emptied but the held text is kept.
    ReadChapter::read();
    EXPECT_THAT(ReadChapter::packname, ElementsAre("Uno", "Due", "Tre", "Quattro", "Cinque"));
}

// Both lists are filled beforehand, so finding them empty proves that a failed read clears the
// names of an earlier language.
TEST_F(ReadChapterTest, AMissingChapterFileGivesNoNamesAndALogLine) {
    ReadChapter::packname = {"stale"};
    ReadChapter::pagename = {"stale"};
    core::ShareClass::languenow = 16;
    ReadChapter::read();
    EXPECT_THAT(ReadChapter::packname, IsEmpty());
    EXPECT_THAT(ReadChapter::pagename, IsEmpty());
    EXPECT_EQ(ReadChapter::sr, std::nullopt);
    EXPECT_TRUE(world.logged("ReadChapter: no chapter names in \"Thailand\\th_chapters\""));
}

// Chapter 0 has widths 3, 5, 2, 4 and 1, giving 5. Chapter 1 has only 3, 6 and 2 before the list
// ends, giving 6; chapters without levels get 0.
TEST_F(ReadChapterTest, GuanWordMaxLTakesTheWidestWheelOfEachChaptersExistingLevels) {
    core::ShareClass::languenow = kGerman;
    // Chapter 0 is levels 0-4, chapter 1 levels 5-14; the list ends inside chapter 1.
    ReadPuzzle::levelletter = {"ABC", "ÄBCDÖ", "AB", "ABCD", "A", "ÜÖÄ", "ABCDEF", "AB"};
    ReadChapter::GuanWordMaxL();
    ASSERT_EQ(core::ShareClass::Maxletter.size(), std::size_t(core::ShareClass::Packnum()));
    EXPECT_EQ(core::ShareClass::Maxletter[0], 5); // code points, not bytes
    EXPECT_EQ(core::ShareClass::Maxletter[1], 6);
    EXPECT_THAT(std::vector<int>(core::ShareClass::Maxletter.begin() + 2, core::ShareClass::Maxletter.end()), Each(0));

    // A shorter list must rebuild the whole table: chapter 1 falls from 6 to 0 rather than keeping
    // its earlier maximum.
    ReadPuzzle::levelletter = {"ÜÖÄ"};
    ReadChapter::GuanWordMaxL();
    EXPECT_EQ(core::ShareClass::Maxletter[0], 3);
    EXPECT_EQ(core::ShareClass::Maxletter[1], 0);
}

// The ordinary wheels are all seven letters wide, so reading the wrong list would show up as 7.
// Crossword level 2 falls in chapter 0 and level 5 in chapter 1, giving 3 and 4.
TEST_F(ReadChapterTest, InCrosswordModeTheWidestWheelsAreTheCrosswordLevels) {
    core::ShareClass::languenow = kGerman;
    core::ShareClass::isCrossGame = true;
    ReadPuzzle::levelletter = {"ABCDEFG", "ABCDEFG", "ABCDEFG", "ABCDEFG", "ABCDEFG", "ABCDEFG"};
    ReadPuzzle::germancrosslevel.assign(6, LevelBean{});
    ReadPuzzle::germancrosslevel[2].words = "ÄBC";
    ReadPuzzle::germancrosslevel[5].words = "ABCD";
    ReadChapter::GuanWordMaxL();
    ASSERT_EQ(core::ShareClass::Maxletter.size(), std::size_t(core::ShareClass::Packnum()));
    EXPECT_EQ(core::ShareClass::Maxletter[0], 3);
    EXPECT_EQ(core::ShareClass::Maxletter[1], 4);
}

// The refused wheel still takes up level 1. If it were dropped, ABCDE would slide from level 5 to
// level 4 and chapter 0 would read 5 instead of 4.
TEST_F(ReadChapterTest, ARefusedLevelGivesItsChapterNoWidestWheel) {
    core::ShareClass::languenow = kGerman;
    // Chapter 0 is levels 0-4: a 20,000-key wheel there must not become its "Letter Max".
    writeLists("de_", "ABC-CAB\n" + std::string(20000, 'A') + "-AA\nABCD-DCBA\nAB-BA\nAB-AB\nABCDE-BEAD\n", "", "");
    // The lists are loaded before the chapters are read. GuanWordMaxL is not called here, so the
    // widths must be filled in as part of loading.
    ReadPuzzle::initEnglish();
    ReadChapter::read();
    ASSERT_FALSE(core::ShareClass::Maxletter.empty());
    EXPECT_EQ(core::ShareClass::Maxletter[0], 4);
    EXPECT_EQ(core::ShareClass::Maxletter[1], 5);
}

} // namespace
} // namespace wordwheel::test
