// The seven-day box: opening today's gift, the double-reward video and how the player leaves.

#include "rewards/box7day.hpp"

#include "core/CoreTypes.hpp"
#include "core/ShareClass.hpp"
#include "core/scjinbi.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Template.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Text.hpp"
#include "tests/rewards/RewardsTest.hpp"

#include <gtest/gtest.h>

namespace rewards::test {
namespace {

using core::ShareClass;
using platform::Prefs;

/// The box as its template lays it out, with the fields bound by path.
constexpr const char* kBox = R"({"name": "box7", "components": [{"type": "box7day",
        "signbtn": "box7/open", "DoubleRewardVideoBtn": "box7/double", "guanbtn": "box7/close", "giftboxIm": "box7/gift"}],
    "children": [{"name": "open", "components": [{"type": "Button"}]},
                 {"name": "double", "components": [{"type": "Button"}]},
                 {"name": "close"},
                 {"name": "gift", "components": [{"type": "Image"}]}]})";

/// One scatter coin of the coin counter.
constexpr const char* kCoin = R"({"name": "Coin", "components": [{"type": "Image"}, {"type": "Theme_CoinAnim"}]})";

// Opens the gift box on a chosen login day and follows the payment into the wallet, the coin
// counter and the login count. sign() pays at once; the flying coins, the double button and the
// close button come later, so the tests step the clock between checks. A second payment needs
// watchRewardVideo first and then the reward event from ShareClass. The seams read videoReady when
// they are called, so a test can change it while the box is open.
class Box7dayTest : public RewardsTest {
protected:
    Box7dayTest() {
        core::registerCoreTypes();
        RewardsSeams& s = seams();
        // Only a question asked with false can be answered with yes; asking with true counts as no
        // video.
        s.AD_Hascash = [this](bool span) { return span == false && videoReady; };
        s.AD_jili = [this] { ++videosStarted; };
        bar = world.makeObject("CoinBar");
        // The bar is off while the counter is added and given its text and coin template, and is
        // switched on only when both are set.
        bar->setActive(false);
        counter = bar->addComponent<core::scjinbi>();
        counter->jinbitext = world.makeObject("Count", bar)->addComponent<platform::Text>();
        counter->jibiArc = platform::Template::parse(kCoin, "Prefabs/coin/Coin");
        bar->setActive(true);
        s.StasticsReporter_reportDailyContinuousLogin = [this] { ++logins; };
        ShareClass::hooks.playSound = [this](int index) { sounds.push_back(index); };
    }

    /// Opens the box as its opener would: a copy of the template, started by one frame.
    box7day& openBox(int serialDays = 0) {
        // The day is stored before the box exists, because the box works out today's coins when it
        // starts.
        Prefs::setInt(box7day::kSerialDayKey, serialDays);
        object = platform::instantiate(*platform::Template::parse(kBox, "box7"));
        world.step();
        return *object->getComponent<box7day>();
    }

    platform::GameObject* child(const char* name) const { return object->findChild(name); }
    bool closeShown() const { return child("close")->activeSelf(); }
    bool doubleShown() const { return child("double")->activeSelf(); }
    static int coins() { return Prefs::getInt("Total Coin"); }
    /// Coins the counter has flying: they leave once the payment's delay has passed.
    int coinsFlying() const {
        int flying = 0;
        // The bar also holds the "Count" text, so children are counted by name; each match adds 1.
        for (int i = 0; i < bar->childCount(); ++i) flying += bar->child(i)->name() == "Coin";
        return flying;
    }

    platform::GameObject* object = nullptr;
    bool videoReady = false;
    platform::GameObject* bar = nullptr;
    core::scjinbi* counter = nullptr;
    int videosStarted = 0, logins = 0;
    std::vector<int> sounds;
};

TEST_F(Box7dayTest, TodaysCoinsFollowTheLoginCycle) {
    // The gift repeats every seven days: 7 gives the same 30 as day 0, and 13 the same 120 as day
    // 6. A count of -1 wraps back to the last day and also gives 120.
    const std::vector<std::pair<int, int>> cases{{0, 30}, {1, 40}, {5, 90}, {6, 120}, {7, 30}, {13, 120}, {-1, 120}};
    for (auto [serialDays, coins] : cases) {
        SCOPED_TRACE(serialDays);
        // Emptied for each case, so the wallet afterwards equals that day's gift alone.
        Prefs::setInt("Total Coin", 0);
        box7day& box = openBox(serialDays);
        EXPECT_EQ(box.coins, coins);
        box.sign();
        EXPECT_EQ(box.doubleBonusCoins, coins);
        // The class name is needed because the loop's own coins hides the function.
        EXPECT_EQ(Box7dayTest::coins(), coins) << "stored before any coin flies";
        // The two checks at 0.25 s and 0.35 s lie on either side of the 0.3 s delay. Ten coins fly
        // whatever the amount, for 30 as for 120.
        world.stepSeconds(0.25);
        EXPECT_EQ(coinsFlying(), 0);
        world.stepSeconds(0.1);
        EXPECT_EQ(coinsFlying(), 10) << "ten coins scatter from the gift after 0.3 s";
        // Runs from the back, since removing a child moves those behind it forward. Coins left
        // over would be counted in the next case.
        for (int i = bar->childCount() - 1; i >= 0; --i)
            if (bar->child(i)->name() == "Coin") platform::destroyImmediate(bar->child(i));
        platform::destroyImmediate(object);
    }
}

