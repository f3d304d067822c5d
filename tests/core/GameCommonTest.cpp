// The picture family's shared mode state: the solve clock per mode, its pause and focus save,
// the cross-promotion and interstitial gates, the win test and the coin bar's raise and lower.

#include "core/CoreTypes.hpp"
#include "core/GameCommon.hpp"
#include "core/PictureSeams.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Time.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Button.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace core::test {
namespace {

using platform::GameObject;
using platform::Prefs;

/// A scene with one woken GameCommon.
class GameCommonTest : public platform::test::WorldTest {
protected:
    // A frame is stepped after the component is added, so each test starts with a component that
    // has been through its first frame.
    void SetUp() override {
        registerCoreTypes();
        common = world.makeObject("GameCommon")->addComponent<GameCommon>();
        world.step();
    }

    /// Starts the clock in a mode and lets whole seconds of real time pass.
    void runClock(const std::string& mode, double seconds) {
        // The mode has to be set before Timer(), because the start value is read from that mode's
        // own key: "WordFind" starts from "WordFindSpendTime".
        common->GameMode = mode;
        common->Timer();
        // The extra hundredth carries the wait just past the last whole second, so its tick is
        // counted despite rounding. The clock moves in whole steps, so 3 asked seconds wait 3.01
        // and still read exactly 3.
        world.stepSeconds(seconds + 0.01);
    }

    // Borrowed from the scene that world builds; the fixture never deletes it.
    GameCommon* common = nullptr;
};

// The wallet is written twice behind the class's back. A value remembered from the first read
// would still give 250 at the second check, so coin() has to go to the store on each call.
TEST_F(GameCommonTest, BecomesTheSceneInstanceAndReadsTheWalletAfresh) {
    EXPECT_EQ(GameCommon::single().get(), common);
    Prefs::setInt("Total Coin", 250);
    EXPECT_EQ(GameCommon::coin(), 250);
    Prefs::setInt("Total Coin", 7);
    EXPECT_EQ(GameCommon::coin(), 7);
}

// Whichever mode runs, the stored time sits under the WordFind key. With 42 stored, three seconds
// in WordFind give 45, while Duoglyph finds no key of its own and gives 3.
TEST_F(GameCommonTest, SolveClockStartsFromTheStoredTimeOfItsOwnMode) {
    struct Case {
        const char* mode;
        // An empty value means the key is not written at all, which is a different case from a
        // stored number that cannot be used.
        std::optional<float> wordFindStored;
        float expected; // after three seconds
    };
    const Case cases[] = {
        {"WordFind", 42.0f, 45},
        {"WordFind", std::nullopt, 3},
        {"Duoglyph", 42.0f, 3}, // another mode's time is not taken over
        {"WordFind", -5.0f, 3}, // a damaged time starts over
        {"WordFind", std::numeric_limits<float>::quiet_NaN(), 3},
    };
    // One component serves all rows, so each restart must also drop the previous row's count: the
    // second row expects 3, not 45 plus 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Prefs::deleteAll();
        if (c.wordFindStored) Prefs::setFloat("WordFindSpendTime", *c.wordFindStored);
        runClock(c.mode, 3);
        EXPECT_FLOAT_EQ(common->usedTime, c.expected);
    }
}

// Of the seven seconds that pass, the three in the pause must not be made up later: 2 before and 2
// after give 4. A clock that compared start and end times without regard to the pause would read
// 7.
TEST_F(GameCommonTest, PausedClockHoldsItsValueAndCountsOnWhenResumed) {
    runClock(GameCommon::Mode_WordFind, 2);
    common->SetPause(true);
    world.stepSeconds(3);
    EXPECT_FLOAT_EQ(common->usedTime, 2);
    common->SetPause(false);
    world.stepSeconds(2);
    EXPECT_FLOAT_EQ(common->usedTime, 4);
}

// The scale is zero before the clock starts, so a clock fed by scaled time would never leave 0.
// The scale is static state, so it is put back to 1 before the test ends.
TEST_F(GameCommonTest, ClockCountsRealTimeWhileTheGameTimeIsStopped) {
    platform::Time::setTimeScale(0);
    runClock(GameCommon::Mode_Duoglyph, 3);
    platform::Time::setTimeScale(1);
    EXPECT_FLOAT_EQ(common->usedTime, 3);
}

