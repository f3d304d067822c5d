// The rewarded mini-game popups on the real ad facade: the ad client's listener raises the reward
// on a worker thread, and only the popup that asked is paid, once, on the main thread.

#include "minigames/RewardedPopup.hpp"

#include "tests/services/AdClientTest.hpp"

#include "core/CoreTypes.hpp"
#include "core/ShareClass.hpp"
#include "minigames/MiniContinue.hpp"
#include "minigames/MiniFinish.hpp"
#include "minigames/MiniGameTypes.hpp"
#include "minigames/Seams.hpp"
#include "services/ADController.hpp"
#include "services/AdManager.hpp"
#include "services/AdEventArgs.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/store/Prefs.hpp"

#include <thread>

namespace minigames::test {
namespace {

class RewardedPopupTest : public services::test::AdClientTest {
protected:
    RewardedPopupTest() {
        core::registerCoreTypes();
        registerMiniGameTypes();
        platform::registerType<services::ADController>("ADController");
        platform::registerType<services::AdManager>("AdManager");
        installMiniGameHooks();
        platform::GameObject* ads = world.makeObject("Ads");
        controller = ads->addComponent<services::ADController>();
        ads->addComponent<services::AdManager>()->adm = controller;
        run(0.5);
    }
    ~RewardedPopupTest() override { MiniGameSeams::get() = MiniGameSeams{}; }

    /// The ad client raises its reward on a thread of its own.
    void rewardOnAWorkerThread() {
        services::IRewardVideoAdListener* listener = controller->configclient->rewardListener.get();
        ASSERT_NE(listener, nullptr);
        std::thread([listener] { listener->OnFinishWithReward().raise(listener, services::AdEventArgs::Empty()); }).join();
    }
    /// A result popup of a swipe score of 50 (3 coins, 6 with the video), started.
    MiniFinish* result(const std::string& name) {
        auto* game = world.makeObject("Game" + name)->addComponent<MiniGameCtrl>();
        game->score = 50;
        MiniFinish* popup = world.makeObject(name)->addComponent<MiniFinish>();
        MiniFinish::SetMGC(game);
        world.step();
        return popup;
    }
    static int coins() { return platform::Prefs::getInt("Total Coin"); }

    services::ADController* controller = nullptr;
};

TEST_F(RewardedPopupTest, OnlyThePopupThatAskedIsPaidOnTheMainThreadAndOnce) {
    fake->setOutcome(platform::FakeAdOutcome::NoCallbacks); // the reward comes from the test's thread
    MiniFinish* asking = result("Asking");
    MiniFinish* other = result("Other");
    asking->OnRewardBtnClick();
    run(0.2);
    EXPECT_EQ(coins(), 0) << "the video is still running";

    rewardOnAWorkerThread();
    EXPECT_EQ(coins(), 0) << "the worker thread only hands the reward over";
    run(0.1);
    EXPECT_EQ(coins(), 6);
    EXPECT_TRUE(asking->isCollected);
    EXPECT_FALSE(other->isCollected) << "a popup that did not ask hears nothing";

    rewardOnAWorkerThread(); // a late second report of the same video
    run(0.1);
    EXPECT_EQ(coins(), 6);
}

TEST_F(RewardedPopupTest, ALateRewardOfADismissedVideoPaysNoLaterPopup) {
    fake->setOutcome(platform::FakeAdOutcome::Close);
    auto* game = world.makeObject("Game")->addComponent<MiniGameCtrl>();
    MiniContinue* continued = world.makeObject("Continue")->addComponent<MiniContinue>();
    MiniContinue::SetMGC(game);
    continued->OnContinueBtnClick();
    run(1.0); // the video runs and closes without its reward
    platform::destroy(&continued->gameObject());
    MiniFinish* popup = result("Result");
    rewardOnAWorkerThread();
    run(0.1);
    EXPECT_EQ(coins(), 0);
    EXPECT_FALSE(popup->isCollected);
}

} // namespace
} // namespace minigames::test
