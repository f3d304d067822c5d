// The board's buttons and the hint button's nudge: wrong words and idle seconds make the hint
// button shake, finger releases and popups hold the countdown back, and the help buttons keep
// still while a swipe has keys selected.

#include "BoardTest.hpp"

#include "core/ShareClass.hpp"
#include "platform/engine/Random.hpp"
#include "platform/input/Input.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/tween/Tweens.hpp"
#include "wordwheel/GameScene.hpp"
#include "wordwheel/GameSlect.hpp"
#include "wordwheel/Generalfunction.hpp"
#include "wordwheel/HintshakeP.hpp"
#include "wordwheel/KeyParent.hpp"
#include "wordwheel/xsTextP.hpp"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace wordwheel::test {
namespace {

using platform::GameObject;
using platform::Input;
using platform::Vec2;

/// A themed nudge as the real ones behave: it starts the countdown a second after it starts and
/// resets the counters after each shake; here it only counts the shakes.
class CountingNudge : public HintshakeP {
public:
    int shakes = 0;
    // Clearing sets the wrong count back to 0 and the countdown back to 12. Without it the reached
    // limit would stay in place after the shake.
    void shake() override {
        ++shakes;
        clear();
    }

protected:
    // The delay puts the first tick one second after the start. The countdown then reads 11 at 1
    // s, 1 at 11 s, and runs out at 12 s.
    void start() override { invoke("timeMove", 1); }
};

/// A board whose mode hooks behind the buttons only count their calls.
class RecordingBoard : public GameScene {
public:
    int purchases = 0;
    int nexts = 0;
    void buykeybtn() override { ++purchases; }
    void nextbtn() override { ++nexts; }
};

class BoardButtonsNudgeTest : public BoardTest {
protected:
    BoardButtonsNudgeTest() {
        // Both classes are registered together with their base, so a lookup by the base type can
        // find them.
        platform::registerType<CountingNudge, HintshakeP>("CountingNudge");
        platform::registerType<RecordingBoard, GameScene>("RecordingBoard");
    }

    CountingNudge* makeNudge() {
        auto* nudge = world.makeObject("HintButton")->addComponent<CountingNudge>();
        // The frame lets the nudge's start run, so its countdown is already scheduled when the
        // test goes on.
        world.step();
        return nudge;
    }

    GameObject* makeDimPanel() {
        GameObject* panel = world.makeObject("zhepanl", world.makeObject("Canvas"));
        // The panel begins hidden. Tests show and hide it through zhepanlset, which also tells the
        // nudges about the change.
        panel->setActive(false);
        return panel;
    }

    /// The running board with the words ACE and BAD and a word preview.
    RecordingBoard* makeBoard() {
        board = world.makeObject("Board")->addComponent<RecordingBoard>();
        auto* preview = world.makeObject("Preview")->addComponent<xsTextP>();
        preview->rect = world.makeObject("Strip", &preview->gameObject());
        board->xText = preview;
        // Both words have three letters, so a two-letter try such as XQ is wrong by its length
        // alone.
        board->vstr = {"ACE", "BAD"};
        board->wordLength = {3, 3};
        // The buttons reach the board through this static pointer and just log when it is not set.
        GameScene::single = board;
        world.step();
        return board;
    }

    /// The word check judges a swiped word, then the frames after it run.
    void judge(const std::string& word) {
        board->xText->str = word;
        board->panduan();
        // Two frames pass after each word, so the nudge can react to the new count before the next
        // word changes it.
        world.step(2);
    }

    /// A tap somewhere off the wheel: the finger goes down and comes up.
    void tap() {
        Input::injectPointerDown(0, {20, 20});
        // A frame runs between press and release, since both in one frame might not be seen as a
        // tap.
        world.step();
        Input::injectPointerUp(0, {20, 20});
        world.step();
    }

    /// Five keys on the wheel's slots, placed once so that the next placement flies.
    void placeKeys() {
        GameObject* wheel = world.makeObject("Wheel");
        // The slots must exist before the keys are placed, because key i takes slot i.
        Generalfunction::instance().InitPosition(5, 200);
        for (int i = 0; i < 5; ++i) {
            auto* key = world.makeObject("Key" + std::to_string(i), wheel)->addComponent<KeyParent>();
            board->keylist.emplace_back(key);
        }
        world.step();
        for (std::size_t i = 0; i < board->keylist.size(); ++i)
            board->keylist[i]->rectposition(Generalfunction::instance().position[i]);
    }

