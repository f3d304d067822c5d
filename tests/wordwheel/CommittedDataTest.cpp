// The shipped level data of all seventeen languages, read through the game's own readers with
// the shipped archive password: every language must be playable to its last level and chapter.

#include "WordWheelTest.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/formats/JsonRecord.hpp"
#include "tests/support/TempResources.hpp"
#include "wordwheel/DictionaryValue.hpp"
#include "wordwheel/Generalfunction.hpp"
#include "wordwheel/ReadChapter.hpp"
#include "wordwheel/ReadPuzzle.hpp"
#include "wordwheel/TextLines.hpp"

#include <gmock/gmock.h>

#include <unordered_set>

namespace wordwheel::test {
namespace {

using ::testing::Each;
using ::testing::Gt;

class CommittedDataTest : public platform::test::WorldTest {
protected:
    // The settings are loaded before any test reads an archive, because the archive password is
    // one of them. The English level maximum is stored so that it is in place before a test asks
    // for level counts.
    CommittedDataTest() {
        platform::Settings::load();
        platform::Prefs::setInt(core::ShareClass::kMaxEnglishLevelsKey, core::ShareClass::MaxEnglishLevel);
    }

    /// Loads every table of a language, as a language change does.
    static void load(int language) {
        // The language is made current first, because ReadChapter::read() takes no argument and so
        // cannot be told which language to read. sr is emptied before the read so that nothing it
        // held for the previous language carries over.
        core::ShareClass::languenow = language;
        ReadPuzzle::initLanguage(language);
        ReadChapter::sr.reset();
        ReadChapter::read();
    }
};

TEST_F(CommittedDataTest, EveryLanguageHasItsLevelsChaptersAndWords) {
    for (int language = 0; language < core::ShareClass::kLanguageCount; ++language) {
        SCOPED_TRACE(core::ShareClass::languestr[std::size_t(language)]);
        // Cleared for each language, so that the check for an empty log at the end of the loop
        // speaks only of this language's load.
        world.clearLog();
        load(language);
        const auto levels = std::size_t(core::ShareClass::Guannum());
        const auto chapters = std::size_t(core::ShareClass::Packnum());
        ASSERT_GT(levels, 0u);
        // The tables may hold more entries than the game uses, but not fewer.
        EXPECT_GE(ReadPuzzle::levelletter.size(), levels);
        EXPECT_GE(ReadChapter::packname.size(), chapters);
        EXPECT_FALSE(ReadChapter::pagename.empty());

        // Every level has letters and words, and every bonus and star word belongs to a level.
        EXPECT_THAT(ReadPuzzle::levelletter, Each(testing::Not(testing::IsEmpty())));
        EXPECT_THAT(ReadPuzzle::levelword, Each(testing::Not(testing::IsEmpty())));
        // The bonus and star tables are keyed by a wheel's letters, not by a level number, so a
        // key that matches no wheel would be words that no level can reach.
        const std::unordered_set<std::string> wheels(ReadPuzzle::levelletter.begin(), ReadPuzzle::levelletter.end());
        EXPECT_FALSE(ReadPuzzle::Dic.empty());
        EXPECT_FALSE(ReadPuzzle::sDic.empty());
        for (const auto* table : {&ReadPuzzle::Dic, &ReadPuzzle::sDic})
            for (const auto& [letters, words] : *table) EXPECT_TRUE(wheels.contains(letters)) << letters;

        ASSERT_EQ(core::ShareClass::Maxletter.size(), chapters);
        EXPECT_THAT(core::ShareClass::Maxletter, Each(Gt(2)));
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty log.
        EXPECT_TRUE(world.logLines().empty()) << world.logLines().front().text;
    }
}

TEST_F(CommittedDataTest, TheChaptersTileTheLevelsWithoutGapsToTheLastLevel) {
    // With 17 languages the modes run from 0 to 33: mode 1 is German's normal levels and mode 18,
    // as 18 % 17 = 1, its crossword levels.
    for (int mode = 0; mode < 2 * core::ShareClass::kLanguageCount; ++mode) {
        // The normal levels of every language, then the crossword levels of each crossword language.
        const int language = mode % core::ShareClass::kLanguageCount;
        // The language and the mode are both set before isAllowCross(), Packnum() and Guannum()
        // are asked, since their answers depend on them.
        core::ShareClass::languenow = language;
        core::ShareClass::isCrossGame = mode >= core::ShareClass::kLanguageCount;
        if (core::ShareClass::isCrossGame && !core::ShareClass::isAllowCross()) continue;
        SCOPED_TRACE(core::ShareClass::languestr[std::size_t(language)] + (core::ShareClass::isCrossGame ? " crossword" : ""));
        // The level at which the next chapter has to start. If a chapter starts at 0 and holds 5
        // levels, its last level is 4 and the next one must start at 5; a gap or an overlap fails
        // the comparison with first.
        int next = 0;
        for (int chapter = 0; chapter < core::ShareClass::Packnum(); ++chapter) {
            const auto [first, count] = ReadChapter::packValue(chapter);
            ASSERT_EQ(first, next) << "chapter " << chapter;
            // The last level of a chapter is the one an off-by-one would push into the next
            // chapter, so it is the one looked up.
            ReadChapter::packNow(first + count - 1);
            EXPECT_EQ(core::ShareClass::Pack, chapter);
            EXPECT_TRUE(ReadChapter::packFinish(first + count - 1));
            next = first + count;
        }
        EXPECT_EQ(next, core::ShareClass::Guannum());
    }
}

TEST_F(CommittedDataTest, GermanFillsItsCrosswordTablesAndEnglishEmptiesThem) {
    // German is loaded before English on purpose: the empty tables checked afterwards then prove
    // that loading English clears what German left.
    load(1);
    ASSERT_TRUE(ReadPuzzle::coversCross());
    EXPECT_EQ(ReadPuzzle::germancrosslevel.size(), 1475u);
    for (int level = 0; level < 1475; ++level) ASSERT_NE(ReadPuzzle::GetGermanCrossLevel(level), nullptr) << level;
    EXPECT_GT(ReadPuzzle::CrossDic.size(), 1000u);
    EXPECT_GT(ReadPuzzle::Cross_sDic.size(), 300u);
    ReadPuzzle::readCrossGuan(1);
    ReadPuzzle::readCrossbonus(1);
    EXPECT_TRUE(ReadPuzzle::moreW.has_value());

    load(0);
    EXPECT_FALSE(ReadPuzzle::coversCross());
    EXPECT_TRUE(ReadPuzzle::germancrosslevel.empty());
    EXPECT_TRUE(ReadPuzzle::CrossDic.empty());
    EXPECT_TRUE(ReadPuzzle::Cross_sDic.empty());
    EXPECT_EQ(ReadPuzzle::GetGermanCrossLevel(0), nullptr);
}

TEST_F(CommittedDataTest, ADamagedOrWrongCrosswordFileLeavesTheTableNotCoveringAndABadLevelReadsNull) {
    // The shipped German and French tables, changed and written back under German's name.
    const std::string german = Generalfunction::readZipTxt("English/de_crossword");
    const std::string french = Generalfunction::readZipTxt("English/fr_crossword");
    auto file = platform::parseRecord<GridLevelFile>(german);
    ASSERT_TRUE(file.ok());
    GridLevelFile shortFile = file.value();
    shortFile.levels.pop_back();
    // A second copy, with level 700 spoiled by a row far outside its grid. Its bonus and star
    // words are set to one of its own words, so that both tables surely have an entry for it that
    // can be seen to disappear.
    GridLevelFile badLevel = file.value();
    LevelBean& bad = badLevel.levels[700];
    bad.PuzzleItems[0].row = 50;
    bad.bonus = bad.PuzzleItems[0].puzzle;
    bad.special = bad.PuzzleItems[0].puzzle;
    // The archives written here must be packed with the password the reader uses, or they would
    // fail as damaged before their content is looked at.
    const std::string password = platform::Settings::getString(ZipCompress::kPasswordSetting);
    struct Case {
        const char* what;
        std::string archive;
        std::string logged;
    };
    // The first archive has only the signature of a zip entry. The space before its text matters:
    // a hex escape takes every hex digit that follows, so a d right after \x04 would become part
    // of it.
    const std::vector<Case> cases{
        {"a damaged archive", "PK\x03\x04 damaged", "missing or damaged"},
        {"text that is not JSON", zipOf({{"t.txt", "crossword levels"}}, password), "not a JSON object"},
        {"the French file", zipOf({{"t.txt", french}}, password), "made for \"French\""},
        {"1,474 levels", zipOf({{"t.txt", platform::toJson(shortFile)}}, password),
         "it holds 1474 levels, fewer than the 1475 the game has"},
    };
    core::ShareClass::languenow = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case writes into a directory named after it, so no file of one case is met by
        // another. The object has to live until initCross() has read the file.
        platform::test::TempResources resources(world.dataDir() / c.what);
        resources.write("English/de_crossword.zip", c.archive);
        world.clearLog();
        ReadPuzzle::initCross();
        EXPECT_FALSE(ReadPuzzle::coversCross());
        EXPECT_EQ(ReadPuzzle::GetGermanCrossLevel(0), nullptr);
        EXPECT_TRUE(world.logged("ReadPuzzle: no crossword table for German (English/de_crossword): " + c.logged));
    }

