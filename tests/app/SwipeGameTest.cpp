// The swipe game of the shipped scene "Swipe", wired as the binary wires it: the drag steps along
// a row, the verdict read either way, the presses a row refuses, the hidden word's start column,
// the guide, the pause under a popup, the play time of the result, the continue and the coins
// paid once, and a word list with nothing to draw.

#include "app/GameTypes.hpp"
#include "core/ShareClass.hpp"
#include "core/tanchuang.hpp"
#include "minigames/DataManager.hpp"
#include "minigames/MiniContinue.hpp"
#include "minigames/MiniFinish.hpp"
#include "minigames/Seams.hpp"
#include "minigames/SwipeControl.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/input/Input.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Canvas.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace app::test {
namespace {

using minigames::MiniGameCtrl;
using minigames::SwipeControl;
using minigames::SwipeKeyBtn;
using minigames::WordLine;
using platform::Prefs;
using platform::SceneManager;

// Fixture for the swipe game. A test calls open() for moving rows or openStill() for fixed ones,
// then drives the game through its own methods, advancing simulated time with world.step. Anything
// a scene reads as it starts, such as a preference or a seam, has to be set before that call.
class SwipeGameTest : public platform::test::WorldTest {
protected:
    SwipeGameTest() {
        app::registerGameTypes();
        platform::Settings::load();
        // Marks the guide as already done, so ordinary tests begin in normal play. The guide test
        // deletes this key again before it opens the scene.
        Prefs::setInt("SwipeGuide", 1);
    }

    /// Opens the scene and runs its start.
    SwipeControl& open() {
        SceneManager::load("Swipe");
        world.step(2);
        SwipeControl* game = SwipeControl::Instance();
        // An ASSERT macro returns without a value, so it can't be used in a function that returns
        // a reference; EXPECT is used here instead.
        EXPECT_NE(game, nullptr);
        return *game;
    }
    /// The game with its rows held still mid-screen and taking presses, as under the guide.
    SwipeControl& openStill() {
        SwipeControl& game = open();
        // Pause() stops the motion, and clearing isPause by hand afterwards lets rows accept
        // presses without setting them moving again. The height of -600 is well clear of the
        // bottom zone, where a row at -1301 still refuses a press.
        game.Pause();
        game.isPause = false;
        for (const auto& row : game.WordLineList) row->gameObject().transform().setAnchoredPosition({0, -600});
        return game;
    }
    /// The columns a row has selected, in order.
    static std::vector<int> selected(const WordLine& row) {
        std::vector<int> columns;
        for (const auto& key : row.PitchKeyList) columns.push_back(key->Index);
        return columns;
    }
    /// The x of a column in the rows' space.
    static float columnX(int column) { return -420.0f + 140.0f * float(column); }
    /// Finishes the rewarded video the popup asked for, as the ad thread does.
    void finishVideo() {
        for (auto& entry : listeners) entry.second();
        world.step();
    }
    /// Fakes a loaded video and the listener the popups subscribe to.
    void fakeVideos() {
        minigames::MiniGameSeams& s = minigames::MiniGameSeams::get();
        s.AdManager_rewardedAdIsLoaded = [] { return true; };
        // Asking for the video does nothing by itself, so the reward comes only when a test calls
        // finishVideo().
        s.AdManager_UserChoseToWatchAd = [](const void*) {};
        s.rewardListener_addOnFinishWithReward = [this](const void* owner, std::function<void()> handler) {
            listeners[owner] = std::move(handler);
        };
        s.rewardListener_removeOnFinishWithReward = [this](const void* owner) { listeners.erase(owner); };
    }
    /// Puts the finger down on an object and lifts it there a frame later, as a player would.
    void tapAndLift(const platform::GameObject& object) {
        const platform::Vec3 world3 = object.transform().position();
        // Pointer input is injected in screen coordinates while the transform gives a world
        // position, so the point is converted for this object first.
        const platform::Vec2 screen = platform::Canvas::worldToScreenFor(object).apply({world3.x, world3.y});
        platform::Input::injectPointerDown(0, screen);
        world.step();
        platform::Input::injectPointerUp(0, screen);
        world.step();
    }
    /// Lets every heart's bar run out.
    void loseEveryHeart() { world.stepSeconds(3 * SwipeControl::kBarSeconds + 0.5); }