    /// Where the keys are headed, in key order.
    std::vector<Vec2> keyTargets() const {
        std::vector<Vec2> targets;
        // This is the place a key was last sent to, not where it is drawn now, so it can be
        // checked while the key is still flying.
        for (const auto& key : board->keylist) targets.push_back(key->lastV);
        return targets;
    }

    RecordingBoard* board = nullptr;
};

// ---- wrong attempts ----

struct WrongCase {
    const char* name;
    std::vector<std::string> words;
    int shakes;
    // The wrong count after the last word. A shake sets the count to 0, so seven wrong words end
    // at 2.
    int wrongLeft;
};

// GoogleTest finds this overload by the type's namespace and prints the case's name in place of
// its raw bytes.
void PrintTo(const WrongCase& c, std::ostream* os) { *os << c.name; }

class WrongAttemptsTest : public BoardButtonsNudgeTest, public ::testing::WithParamInterface<WrongCase> {};

// In a row means without a new answer in between. An answer found again counts as wrong, so after
// ACE the words XQ, ACE, XQ, ACE, XQ count 1 to 5 and shake. A new answer sets the count to 0, so
// four wrong words on each side of it never reach five.
TEST_P(WrongAttemptsTest, TheFifthWrongAttemptInARowShakesOnce) {
    const WrongCase& c = GetParam();
    makeBoard();
    CountingNudge* nudge = makeNudge();
    for (const std::string& word : c.words) judge(word);
    // A few more frames would bring out a second shake if the counter had not been cleared by the
    // first.
    world.step(3);
    EXPECT_EQ(nudge->shakes, c.shakes);
    EXPECT_EQ(HintshakeP::cuowunum, c.wrongLeft);
}

// The last argument turns each case's name into the test's suffix. GoogleTest accepts letters,
// digits and underscores there and wants each name to be unique.
INSTANTIATE_TEST_SUITE_P(
    Words, WrongAttemptsTest,
    ::testing::Values(WrongCase{"FiveOfNoLevelLength", {"XQ", "XQ", "XQ", "XQ", "XQ"}, 1, 0},
                      WrongCase{"FourWrong", {"XQ", "XQ", "XQ", "XQ"}, 0, 4},
                      WrongCase{"AnswersFoundAgain", {"ACE", "XQ", "ACE", "XQ", "ACE", "XQ"}, 1, 0},
                      WrongCase{"NewAnswerAfterFourWrong", {"XQ", "XQ", "XQ", "XQ", "ACE", "XQ", "XQ", "XQ", "XQ"}, 0, 4},
                      WrongCase{"CountAfterAShakeStartsAfresh", {"XQ", "XQ", "XQ", "XQ", "XQ", "XQ", "XQ"}, 1, 2}),
    [](const ::testing::TestParamInfo<WrongCase>& param) { return std::string(param.param.name); });

// ---- the idle countdown ----

TEST_F(BoardButtonsNudgeTest, TwelveSecondsWithoutAReleaseShakeTheButton) {
    CountingNudge* nudge = makeNudge();
    Input::injectPointerDown(0, {20, 20}); // a finger resting on the board is not a release
    // Eleven ticks have passed by 11.5 s, which leaves 1. The twelfth, at 12 s, shakes the button.
    world.stepSeconds(11.5);
    EXPECT_EQ(nudge->shakes, 0);
    EXPECT_EQ(HintshakeP::timenum, 1);
    world.stepSeconds(1);
    EXPECT_EQ(nudge->shakes, 1);
    EXPECT_EQ(HintshakeP::timenum, 12) << "the shake restarts the countdown";
    // The next shake is due at 24 s and the clock is now at about 24.5 s.
    world.stepSeconds(12);
    EXPECT_EQ(nudge->shakes, 2) << "the countdown keeps running as long as the button lives";
}

// A release puts the countdown back to 12 but does not move the ticks, which still fall on whole
// seconds. After the tap at about 8.5 s the next twelve ticks run from 9 s to 20 s, so the shake
// comes at 20 s.
TEST_F(BoardButtonsNudgeTest, AnyReleaseRestartsTheTwelveSeconds) {
    CountingNudge* nudge = makeNudge();
    world.stepSeconds(8.5);
    tap();
    EXPECT_EQ(HintshakeP::timenum, 12);
    // The clock is now just under 20 s, so one tick is still missing.
    world.stepSeconds(11.3);
    EXPECT_EQ(nudge->shakes, 0) << "20 s have passed, but only 11 since the release";
    world.stepSeconds(1);
    EXPECT_EQ(nudge->shakes, 1);
}

TEST_F(BoardButtonsNudgeTest, TheCountdownPausesWhileTheDimPanelIsShown) {
    makeDimPanel();
    CountingNudge* nudge = makeNudge();
    world.stepSeconds(5.5);
    // Five ticks have passed, 12 - 5 = 7. It is an assertion because the rest of the test makes
    // sense only from this value.
    ASSERT_EQ(HintshakeP::timenum, 7);
    core::ShareClass::zhepanlset(true);
    world.stepSeconds(30);
    EXPECT_EQ(nudge->shakes, 0);
    EXPECT_EQ(HintshakeP::timenum, 7);
    core::ShareClass::zhepanlset(false);
    // Six more ticks take the countdown from 7 to 1, and the following second brings the shake.
    // Had the pause reset the countdown, it would stand at 6 here.
    world.stepSeconds(6.2);
    EXPECT_EQ(nudge->shakes, 0);
    EXPECT_EQ(HintshakeP::timenum, 1);
    world.stepSeconds(1);
    EXPECT_EQ(nudge->shakes, 1) << "the countdown goes on from where it paused";
}

TEST_F(BoardButtonsNudgeTest, StartingTheCountdownTwiceKeepsOneSecondPerSecond) {
    CountingNudge* nudge = makeNudge();
    // The call by hand comes first and the one scheduled by start follows a second later. The
    // second call must replace the running countdown, not add another, or each second would cost
    // two.
    nudge->timeMove();
    const int after = HintshakeP::timenum;
    // The 5.5 s span five ticks for a single countdown, with half a second to spare on the last
    // one.
    world.stepSeconds(5.5);
    EXPECT_EQ(HintshakeP::timenum, after - 5);
}

// ---- the loop animation behind the dim panel ----

TEST_F(BoardButtonsNudgeTest, TheLoopPausesBehindThePanelAndRestartsFromItsBeginning) {
    makeDimPanel();
    CountingNudge* nudge = makeNudge();
    core::ShareClass::zhepanlset(true); // no loop yet: nothing to pause
    core::ShareClass::zhepanlset(false);

    GameObject& button = nudge->gameObject();
    nudge->ying = platform::Tweens::sequence();
    platform::TweenRef slide = platform::Tweens::localMoveX(button, 100, 2);
    // Linear easing makes the position proportional to time: about 50 of the 100 units after 1 s
    // of 2.
    slide->setEase(platform::Ease::Linear);
    nudge->ying->append(slide);
    // A loop count of -1 repeats without end, so the sequence cannot finish by itself during the
    // test.
    nudge->ying->setLoops(-1);
    world.stepSeconds(1);
    const float midway = button.transform().localPosition().x;
    ASSERT_GT(midway, 30);

    core::ShareClass::zhepanlset(true);
    world.stepSeconds(0.5);
    EXPECT_FLOAT_EQ(button.transform().localPosition().x, midway) << "paused while a popup is open";
    EXPECT_FALSE(nudge->ying->isPlaying());

    core::ShareClass::zhepanlset(false);
    // Checked before any frame runs, so the jump back has to happen in the panel event itself.
    EXPECT_LT(button.transform().localPosition().x, 1) << "back at its beginning";
    world.stepSeconds(0.5);
    EXPECT_TRUE(nudge->ying->isPlaying());
    EXPECT_GT(button.transform().localPosition().x, 10);
    // Half a second from the beginning is about 25 units. A loop resumed from the pause would
    // stand past the midway point instead.
    EXPECT_LT(button.transform().localPosition().x, midway);
}

// The panel event is static and outlives the button. A listener left behind would be called on a
// destroyed nudge the next time a popup opens.
TEST_F(BoardButtonsNudgeTest, ADestroyedNudgeNoLongerHearsTheDimPanel) {
    CountingNudge* nudge = makeNudge();
    const std::size_t listening = core::ShareClass::zhepanlEvent.size();
    // Destroys at once instead of at the end of the frame, so the list can be checked on the next
    // line.
    platform::destroyImmediate(&nudge->gameObject());
    EXPECT_EQ(core::ShareClass::zhepanlEvent.size(), listening - 1);
}

// ---- the buttons ----

class ButtonTest;

struct ButtonCase {
    const char* name;
    // A pointer to the button's method, so that one test body can press any of them.
    void (GameSlect::*press)();
    // Tells from the fixture whether the press had its effect. Each button leaves a different
    // trace: a sound, a log line or a counted hook call.
    bool (*acted)(const ButtonTest&);
    // Whether this button must do nothing while keys are selected. That holds for shuffle, hint
    // and letter counts, but not for pause and next.
    bool inertDuringSwipe;
    bool swiping;
};

void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

class ButtonTest : public BoardButtonsNudgeTest, public ::testing::WithParamInterface<ButtonCase> {
public:
    /// The board's click: the shuffle and the hint play it first.
    static bool clicked(const ButtonTest& t) { return !t.soundsPlayed().empty(); }
    // The board's hooks are overridden to count, so exactly one call shows that the press got
    // through once.
    static bool bought(const ButtonTest& t) { return t.board->purchases == 1; }
    static bool paused(const ButtonTest& t) { return t.world.logged("Pause click"); }
    static bool nexted(const ButtonTest& t) { return t.board->nexts == 1; }
};

TEST_P(ButtonTest, HelpButtonsKeepStillDuringASwipe) {
    const ButtonCase& c = GetParam();
    makeSoundPlayer();
    makeBoard();
    // The keys give the shuffle something to move and the swipe case a key to select.
    placeKeys();
    auto* buttons = world.makeObject("Buttons")->addComponent<GameSlect>();
    // Selecting one key is what the buttons take as a swipe; no finger is needed for it.
    if (c.swiping) KeyParent::keys.push_back(board->keylist.front());
    (buttons->*c.press)();
    // The press should work unless both flags are set. ShuffleSwiping has both and must do
    // nothing, while PauseSwiping lacks the inert flag and must still pause.
    EXPECT_EQ(c.acted(*this), !(c.swiping && c.inertDuringSwipe));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ButtonTest,
    ::testing::Values(ButtonCase{"Shuffle", &GameSlect::shuffle, &ButtonTest::clicked, true, false},
                      ButtonCase{"ShuffleSwiping", &GameSlect::shuffle, &ButtonTest::clicked, true, true},
                      ButtonCase{"Hint", &GameSlect::hintbtn, &ButtonTest::clicked, true, false},
                      ButtonCase{"HintSwiping", &GameSlect::hintbtn, &ButtonTest::clicked, true, true},
                      ButtonCase{"LetterCounts", &GameSlect::Buykeybtn, &ButtonTest::bought, true, false},
                      ButtonCase{"LetterCountsSwiping", &GameSlect::Buykeybtn, &ButtonTest::bought, true, true},
                      ButtonCase{"Pause", &GameSlect::pausebtn, &ButtonTest::paused, false, false},
                      ButtonCase{"PauseSwiping", &GameSlect::pausebtn, &ButtonTest::paused, false, true},
                      ButtonCase{"Next", &GameSlect::nextbtn, &ButtonTest::nexted, false, false},
                      ButtonCase{"NextSwiping", &GameSlect::nextbtn, &ButtonTest::nexted, false, true}),
    [](const ::testing::TestParamInfo<ButtonCase>& param) { return std::string(param.param.name); });

TEST_F(BoardButtonsNudgeTest, ButtonsWithoutARunningBoardOnlyLog) {
    auto* buttons = world.makeObject("Buttons")->addComponent<GameSlect>();
    // No board was made, so each of the eight buttons has to get by without one. A press that used
    // the missing board would break the test before the log check.
    for (void (GameSlect::*press)() : {&GameSlect::shuffle, &GameSlect::hintbtn, &GameSlect::Buykeybtn, &GameSlect::pausebtn,
                                       &GameSlect::nextbtn, &GameSlect::testbtn, &GameSlect::BounsTestbtn, &GameSlect::BounsAddOneTest})
        (buttons->*press)();
    EXPECT_TRUE(world.logged("no running board"));
}

// Test mode is off, so the board turns both presses down. Its two log lines still prove that the
// buttons passed them on to the board.
TEST_F(BoardButtonsNudgeTest, TheBonusTestButtonsReachTheBoard) {
    makeBoard();
    auto* buttons = world.makeObject("Buttons")->addComponent<GameSlect>();
    buttons->BounsTestbtn();
    buttons->BounsAddOneTest();
    EXPECT_TRUE(world.logged("bonus test button works only in test mode"));
    EXPECT_TRUE(world.logged("bonus add-one test button works only in test mode"));
    EXPECT_FALSE(world.logged("no running board"));
}

// ---- the shuffle ----

TEST_F(BoardButtonsNudgeTest, ShuffleFliesEveryKeyToItsNewSlot) {
    makeSoundPlayer();
    makeBoard();
    // A fixed seed makes the new order the same in each run, so the check that something moved
    // cannot fail by chance.
    platform::Random::setSeed(11);
    placeKeys();
    // Lets the keys settle from their first placement, so the flight seen later belongs to the
    // shuffle.
    world.stepSeconds(1);
    std::vector<Vec2> before = keyTargets();

    board->shuffle();
    // A reference on purpose: the shuffle reorders this list, and the keys are compared with the
    // new order.
    const std::vector<Vec2>& slots = Generalfunction::instance().position;
    ASSERT_EQ(slots.size(), board->keylist.size());
    // Sound 0 is the board's click and 6 follows it, so the order is checked too.
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{0, 6}));
    std::vector<Vec2> after = keyTargets();
    bool moved = false;
    for (std::size_t i = 0; i < after.size(); ++i) {
        expectAt(after[i], slots[i], "key " + std::to_string(i) + " is sent to slot " + std::to_string(i));
        moved = moved || after[i].x != before[i].x || after[i].y != before[i].y;
        EXPECT_TRUE(board->keylist[i]->shuffleflag) << "key " << i << " flies through the centre";
    }
    EXPECT_TRUE(moved) << "the slots were shuffled";
    // Falls back to y when x is equal, so slots lying above one another still sort the same way in
    // both lists.
    const auto byX = [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); };
    std::sort(before.begin(), before.end(), byX);
    std::sort(after.begin(), after.end(), byX);
    // Sorted alike, the old and new targets must match one by one: the shuffle hands out the same
    // slots and neither loses nor doubles one.
    for (std::size_t i = 0; i < after.size(); ++i) expectAt(after[i], before[i], "the same slots, reordered");

    // After the flight the keys' real positions are checked, not just their targets, and the flag
    // that sends them through the centre must be off again.
    world.stepSeconds(2);
    for (std::size_t i = 0; i < board->keylist.size(); ++i) {
        const KeyParent& key = *board->keylist[i];
        expectAt(key.transform().anchoredPosition(), slots[i], "key " + std::to_string(i) + " landed");
        EXPECT_FALSE(key.shuffleflag);
    }
}

