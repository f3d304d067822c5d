// The continue popup: the video it asks for, the 5 coins and the continue a finished video brings,
// giving up towards the result popup, and the one decision among give-up, back key and reward.

#include "minigames/MiniContinue.hpp"

#include "MiniGamesTest.hpp"
#include "core/tanchuang.hpp"
#include "minigames/MiniFinish.hpp"
#include "minigames/MiniGamePause.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Template.hpp"
#include "platform/ui/Button.hpp"

#include <gmock/gmock.h>

namespace minigames::test {
namespace {

using ::testing::ElementsAre;

// Each test starts with a Swipe game scored 120 and a continue popup already open for it. The game
// has to exist first, because openContinue hands it to the popup. Popup and game are then watched
// from outside through what the base fixture records: coins, sounds, reports, scenes and
// game->restarts.
class MiniContinueTest : public MiniGamesTest {
protected:
    MiniContinueTest() {
        game = makeGame(MiniGameType::Swipe, 120);
        openContinue();
    }

    /// A continue popup for the game, open over the dim panel.
    void openContinue() {
        platform::GameObject* object = popupObject("MiniContinue");
        popup = object->addComponent<MiniContinue>();
        popup->RewardBtn = world.makeObject("RewardBtn", object)->addComponent<platform::Button>();
        // The template holds nothing but a MiniFinish component, which is enough for the result
        // popup to open and for popupsOpen<MiniFinish> to count it.
        popup->miniFinish = platform::Template::parse(
            R"({"name": "MiniFinish", "components": [{"type": "MiniFinish"}]})", "test result popup");
        openPopup(object);
        MiniContinue::SetMGC(game);
    }

    /// What the player does on the popup.
    enum class Act { GiveUp, BackKey, Video };
    // Carries out one player action. The back key must be taken even when an earlier action has
    // already decided the popup, so the expectation holds in rows such as give-up followed by back
    // key.
    void act(Act what) {
        switch (what) {
        case Act::GiveUp: popup->OnGiveUpBtnClick(); break;
        case Act::BackKey: EXPECT_TRUE(core::tanchuang::routeBackKey()); break;
        case Act::Video:
            popup->OnContinueBtnClick();
            finishVideoOnTheAdThread();
            // The finished video is only handed over by the ad thread; the reward reaches the
            // popup in the next frame.
            world.step();
            break;
        }
    }