    // Reward handlers by the object that subscribed them. Subscribing again replaces that owner's
    // handler, and unsubscribing removes only its own.
    std::map<const void*, std::function<void()>> listeners;
};

// Keys lie 140 apart and the next one is taken 20 before its centre, so from column 3 the steps
// fall at 120 and 260. The last key is let go once the finger is 60 short of its centre: key 4 is
// centred at 140, so 81 keeps it and 80 releases it. One call to DragStep changes the selection by
// at most one key. At a row's end or before a burst key the direction is set although no key is
// added.
TEST_F(SwipeGameTest, ADragSelectsARunOfNeighbouringKeysOnOneSideOfTheFirst) {
    struct Case {
        const char* name;
        int first;
        std::vector<float> fingerX; // offsets from the first key, one a frame
        // Columns marked as used before the drag starts.
        std::set<int> burst;
        std::vector<int> selected;
        // ZonedDir after the last step: 1 for right, -1 for left, 0 while no side is chosen.
        int direction;
    };
    const std::vector<Case> cases{
        {"short of a step: nothing", 3, {119}, {}, {3}, 0},
        {"a step right", 3, {120}, {}, {3, 4}, 1},
        {"keys at 120, 260", 3, {120, 260}, {}, {3, 4, 5}, 1},
        {"60 back from the step releases the last key", 3, {120, 260, 220}, {}, {3, 4}, 1},
        {"59 back keeps it", 3, {120, 81}, {}, {3, 4}, 1},
        {"back to the first key: no direction", 3, {120, 80}, {}, {3}, 0},
        {"a step left", 3, {-120}, {}, {3, 2}, -1},
        {"back right onto the first key", 3, {-120, -80}, {}, {3}, 0},
        {"the row's right end", 6, {120}, {}, {6}, 1},
        {"the row's left end", 0, {-120}, {}, {0}, -1},
        {"a burst key stops the drag", 3, {120, 260}, {4}, {3}, 1},
        {"one key a frame however far the finger went", 3, {400}, {}, {3, 4}, 1},
        {"the next frame takes the next key", 3, {400, 400}, {}, {3, 4, 5}, 1},
    };
    SwipeControl& game = openStill();
    WordLine& row = *game.WordLineList[4];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row is shared by the cases, so Init has to clear the used marks: column 4 is burst
        // in one case and selected again in the next.
        row.Init("CAT", false);
        row.ClearPitch();
        for (int column : c.burst) row.WordKeyList[std::size_t(column)]->isUsed = true;
        game.KeyPressed(*row.WordKeyList[std::size_t(c.first)]);
        ASSERT_EQ(game.firstX, columnX(c.first));
        // Each offset stands for one frame of finger movement. Offsets count from the first key,
        // not from the previous position.
        for (float offset : c.fingerX) game.DragStep(game.firstX + offset);
        EXPECT_EQ(selected(row), c.selected);
        EXPECT_EQ(game.ZonedDir, c.direction);
        tapAndLift(game.lastKey->gameObject()); // the release ends the drag
        EXPECT_EQ(game.ZonedDir, 0);
    }
}

