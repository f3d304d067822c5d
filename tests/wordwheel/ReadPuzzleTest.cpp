// The level store: reading the three lists of a language, replacing them on a language change,
// the progress-key alignment and the per-level bonus and star words.

#include "wordwheel/ReadPuzzle.hpp"

#include "WordWheelTest.hpp"
#include "platform/store/Prefs.hpp"
#include "rewards/Daily.hpp"
#include "wordwheel/DictionaryValue.hpp"

#include <gmock/gmock.h>

#include <limits>
#include <optional>

namespace wordwheel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Optional;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;
using platform::Prefs;

// Writes small English and Spanish lists and loads them by language index. A list line is the
// wheel's letters, a "-", then words parted by ";". The tables are static, so a load must replace
// whatever an earlier one left. German is deliberately given no lists, which the language-change
// test needs.
class ReadPuzzleTest : public WordWheelTest {
protected:
    ReadPuzzleTest() {
        // The three wheels cover the possible mixes: TACS has bonus and star words, DOG has bonus
        // words only, and WON has neither.
        writeLists("en_", "TACS-ACT;CAT;SAT;CATS\nWON-NOW;OWN;WON\nDOG-GOD;DOG\n", "TACS-TAC;SCAT\nDOG-GOD\n", "TACS-cAt\n");
        writeLists("es_", "ROA-ARO;ORA;ROA\n", "ROA-OAR\n", "ROA-orA\n");
    }

    /// Loads the lists of a language index.
    void loadLanguage(int language) {
        // GetCountryFilePath takes no argument, so the shared language index has to agree with the
        // one being loaded.
        core::ShareClass::languenow = language;
        ReadPuzzle::initLanguage(language);
    }
};

// levelletter and levelword are parallel lists where the same index means the same level. Dic and
// sDic are looked up by letters, so their order is left open. The mixed case of a star word must
// survive loading.
TEST_F(ReadPuzzleTest, TheListsOfALanguageFillTheTables) {
    loadLanguage(0);
    EXPECT_THAT(ReadPuzzle::levelletter, ElementsAre("TACS", "WON", "DOG"));
    EXPECT_THAT(ReadPuzzle::levelword, ElementsAre("ACT;CAT;SAT;CATS", "NOW;OWN;WON", "GOD;DOG"));
    EXPECT_THAT(ReadPuzzle::Dic, UnorderedElementsAre(Pair("TACS", "TAC;SCAT"), Pair("DOG", "GOD")));
    EXPECT_THAT(ReadPuzzle::sDic, UnorderedElementsAre(Pair("TACS", "cAt")));
    // A complete load writes no log line at all, which lets other tests treat a line as a sign of
    // trouble.
    EXPECT_FALSE(world.logged("ReadPuzzle"));
}

// Indexes outside the known languages, here -3 and 17, must fall back to the English prefix and
// lists instead of reading past a table.
TEST_F(ReadPuzzleTest, TheLanguageIndexPicksTheListPrefix) {
    struct Case {
        int language;
        const char* prefix;
        const char* firstLetters;
    };
    for (const Case& c : {Case{0, "en_", "TACS"}, Case{4, "es_", "ROA"}, Case{-3, "en_", "TACS"}, Case{17, "en_", "TACS"}}) {
        SCOPED_TRACE(c.language);
        loadLanguage(c.language);
        EXPECT_EQ(ReadPuzzle::GetCountryFilePath(), c.prefix);
        ASSERT_FALSE(ReadPuzzle::levelletter.empty());
        EXPECT_EQ(ReadPuzzle::levelletter[0], c.firstLetters);
    }
}

// The second text opens with a blank line, mixes CRLF, LF and lone CR, and has no final line
// break. If a blank line counted as a level, CDE would no longer be level 1 and stored progress
// would point at the wrong puzzle.
TEST_F(ReadPuzzleTest, LineEndingsAndBlankLinesDoNotShiftTheLevels) {
    const std::string lf = "AB-BA\nCDE-DEC;CED\nFG-GF\n";
    const std::string crlfAndBlanks = "\r\nAB-BA\r\n\r\n\nCDE-DEC;CED\r\rFG-GF";
    std::vector<std::vector<std::string>> seen;
    for (const std::string& text : {lf, crlfAndBlanks}) {
        writeLists("en_", text, "CDE-ED\r\n\r\n", "FG-g\r\n");
        loadLanguage(0);
        seen.push_back(ReadPuzzle::levelletter);
        EXPECT_THAT(ReadPuzzle::levelword, ElementsAre("BA", "DEC;CED", "GF"));
        EXPECT_THAT(ReadPuzzle::Dic, UnorderedElementsAre(Pair("CDE", "ED")));
        EXPECT_THAT(ReadPuzzle::sDic, UnorderedElementsAre(Pair("FG", "g")));
    }
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_THAT(seen[0], ElementsAre("AB", "CDE", "FG"));
}