    CountingGame* game = nullptr;
    MiniContinue* popup = nullptr;
};

TEST_F(MiniContinueTest, ListensForTheRewardFromShowingUntilDestroyed) {
    EXPECT_EQ(listeners.count(popup), 1u);
    popup->gameObject().setActive(false); // hidden: the framework destroys it
    world.step();
    EXPECT_TRUE(listeners.empty());
}

TEST_F(MiniContinueTest, TheContinueButtonAsksForAMiniGameVideoForItselfAndHidesItself) {
    popup->OnContinueBtnClick();
    EXPECT_THAT(sounds, ElementsAre(0));
    EXPECT_FALSE(popup->RewardBtn->interactable());
    EXPECT_EQ(core::ShareClass::RewardType, core::RewardType::MiniGame);
    EXPECT_THAT(reports, ElementsAre("jili continue"));
    // The popup asks in its own name. That is what lets a later reward be matched to the popup
    // that asked for it.
    EXPECT_THAT(askers, ElementsAre(popup));
    // Hiding is done by scaling to zero, so the scale is checked and not the active flag.
    EXPECT_EQ(popup->RewardBtn->transform().localScale().x, 0);
}

// Times add up from the frame that delivers the reward: 1.1 s for the coins to land, then 1.0 s
// more. At 2.1 s the two-second wait is over but the closing animation still runs, so the restart
// may come only after endTheClose.
TEST_F(MiniContinueTest, AFinishedVideoPaysFiveCoinsClosesTwoSecondsLaterAndContinuesTheGame) {
    popup->OnContinueBtnClick();
    finishVideoOnTheAdThread();
    EXPECT_EQ(coins(), 0); // the ad thread only hands the reward over
    world.step();

    // The stored total and the counter on the screen are separate: the total has all 5 at once,
    // the counter follows as the coins land.
    EXPECT_EQ(coins(), 5);
    EXPECT_EQ(coinsFlown(), 5) << "the counter on the screen flies them in";
    world.stepSeconds(1.1);
    EXPECT_EQ(counterShows(), "5") << "the five arc coins have landed";
    EXPECT_EQ(popup->BackType, MiniContinue::kBackVideoWatched);
    world.stepSeconds(1.0);
    EXPECT_EQ(game->restarts, 0) << "still scaling out";

    endTheClose();
    EXPECT_EQ(game->restarts, 1);
    EXPECT_FALSE(core::ShareClass::zhepanlShown()) << "the dim panel hides, which resumes the game";
    EXPECT_TRUE(popupsOpen<MiniFinish>().empty());
}

TEST_F(MiniContinueTest, ARewardThisPopupDidNotAskForPaysNothing) {
    finishVideoOnTheAdThread(); // a late reward of a video another popup asked for
    world.step();
    EXPECT_EQ(coins(), 0);
    // BackType stays 0, so the popup is still undecided and the player can still choose.
    EXPECT_EQ(popup->BackType, 0);
    EXPECT_TRUE(world.logged("did not ask for"));
}

// The reward comes three times: twice from the ad thread before one frame, then by a direct call.
// Paying each would give 15 coins and three restarts instead of 5 and one.
TEST_F(MiniContinueTest, ARepeatedRewardPaysAndContinuesOnce) {
    popup->OnContinueBtnClick();
    finishVideoOnTheAdThread();
    finishVideoOnTheAdThread();
    world.step();
    popup->OnReward();
    endTheClose(MiniContinue::kRewardCloseDelay);
    EXPECT_EQ(coins(), 5);
    EXPECT_EQ(game->restarts, 1);
}

TEST_F(MiniContinueTest, TheFirstOfGiveUpBackKeyAndRewardDecidesAndTheResultOpensAtMostOnce) {
    struct Case {
        std::vector<Act> acts;
        int coins, restarts;
        std::size_t results;
    };
    // The columns after the actions are coins, restarts and result popups. The first action fixes
    // the whole row: with back key then video the popup is already given up, so the video brings 0
    // coins, no restart and one result; with video then back key it is 5 coins, one restart and no
    // result.
    const Case cases[] = {
        {{Act::GiveUp}, 0, 0, 1},
        {{Act::BackKey}, 0, 0, 1},
        {{Act::GiveUp, Act::BackKey, Act::GiveUp}, 0, 0, 1},
        {{Act::BackKey, Act::Video}, 0, 0, 1},
        {{Act::Video, Act::GiveUp}, 5, 1, 0},
        {{Act::Video, Act::BackKey}, 5, 1, 0},
    };
    for (const Case& c : cases) {
        // The row number comes from pointer distance, which works only because c is a reference
        // into the array and not a copy.
        SCOPED_TRACE("case " + std::to_string(&c - cases));
        for (Act what : c.acts) act(what);
        // The reward's longer close is allowed for in every row, so a second decision that came
        // late would show up too.
        endTheClose(MiniContinue::kRewardCloseDelay);
        EXPECT_EQ(coins(), c.coins);
        EXPECT_EQ(game->restarts, c.restarts);
        const std::vector<MiniFinish*> results = popupsOpen<MiniFinish>();
        // This stops the test on a wrong count, because results[0] is read below.
        ASSERT_EQ(results.size(), c.results);
        if (c.results == 1) {
            EXPECT_EQ(MiniFinish::MGC(), game) << "the result shows the game given up";
            EXPECT_TRUE(core::ShareClass::zhepanlShown());
            EXPECT_EQ(core::tanchuang::nowPopup(), results[0]);
        }
        // The next game over: a fresh continue popup, nothing paid yet.
        core::ShareClass::zhepanlset(false);
        // The old popups must be gone before the next row, or a result left from this one would be
        // counted again.
        world.step();
        // The same game serves all rows, so total and restarts go back to zero. Otherwise the
        // sixth row would read 10 coins and 2 restarts.
        platform::Prefs::setInt("Total Coin", 0);
        game->restarts = 0;
        openContinue();
    }
}

TEST_F(MiniContinueTest, ARewardArrivingAfterThePopupWentIsDropped) {
    popup->OnContinueBtnClick();
    finishVideoOnTheAdThread();
    // The popup goes between the hand-over by the ad thread and the frame that would deliver the
    // reward.
    platform::destroyImmediate(&popup->gameObject());
    world.step();
    EXPECT_EQ(coins(), 0);
}

TEST_F(MiniContinueTest, AGameGoneBeforeTheCloseEndsIsNotContinued) {
    // A direct call skips the check for who asked, so no video is needed here. The game then
    // disappears while the popup is waiting to close.
    popup->OnReward();
    platform::destroyImmediate(&game->gameObject());
    endTheClose(MiniContinue::kRewardCloseDelay);
    EXPECT_TRUE(world.logged("the game to continue is gone"));
}

TEST_F(MiniContinueTest, WithoutAResultTemplateGivingUpStillLeavesForTheLaunchHome) {
    // The template is taken away after opening, so giving up has no result to show and must fall
    // back to loading the launch home.
    popup->miniFinish = nullptr;
    popup->OnGiveUpBtnClick();
    endTheClose();
    EXPECT_THAT(scenes, ElementsAre("Start"));
    EXPECT_TRUE(world.logged("the result popup cannot open"));
}

} // namespace
} // namespace minigames::test

