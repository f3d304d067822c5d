// The crossword board on scene "Game2": the grid and its pop-in wave, words completed through
// their crossings, the stored progress and its restore, the level it plays, the labels of its
// prices and the level's end.

#include "BoardTest.hpp"
#include "WordWheelTest.hpp"

#include "core/ConfigClass.hpp"
#include "core/NewCelue.hpp"
#include "core/ShareClass.hpp"
#include "core/TransitionCtrl.hpp"
#include "core/scjinbi.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "wordwheel/CrossGame.hpp"
#include "wordwheel/Generalfunction.hpp"
#include "wordwheel/KeyParent.hpp"
#include "wordwheel/ReadChapter.hpp"
#include "wordwheel/ReadPuzzle.hpp"
#include "wordwheel/Seams.hpp"
#include "wordwheel/ValueParent.hpp"
#include "wordwheel/finishparent.hpp"

#include <set>
#include <string>
#include <vector>

namespace wordwheel::test {
namespace {

using core::ShareClass;
using platform::Prefs;

/// A 3 x 3 square of the wheel's six orders: the rows ART, TAR, RTA cross the columns ATR, RAT,
/// TRA in every cell.
LevelBean wordSquare() {
    // Each item is the row, 0 for across or 1 for down, the word and the column: RTA lies across
    // in row 2 from column 0, and TRA runs down column 2 from row 0. The items are in alphabetical
    // order, which gives the word indexes the tests use, ART being 0 and ATR 1.
    LevelBean level;
    level.columnLength = 3;
    level.rowLength = 3;
    level.words = "ART";
    level.PuzzleItems = {{0, 0, "ART", 0}, {0, 1, "ATR", 0}, {0, 1, "RAT", 1},
                         {2, 0, "RTA", 0}, {1, 0, "TAR", 0}, {0, 1, "TRA", 2}};
    return level;
}

/// A 7 x 4 grid: TRAINED across the top with TIDE, IDEA and DARE running down from it.
LevelBean wideGrid() {
    LevelBean level;
    level.columnLength = 7;
    level.rowLength = 4;
    level.words = "TRAINED";
    level.PuzzleItems = {{0, 1, "DARE", 6}, {0, 1, "IDEA", 3}, {0, 1, "TIDE", 0}, {0, 0, "TRAINED", 0}};
    return level;
}

// The keys are written out rather than asked from ShareClass, so a renamed key, which would lose
// players' progress, fails the tests.
const std::string kFinishedKey = "Cross_GermanFinishnum";
const std::string kCurrentKey = "Cross_GermanNowL";
const std::string kProgressKey = "Cross_GermanFinishWord";

class CrossGameTest : public BoardTest {
protected:
    CrossGameTest() {
        // The language and the mode come before Guannum(), which counts the levels of the current
        // mode; the table below is sized by it.
        ShareClass::languenow = 1;
        ShareClass::isCrossGame = true;
        Generalfunction::setPanV({1080, 820});
        // Only the first, second and last levels can be played. The others stay empty, so a test
        // that needs another level has to put one in, and an empty one serves as a missing level.
        ReadPuzzle::germancrosslevel.assign(std::size_t(ShareClass::Guannum()), LevelBean{});
        ReadPuzzle::germancrosslevel[0] = wordSquare();
        ReadPuzzle::germancrosslevel[1] = wideGrid();
        ReadPuzzle::germancrosslevel.back() = wordSquare();
        // Counts how often the end-of-level pop-up is asked for; tests compare the count to tell a
        // solved level from a skipped one.
        seams().finishparent_Open = [this] { ++popups; };
    }

