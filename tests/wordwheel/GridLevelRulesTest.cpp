// The grid level rules and the grid table reader: a sound level passes, a small broken table per
// rule is refused naming the rule and the level while the others keep theirs, and a table that
// is damaged, of another language or short does not cover the game's levels.

#include "wordwheel/GridLevelReader.hpp"
#include "wordwheel/GridLevelRules.hpp"

#include "WordWheelTest.hpp"
#include "platform/formats/JsonRecord.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace wordwheel::test {
namespace {

// Checks grid levels at two depths: GridLevelRules judging a level directly, and GridLevelReader
// taking a whole table as JSON text. Both start from one sound level, and a shared list of small
// edits breaks one rule at a time. The reader works in two steps: read() checks the language, the
// count, the shapes and the wheels, and playable() applies the remaining rules when a level is
// first asked for. A refused level keeps its place in the table, so the indexes of the others do
// not shift.
constexpr int kGerman = 1;

LevelBean fixture() { return soundGridLevel(); }

// A new rules object is made for each call because it remembers the wheels it has seen. With a
// shared one, the second level on the same wheel would be refused for repeating it.
std::optional<GridRefusal> check(const LevelBean& level) { return GridLevelRules(kGerman, GridTable::Crossword).refusal(0, level); }

// The levels go through the real JSON writer, so the reader is given the text form of a table.
// Another language name makes a table that is sound apart from its label.
std::string tableText(const std::vector<LevelBean>& levels, const std::string& language = "German") {
    return platform::toJson(GridLevelFile{language, levels});
}

// The rule is the name the refusal must carry, the text labels the case in a failure, and the
// function edits a fresh copy of the sound level in place.
struct BrokenCase {
    const char* rule;
    const char* what;
    std::function<void(LevelBean&)> breakIt;
};

// The list is built on the first call and shared by the two tests that walk it. An edit has to
// break its named rule before any other rule refuses the level, since a refusal carries one rule
// name. A new case therefore needs the rest of the level to stay sound up to that check.
const std::vector<BrokenCase>& brokenCases() {
    static const std::vector<BrokenCase> cases{
        {"grid", "a side of 11", [](LevelBean& l) { l.columnLength = 11; }},
        {"grid", "a side of 1", [](LevelBean& l) { l.rowLength = 1; }},
        {"grid", "two words", [](LevelBean& l) { l.PuzzleItems.pop_back(); }},
        {"placement", "a word one past the last column, which would alias into the next row",
         [](LevelBean& l) { l.columnLength = 4; }},
        {"placement", "a word starting above the grid", [](LevelBean& l) { l.PuzzleItems[2].row = -1; }},
        {"crossings", "a shared cell with two letters", [](LevelBean& l) { l.PuzzleItems[0].column = 2; }},
        {"crossings", "two words running the same way over a cell", [](LevelBean& l) { l.PuzzleItems[1].direction = 0; }},
        {"runs", "two words side by side, making a run no word is", [](LevelBean& l) { l.PuzzleItems[1].column = 4; }},
        {"connection", "a word apart from the others", [](LevelBean& l) { l.rowLength = 9; l.PuzzleItems[1].row = 5; }},
        {"words", "a lower-case word", [](LevelBean& l) { l.PuzzleItems[0].puzzle = "bert"; }},
        {"words", "a word of two letters", [](LevelBean& l) { l.PuzzleItems[0].puzzle = "BE"; }},
        {"words", "a word the wheel cannot spell", [](LevelBean& l) { l.PuzzleItems[0].puzzle = "BERG"; }},
        {"words", "a word with \";\"", [](LevelBean& l) { l.PuzzleItems[0].puzzle = "BE;T"; }},
        {"words", "a direction of 2", [](LevelBean& l) { l.PuzzleItems[0].direction = 2; }},
        {"words", "no word using every wheel letter", [](LevelBean& l) { l.words = "TREBTS"; }},
        {"words", "the words out of the board's order", [](LevelBean& l) { std::swap(l.PuzzleItems[0], l.PuzzleItems[1]); }},
        {"wheels", "a wheel of 8 letters", [](LevelBean& l) { l.words = "TREBTSAN"; }},
        {"wheels", "a wheel letter the language does not show", [](LevelBean& l) { l.words = "TREBT\u0442"; }},
        {"extras", "a bonus word the wheel cannot spell", [](LevelBean& l) { l.bonus = "BET;TEE"; }},
        {"extras", "a bonus word in the grid", [](LevelBean& l) { l.bonus = "BET;BERT"; }},
        {"extras", "a special word that is no grid word", [](LevelBean& l) { l.special = "tEr"; }},
    };
    return cases;
}

TEST(GridLevelRulesTest, EachBrokenRuleIsRefusedUnderItsName) {
    // The unbroken level must pass first, or the refusals below would prove nothing about the
    // edits. The streamed text() is evaluated only when the assertion fails, so the empty optional
    // is not dereferenced on a pass.
    ASSERT_EQ(check(fixture()), std::nullopt) << check(fixture())->text();
    for (const BrokenCase& c : brokenCases()) {
        SCOPED_TRACE(c.what);
        LevelBean level = fixture();
        c.breakIt(level);
        const auto why = check(level);
        // This stops the test before the refusal is dereferenced if a broken level was let
        // through.
        ASSERT_TRUE(why.has_value());
        EXPECT_EQ(why->rule, c.rule) << why->text();
    }
}

TEST(GridLevelRulesTest, EachBrokenLevelIsRefusedInItsPlaceWhenFirstAskedForNamingTheRule) {
    for (const BrokenCase& c : brokenCases()) {
        SCOPED_TRACE(c.what);
        platform::test::TestWorld world;
        LevelBean broken = fixture();
        c.breakIt(broken);
        // The wheels of a table differ.
        LevelBean first = fixture(), last = fixture();
        // These wheels hold the same letters as TREBT in another order. The words can still be
        // spelled and the extras still fit, yet the wheels count as different because they are
        // compared as written.
        first.words = "BTERT";
        last.words = "ERTTB";
        // The 3 is the number of levels the game has, which the table must reach to cover it.
        const GridTableSpec spec{"English/de_crossword", "German", kGerman, 3, GridTable::Crossword};
        GridLevels table = GridLevelReader::read(tableText({first, broken, last}), spec);
        // A broken level does not stop the table from covering the game, since coverage goes by
        // language and count.
        EXPECT_TRUE(table.covers);
        ASSERT_EQ(table.levels.size(), 3u);
        EXPECT_TRUE(world.logLines().empty()) << "reading the table checks only shapes and wheels";
        EXPECT_TRUE(GridLevelReader::playable(table.levels[0], 0, spec));
        // The first request applies the full rules and marks the level refused, so the table here
        // cannot be const.
        EXPECT_FALSE(GridLevelReader::playable(table.levels[1], 1, spec));
        EXPECT_TRUE(GridLevelReader::refused(table.levels[1]));
        EXPECT_FALSE(GridLevelReader::playable(table.levels[1], 1, spec)) << "asked for again";
        EXPECT_TRUE(GridLevelReader::playable(table.levels[2], 2, spec));
        EXPECT_TRUE(world.logged("English/de_crossword: level 1 refused, " + std::string(c.rule) + ": "));
        // Level 1 was asked for twice but logged once, and the sound levels on either side logged
        // nothing.
        EXPECT_EQ(world.logLines().size(), 1u);
    }
}

TEST(GridLevelRulesTest, TableRulesNeedDistinctWheelsDailySizesAndGrowingPacks) {
    GridLevelRules rules(kGerman, GridTable::Crossword);
    EXPECT_EQ(rules.refusal(0, fixture()), std::nullopt);
    // The same object judged index 0 just before, so the wheel is already taken when index 1
    // brings it again.
    EXPECT_EQ(rules.refusal(1, fixture())->rule, "wheels") << "a second level on the same wheel";
    {
        // A world in its own scope keeps this log apart from the rest of the test.
        platform::test::TestWorld world;
        const GridTableSpec spec{"English/de_crossword", "German", kGerman, 2, GridTable::Crossword};
        const GridLevels table = GridLevelReader::read(tableText({fixture(), fixture()}), spec);
        EXPECT_TRUE(GridLevelReader::refused(table.levels[1])) << "the reader keeps the first of a repeated wheel";
        EXPECT_TRUE(world.logged("English/de_crossword: level 1 refused, wheels: the wheel TREBT is another level's"));
    }

    // Daily puzzle 1 has five letters, puzzle 2 six; daily levels carry no special word.
    LevelBean daily = fixture();
    daily.special.reset();
    EXPECT_EQ(GridLevelRules(kGerman, GridTable::Daily).refusal(0, daily), std::nullopt);
    // A new rules object matters here: with the previous one a repeated wheel would also be
    // refused as "wheels", hiding whether the size was checked. The same five letters that pass at
    // index 0 fail at index 100.
    EXPECT_EQ(GridLevelRules(kGerman, GridTable::Daily).refusal(100, daily)->rule, "wheels");
    daily.special = "bErt";
    EXPECT_EQ(GridLevelRules(kGerman, GridTable::Daily).refusal(0, daily)->rule, "extras");

    LevelBean small = fixture(), large = fixture();
    large.words = "TREBTSA";
    // Two levels make a pack, so indexes 0 and 1 are pack 0 and indexes 2 and 3 are pack 1. Going
    // from wheels of five letters to seven passes, and the reverse is refused.
    const auto packOf = [](int index) { return index / 2; };
    EXPECT_EQ(GridLevelRules::difficultyRefusal({small, small, large, large}, packOf), std::nullopt);
    EXPECT_EQ(GridLevelRules::difficultyRefusal({large, large, small, small}, packOf)->rule, "difficulty");
}

TEST(GridLevelRulesTest, ATableThatDoesNotCoverTheGameIsEmptyAndLogged) {
    const GridTableSpec spec{"English/de_crossword", "German", kGerman, 2, GridTable::Crossword};
    LevelBean second = fixture();
    second.words = "BTERT";
    struct Case {
        const char* what;
        std::string text;
        std::string logged;
    };
    // The cases fail at successive stages. Text that does not begin as an object is told apart
    // from an object cut off after 80 characters, then come the language and the count, where one
    // level is held against the spec's 2.
    const std::vector<Case> cases{
        {"no text", "", "missing or damaged"},
        {"not JSON", "levels: none", "not a JSON object"},
        {"broken JSON", tableText({fixture(), second}).substr(0, 80), "not JSON"},
        {"another language", tableText({fixture(), second}, "French"), "made for \"French\""},
        {"one level short", tableText({fixture()}), "it holds 1 levels, fewer than the 2 the game has"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::test::TestWorld world;
        const GridLevels table = GridLevelReader::read(c.text, spec);
        EXPECT_FALSE(table.covers);
        // A table that fails any of these checks gives no levels at all, even when some of them
        // could be read.
        EXPECT_TRUE(table.levels.empty());
        EXPECT_TRUE(world.logged("ReadPuzzle: no crossword table for German (English/de_crossword): " + c.logged));
    }
}

TEST(GridLevelRulesTest, SizesAreBoundedByTheGameNotByTheFile) {
    platform::test::TestWorld world;
    const GridTableSpec spec{"English/de_crossword", "German", kGerman, 1, GridTable::Crossword};
    // A level of 5,000 words is refused after its ninth; levels past the game's count are not kept.
    LevelBean huge = fixture();
    // The 5000 entries are copies of one word, so the word count is what gets the level refused.
    huge.PuzzleItems.assign(5000, huge.PuzzleItems.front());
    LevelBean second = fixture();
    second.words = "BTERT";
    const GridLevels table = GridLevelReader::read(tableText({huge, second, second}), spec);
    EXPECT_TRUE(table.covers);
    ASSERT_EQ(table.levels.size(), 1u);
    // The level is refused by read() itself, with no playable() call, because its size is part of
    // the shape check.
    EXPECT_TRUE(GridLevelReader::refused(table.levels[0]));
    EXPECT_TRUE(world.logged("level 0 refused, grid: it has more than 8 words"));
    // The text holds three levels and the spec asks for one, so 3 - 1 = 2 are left. Those two
    // share a wheel, which does not matter as they are not read.
    EXPECT_TRUE(world.logged("English/de_crossword: 2 levels past the game's 1 are left unread"));
}

} // namespace
} // namespace wordwheel::test