TEST_F(ReadPuzzleTest, ALanguageChangeReplacesEveryTable) {
    loadLanguage(0);
    // Fills moreW and sW from English, so that finding them empty after the change proves the load
    // resets them too.
    ReadPuzzle::readGuan(0);
    ASSERT_TRUE(ReadPuzzle::moreW && ReadPuzzle::sW);

    // The loaded level words belong to a level of the former language, so they are dropped until
    // readGuan is called again.
    loadLanguage(4);
    EXPECT_THAT(ReadPuzzle::levelletter, ElementsAre("ROA"));
    EXPECT_THAT(ReadPuzzle::levelword, ElementsAre("ARO;ORA;ROA"));
    EXPECT_THAT(ReadPuzzle::Dic, UnorderedElementsAre(Pair("ROA", "OAR")));
    EXPECT_THAT(ReadPuzzle::sDic, UnorderedElementsAre(Pair("ROA", "orA")));
    EXPECT_EQ(ReadPuzzle::moreW, std::nullopt);
    EXPECT_EQ(ReadPuzzle::sW, std::nullopt);

    // German has no lists here: nothing of Spanish may stay behind, and one line says why.
    world.clearLog();
    loadLanguage(1);
    EXPECT_THAT(ReadPuzzle::levelletter, IsEmpty());
    EXPECT_THAT(ReadPuzzle::levelword, IsEmpty());
    EXPECT_THAT(ReadPuzzle::Dic, IsEmpty());
    EXPECT_THAT(ReadPuzzle::sDic, IsEmpty());
    EXPECT_TRUE(world.logged("ReadPuzzle: no level data for German (English/de_): levelword, eword, sword missing or damaged"));
}

// The three lists are unpacked independently: with the bonus archive unreadable, the three levels
// and the one star word still load, and the log names just that list.
TEST_F(ReadPuzzleTest, ADamagedListEmptiesOnlyItsOwnTable) {
    resources.write("English/en_eword.zip", "not an archive");
    loadLanguage(0);
    EXPECT_EQ(ReadPuzzle::levelletter.size(), 3u);
    EXPECT_THAT(ReadPuzzle::Dic, IsEmpty());
    EXPECT_EQ(ReadPuzzle::sDic.size(), 1u);
    EXPECT_TRUE(world.logged("(English/en_): eword missing or damaged"));
}

// Level lines and word lines are treated differently. A level's index is its identity, so a broken
// line leaves an empty entry; the other lists are found by letters, so a broken line can simply be
// skipped. Line numbers in the log count from zero.
TEST_F(ReadPuzzleTest, MalformedLinesAreLoggedAndKeepTheLevelIndexes) {
    writeLists("en_", "AB-BA\nBROKEN\nCD-DC;CD-extra\n", "AB-X\nNODASH\nAB-Y\nCD-Z\n", "NODASH\nCD-c\nCD-d\n");
    loadLanguage(0);
    // The level without "-" is refused but keeps its place, so level 2 is still CD; a second "-" ends the words.
    EXPECT_THAT(ReadPuzzle::levelletter, ElementsAre("AB", "", "CD"));
    EXPECT_THAT(ReadPuzzle::levelword, ElementsAre("BA", "", "DC;CD"));
    // Bonus and special lists skip the line without "-" and keep a repeated key's first text.
    EXPECT_THAT(ReadPuzzle::Dic, UnorderedElementsAre(Pair("AB", "X"), Pair("CD", "Z")));
    EXPECT_THAT(ReadPuzzle::sDic, UnorderedElementsAre(Pair("CD", "c")));
    EXPECT_TRUE(world.logged("English/en_levelword: level 1 refused: it has no \"-\""));
    EXPECT_TRUE(world.logged("English/en_eword: line 1 has no \"-\"; skipped"));
    EXPECT_TRUE(world.logged("English/en_eword: letters \"AB\" listed again on line 2"));
    EXPECT_TRUE(world.logged("English/en_sword: letters \"CD\" listed again on line 2"));
}