TEST_F(SwipeGameTest, AWordScoresReadEitherWayAndAPartOfItDoesNot) {
    SwipeControl& game = openStill();
    WordLine& row = *game.WordLineList[2];
    row.Init("CATS", true); // columns 1 to 4
    struct Case {
        const char* name;
        int from, to;
        bool accepted;
    };
    const Case cases[] = {
        {"left to right", 1, 4, true},
        {"right to left", 4, 1, true},
        {"a part that is no word", 2, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An accepted word leaves its keys used, so the row is built afresh. Otherwise the last
        // case, which expects column 2 unused, would see the mark of an earlier one.
        row.Init("CATS", true);
        const int step = c.to > c.from ? 1 : -1;
        // The bound is one step past the end so that both end columns are included: from 4 to 1
        // the loop visits 4, 3, 2, 1 and stops at 0.
        for (int column = c.from; column != c.to + step; column += step) row.PitchOne(*row.WordKeyList[std::size_t(column)]);
        EXPECT_EQ(row.Judge(), c.accepted);
        // The collected letters are dropped after either verdict, so a failed try can't run into
        // the next one.
        EXPECT_TRUE(row.pitchWord.empty());
        EXPECT_EQ(row.WordKeyList[std::size_t(c.from)]->isUsed, c.accepted);
    }
}

TEST_F(SwipeGameTest, AReleaseJudgesThePressedRowAndScoresTenPoints) {
    SwipeControl& game = openStill();
    WordLine& row = *game.WordLineList[1];
    row.Init("DOG", true); // columns 2 to 4
    game.KeyPressed(*row.WordKeyList[4]);
    game.DragStep(game.firstX - 120);
    // The selection is now columns 4, 3 and 2, which spell GOD, so the ten points also depend on
    // the backward reading of DOG.
    game.DragStep(game.firstX - 260);
    tapAndLift(game.lastKey->gameObject());
    EXPECT_EQ(game.score, 10);
    EXPECT_EQ(game.ScoreText->text(), "SCORE:10");
    EXPECT_FALSE(row.Press);
    EXPECT_FALSE(game.Line->activeSelf());
}

TEST_F(SwipeGameTest, ARowRefusesPressesWhilePausedLockedCoveredOrJustRisen) {
    struct Case {
        const char* name;
        std::function<void(SwipeControl&, WordLine&)> arrange;
        bool pressed;
    };
    const std::vector<Case> cases{
        {"in reach", [](SwipeControl&, WordLine&) {}, true},
        {"paused", [](SwipeControl& game, WordLine&) { game.isPause = true; }, false},
        {"locked", [](SwipeControl&, WordLine& row) { row.Lock(); }, false},
        {"in the first 30 units of its climb",
         [](SwipeControl&, WordLine& row) { row.gameObject().transform().setAnchoredPosition({0, -1301}); }, false},
        {"under the resume ad's cover",
         [](SwipeControl&, WordLine&) { minigames::MiniGameSeams::get().AD_isADcovering = [] { return true; }; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case loads the scene again, so a pause or a lock from the case before doesn't carry
        // over.
        SwipeControl& game = openStill();
        WordLine& row = *game.WordLineList[3];
        c.arrange(game, row);
        game.KeyPressed(*row.WordKeyList[2]);
        EXPECT_EQ(row.Press, c.pressed);
        EXPECT_EQ(game.lastKey.get() != nullptr, c.pressed);
        // The seams are global and outlive the scene, so the cover has to be taken away by hand.
        minigames::MiniGameSeams::get().AD_isADcovering = nullptr;
    }
}

// Three letters would also fit at column 4 of seven, but the draw stops at 3. A word of seven
// letters can only start at 0. With the second argument true the start is fixed near the middle:
// (7 - 3) / 2 = 2 and (7 - 5) / 2 = 1.
TEST_F(SwipeGameTest, TheHiddenWordStartsInAColumnThatLeavesTheLastStartOut) {
    std::set<int> threeLetters;
    // Two hundred seeds make it practically certain that each of the four columns turns up, so the
    // set shows both ends of the range.
    for (int seed = 0; seed < 200; ++seed) {
        platform::Random::setSeed(std::uint32_t(seed));
        threeLetters.insert(WordLine::StartColumn(3, false));
        EXPECT_EQ(WordLine::StartColumn(7, false), 0);
    }
    EXPECT_EQ(threeLetters, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(WordLine::StartColumn(3, true), 2);
    EXPECT_EQ(WordLine::StartColumn(5, true), 1);
}

TEST_F(SwipeGameTest, ARowReachingTheTopEndsItsDragWithoutAVerdict) {
    // This needs open(), since the rows of openStill() would never reach the top.
    SwipeControl& game = open();
    WordLine& row = *game.WordLineList[0];
    world.stepSeconds(5); // row 0 is half-way up
    game.KeyPressed(*row.WordKeyList[3]);
    ASSERT_TRUE(row.Press);
    world.stepSeconds(4.2);
    EXPECT_FALSE(row.Press);
    EXPECT_TRUE(row.PitchKeyList.empty());
    EXPECT_EQ(game.lastKey.get(), nullptr);
    EXPECT_EQ(game.score, 0);
}

TEST_F(SwipeGameTest, APopupStopsRowsBarAndClockAndItsCloseStartsThemAgain) {
    SwipeControl& game = open();
    // The extra 0.05 s keeps the reading off a whole second, so frame rounding can't decide
    // whether a tick has already been counted.
    world.stepSeconds(3.05);
    const int seconds = game.Time;
    const float fill = game.TimeBar->fillAmount();
    const float y = game.WordLineList[0]->gameObject().transform().anchoredPosition().y;
    // Raises the cover flag directly, without opening a real popup.
    core::ShareClass::zhepanlset(true);
    world.stepSeconds(30);
    EXPECT_EQ(game.Time, seconds);
    EXPECT_FLOAT_EQ(game.TimeBar->fillAmount(), fill);
    EXPECT_FLOAT_EQ(game.WordLineList[0]->gameObject().transform().anchoredPosition().y, y);
    core::ShareClass::zhepanlset(false);
    world.stepSeconds(2);
    EXPECT_EQ(game.Time, seconds + 2);
    EXPECT_LT(game.TimeBar->fillAmount(), fill);
}

TEST_F(SwipeGameTest, TheResultShowsAMinutePerRoundPlayed) {
    struct Case {
        int continuesUsed;
        const char* shown;
    };
    for (const Case& c : {Case{0, "01:00"}, Case{2, "03:00"}}) {
        SCOPED_TRACE(c.shown);
        SwipeControl& game = open();
        // Pretends earlier rounds were played. With two continues the total is 2 * 60 + 60 = 180
        // seconds, shown as 03:00, although only one round runs here.
        game.RewardNum = c.continuesUsed;
        loseEveryHeart();
        EXPECT_EQ(game.Time, c.continuesUsed * 60 + 60);
        minigames::MiniFinish* result = core::tanchuang::nowPopup() ? dynamic_cast<minigames::MiniFinish*>(core::tanchuang::nowPopup()) : nullptr;
        ASSERT_NE(result, nullptr);
        world.step(2);
        EXPECT_EQ(result->TimeText->text(), c.shown);
    }
}

TEST_F(SwipeGameTest, AContinuePaysFiveCoinsOnceAndBringsEveryHeartBack) {
    // A loaded video is what makes the loss offer a continue; without it the same loss goes
    // straight to the result popup.
    fakeVideos();
    SwipeControl& game = open();
    game.score = 30;
    loseEveryHeart();
    auto* popup = dynamic_cast<minigames::MiniContinue*>(core::tanchuang::nowPopup());
    ASSERT_NE(popup, nullptr);
    popup->OnContinueBtnClick();
    finishVideo();
    // Whether or not the popup is still subscribed by now, the coins must stay at 5 and the
    // continue count at 1.
    finishVideo(); // a second report of the same video
    world.stepSeconds(3);
    EXPECT_EQ(Prefs::getInt("Total Coin"), 5);
    EXPECT_EQ(game.RewardNum, 1);
    EXPECT_EQ(game.HeartsLeft(), 3);
    EXPECT_FALSE(game.isPause);
    EXPECT_EQ(core::tanchuang::nowPopup(), nullptr);
}

TEST_F(SwipeGameTest, TheResultPaysItsCoinsOnceWhateverThePlayerPresses) {
    SwipeControl& game = open();
    game.score = 30;
    loseEveryHeart();
    auto* result = dynamic_cast<minigames::MiniFinish*>(core::tanchuang::nowPopup());
    ASSERT_NE(result, nullptr);
    world.step(2);
    result->OnCollectBtnClick();
    result->OnCollectBtnClick();
    core::tanchuang::routeBackKey();
    world.stepSeconds(1);
    // Integer division: 30 / 20 is 1, plus 1 makes 2 coins. A second payment would show as 4.
    EXPECT_EQ(Prefs::getInt("Total Coin"), 30 / 20 + 1);
    EXPECT_EQ(Prefs::getInt("SwipeBestScore"), 30);
}

TEST_F(SwipeGameTest, TheGuideLiftsHelloAndTheFirstWordEndsIt) {
    Prefs::deleteKey("SwipeGuide");
    SwipeControl& game = open();
    WordLine& row = *game.WordLineList[0];
    EXPECT_TRUE(game.isGuide);
    EXPECT_EQ(row.Word(), "HELLO");
    EXPECT_EQ(row.WordStart(), 1);
    // Tweens run faster while the guide lifts its row. The scale is global, so it has to be back
    // at 1 before play goes on.
    EXPECT_EQ(platform::Tweens::timeScale(), minigames::SwipeGuide::kFastTweens);
    game.OnSettingBtnClick();
    EXPECT_EQ(core::tanchuang::nowPopup(), nullptr) << "no pause popup during the guide";
    world.stepSeconds(1.1);
    EXPECT_EQ(platform::Tweens::timeScale(), 1);
    EXPECT_FALSE(row.isLock);
    // During the guide only the first row is open, so the player can't score elsewhere before
    // finishing HELLO.
    EXPECT_TRUE(game.WordLineList[1]->isLock);
    EXPECT_FALSE(game.isPause);
    // HELLO starts at column 1, so its five letters fill columns 1 to 5.
    for (int column = 1; column <= 5; ++column) row.PitchOne(*row.WordKeyList[std::size_t(column)]);
    EXPECT_TRUE(row.Judge());
    EXPECT_FALSE(game.isGuide);
    EXPECT_EQ(Prefs::getInt("SwipeGuide"), 1);
    EXPECT_FALSE(game.WordLineList[1]->isLock);
    // The guide object is gone only after the next frame, while the unlocking and the saved
    // preference are already visible right after Judge().
    world.step();
    EXPECT_EQ(game.Guide.get(), nullptr);
}

TEST_F(SwipeGameTest, AWordListWithNothingToDrawLeavesForTheLaunchHome) {
    minigames::MiniGameSeams::get().Generalfunction_readZipTxt = [](const std::string&) { return std::string(); };
    std::vector<std::string> scenes;
    // Records the requested scene instead of switching to it. Comparing the whole list also shows
    // that the change is requested exactly once.
    minigames::MiniGameSeams::get().CutAnim_LoadScene = [&scenes](const std::string& scene, float) { scenes.push_back(scene); };
    open();
    EXPECT_EQ(scenes, (std::vector<std::string>{"Start"}));
    EXPECT_TRUE(world.logged("the Swipe game has no word to play"));
}

TEST_F(SwipeGameTest, AShortWordListStillFillsEveryRow) {
    // Two words for all the rows, so words must repeat. The mixed line endings matter as well: a
    // carriage return left on CAT, or an empty word taken from the final newline, would fail the
    // comparison.
    minigames::MiniGameSeams::get().Generalfunction_readZipTxt = [](const std::string&) { return std::string("CAT\r\nDOG\n"); };
    SwipeControl& game = open();
    ASSERT_EQ(game.WordLineList.size(), std::size_t(SwipeControl::kRowCount));
    for (const auto& row : game.WordLineList) EXPECT_TRUE(row->Word() == "CAT" || row->Word() == "DOG");
}

} // namespace
} // namespace app::test