TEST_F(BoardButtonsNudgeTest, ShuffleIgnoresASecondFinger) {
    makeSoundPlayer();
    makeBoard();
    placeKeys();
    const std::vector<Vec2> before = keyTargets();
    // A copy, unlike the reference in the test above, because a shuffle would change the list
    // itself and there would be nothing left to compare with.
    const std::vector<Vec2> slots = Generalfunction::instance().position;
    Input::injectPointerDown(0, {20, 20});
    Input::injectPointerDown(1, {40, 40});
    // The frame makes both fingers count as down before the shuffle is asked for.
    world.step();
    board->shuffle();
    // The click is the first thing a shuffle does, so silence shows that it was turned down at the
    // very start.
    EXPECT_TRUE(soundsPlayed().empty());
    const std::vector<Vec2> after = keyTargets();
    for (std::size_t i = 0; i < after.size(); ++i) {
        expectAt(after[i], before[i], "key " + std::to_string(i) + " stays");
        expectAt(Generalfunction::instance().position[i], slots[i], "slot " + std::to_string(i) + " stays");
    }
}

TEST_F(BoardButtonsNudgeTest, ShuffleWithMoreKeysThanSlotsMovesOnlyThoseWithASlot) {
    makeBoard();
    placeKeys();
    // The slots are laid out again for three keys while five are on the wheel. Key i takes slot i,
    // so keys 3 and 4 have no slot and must not read past the end of the list.
    Generalfunction::instance().InitPosition(3, 200);
    board->shuffle();
    EXPECT_TRUE(world.logged("5 keys but 3 wheel slots"));
    // The first three keys still get their slots: the mismatch is logged and does not stop the
    // shuffle.
    for (std::size_t i = 0; i < 3; ++i)
        expectAt(board->keylist[i]->lastV, Generalfunction::instance().position[i], "key " + std::to_string(i));
}

} // namespace
} // namespace wordwheel::test