// Each case puts one bad line between two good levels and expects an empty entry in the middle,
// one log line with the exact reason, and no words for that level.
TEST_F(ReadPuzzleTest, ALevelThatBreaksTheLevelRulesIsRefusedInItsPlaceAndTheOthersStay) {
    struct Case {
        const char* what;
        std::string line;
        std::string why;
    };
    // Builds AB;AB;... with 41 answers. Its twelve-key wheel can spell AB, so the number of
    // answers is the one rule that line breaks.
    std::string fortyOne;
    for (int k = 0; k < 41; ++k) fortyOne += k ? ";AB" : "AB";
    const std::vector<Case> cases{
        {"an answer the wheel cannot spell", "CAT-ACT;DOG", "its answer \"DOG\" cannot be spelled from its wheel \"CAT\""},
        {"a letter more often than the wheel has it", "CATS-ACT;TACT", "its answer \"TACT\" cannot be spelled from its wheel \"CATS\""},
        {"a 5,000-letter answer", "CATS-ACT;" + std::string(5000, 'A'), "its answer of 5000 bytes is longer than its wheel \"CATS\""},
        {"a 20,000-key wheel", std::string(20000, 'A') + "-AA", "its wheel of 20000 bytes has more keys than a wheel may (2 to 12 allowed)"},
        {"a wheel of 13 keys", "ABCDEFGHIJKLM-AB", "its wheel \"ABCDEFGHIJKLM\" has 13 keys (2 to 12 allowed)"},
        {"a wheel of 1 key", "A-AA", "its wheel \"A\" has 1 key (2 to 12 allowed)"},
        {"41 answers", "ABCDEFGHIJKL-" + fortyOne, "it has more than 40 answers"},
        {"an empty answer", "CAT-ACT;;CAT", "it has an empty answer"},
        {"no answers", "CAT-", "it has an empty answer"},
        {"an answer of one letter, which no swipe makes", "CAT-ACT;A", "its answer \"A\" has fewer than 2 letters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log is emptied for each case because the number of lines is compared with exactly
        // one below.
        world.clearLog();
        // The refused level's letters have bonus and star words, which must not reach a board either.
        writeLists("en_", "AB-BA\n" + c.line + "\nDOG-GOD;DOG\n", "AB-X\nCAT-TAC\n", "CAT-cAt\n");
        loadLanguage(0);
        EXPECT_THAT(ReadPuzzle::levelletter, ElementsAre("AB", "", "DOG"));
        EXPECT_THAT(ReadPuzzle::levelword, ElementsAre("BA", "", "GOD;DOG"));
        EXPECT_TRUE(ReadPuzzle::hasLevel(0) && ReadPuzzle::hasLevel(2));
        EXPECT_FALSE(ReadPuzzle::hasLevel(1));
        const std::string logLine = "English/en_levelword: level 1 refused: " + c.why + "; it is passed over like a missing level";
        EXPECT_TRUE(world.logged(logLine));
        EXPECT_EQ(world.logLines().size(), 1u) << "one line for the refused level, nothing else";
        // Dic and sDic do hold entries for CAT, but the refused level keeps no letters to look
        // them up with, so both words must stay unset.
        ReadPuzzle::readGuan(1);
        EXPECT_EQ(ReadPuzzle::moreW, std::nullopt);
        EXPECT_EQ(ReadPuzzle::sW, std::nullopt);
    }
}

// Counterpart of the refusals: a two-key wheel, two-letter answers, twelve keys with forty
// answers, an answer as long as its wheel, and a letter used twice because the wheel has it twice.
// All of these must load.
TEST_F(ReadPuzzleTest, LevelsAtTheEdgesOfTheLevelRulesAreKept) {
    std::string forty;
    for (int k = 0; k < 40; ++k) forty += k ? ";AB" : "AB";
    // Twelve hiragana: three bytes a key, every answer at most as long as its wheel.
    const std::string twelveKeys = "あいうえおかきくけこさし";
    const std::vector<std::string> lines{"AB-BA;AB", "ABCDEFGHIJKL-" + forty, twelveKeys + "-" + twelveKeys + ";しか",
                                         "TACT-TACT;CAT"};
    std::string list;
    for (const std::string& line : lines) list += line + "\n";
    writeLists("en_", list, "", "");
    loadLanguage(0);
    ASSERT_EQ(ReadPuzzle::levelletter.size(), lines.size());
    for (int level = 0; level < int(lines.size()); ++level) EXPECT_TRUE(ReadPuzzle::hasLevel(level)) << lines[std::size_t(level)];
    EXPECT_FALSE(world.logged("refused"));
}

// Both results are shared statics that readGuan must set or clear on each call. Levels 0, 2 and 1
// show both words, bonus only, and neither.
TEST_F(ReadPuzzleTest, ReadGuanSetsOnlyWhatTheLevelHas) {
    loadLanguage(0);
    ReadPuzzle::readGuan(0);
    EXPECT_THAT(ReadPuzzle::moreW, Optional(std::string("TAC;SCAT")));
    EXPECT_THAT(ReadPuzzle::sW, Optional(std::string("cAt")));

    ReadPuzzle::readGuan(2);
    EXPECT_THAT(ReadPuzzle::moreW, Optional(std::string("GOD")));
    EXPECT_EQ(ReadPuzzle::sW, std::nullopt);

    // Level 1 is in neither list: what level 0 had must not carry over.
    ReadPuzzle::readGuan(0);
    ReadPuzzle::readGuan(1);
    EXPECT_EQ(ReadPuzzle::moreW, std::nullopt);
    EXPECT_EQ(ReadPuzzle::sW, std::nullopt);

    // -1 lies before the list and 3 is one past its last index. Level 0 is read first so there is
    // something to clear, and the log is emptied so the line must come from the failing call.
    for (int outside : {-1, 3}) {
        ReadPuzzle::readGuan(0);
        world.clearLog();
        ReadPuzzle::readGuan(outside);
        EXPECT_EQ(ReadPuzzle::moreW, std::nullopt);
        EXPECT_EQ(ReadPuzzle::sW, std::nullopt);
        EXPECT_TRUE(world.logged("ReadPuzzle.readGuan: no level " + std::to_string(outside) + " among 3"));
    }
}

// The current level is filled in only when absent, and the finished count rises to the current
// level but never falls. So 20 and 12 become 20 and 20, while 5 and 12 stay as they are.
TEST_F(ReadPuzzleTest, TongbujduAlignsTheProgressKeys) {
    struct Case {
        const char* name;
        std::optional<int> current;
        int finished;
        int expectedCurrent;
        int expectedFinished;
    };
    const std::vector<Case> cases{
        {"no current level: it becomes the finished count", std::nullopt, 12, 12, 12},
        {"current ahead: the finished count catches up", 20, 12, 20, 20},
        {"current behind: nothing changes", 5, 12, 5, 12},
    };
    core::ShareClass::languenow = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this a current level stored by one case would still be there for the next.
        // Reading back with default -1 tells a missing key from a stored 0.
        Prefs::deleteAll();
        Prefs::setInt(core::ShareClass::FINISHNUM(), c.finished);
        if (c.current) Prefs::setInt(core::ShareClass::NOWL(), *c.current);
        ReadPuzzle::tongbujdu();
        EXPECT_EQ(Prefs::getInt(core::ShareClass::NOWL(), -1), c.expectedCurrent);
        EXPECT_EQ(Prefs::getInt(core::ShareClass::FINISHNUM(), -1), c.expectedFinished);
    }
}