// The second Timer() call, inside runClock, must replace the running count. Two counts side by
// side would reach 8 in four seconds.
TEST_F(GameCommonTest, StartingTheClockAgainDoesNotCountTwice) {
    common->Timer();
    runClock(GameCommon::Mode_Duoglyph, 4);
    EXPECT_FLOAT_EQ(common->usedTime, 4);
}

TEST_F(GameCommonTest, WonPuzzleZeroesAndStopsTheClock) {
    bool won = false;
    // Both seams are needed, since the win is only asked of a board that exists. The win flag is
    // captured by reference, so the test can change the answer while the clock runs.
    pictureSeams().GameControl_exists = [] { return true; };
    pictureSeams().GameControl_isWin = [&] { return won; };
    runClock(GameCommon::Mode_Duoglyph, 2);
    EXPECT_FLOAT_EQ(common->usedTime, 2);
    won = true;
    world.stepSeconds(1);
    EXPECT_FLOAT_EQ(common->usedTime, 0);
    // Taking the win back tells a stopped clock from one that is merely zeroed at each tick: if it
    // still ran, three more seconds would show 3.
    won = false;
    world.stepSeconds(3);
    EXPECT_FLOAT_EQ(common->usedTime, 0);
}

// A time of 0 must leave no key behind, so the check is on the key's presence and not just on the
// value read back.
TEST_F(GameCommonTest, FocusLossStoresOnlyATimeAboveZero) {
    struct Case {
        float used;
        bool stored;
    };
    for (const Case c : {Case{0, false}, Case{7.5f, true}}) {
        SCOPED_TRACE(c.used);
        Prefs::deleteAll();
        // The mode names the key and the time is set by hand, so no clock has to run for this
        // test.
        common->GameMode = GameCommon::Mode_WordDuoglyph;
        common->usedTime = c.used;
        // Losing focus triggers the store. Focus is given back at once because it is shared engine
        // state and the next row needs a fresh loss.
        platform::Engine::setFocused(false);
        platform::Engine::setFocused(true);
        // A hard stop here keeps a missing key from being reported a second time as a wrong value.
        ASSERT_EQ(Prefs::hasKey("WordDuoglyphSpendTime"), c.stored);
        if (c.stored) {
            EXPECT_FLOAT_EQ(Prefs::getFloat("WordDuoglyphSpendTime"), c.used);
        }
    }
}

// The clock stands at 31 when it is reset, 30 stored plus one second. The other mode's 12 must
// survive, so the deletion may not reach beyond the current mode's key.
TEST_F(GameCommonTest, DeleleTimerForgetsOnlyTheCurrentModesTime) {
    Prefs::setFloat("WordFindSpendTime", 30);
    Prefs::setFloat("DuoglyphSpendTime", 12);
    runClock(GameCommon::Mode_WordFind, 1);
    common->DeleleTimer();
    EXPECT_FLOAT_EQ(common->usedTime, 0);
    EXPECT_FALSE(Prefs::hasKey("WordFindSpendTime"));
    EXPECT_FLOAT_EQ(Prefs::getFloat("DuoglyphSpendTime"), 12);
}

TEST_F(GameCommonTest, WinTestAsksThePictureBoardFirstThenTheEmojiBoard) {
    struct Case {
        bool pictureBoard, pictureWon, emojiBoard, emojiWon, expected;
    };
    // The third row fixes the order: a picture board that is not won gives false even though the
    // emoji board is won. In the fourth, the picture board is absent, so its own win flag is
    // ignored and the emoji board decides.
    const Case cases[] = {
        {false, false, false, false, false}, {true, true, true, false, true},  {true, false, true, true, false},
        {false, true, true, true, true},     {false, false, true, false, false},
    };
    for (const Case& c : cases) {
        // The lambdas refer to the row of this pass, so all four seams are set again for each row
        // and emptied after the loop.
        pictureSeams().GameControl_exists = [&] { return c.pictureBoard; };
        pictureSeams().GameControl_isWin = [&] { return c.pictureWon; };
        pictureSeams().EmojigameCtrl_exists = [&] { return c.emojiBoard; };
        pictureSeams().EmojigameCtrl_isWin = [&] { return c.emojiWon; };
        EXPECT_EQ(common->isWin(), c.expected) << c.pictureBoard << c.pictureWon << c.emojiBoard << c.emojiWon;
    }
    // With no seam connected, isWin() must answer false instead of calling an empty function.
    pictureSeams() = {};
    EXPECT_FALSE(common->isWin());
}