    platform::test::TempResources resources(world.dataDir() / "bad level");
    resources.write("English/de_crossword.zip", zipOf({{"t.txt", platform::toJson(badLevel)}}, password));
    world.clearLog();
    ReadPuzzle::initCross();
    EXPECT_TRUE(ReadPuzzle::coversCross());
    // This must be asked before the first GetGermanCrossLevel(700): loading accepts the table as a
    // whole, and only that call checks the level and takes its words out.
    EXPECT_TRUE(ReadPuzzle::CrossDic.contains(700)) << "levels are held to the rules when asked for";
    EXPECT_EQ(ReadPuzzle::GetGermanCrossLevel(700), nullptr);
    // The repeated request must give null again without a second log line, which the count of one
    // below confirms.
    EXPECT_EQ(ReadPuzzle::GetGermanCrossLevel(700), nullptr);
    EXPECT_NE(ReadPuzzle::GetGermanCrossLevel(699), nullptr);
    EXPECT_NE(ReadPuzzle::GetGermanCrossLevel(701), nullptr);
    EXPECT_TRUE(world.logged("English/de_crossword: level 700 refused, placement: "));
    EXPECT_EQ(world.logLines().size(), 1u) << "a refused level is logged once";
    // Its bonus and star words go with it.
    EXPECT_FALSE(ReadPuzzle::CrossDic.contains(700));
    // The star words are keyed by the wheel's letters, the bonus words by the level number, so the
    // two removals are checked with different keys.
    EXPECT_FALSE(ReadPuzzle::Cross_sDic.contains(bad.words));
    // Emptied first, so that an empty value afterwards shows that the reads for level 700 set
    // nothing.
    ReadPuzzle::moreW.reset();
    ReadPuzzle::readCrossbonus(700);
    ReadPuzzle::readCrossGuan(700);
    EXPECT_FALSE(ReadPuzzle::moreW.has_value());
    EXPECT_FALSE(ReadPuzzle::sW.has_value());
    // One past the last level and one before the first. They are asked after the log was counted,
    // so a line they might write does not disturb that count.
    EXPECT_EQ(ReadPuzzle::GetGermanCrossLevel(1475), nullptr);
    EXPECT_EQ(ReadPuzzle::GetGermanCrossLevel(-1), nullptr);
}

TEST_F(CommittedDataTest, TheDailyTableHoldsThreeHundredEnglishPuzzles) {
    ReadPuzzle::initDaily();
    ASSERT_TRUE(ReadPuzzle::coversDaily());
    for (int puzzle = 0; puzzle < 300; ++puzzle) {
        const LevelBean* level = ReadPuzzle::GetdailyLevel(puzzle);
        ASSERT_NE(level, nullptr) << puzzle;
        // The wheels grow by a letter every hundred puzzles: 5 letters for 0 to 99, 6 for 100 to
        // 199 and 7 for 200 to 299.
        EXPECT_EQ(level->words.size(), std::size_t(5 + puzzle / 100)) << puzzle;
    }
    EXPECT_GT(ReadPuzzle::dailyDic.size(), 200u);
    EXPECT_EQ(ReadPuzzle::GetdailyLevel(300), nullptr);
    EXPECT_TRUE(world.logged("ReadPuzzle: no daily level 300"));
}

TEST_F(CommittedDataTest, TheDefinitionsAreFoundByTheWordAsTheListsWriteIt) {
    DictionaryValue::init();
    const auto* abandon = DictionaryValue::getV("ABANDON");
    ASSERT_NE(abandon, nullptr);
    ASSERT_FALSE(abandon->empty());
    EXPECT_FALSE(abandon->front().type.empty());
    ASSERT_FALSE(abandon->front().mean.empty());
    EXPECT_FALSE(abandon->front().mean.front().meanAndex.empty());
    // The lookup is case-sensitive, so callers must pass the word in capitals, as the level lists
    // have it.
    EXPECT_EQ(DictionaryValue::getV("abandon"), nullptr);

    // The definitions are of English level words, written as the list writes them.
    load(0);
    // Counts the level words that have a definition. One is enough to pass: the check is that the
    // spelling of the two sources meets, not that every word is defined.
    std::size_t defined = 0;
    for (const std::string& words : ReadPuzzle::levelword)
        for (std::string_view word : textPieces(words, ';')) defined += DictionaryValue::getV(std::string(word)) ? 1 : 0;
    EXPECT_GT(defined, 0u);
}

} // namespace
} // namespace wordwheel::test