// Start-up sets the language, announces the change once, loads the lists and aligns the progress
// keys: only the finished count 7 is stored, so the current level must become 7 as well.
TEST_F(ReadPuzzleTest, StartUpTakesTheStoredLanguageAndLoadsEverything) {
    Prefs::setInt("language", 4);
    Prefs::setInt(core::ShareClass::FinishnumArr[4], 7);
    int changes = 0;
    // The listener is registered under this object and captures a local counter by reference, so
    // it has to be removed before the test returns; the event itself is static and outlives it.
    core::ShareClass::changeEvent.add(this, [&changes] { ++changes; });
    resources.write("nimbo.zip", zipOf({{"nimbo.txt", R"([{"word":"ORA","meanPart":[{"type":"noun","mean":[{"meanAndex":["hour"]}]}]}])"}}));

    ReadPuzzle::init();
    core::ShareClass::changeEvent.remove(this);

    EXPECT_TRUE(world.logged("Init ReadPuzzle"));
    EXPECT_EQ(core::ShareClass::languenow, 4);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Prefs::getInt(core::ShareClass::NowlArr[4], -1), 7);
    EXPECT_THAT(ReadPuzzle::levelletter, ElementsAre("ROA"));
    EXPECT_NE(rewards::Daily::dailytype(), -1);
    // This must stay ahead of getV, since that lookup is what loads the definitions.
    EXPECT_TRUE(DictionaryValue::value.empty()) << "the definitions wait for their first reader";
    EXPECT_NE(DictionaryValue::getV("ORA"), nullptr);
}