TEST_F(GameCommonTest, CrossPromotionIsShownUnlessAdsAreRemoved) {
    struct Case {
        std::optional<int> adForFree;
        bool shown;
    };
    // Only a stored 1 counts as ads removed. Zero and a missing key both let the promotion
    // through, and the missing key is printed as -1 on failure.
    for (const Case c : {Case{1, false}, Case{0, true}, Case{std::nullopt, true}}) {
        int pushes = 0;
        pictureSeams().PushManager_Push = [&] { ++pushes; };
        if (c.adForFree)
            Prefs::setInt("Ad For Free", *c.adForFree);
        else
            Prefs::deleteKey("Ad For Free");
        common->push();
        EXPECT_EQ(pushes, c.shown ? 1 : 0) << c.adForFree.value_or(-1);
    }
}

// This test connects no seam, so each call meets an empty one. It must log that seam's name and
// return.
TEST_F(GameCommonTest, MissingPromotionAndAdServicesAreLoggedNotFatal) {
    common->push();
    common->pull();
    common->ShowInterAd();
    EXPECT_TRUE(world.logged("PushManager_Push"));
    EXPECT_TRUE(world.logged("PushManager_Pull"));
    EXPECT_TRUE(world.logged("AdManager_ShowInterAd"));
}

// The counter starts at 0 in each pass, so the loaded pass has to show exactly one ad and the
// other none.
TEST_F(GameCommonTest, InterstitialIsShownOnlyWhenLoaded) {
    for (bool loaded : {false, true}) {
        int shown = 0;
        pictureSeams().AdManager_interAdIsLoaded = [&] { return loaded; };
        pictureSeams().AdManager_ShowInterAd = [&] { ++shown; };
        common->ShowInterAd();
        EXPECT_EQ(shown, loaded ? 1 : 0);
    }
}

/// The coin bar among its siblings (lowered at index 1), with the coin button two levels down.
class CoinBarTest : public GameCommonTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it creates the component that receives the coin
        // button below.
        GameCommonTest::SetUp();
        GameObject* canvas = world.makeObject("Canvas");
        // Sibling indices follow the order of creation: Background 0, Bar 1, Popup 2, Toast 3.
        // Changing this order changes the indices the tests expect.
        world.makeObject("Background", canvas);
        bar = world.makeObject("Bar", canvas);
        world.makeObject("Popup", canvas);
        world.makeObject("Toast", canvas);
        GameObject* holder = world.makeObject("Holder", bar);
        buttonObject = world.makeObject("CoinButton", holder);
        button = buttonObject->addComponent<platform::Button>();
        // The component is given the button, not the bar. It has to climb two parents, through
        // Holder, to find the object it moves.
        common->coinpanel = buttonObject;
    }

    GameObject* bar = nullptr;
    GameObject* buttonObject = nullptr;
    platform::Button* button = nullptr;
};

// Later siblings are drawn on top, so raising moves the bar to 3, the last of four places.
// Lowering has to bring it back to 1, between Background and Popup, and make the button clickable
// again.
TEST_F(CoinBarTest, RaisedBarIsDrawnLastAndItsButtonIsOffUntilLowered) {
    common->ShowCoinPanel();
    EXPECT_EQ(bar->siblingIndex(), 3);
    EXPECT_FALSE(button->interactable());
    common->HideCoinPanel();
    EXPECT_EQ(bar->siblingIndex(), 1);
    EXPECT_TRUE(button->interactable());
}

TEST_F(CoinBarTest, WithoutABarOrButtonNothingMovesAndNothingBreaks) {
    common->coinpanel = nullptr;
    common->ShowCoinPanel();
    EXPECT_EQ(bar->siblingIndex(), 1);

    // This object has neither a parent to raise nor a Button to switch off. Each lack is logged on
    // its own, and both calls still return.
    GameObject* loose = world.makeObject("LooseButton");
    common->coinpanel = loose;
    common->ShowCoinPanel();
    common->HideCoinPanel();
    EXPECT_TRUE(world.logged("has no bar above it"));
    EXPECT_TRUE(world.logged("has no Button"));
}

} // namespace
} // namespace core::test
