// The board base: the word check and its outcomes, the fill that lands a word in its cells, the
// end of a level, the stored progress text, the skips and the routing of the finger and the back
// key. The level is ACT, CAT, CATS on the wheel letters CATS.

#include "BoardTest.hpp"

#include "core/LanguageService.hpp"
#include "core/ShareClass.hpp"
#include "core/tanchuang.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/store/Prefs.hpp"
#include "wordwheel/Epanl.hpp"
#include "wordwheel/GameScene.hpp"
#include "wordwheel/HintshakeP.hpp"
#include "wordwheel/KeyParent.hpp"
#include "wordwheel/LevelDictionaryPanel.hpp"
#include "wordwheel/ReadPuzzle.hpp"
#include "wordwheel/Seams.hpp"
#include "wordwheel/Vthemes.hpp"
#include "wordwheel/huaciYd.hpp"
#include "wordwheel/xtthems.hpp"
#include "wordwheel_front/Seams.hpp"

namespace wordwheel::test {
namespace {

using core::ShareClass;
using platform::GameObject;
using platform::Prefs;

/// A board that records its hooks.
class RecordingBoard : public GameScene {
public:
    // The time is kept instead of a plain count, so a test can check that a level ended once and
    // also how long its fills took.
    void BeforSuccess() override { endings.push_back(platform::Time::time()); }
    void ADfinish() override { ++continued; }
    void jiluJINdu() override { ++saves; }
    // The base version still runs, so the board is set up as usual and the counter just shows how
    // often that happened.
    void initGame() override {
        GameScene::initGame();
        ++builds;
    }
    std::vector<double> endings;
    int continued = 0, saves = 0, builds = 0;
};

class BoardBaseTest : public BoardTest {
protected:
    // The board gets its dim panel and preview before the canvas is activated, so they are in
    // place for whatever runs on activation. The level is built afterwards, because build needs
    // the pool and the board.
    BoardBaseTest() {
        platform::registerType<RecordingBoard, GameScene>("RecordingBoard");
        const BoardCanvas made = makeBoardCanvas();
        GameObject* canvas = made.canvas;
        panel = made.panel;
        pool = made.pool;
        preview = made.preview;
        board = canvas->addComponent<RecordingBoard>();
        board->AwakeZhePanel = panel;
        board->xText = preview;
        canvas->setActive(true);
        GameScene::single = board;
        toast = makeToast();
        bonusPanel = world.makeObject("Epanl");
        bonusPanel->setActive(false);
        board->ep = bonusPanel->addComponent<Epanl>();
        // Popups are opened through this replaceable hook. Recording the names lets the back key
        // test see which popup was asked for without building it.
        wordwheel_front::FrontSeams::get().tanchuang_CreatPopupForName = [this](const std::string& name, float, bool) {
            popups.push_back(name);
        };
        build({"ACT", "CAT", "CATS"}, "CATS");
        world.step();
    }

    /// The level's words, cells and keys.
    void build(const std::vector<std::string>& words, const std::string& wheel) {
        // Word i owns entry i of vstr, wordLength and valuearr, and the checks rely on these
        // staying in step. The word list is replaced, but lengths, cells and keys are appended, so
        // a second build needs a sucClear before it.
        board->vstr = words;
        board->testkey = wheel;
        for (const std::string& word : words) {
            board->wordLength.push_back(int(word.size()));
            auto& cells = board->valuearr.emplace_back();
            for (std::size_t j = 0; j < word.size(); ++j) cells.push_back(pool->Getvbtn());
        }
        for (char letter : wheel) {
            KeyParent* key = pool->Getkbtn();
            key->rectposition({0, 0});
            key->tvalue(std::string(1, letter));
            board->keylist.emplace_back(key);
        }
    }
    /// The finger lifted after spelling a word.
    void judge(const std::string& word) {
        // The preview holds the spelled word and panduan reads it from there, so setting it stands
        // in for dragging over the keys.
        preview->str = word;
        board->panduan();
    }
    // One digit per cell of the word: 0 is empty, 1 revealed by a hint, 2 filled and 3 waiting for
    // its letter to land. CAT with just its first letter revealed reads 100.
    std::string states(int word) const {
        std::string s;
        for (const ValueParent* cell : board->valuearr[std::size_t(word)]) s += char('0' + cell->Vtype);
        return s;
    }

    GameObject* panel = nullptr;
    valueKeyarry* pool = nullptr;
    xtthems* preview = nullptr;
    RecordingBoard* board = nullptr;
    /// The text toast n shows.
    std::string toastText(int n) const {
        // The expected text is looked up by the toast's own key, so the tests hold whatever the
        // wording is.
        return core::LanguageService::Instance().GetStringByKey(toast->str[std::size_t(n)], "");
    }

