// The free-coins cycle on the letter-wheel ad controller over the recording ad SDK: the button's
// video pays through the claim popup once, claim and claim-and-watch together pay once, and the
// day's video limit stops the meaning offer but not the free coins.

#include "tests/services/AdClientTest.hpp"

#include "core/CoreTypes.hpp"
#include "core/ShareClass.hpp"
#include "core/Wallet.hpp"
#include "core/chelue.hpp"
#include "platform/formats/DateFormat.hpp"
#include "platform/formats/DateTime.hpp"
#include "platform/store/Prefs.hpp"
#include "rewards/Adbtn.hpp"
#include "rewards/RewardsModule.hpp"
#include "rewards/Seams.hpp"
#include "rewards/VideoWatchGetJieShi.hpp"
#include "rewards/jilijiangli.hpp"
#include "services/AD.hpp"
#include "services/ServicesModule.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rewards::test {
namespace {

using platform::GameObject;
using platform::Prefs;
using services::AD;

class FreeCoinsCycleTest : public services::test::AdClientTest {
protected:
    FreeCoinsCycleTest() {
        core::registerCoreTypes();
        core::installCoreHooks();
        platform::registerType<AD>("AD");
        services::installServiceHooks();
        registerRewardTypes();
        installRewardHooks();
        // The clock stands still at noon, so the end of the cool-down can be compared as exact
        // text.
        const auto at = platform::DateTime::fromParts(2024, 5, 6, 12, 0, 0)->toTimePoint();
        platform::DateTime::setClock([at] { return at; });
        // The button asks the same client that plays the videos.
        seams().AdManager_rewardedAdIsLoaded = [] { return AD::ad() && AD::ad()->isRewardLoaded(); };
        // Replaced after installRewardHooks(), so that this version is the one in place. It notes
        // the name and then opens the popup for real, because the tests press buttons on it.
        seams().tanchuang_CreatPopupForName = [this](const std::string& name, float delay, bool appear) {
            opened.push_back(name);
            core::tanchuang::CreatPopupForName(name, delay, appear);
        };
        canvas = world.makeObject("Canvas");
        // The claim popup is looked up below this panel, so the path has to exist before a video
        // pays.
        world.makeObject("zhepanl", canvas)->setActive(false);
        controller = world.makeObject("AD")->addComponent<AD>();
        // A template made in code takes the place of the cover asset.
        controller->ADcover = std::make_shared<platform::Template>(platform::Json{{"name", "ADcover"}}, "test cover");
        // Runs past the controller's cache check, with half a second to spare, so that a video is
        // loaded before a button asks for one.
        run(AD::kCacheCheckSeconds + 0.5);
    }
    // The seams are global and one of them captures this fixture, so they are reset before it is
    // gone.
    ~FreeCoinsCycleTest() override { seams() = RewardsSeams{}; }

    Adbtn& placeButton() {
        GameObject* object = world.makeObject("Adbtn", canvas);
        // Inactive until the label is set, so that the button wakes with it.
        object->setActive(false);
        button = object->addComponent<Adbtn>();
        button->timetext = world.makeObject("Time", object)->addComponent<platform::Text>();
        object->setActive(true);
        frame();
        return *button;
    }
    /// Runs a shown video to its reward and the popup's appearance; the SDK then loads the next.
    void watch() {
        run(0.3);
        // Asks for the next video here so that a following claim-and-watch finds one ready. The
        // remaining time lets the popup appear.
        if (controller->configclient) controller->configclient->LoadRewardVideo();
        run(0.8);
    }
    // Null while the popup is not open, which the tests also use as proof that nothing was paid
    // out. The object's name is the popup's name with "Theme_" in front.
    static jilijiangli* claimPopup() {
        GameObject* object = GameObject::find("Canvas/zhepanl/Theme_jianglipanl");
        return object ? object->getComponent<jilijiangli>() : nullptr;
    }
    // A missing key reads as 0, so a test can start without storing a balance.
    static int wallet() { return Prefs::getInt(core::Wallet::kKey, 0); }
    static int videosToday() { return Prefs::getInt(AD::kVideosTodayKey, 0); }

    GameObject* canvas = nullptr;
    AD* controller = nullptr;
    Adbtn* button = nullptr;
    std::vector<std::string> opened;
};

TEST_F(FreeCoinsCycleTest, AClaimThenClaimAndWatchPaysTheFirstVideoOnceAndStartsTheNext) {
    placeButton();
    ASSERT_TRUE(button->adzt());
    button->jili();
    watch();
    jilijiangli* popup = claimPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(videosToday(), 1);
    // Noon plus the default 60 minutes. It is stored when the video pays, before the coins are
    // claimed.
    EXPECT_EQ(Prefs::getString(Adbtn::kFreetimeKey), "2024-05-06 13:00:00");
    // Both buttons of one popup are pressed in turn. The first press pays; the second must not pay
    // again but still has to start the next video.
    popup->getjilicoin();
    popup->claimAndwatch();
    EXPECT_EQ(wallet(), core::chelue::freecoin);
    watch();
    EXPECT_EQ(videosToday(), 2) << "the second video is another free-coins video";
    // A new popup for the second video is open and unclaimed, so the wallet must still hold a
    // single payout.
    ASSERT_NE(claimPopup(), nullptr);
    EXPECT_EQ(wallet(), core::chelue::freecoin) << "its coins wait for their own claim";
    EXPECT_EQ(opened, (std::vector<std::string>{"jianglipanl", "jianglipanl"}));
}

TEST_F(FreeCoinsCycleTest, AtTheDaysLimitTheFreeCoinsStillPlayButTheMeaningOfferDoesNotOpen) {
    // One below the limit, so the first offer opens and shows that the refusal later comes from
    // the count alone.
    Prefs::setInt(AD::kVideosTodayKey, core::chelue::freenumb - 1);
    VideoWatchGetJieShi::Open("APPLE", {1, 2});
    run(0.7);
    EXPECT_EQ(opened, std::vector<std::string>{"VideoWatchGetJieShi"}) << "below the limit";
    // The back key closes the offer and reports that it was handled. The time after it lets the
    // popup go before the list is cleared for the second half.
    EXPECT_TRUE(core::tanchuang::routeBackKey());
    run(0.5);
    opened.clear();
    Prefs::setInt(AD::kVideosTodayKey, core::chelue::freenumb);
    VideoWatchGetJieShi::Open("APPLE", {1, 2});
    frame();
    EXPECT_TRUE(opened.empty());
    placeButton();
    ASSERT_TRUE(button->adzt()) << "the free-coins button does not count the day's videos";
    button->jili();
    watch();
    // The free-coins video is still counted, which takes the day's number past the limit.
    EXPECT_EQ(videosToday(), core::chelue::freenumb + 1);
    EXPECT_EQ(opened, std::vector<std::string>{"jianglipanl"});
}

TEST_F(FreeCoinsCycleTest, AVideoClosedEarlyPaysNothingAndKeepsTheCooldown) {
    // Chosen before the press, so that the video ends without a reward. Popup, count, cool-down
    // and coins all depend on the reward, so none of them may change and the key stays absent.
    fake->setOutcome(platform::FakeAdOutcome::Close);
    placeButton();
    button->jili();
    watch();
    EXPECT_EQ(claimPopup(), nullptr);
    EXPECT_EQ(videosToday(), 0);
    EXPECT_FALSE(Prefs::hasKey(Adbtn::kFreetimeKey));
    EXPECT_EQ(wallet(), 0);
}

} // namespace
} // namespace rewards::test
