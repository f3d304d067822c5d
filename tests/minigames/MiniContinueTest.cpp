// The continue popup: the video it asks for, the 5 coins and the continue a finished video brings,
// and its listening to the ad client while it exists.

#include "minigames/MiniContinue.hpp"

#include "MiniGamesTest.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/ui/Button.hpp"

#include <gmock/gmock.h>

namespace minigames::test {
namespace {

using ::testing::ElementsAre;

class MiniContinueTest : public MiniGamesTest {
protected:
    MiniContinueTest() {
        game = makeGame(MiniGameType::Swipe, 120);
        platform::GameObject* object = world.makeObject("MiniContinue");
        object->setActive(false);
        popup = object->addComponent<MiniContinue>();
        popup->RewardBtn = world.makeObject("RewardBtn", object)->addComponent<platform::Button>();
        object->setActive(true);
        MiniContinue::SetMGC(game);
    }

    CountingGame* game = nullptr;
    MiniContinue* popup = nullptr;
};

TEST_F(MiniContinueTest, ListensForTheRewardFromShowingUntilDestroyed) {
    EXPECT_EQ(listeners.count(popup), 1u);
    popup->gameObject().setActive(false);
    popup->gameObject().setActive(true); // shown again: still one handler
    EXPECT_EQ(listeners.size(), 1u);
    platform::destroyImmediate(&popup->gameObject());
    EXPECT_TRUE(listeners.empty());
}

TEST_F(MiniContinueTest, TheContinueButtonAsksForAMiniGameVideoAndHidesItself) {
    popup->OnContinueBtnClick();
    EXPECT_THAT(sounds, ElementsAre(0));
    EXPECT_FALSE(popup->RewardBtn->interactable());
    EXPECT_EQ(core::ShareClass::RewardType, core::RewardType::MiniGame);
    EXPECT_THAT(reports, ElementsAre("jili continue"));
    EXPECT_EQ(videosShown, 1);
    EXPECT_EQ(popup->RewardBtn->transform().localScale().x, 0);
}

TEST_F(MiniContinueTest, AFinishedVideoPaysFiveCoinsClosesTwoSecondsLaterAndContinuesTheGame) {
    finishVideoOnTheAdThread();
    EXPECT_EQ(coins(), 0); // the ad thread only hands the reward over
    world.step();

    EXPECT_EQ(coins(), 5);
    EXPECT_EQ(coinsFlown(), 5) << "the counter on the screen flies them in";
    world.stepSeconds(1.1);
    EXPECT_EQ(counterShows(), "5") << "the five arc coins have landed";
    EXPECT_EQ(popup->BackType, 2);
    EXPECT_THAT(closes, ElementsAre(2.0f));
    EXPECT_EQ(game->restarts, 0);

    endTheClose();
    EXPECT_EQ(game->restarts, 1);
}

TEST_F(MiniContinueTest, ARepeatedRewardPaysAndClosesOnce) {
    popup->OnReward();
    popup->OnReward();
    EXPECT_EQ(coins(), 5);
    EXPECT_EQ(closes.size(), 1u);
}

TEST_F(MiniContinueTest, ARewardArrivingAfterThePopupWentIsDropped) {
    finishVideoOnTheAdThread();
    platform::destroyImmediate(&popup->gameObject());
    world.step();
    EXPECT_EQ(coins(), 0);
}

TEST_F(MiniContinueTest, AGameGoneBeforeTheCloseEndsIsNotContinued) {
    popup->OnReward();
    platform::destroyImmediate(&game->gameObject());
    endTheClose();
    EXPECT_TRUE(world.logged("the game to continue is gone"));
}

} // namespace
} // namespace minigames::test