TEST_F(Box7dayTest, OpeningWithoutAVideoPaysOnceAndShowsTheCloseButtonLater) {
    box7day& box = openBox();
    EXPECT_FALSE(closeShown());
    box.sign();
    // The second call must change nothing: one sound, 30 coins and one login report are all that
    // may follow.
    box.sign();
    EXPECT_EQ(sounds, std::vector<int>{0});
    EXPECT_EQ(box.signtype, 1);
    EXPECT_FALSE(child("open")->getComponent<platform::Button>()->interactable());
    EXPECT_EQ(coins(), 30);
    EXPECT_EQ(logins, 1);
    // The close button is still hidden after 2.7 s and has to be there after 2.9 s.
    world.stepSeconds(2.7);
    EXPECT_FALSE(closeShown());
    world.stepSeconds(0.2);
    EXPECT_TRUE(closeShown());
    EXPECT_FALSE(doubleShown());
}

TEST_F(Box7dayTest, ARewardedVideoPaysTheCoinsOnceMore) {
    videoReady = true;
    box7day& box = openBox(2);
    box.sign();
    EXPECT_FALSE(doubleShown());
    world.stepSeconds(0.6);
    EXPECT_TRUE(doubleShown()) << "offered once the open button has shrunk";
    world.stepSeconds(0.4);
    EXPECT_FLOAT_EQ(child("double")->transform().localScale().x, 1);
    // The wallet already holds the 50 coins; the counter shows them only as they arrive, or when
    // its animation is cut short by the video.
    EXPECT_EQ(counter->jinbitext->text(), "0") << "the coins are still in the air";
    box.watchRewardVideo();
    EXPECT_EQ(counter->jinbitext->text(), "50") << "the counter's animation is finished first";
    EXPECT_EQ(videosStarted, 1);
    // The reward type marks the coming reward as this box's own.
    EXPECT_EQ(ShareClass::RewardType, core::RewardType::DailySignIn);
    EXPECT_FALSE(child("double")->getComponent<platform::Button>()->interactable());
    ShareClass::RewardVideo();
    // The total is 50 for the gift and 50 for the video, 100 and not 150.
    ShareClass::RewardVideo(); // a second notice pays nothing more
    EXPECT_EQ(coins(), 100);
    // Timed from the reward: the close button is absent after 2.1 s and present after 2.3 s.
    world.stepSeconds(2.1);
    EXPECT_FALSE(closeShown());
    world.stepSeconds(0.2);
    EXPECT_TRUE(closeShown());
}

TEST_F(Box7dayTest, AnotherScreensVideoPaysNothingHere) {
    videoReady = true;
    box7day& box = openBox();
    box.sign();
    // The event arrives without watchRewardVideo having been called, so the box has no claim to it
    // and the wallet stays at the 30 of the gift.
    ShareClass::RewardVideo();
    EXPECT_EQ(coins(), 30);
}

TEST_F(Box7dayTest, WithoutAReadyVideoTheDoubleButtonLetsThePlayerLeave) {
    videoReady = true;
    box7day& box = openBox();
    box.sign();
    world.stepSeconds(1);
    // The double button is already on show, so the box has to ask again when it is pressed.
    videoReady = false; // today's limit was reached meanwhile
    box.watchRewardVideo();
    EXPECT_EQ(videosStarted, 0);
    EXPECT_EQ(ShareClass::RewardType, core::RewardType::Normal);
    // No time is stepped here: with no video to wait for, the close button appears at once.
    EXPECT_TRUE(closeShown());
}

TEST_F(Box7dayTest, AVideoClosedWithoutRewardStillLetsThePlayerLeave) {
    videoReady = true;
    box7day& box = openBox();
    box.sign();
    world.stepSeconds(1);
    box.watchRewardVideo();
    // A dismissal brings the close button after the same kind of wait as a reward, but adds no
    // coins.
    ShareClass::RewardVideoDismiss();
    world.stepSeconds(2.3);
    EXPECT_TRUE(closeShown());
    EXPECT_EQ(coins(), 30);
}

TEST_F(Box7dayTest, WithoutCounterOrReporterTheWalletAndLoginCountStillGrow) {
    // Removed before the box opens, so the payment finds no counter. The member counter is
    // dangling from here on and must not be used.
    platform::destroyImmediate(bar);
    seams().StasticsReporter_reportDailyContinuousLogin = nullptr;
    Prefs::setInt("Total Coin", 100);
    box7day& box = openBox(3);
    box.sign();
    // Day 3 pays 60, which makes 160 with the 100 already there. With no reporter set, the box
    // moves the login count from 3 to 4 itself.
    EXPECT_EQ(Prefs::getInt("Total Coin"), 160);
    EXPECT_EQ(Prefs::getInt(box7day::kSerialDayKey), 4);
    EXPECT_TRUE(world.logged("no coin counter on this screen; 60 coins go straight into the wallet"));
}

TEST_F(Box7dayTest, AClosedBoxStopsListening) {
    openBox();
    EXPECT_FALSE(ShareClass::RewardVideoEvent.empty());
    object->setActive(false);
    // Both events are static and live longer than the box, so a listener left behind would be
    // called on a box that is closed.
    EXPECT_TRUE(ShareClass::RewardVideoEvent.empty());
    EXPECT_TRUE(ShareClass::RewardVideoDismissEvent.empty());
}

} // namespace
} // namespace rewards::test