    /// A fresh "Game2" canvas woken on a crossword level (-1: the stored one), which builds it.
    void open(int guan) {
        // The old board goes at once, not at the end of the frame, so two boards never run
        // together. Its destruction also stores its clock, which matters to a test that sets the
        // stored time before calling this.
        if (made.canvas) platform::destroyImmediate(made.canvas);
        made = makeBoardCanvas();
        board = addBoard<CrossGame>(made);
        platform::GameObject* purchase = world.makeObject("BuyKey", made.canvas);
        board->buykeyobj = world.makeObject("Button", purchase)->addComponent<platform::Button>();
        board->zheimobj = world.makeObject("Cover", purchase);
        board->LetterFrequencyCoinText = world.makeObject("Coins", purchase)->addComponent<platform::Text>();
        board->HintPriceText = world.makeObject("HintPrice", made.canvas)->addComponent<platform::Text>();
        board->SkipLevelBtn = world.makeObject("Skip", made.canvas);
        // The level and the references above must be set before the canvas is activated, because
        // waking the board builds the level from them. The step after it lets the first frame run.
        ShareClass::guan = guan;
        made.canvas->setActive(true);
        world.step();
    }
    /// The finger lifted after spelling a word.
    void judge(const std::string& word) {
        // Puts the word into the preview and calls the judgement directly, so no swipe over the
        // wheel has to be played.
        made.preview->str = word;
        board->panduan();
    }
    std::vector<std::string> found() const { return board->vstrF; }
    // The grid is indexed by column first, then row. The cell must exist: places without a letter
    // are null.
    float scaleAt(std::size_t column, std::size_t row) const {
        return board->tempVp[column][row]->transform().localScale().x;
    }