    tishi* toast = nullptr;
    GameObject* bonusPanel = nullptr;
    std::vector<std::string> popups;
};

// Acceptance and filling are separate steps. A word counts as found, and is saved, at once, while
// its letters land later, one by one. The level is solved at the last acceptance but ends when the
// last fill has finished.
TEST_F(BoardBaseTest, AcceptedWordsFillLetterByLetterAndTheLastFillEndsTheLevelOnce) {
    judge("CAT");
    EXPECT_EQ(states(1), "333") << "the word is being placed";
    EXPECT_EQ(board->vstrF, std::vector<std::string>{"CAT"});
    EXPECT_EQ(board->saves, 1);
    // Stops just after the first landing, so the checks see the C in place.
    world.stepSeconds(0.35);
    EXPECT_EQ(board->valuearr[1][0]->Vtype, GameScene::kFilled) << "the first letter lands after 0.3 s";
    EXPECT_EQ(board->valuearr[1][0]->value, "C");
    // These two are judged while CAT is still filling, so several fills overlap. Each could take
    // itself for the last one, which is why the single ending is checked below.
    judge("ACT");
    judge("CATS");
    EXPECT_TRUE(board->sucflag) << "solved at the last acceptance";
    EXPECT_TRUE(panel->activeSelf()) << "the invisible dim panel blocks the board";
    EXPECT_EQ(board->saves, 4) << "each word saves, and the solve saves once more";
    world.stepSeconds(3);
    ASSERT_EQ(board->endings.size(), 1u) << "only the last fill to end finishes the level";
    EXPECT_EQ(states(2), "2222");
}

// Each case starts with three wrong attempts on the counter. A new answer or bonus word sets it to
// 0, a rejected or repeated word raises it to 4, and a single letter does not count as an attempt
// and leaves it at 3.
TEST_F(BoardBaseTest, TheWordCheckSortsEverySwipe) {
    struct Case {
        const char* what;
        std::vector<std::string> before;
        std::string word;
        // 0 means the word is no bonus word, 1 a bonus word not yet found, 2 one found before.
        int bonusType;
        int wrongAfter; // starting from 3
        int toast;      // -1: none
        bool shakes;
    };
    for (const Case& c : {Case{"one letter", {}, "C", 0, 3, -1, false},
                          Case{"no word of that length", {}, "ACTSC", 0, 4, 0, true},
                          Case{"found again", {"CAT"}, "CAT", 0, 4, -1, false},
                          Case{"a new answer", {}, "ACT", 0, 0, -1, false},
                          Case{"a new bonus word", {}, "SAT", 1, 0, -1, false},
                          Case{"a bonus word again", {}, "SAT", 2, 4, 2, false},
                          Case{"neither", {}, "TAC", 0, 4, -1, true}}) {
        SCOPED_TRACE(c.what);
        // Earlier finds are put straight into the found list, without a fill, so that nothing but
        // the repeat is being judged.
        for (const std::string& w : c.before) board->vstrF.push_back(w);
        board->ep->Ew = c.bonusType == 0 ? std::vector<std::string>{} : std::vector<std::string>{"SAT"};
        board->ep->EwF = c.bonusType == 2 ? std::vector<std::string>{"SAT"} : std::vector<std::string>{};
        HintshakeP::cuowunum = 3;
        judge(c.word);
        EXPECT_EQ(HintshakeP::cuowunum, c.wrongAfter);
        EXPECT_EQ(shownToast(), c.toast < 0 ? "" : toastText(c.toast));
        // A shaking word has to stay readable, so the preview still holds its text right after the
        // check. In the cases without a shake the text is already gone.
        EXPECT_EQ(preview->str.has_value(), c.shakes) << "the shake clears the word only when it ends";
        board->vstrF.clear();
        // Two seconds let the shake, the toast or the fill of this case run out before the next
        // one reads the same board.
        world.stepSeconds(2);
    }
}

// The tutorial is due when two levels are finished and the hintyd mark is not stored. One finished
// level is too few, and a stored mark keeps it away.
TEST_F(BoardBaseTest, AWrongWordStartsTheHintTutorialWhenItIsDue) {
    struct Case {
        int finished;
        bool hinted;
        bool tutorial;
    };
    for (const Case& c : {Case{2, false, true}, Case{1, false, false}, Case{2, true, false}}) {
        Prefs::setInt(ShareClass::FINISHNUM(), c.finished);
        if (c.hinted) Prefs::setInt("hintyd", 1);
        else Prefs::deleteKey("hintyd");
        // The popup count is per case, so traces of the case before must go first.
        world.clearLog();
        judge("TAC");
        EXPECT_EQ(popupsOpened(GameScene::kHintGuide), c.tutorial ? 1 : 0) << c.finished;
        EXPECT_EQ(preview->str.has_value(), !c.tutorial) << "the tutorial replaces the shake";
        // Five letters fit no word of the level. That normally brings up the length toast, which
        // must not cover the tutorial.
        judge("ACTSC");
        EXPECT_EQ(shownToast().empty(), c.tutorial) << "no length toast while the tutorial is due";
        world.stepSeconds(1);
    }
}

// SAT is already found, so the first bonus word left is TAS. Outside test mode the press must
// change nothing, which the first check shows.
TEST_F(BoardBaseTest, TheBonusTestButtonJudgesTheFirstBonusWordLeftInTestModeOnly) {
    board->ep->Ew = {"SAT", "TAS"};
    board->ep->EwF = {"SAT"};
    board->BounsTestbtn();
    EXPECT_EQ(board->ep->EwF, std::vector<std::string>{"SAT"});
    ShareClass::TestMode = true;
    board->BounsTestbtn();
    EXPECT_EQ(board->ep->EwF, (std::vector<std::string>{"SAT", "TAS"}));
    // The button takes the same path as a swipe, so the stored total of collected bonus words
    // grows as well.
    EXPECT_EQ(Prefs::getInt(ShareClass::COLLECTEDBONUS()), 1) << "counted as a swiped bonus word";
}

// The same level is played twice, first as a normal game and then as the daily one. Both runs must
// drop the level's bonus words, but the discount has to survive the daily game.
TEST_F(BoardBaseTest, TheLastFillClearsTheLevelsBonusWordsAndOutsideTheDailyTheHintDiscount) {
    for (bool daily : {false, true}) {
        // The found words and the count of finished fills are reset by hand. Otherwise the second
        // round would treat its words as repeats and never reach a last fill.
        board->vstrF.clear();
        board->vfnum = 0;
        // The mode is set before the keys are written, so writing, playing and checking all happen
        // under the same mode.
        ShareClass::isDayGame = daily;
        Prefs::setString(ShareClass::EWKEY(), "SAT");
        Prefs::setInt("has30hintoffnextlevel", 1);
        for (const char* word : {"ACT", "CAT", "CATS"}) judge(word);
        world.stepSeconds(3);
        EXPECT_FALSE(Prefs::hasKey(ShareClass::EWKEY())) << daily;
        // The key should be there exactly when the game was the daily one, so the flag itself is
        // the expected value.
        EXPECT_EQ(Prefs::hasKey("has30hintoffnextlevel"), daily);
    }
}

TEST_F(BoardBaseTest, StarCellsPayAndHoldTheComboBriefly) {
    // The star word is given in lower case while the board spells it in capitals; the payout must
    // still recognise it.
    ReadPuzzle::sW = "cat";
    for (ValueParent* cell : board->valuearr[1]) cell->hasStar = true;
    ShareClass::guan = 6;
    // The two plain words are finished and settled first, so the time measured from start belongs
    // to the star word alone.
    for (const char* word : {"ACT", "CATS"}) judge(word);
    world.stepSeconds(3);
    const double start = platform::Time::time();
    judge("CAT");
    world.stepSeconds(3);
    EXPECT_EQ(Prefs::getInt("Total Coin"), 3) << "one coin per star cell";
    // The star level is stored as the current level number, 6.
    EXPECT_EQ(Prefs::getInt(ShareClass::SPELEVEL()), 6);
    // 0.3 s before the letters, three letters, three stars of one coin (0.3 s), the combo's 1 s and 0.2 s.
    ASSERT_EQ(board->endings.size(), 1u);
    // The fixed waits add up to 0.3 + 0.3 + 1 + 0.2 = 1.8 s. The bounds therefore leave between
    // 0.05 and 0.2 s for the three letters and the rounding to whole frames.
    const double took = board->endings[0] - start;
    EXPECT_GE(took, 1.85);
    EXPECT_LT(took, 2.0);
}

// The text has the found words, a semicolon, then one entry per word, each closed by a comma. An
// entry has one character per cell, the letter if revealed and 0 if not. A found word's entry is
// empty, since its letters are known.
TEST_F(BoardBaseTest, TheProgressTextRoundTripsAndRefusesAnotherLevelsEntries) {
    board->vstrF = {"CAT"};
    for (ValueParent* cell : board->valuearr[1]) cell->setValue("x", GameScene::kFilled);
    board->valuearr[0][0]->setValue("A", GameScene::kRevealed);
    // ACT has its A revealed and gives A00, CAT is found and gives nothing, and CATS is untouched
    // and gives 0000.
    EXPECT_EQ(board->progressString(), "CAT;A00,,0000,");
    board->vstrF.clear();
    EXPECT_EQ(board->progressString().front(), ';') << "nothing found";

    struct Case {
        const char* stored;
        std::vector<std::string> found;
        std::string act, cats;
    };
    // DOG has the right length but the wrong letters for ACT. In the fourth case the entries have
    // two and five characters for words of three and four. Such entries are dropped, so progress
    // from another level cannot put foreign letters on the board.
    for (const Case& c : {Case{"CAT;A00,,0000,", {"CAT"}, "100", "0000"}, Case{";00T,,C0T0,", {}, "001", "1010"},
                          Case{";DOG,,0000,", {}, "000", "0000"}, Case{";A0,,00000,", {}, "000", "0000"},
                          Case{"no separator", {}, "000", "0000"}}) {
        SCOPED_TRACE(c.stored);
        // The cases share one board, so the cells are emptied and the found list cleared before
        // each text is read.
        for (auto& word : board->valuearr)
            for (ValueParent* cell : word) cell->setValue("", GameScene::kEmpty);
        board->vstrF.clear();
        board->finishw(c.stored);
        EXPECT_EQ(board->vstrF, c.found);
        EXPECT_EQ(states(0), c.act);
        EXPECT_EQ(states(2), c.cats);
        // The loop does not reset vfnum itself. It is 1 after the first case and must be back to 0
        // after the second, so finishw has to set it from the words it reads, not add to it.
        EXPECT_EQ(board->vfnum, int(c.found.size()));
    }
}

// A letter can be used as often as the wheel carries it. AABC has two As, enough for CABA but not
// for the three in CAAAB. An empty word needs nothing and passes.
TEST_F(BoardBaseTest, SpellingFromTheWheelUsesEachLetterOnce) {
    board->testkey = "AABC";
    EXPECT_TRUE(board->testcanf("CABA"));
    EXPECT_FALSE(board->testcanf("CAAAB"));
    EXPECT_TRUE(board->testcanf(""));
    EXPECT_EQ(GameScene::speNum("CAt"), 1);
    EXPECT_EQ(GameScene::speNum("CAT"), 3);
}

// With CAT already found, ACT is accepted at once and CATS half a second later. The skip is over
// with that last acceptance, though its letters are still landing.
TEST_F(BoardBaseTest, TheTimedSkipFillsTheRestHalfASecondApartAndEndsTheLevel) {
    judge("CAT");
    const double start = platform::Time::time();
    board->SkipLevel();
    EXPECT_TRUE(board->isSkip);
    EXPECT_EQ(board->vstrF.size(), 2u) << "the first word at once";
    // 0.4 s is still short of the half second, and the 0.2 s below carries the clock past it.
    world.stepSeconds(0.4);
    EXPECT_EQ(board->vstrF.size(), 2u);
    world.stepSeconds(0.2);
    EXPECT_EQ(board->vstrF, (std::vector<std::string>{"CAT", "ACT", "CATS"}));
    EXPECT_FALSE(board->isSkip);
    EXPECT_TRUE(board->sucflag);
    world.stepSeconds(3);
    ASSERT_EQ(board->endings.size(), 1u);
    // The end must come after the last word's acceptance at 0.5 s, because it waits for that
    // word's fill.
    EXPECT_GT(board->endings[0] - start, 0.5);
}

// A second start within the same level must not continue the game twice. Building the next level
// through initGame makes the step available again.
TEST_F(BoardBaseTest, TheLevelEndContinuesOncePerLevel) {
    board->startSuccesstor();
    board->startSuccesstor();
    world.step(3);
    EXPECT_EQ(board->continued, 1);
    board->initGame();
    board->startSuccesstor();
    world.step(3);
    EXPECT_EQ(board->continued, 2);
}

TEST_F(BoardBaseTest, TheFingerAndTheBackKeyAreRoutedByTheBoardsState) {
    // Released behind a popup's dim panel: the swipe is dropped, not judged.
    KeyParent::keys.emplace_back(board->keylist[0]);
    preview->str = "CAT";
    panel->setActive(true);
    // Press and release are put in separate frames, so the board sees the finger go down before it
    // sees it lifted.
    platform::Input::injectPointerDown(0, {10, 10});
    world.step();
    platform::Input::injectPointerUp(0, {10, 10});
    world.step();
    // Dropping a swipe means more than not judging it: the selected keys and the preview are
    // cleared too, or the next swipe would start with leftovers.
    EXPECT_TRUE(board->vstrF.empty());
    EXPECT_TRUE(KeyParent::keys.empty());
    EXPECT_FALSE(preview->str.has_value());
    // During the swipe tutorial the word is judged although the dim panel is up.
    huaciYd::syd = true;
    preview->str = "CAT";
    platform::Input::injectPointerDown(0, {10, 10});
    world.step();
    platform::Input::injectPointerUp(0, {10, 10});
    world.step();
    EXPECT_EQ(board->vstrF, std::vector<std::string>{"CAT"});

    panel->setActive(false);
    struct Case {
        const char* what;
        bool solved, selecting, finger;
        bool pauses;
    };
    // The back key opens the pause popup on a free board. Being solved, having a finger down or
    // having keys selected is enough on its own to hold it back.
    for (const Case& c : {Case{"free board", false, false, false, true}, Case{"solved", true, false, false, false},
                          Case{"finger down", false, false, true, false}, Case{"mid-swipe", false, true, false, false}}) {
        popups.clear();
        board->sucflag = c.solved;
        KeyParent::keys.clear();
        if (c.selecting) KeyParent::keys.emplace_back(board->keylist[0]);
        // The finger uses another pointer number than the swipes above and stays down while the
        // key is pressed.
        if (c.finger) platform::Input::injectPointerDown(1, {5, 5});
        platform::Input::injectKey(platform::KeyCode::Escape, true);
        world.step();
        platform::Input::injectKey(platform::KeyCode::Escape, false);
        // Both inputs are released before the next case, so that neither a held key nor a resting
        // finger carries over.
        if (c.finger) platform::Input::injectPointerUp(1, {5, 5});
        world.step(2);
        EXPECT_EQ(popups.size(), c.pauses ? 1u : 0u) << c.what;
        if (c.pauses) {
            EXPECT_EQ(popups[0], "CrossPause");
        }
    }
}

TEST_F(BoardBaseTest, ClearingTheBoardStopsTheFillsOfTheOldLevel) {
    judge("CAT");
    // The cell is remembered before the clear, because valuearr is empty afterwards. The pooled
    // cell itself lives on and may serve the next level.
    ValueParent* reused = board->valuearr[1][2];
    board->sucClear();
    // Plays the part of a new level that has just taken this cell from the pool. A fill still
    // running from CAT would write its T here within the three seconds.
    reused->setValue("", GameScene::kEmpty);
    world.stepSeconds(3);
    EXPECT_EQ(reused->Vtype, GameScene::kEmpty) << "a pooled cell keeps what its new level gives it";
    EXPECT_EQ(board->vfnum, 0);
}

// A skip waits between words, so a clear can fall in such a pause. The flag has to drop at once
// and the waiting skip must not wake up on the next level.
TEST_F(BoardBaseTest, ClearingTheBoardEndsATimedSkip) {
    board->SkipLevel();
    ASSERT_EQ(board->vstrF.size(), 1u);
    board->sucClear();
    EXPECT_FALSE(board->isSkip) << "the next level gets its praise";
    // The same words are built again on purpose: a skip that survived would find them acceptable
    // and fill them.
    build({"ACT", "CAT", "CATS"}, "CATS");
    // Four times the gap between two skipped words, so a surviving skip would have shown itself.
    world.stepSeconds(2);
    EXPECT_TRUE(board->vstrF.empty()) << "the old skip fills nothing of the new level";
}

TEST_F(BoardBaseTest, ClearingTheBoardPoolsEveryPieceAndBuildsTheNextLevel) {
    board->vstrF = {"CAT"};
    board->vstrFLevelDic = {"CAT", "ACT"};
    LevelDictionaryPanel::currentBuyword = "ACT";
    // CAT was found first, but the current buy word ACT comes out ahead of it.
    EXPECT_EQ(board->getvstrFLevelDic(), (std::vector<std::string>{"ACT", "CAT"}));
    board->sucClear();
    // The clear goes on to build the next level itself, so initGame has run once without a call
    // from the test.
    EXPECT_EQ(board->builds, 1);
    EXPECT_TRUE(board->keylist.empty());
    EXPECT_TRUE(board->valuearr.empty());
    EXPECT_TRUE(board->vstrF.empty());
    // Every piece must be back in the pool: four keys for CATS and 3 + 3 + 4 = 10 cells for the
    // three words. A smaller number would mean that pieces are lost with each level.
    EXPECT_EQ(pool->keylist.size(), 4u);
    EXPECT_EQ(pool->Valuelist.size(), 10u);
}

} // namespace
} // namespace wordwheel::test