namespace minigames::test {
namespace {

/// The shipped popups played through their buttons, as a player does after the last heart.
class ShippedMiniPopupsTest : public MiniGamesTest {
protected:
    // Presses the button at a path below the popup on top. A failed ASSERT here returns from this
    // helper only, so the test itself goes on to its next line.
    static void press(const char* path) {
        core::tanchuang* popup = core::tanchuang::nowPopup();
        ASSERT_NE(popup, nullptr);
        platform::GameObject* object = popup->gameObject().findChild(path);
        ASSERT_NE(object, nullptr) << path;
        platform::Button* button = object->getComponent<platform::Button>();
        ASSERT_NE(button, nullptr) << path;
        button->press();
    }
};

// A score of 50 in Swipe is worth 3 coins, and 240 seconds read as 04:00.
TEST_F(ShippedMiniPopupsTest, GivingUpShowsTheResultWhoseCollectPaysAndLeaves) {
    CountingGame* game = makeGame(MiniGameType::Swipe, 50, 30, 240);
    MiniContinue::Open(game);
    // Gives the popup time to open before nowPopup is asked for it.
    world.stepSeconds(1);
    ASSERT_NE(dynamic_cast<MiniContinue*>(core::tanchuang::nowPopup()), nullptr);
    press("GiveUp");
    world.stepSeconds(1);

    auto* result = dynamic_cast<MiniFinish*>(core::tanchuang::nowPopup());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->TimeText->text(), "04:00");
    EXPECT_EQ(result->CoinText->text(), "x 3");
    press("Collect/Collect");
    EXPECT_EQ(coins(), 3);
    world.stepSeconds(2.6);
    EXPECT_THAT(scenes, ElementsAre("Start"));
}

TEST_F(ShippedMiniPopupsTest, ThePauseSwitchesAndCloseAreWired) {
    MiniGamePause::Open();
    world.stepSeconds(1);
    ASSERT_NE(dynamic_cast<MiniGamePause*>(core::tanchuang::nowPopup()), nullptr);
    press("Sound");
    press("Music");
    // Nothing was stored before, which counts as 0, so the first press of each switch stores 1.
    EXPECT_EQ(platform::Prefs::getInt("Sound"), 1);
    EXPECT_EQ(platform::Prefs::getInt("Music"), 1);
    press("Continue");
    world.stepSeconds(0.5);
    EXPECT_FALSE(core::ShareClass::zhepanlShown());
}

} // namespace
} // namespace minigames::test