    BoardCanvas made;
    CrossGame* board = nullptr;
    int popups = 0;
};

TEST_F(CrossGameTest, TheGridFillsAlongItsDiagonalsFromTheTopLeft) {
    struct Case {
        int level;
        std::size_t columns, rows;
        float step;
        std::size_t lastColumn, lastRow; // the bottom-right cell, on diagonal lastColumn + lastRow
    };
    // 3 x 3: 0.8 / 5 x 0.5 + 0.01 s per diagonal; 7 x 4: sides above 5 step 0.025 s.
    for (const Case& c : {Case{0, 3, 3, 0.09f, 2, 2}, Case{1, 7, 4, 0.025f, 6, 3}}) {
        SCOPED_TRACE(c.level);
        open(c.level);
        ASSERT_EQ(board->tempVp.size(), c.columns);
        ASSERT_EQ(board->tempVp.front().size(), c.rows);
        // The step depends on the longer side only, so the 7 x 4 grid is timed as a side of 7.
        EXPECT_FLOAT_EQ(CrossGame::waveStep(int(std::max(c.columns, c.rows))), c.step);
        world.step();
        EXPECT_GT(scaleAt(0, 0), 0.0f) << "the top-left cell grows first";
        EXPECT_EQ(scaleAt(c.lastColumn, c.lastRow), 0.0f);
        // The wave reaches the last cell after its diagonal number times the step: 4 x 0.09 = 0.36
        // s for the square and 9 x 0.025 = 0.225 s for the wide grid.
        const double lastStarts = double(c.lastColumn + c.lastRow) * c.step;
        world.stepSeconds(lastStarts * 0.75);
        EXPECT_EQ(scaleAt(c.lastColumn, c.lastRow), 0.0f) << "the last diagonal waits its turn";
        // The rest of the wait, plus 0.3 s for the last cell to grow to full size.
        world.stepSeconds(lastStarts * 0.25 + 0.3);
        for (const std::vector<ValueParent*>& column : board->tempVp)
            for (const ValueParent* cell : column) {
                if (cell) {
                    EXPECT_FLOAT_EQ(cell->transform().localScale().x, 1.0f);
                }
            }
    }
    // The wide grid is still open from the last case; column 1 has only the R of TRAINED.
    EXPECT_EQ(board->tempVp[1][2], nullptr) << "a grid place without a letter stays empty";
}

TEST_F(CrossGameTest, CrossingCellsAreSharedAndAWordTheyCompleteCountsAsFound) {
    open(0);
    // Eighteen letters on nine cells: each cell belongs to one row and one column.
    EXPECT_EQ(made.pool->valuePanl->childCount(), 9) << "six words of three letters hold nine cells";
    EXPECT_EQ(board->valuearr[0][0], board->valuearr[1][0]) << "ART and ATR share their A";
    judge("ART");
    judge("TAR");
    EXPECT_EQ(found(), (std::vector<std::string>{"ART", "TAR"})) << "no column is whole yet";
    // After two rows each column lacks just its bottom letter, so this one word completes all
    // three, and they are added in the order of the word list.
    judge("RTA");
    EXPECT_EQ(found(), (std::vector<std::string>{"ART", "TAR", "RTA", "ATR", "RAT", "TRA"}))
        << "the columns were found through the rows";
    EXPECT_TRUE(board->sucflag) << "the level is solved without a column swiped";
    EXPECT_FALSE(Prefs::hasKey(kProgressKey));
    world.stepSeconds(4);
    EXPECT_EQ(Prefs::getInt(kFinishedKey), 1);
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(Prefs::getInt("finishnum"), 0) << "the normal levels are apart";
}

TEST_F(CrossGameTest, TheTimedSkipPassesOverTheWordsTheCrossingsCompleted) {
    open(0);
    judge("ART");
    board->SkipLevel();
    world.stepSeconds(6);
    // Exactly six: finding the remaining rows also completes columns, and a word completed that
    // way must not be added again when the skip comes to it.
    EXPECT_EQ(found().size(), 6u);
    EXPECT_EQ(Prefs::getInt(kFinishedKey), 1) << "the level was solved";
    EXPECT_EQ(popups, 1);
}

TEST_F(CrossGameTest, TheProgressOfTheCurrentLevelIsRestoredWhereItFits) {
    open(0);
    judge("ART");
    judge("TAR");
    // Before the semicolon are the found words, after it one entry for each word in list order,
    // ended by a comma. A found word has an empty entry and 0 stands for a hidden letter: ATR has
    // its A and T from the two rows and lacks the R of row 2, which gives AT0.
    EXPECT_EQ(Prefs::getString(kProgressKey), "ART,TAR;,AT0,RA0,000,,TR0,") << "the columns show their two top letters";
    struct Case {
        const char* what;
        int current;          // the stored current level
        std::string progress; // the stored progress
        std::vector<std::string> restored;
        bool kept;
    };
    // The stored current level decides whose progress it is. Another level's is dropped and its
    // key deleted, while progress of the right level whose words do not fit restores nothing but
    // stays stored.
    const std::vector<Case> cases{
        {"the level left", 0, "ART,TAR;,AT0,RA0,000,,TR0,", {"ART", "TAR"}, true},
        {"another level's", 4, "ART,TAR;,AT0,RA0,000,,TR0,", {}, false},
        {"words of another grid", 0, "TRAINED;,TI00,", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::setInt(kCurrentKey, c.current);
        Prefs::setString(kProgressKey, c.progress);
        open(0);
        EXPECT_EQ(found(), c.restored);
        EXPECT_EQ(Prefs::hasKey(kProgressKey), c.kept);
        EXPECT_EQ(Prefs::getInt(kCurrentKey), 0) << "the level played is the current one";
    }
    EXPECT_TRUE(world.logged("does not fit"));
}

TEST_F(CrossGameTest, TheStoredLevelIsClampedIntoTheModesLevels) {
    const int last = ShareClass::Guannum() - 1;
    // Each played level is one the fixture fills, so a board with words shows that the clamped
    // level was really built.
    for (const auto& [stored, played] : std::vector<std::pair<int, int>>{{1, 1}, {last + 7, last}, {-3, 0}}) {
        SCOPED_TRACE(stored);
        Prefs::setInt(kCurrentKey, stored);
        open(-1);
        EXPECT_EQ(ShareClass::guan, played);
        EXPECT_EQ(board->vstr.empty(), false);
    }
    EXPECT_TRUE(world.logged("is outside the"));
}

TEST_F(CrossGameTest, AMissingOrRefusedLevelGoesBackToTheHome) {
    ReadPuzzle::germancrosslevel[2] = wideGrid();
    // Level 2 exists but breaks the rules with one letter, while level 3 is the fixture's empty
    // entry, so both the refused and the missing level are covered.
    ReadPuzzle::germancrosslevel[2].PuzzleItems[2].puzzle = "TIDY"; // the wheel has no Y
    for (int level : {2, 3}) {
        SCOPED_TRACE(level);
        world.clearLog();
        open(level);
        EXPECT_TRUE(world.logged("no playable crossword level " + std::to_string(level)));
        EXPECT_TRUE(board->valuearr.empty() && board->keylist.empty()) << "no level is built";
        EXPECT_TRUE(board->sucflag) << "the board takes no swipe meanwhile";
    }
    // The way home goes through a delayed transition, so the scene changes only after LoadDelay
    // has passed.
    world.stepSeconds(core::TransitionCtrl::LoadDelay + 0.1);
    made.canvas = nullptr; // the scene change takes the board with it
    EXPECT_EQ(platform::SceneManager::activeScene().name(), "Start2");
}

TEST_F(CrossGameTest, ASkipBuildsTheNextLevelAndOnTheLastGoesHome) {
    open(0);
    board->skiplevel();
    EXPECT_EQ(ShareClass::guan, 1);
    EXPECT_EQ(board->vstr.back(), "TRAINED") << "the next level is built";
    EXPECT_EQ(Prefs::getInt(kCurrentKey), 1);
    // The skipped level counts as finished, yet no end-of-level pop-up is asked for.
    EXPECT_EQ(Prefs::getInt(kFinishedKey), 1);
    EXPECT_EQ(popups, 0);

    const int last = ShareClass::Guannum() - 1;
    open(last);
    board->skiplevel();
    // The level number ends one past the last, so code that reads it after this must not use it as
    // an index.
    EXPECT_EQ(ShareClass::guan, last + 1);
    made.canvas = nullptr; // the scene change takes the board with it
    world.step();
    EXPECT_EQ(platform::SceneManager::activeScene().name(), "Start2");
}

TEST_F(CrossGameTest, ThePriceLabelsShowWhatATapCharges) {
    Prefs::setInt("has30hintoffnextlevel", 1);
    Prefs::setInt("letterfrequency5_2", 30);
    open(0);
    // The full price is 15 and 70 % of it is 10.5, which is cut to 10.
    EXPECT_EQ(board->HintPriceText->text(), "10") << "the frontier level's hint at 70 %, as paid";
    EXPECT_EQ(board->LetterFrequencyCoinText->text(), "45") << "the letter counts always take 45";
    // With one level finished, level 0 is no longer the frontier.
    Prefs::setInt(kFinishedKey, 1);
    open(0);
    EXPECT_EQ(board->HintPriceText->text(), "15") << "a replayed level has no discount";
}

TEST_F(CrossGameTest, LetterCountsStartHiddenAndTheDailyMarkerIsLeftAlone) {
    Prefs::setInt("buykeynumdaily4_8", 0);
    // This value marks the letter-count guide as done; with the key missing, as at the end of the
    // test, the button stays locked.
    Prefs::setInt("buykeyyd4_6", -1);
    open(0);
    EXPECT_FALSE(KeyParent::buykey);
    EXPECT_TRUE(board->buykeyobj->interactable());
    EXPECT_FALSE(board->zheimobj->activeSelf());
    // The default of -1 tells a marker that is still 0 from one that was deleted.
    EXPECT_EQ(Prefs::getInt("buykeynumdaily4_8", -1), 0) << "the daily board's marker stays";
    Prefs::setInt("Total Coin", 100);
    board->buykeybtn();
    world.stepSeconds(0.6);
    EXPECT_TRUE(KeyParent::buykey);
    EXPECT_FALSE(board->buykeyobj->interactable());
    EXPECT_EQ(Prefs::getInt("Total Coin"), 55);

    Prefs::deleteKey("buykeyyd4_6");
    open(0);
    EXPECT_FALSE(KeyParent::buykey) << "bought counts are not remembered";
    EXPECT_FALSE(board->buykeyobj->interactable()) << "locked until the letter-count guide is done";
}

TEST_F(CrossGameTest, WithTheLetterCountsSwitchedOffTheButtonIsLockedUnderItsLockCover) {
    Prefs::setInt("letterfrequency5_2", 0);
    // The guide is marked as done, so the lock can only come from the switched-off setting.
    Prefs::setInt("buykeyyd4_6", -1);
    open(0);
    EXPECT_FALSE(board->buykeyobj->interactable());
    EXPECT_TRUE(board->zheimobj->activeSelf());
    EXPECT_FALSE(board->LetterFrequencyCoinText->gameObject().parent()->activeSelf()) << "no price for what cannot be bought";
}

TEST_F(CrossGameTest, OnlyTheFrontierLevelCountsCarriesTheStarWordAndEndsAPackOnItsLast) {
    // The star word is found by the wheel's letters, and its lower-case letter marks the star's
    // cell: the R of RAT, at the top of column 1.
    ReadPuzzle::Cross_sDic = {{"ART", "rAT"}};
    ReadPuzzle::germancrosslevel[2] = wordSquare();
    ReadPuzzle::germancrosslevel[4] = wordSquare();
    struct Case {
        const char* what;
        int level, finished;
        int finishedAfter, stars, pack;
        bool counted;
    };
    // German crossword pack 0 holds levels 0 to 4.
    const std::vector<Case> cases{
        {"the frontier inside a pack", 2, 2, 3, 1, 0, true},
        {"the frontier on the pack's last level", 4, 4, 5, 1, 1, true},
        {"a replay of the pack's last level", 4, 6, 6, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::setInt(kFinishedKey, c.finished);
        Prefs::deleteKey("Cross_GermanSpelevel");
        open(c.level);
        // A set of cells, because the starred cell is also the second letter of ART and would be
        // counted twice through the word lists.
        std::set<const ValueParent*> stars;
        for (const std::vector<ValueParent*>& word : board->valuearr)
            for (const ValueParent* cell : word)
                if (cell->hasStar) stars.insert(cell);
        EXPECT_EQ(int(stars.size()), c.stars) << "one lower-case letter, one star";
        // Read after the level is open and before it ends, so the difference is what success()
        // itself moved. It is 1 on a pack's last level even in a replay, which changes no finished
        // count.
        const int pack = ShareClass::Pack;
        board->success(true);
        EXPECT_EQ(Prefs::getInt(kFinishedKey), c.finishedAfter);
        EXPECT_EQ(finishparent::levelCflag, c.counted);
        EXPECT_EQ(ShareClass::Pack - pack, c.pack);
    }
}

TEST_F(CrossGameTest, TheSkipButtonShowsOnTheFrontierOnceTheTimeLeftOfTheSkipTimeHasPassed) {
    core::NewCelue strategy;
    strategy.config = core::ConfigClass{};
    strategy.config->Strategies.Test_SkipLevel = {.AfterTime = {1}, .NeedCoinsByMultiplyHintPrice = {2}}; // 60 s
    struct Case {
        const char* what;
        int finished, spent;
        double hiddenFor; // seconds the button stays hidden; below 0: it never shows
    };
    const std::vector<Case> cases{
        {"50 s of the 60 spent", 0, 50, 10},
        {"more than the skip time spent", 0, 75, 0},
        {"a replay", 3, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::setInt(kFinishedKey, c.finished);
        Prefs::setInt("NewSkipTimeLevelRecordCross", c.spent);
        open(0);
        platform::GameObject* button = board->SkipLevelBtn.get();
        // The button starts hidden even when the skip time was used up before the level was
        // opened.
        EXPECT_FALSE(button->activeSelf());
        // With 50 s spent, 10 s remain: still hidden at 9.5 s and shown by 10.5 s.
        if (c.hiddenFor > 0) {
            world.stepSeconds(c.hiddenFor - 0.5);
            EXPECT_FALSE(button->activeSelf());
        }
        world.stepSeconds(1.0);
        EXPECT_EQ(button->activeSelf(), c.hiddenFor >= 0);
        if (c.hiddenFor >= 0) {
            EXPECT_FLOAT_EQ(button->transform().localScale().x, 1.0f);
        }
        // The board must go here and not in the next open(): its destruction stores its clock
        // under the key the next case fills first, and would overwrite that value.
        platform::destroyImmediate(made.canvas); // the board stores its own clock as it goes
        made.canvas = nullptr;
        // LevelTime is static and outlives the board, so it is set back for the next case.
        CrossGame::LevelTime = 0;
    }
}

TEST_F(CrossGameTest, OutsideCrosswordModeTheBoardSwitchesOffAndItStoresItsClock) {
    ShareClass::isCrossGame = false;
    open(0);
    EXPECT_FALSE(board->enabled());
    EXPECT_TRUE(board->vstr.empty());
    CrossGame::LevelTime = 73;
    platform::destroyImmediate(made.canvas);
    made.canvas = nullptr;
    // The clock is stored on destruction although the board was switched off and built no level;
    // the default of -1 would show a missing key.
    EXPECT_EQ(Prefs::getInt("NewSkipTimeLevelRecordCross", -1), 73);
}

} // namespace
} // namespace wordwheel::test