// An argument of -1 means the stored language is used. An unknown stored value is replaced by 0 in
// the shared index as well, so later lookups agree with the lists loaded.
TEST_F(ReadPuzzleTest, ADamagedStoredLanguageReadsEnglish) {
    Prefs::setInt("language", 42);
    ReadPuzzle::initLanguage(-1);
    EXPECT_EQ(core::ShareClass::languenow, 0);
    EXPECT_THAT(ReadPuzzle::levelletter, ElementsAre("TACS", "WON", "DOG"));
    EXPECT_TRUE(world.logged("ReadPuzzle: stored language 42 is unknown; English is used"));
}

// The lookups treat a miss differently. A missing crossword level clears the star words, while a
// bonus miss, by level index or by daily letters, leaves the earlier bonus words in place.
TEST_F(ReadPuzzleTest, TheCrosswordAndDailyLookupsKeepOrClearAsTheirModesNeed) {
    ReadPuzzle::germancrosslevel = {soundGridLevel()};
    ReadPuzzle::Cross_sDic = {{"TREBT", "bERT"}};
    ReadPuzzle::CrossDic = {{0, "SAC"}};
    ReadPuzzle::dailyDic = {{"DOG", "GO"}};

    ReadPuzzle::readCrossGuan(0);
    // The star words are found through the level's own letters: crossword level 0 has TREBT, which
    // is the key in Cross_sDic.
    EXPECT_THAT(ReadPuzzle::sW, Optional(std::string("bERT")));
    ReadPuzzle::readCrossGuan(1);
    EXPECT_EQ(ReadPuzzle::sW, std::nullopt);
    EXPECT_TRUE(world.logged("ReadPuzzle: no crossword level 1"));

    ReadPuzzle::readCrossbonus(0);
    EXPECT_THAT(ReadPuzzle::moreW, Optional(std::string("SAC")));
    ReadPuzzle::readDailybonus("CAT");
    ReadPuzzle::readCrossbonus(5);
    EXPECT_THAT(ReadPuzzle::moreW, Optional(std::string("SAC")));
    ReadPuzzle::readDailybonus("DOG");
    EXPECT_THAT(ReadPuzzle::moreW, Optional(std::string("GO")));

    EXPECT_EQ(ReadPuzzle::GetGermanCrossLevel(0)->words, "TREBT");
    EXPECT_EQ(ReadPuzzle::GetdailyLevel(0), nullptr);
}

// The index is puzzle * 100 plus the day's remainder from 0 to 99. Day 142 with puzzle 2 gives 200
// + 42 = 242; day -250 with puzzle 1 leaves -50, which becomes 50, so 150. The smallest int leaves
// -48 and gives 52; it has no positive counterpart, so flipping the sign first would overflow.
TEST_F(ReadPuzzleTest, TheDailyIndexTakesTheStoredDayModuloAHundredAsANonNegativeRemainder) {
    struct Case {
        std::optional<int> stored;
        int puzzle;
        int index;
    };
    for (const Case& c : {Case{std::nullopt, 0, 0}, Case{42, 0, 42}, Case{142, 2, 242}, Case{-1, 0, 99}, Case{-250, 1, 150},
                          Case{std::numeric_limits<int>::min(), 0, 52}}) {
        // -12345 merely labels the case with nothing stored in a failure message; it is never
        // written to the preferences.
        SCOPED_TRACE(c.stored.value_or(-12345));
        Prefs::deleteAll();
        if (c.stored) Prefs::setInt(core::ShareClass::DAILYLEVEL, *c.stored);
        EXPECT_EQ(ReadPuzzle::dailyPuzzleIndex(c.puzzle), c.index);
    }
}

} // namespace
} // namespace wordwheel::test
