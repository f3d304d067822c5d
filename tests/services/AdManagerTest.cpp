// The picture family's ad controller and facade on the recording SDK: the start-up's banner and
// loads, the level-end interstitial and its counter, and rewarded videos paid once, to the one
// who asked, whatever else listens.

#include "tests/services/AdClientTest.hpp"

#include "services/ADController.hpp"
#include "services/AdManager.hpp"
#include "services/Seams.hpp"

#include "core/AdCounters.hpp"
#include "core/GameCommon.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/store/Prefs.hpp"

#include <stdexcept>

namespace services::test {
namespace {

using platform::FakeAdOutcome;
using platform::GameObject;
using platform::Prefs;

/// A controller and its facade on one persistent object, with the picture panels' steps recorded.
class AdManagerTest : public AdClientTest {
protected:
    AdManagerTest() {
        platform::registerType<ADController>("ADController");
        platform::registerType<AdManager>("AdManager");
        // The name is recorded before the answer is given, so paid lists each panel this step was
        // called for, even NotAPanel, the one name it answers with false.
        seams().AdManager_payPanel = [this](GameObject& panel) {
            paid.push_back(panel.name());
            return panel.name() != "NotAPanel";
        };
        // Recording comes before the throw, so closed holds the name even when closeThrows makes
        // the step fail.
        seams().AdManager_closePanel = [this](GameObject& panel) {
            closed.push_back(panel.name());
            if (closeThrows) throw std::runtime_error("the panel is gone");
        };
    }

    /// Wakes both on an object, runs the client to ready and lets the loads fill.
    void startAds() {
        // The facade gets its controller before the first frame runs. The loads happen inside the
        // half second below, so whatever a test wants the start-up to meet, such as the fake's
        // fill or a stored flag, must be set before this helper is called.
        GameObject* ads = world.makeObject("Ads");
        controller = ads->addComponent<ADController>();
        ads->addComponent<AdManager>()->adm = controller;
        run(0.5);
        facade = AdManager::instance();
        ASSERT_NE(facade, nullptr);
    }

    /// Runs long enough for a shown video's callbacks, then loads the next video as the desktop
    /// network does after each show (the fake leaves that to its user).
    void finishVideo() {
        // The 0.3 seconds let the reward and close callbacks arrive before the next load is asked
        // for; the 0.1 after it lets that load fill, so a second show in the same test finds a
        // video.
        run(0.3);
        controller->configclient->LoadRewardVideo();
        run(0.1);
    }

    /// A screen that pays itself, subscribed by its owner token.
    struct Screen {
        int rewards = 0, closes = 0;
        // The screen's own address is its token, and a test passes the same pointer to
        // UserChoseToWatchAd, which ties the video to this screen. The callbacks hold that address
        // too, so a Screen must stay where it is once subscribed.
        void subscribe() {
            AdManager::addOnFinishWithReward(this, [this] { ++rewards; });
            AdManager::addOnDismiss(this, [this] { ++closes; });
        }
    };

    ADController* controller = nullptr;
    AdManager* facade = nullptr;
    std::vector<std::string> paid, closed;
    bool closeThrows = false;
};

TEST_F(AdManagerTest, ReadyShowsTheBannerAndLoadsOneOfEachFullScreenAd) {
    startAds();
    // The counts are exact, so a load or a show repeated during the start-up's frames fails here.
    EXPECT_EQ(fake->count("adview.load"), 1u);
    EXPECT_EQ(fake->count("onOritationChange"), 1u);
    EXPECT_EQ(fake->count("adview.setVisibility"), 1u);
    EXPECT_EQ(fake->count("interstitial.load"), 1u);
    EXPECT_EQ(fake->count("loadRewardAd"), 1u);
    EXPECT_TRUE(facade->rewardedAdIsLoaded());
    EXPECT_TRUE(facade->interAdIsLoaded());
}

TEST_F(AdManagerTest, AdFreeAtStartRequestsNoBannerButStillLoads) {
    // The flag is stored before startAds because the start-up decides there whether to request the
    // banner. The two full-screen loads must not depend on it.
    Prefs::setInt(core::GameCommon::kAdForFreeKey, 1);
    startAds();
    EXPECT_EQ(fake->count("adview.load"), 0u);
    EXPECT_EQ(fake->count("adview.setVisibility"), 0u);
    EXPECT_EQ(fake->count("interstitial.load"), 1u);
    EXPECT_EQ(fake->count("loadRewardAd"), 1u);
}

TEST_F(AdManagerTest, ASecondControllerAndFacadeDestroyTheirObjectAndStartNothing) {
    startAds();
    GameObject* copy = world.makeObject("AdsAgain");
    copy->addComponent<ADController>();
    copy->addComponent<AdManager>();
    run(0.5);
    // Both instances are compared with the ones startAds kept, which catches a copy that takes
    // over even if it never starts the SDK.
    EXPECT_EQ(ADController::instance(), controller);
    EXPECT_EQ(AdManager::instance(), facade);
    EXPECT_EQ(fake->count("initialize"), 1u) << "the SDK is started once";
}

TEST_F(AdManagerTest, RemovingTheBannerHidesItAndStoresTheFlag) {
    startAds();
    fake->clearCalls();
    // With the start-up's calls cleared, the single setVisibility expected below is the hide. A
    // RequestBanner that ignored the removal would show the banner again and make the count 2.
    facade->RemoveBannerForever();
    facade->RequestBanner();
    ASSERT_EQ(fake->count("adview.setVisibility"), 1u);
    EXPECT_EQ(fake->calls("adview.setVisibility")[0].call.args, (std::vector<std::string>{"false"}));
    EXPECT_EQ(Prefs::getInt(core::GameCommon::kAdForFreeKey), 1);
}

/// One level-end interstitial opportunity.
struct InterCase {
    const char* name;
    bool adFree, fills, accepted;
    std::size_t shows;  // SDK shows asked for
    int counted;        // innerAdCount afterwards
};

class ShowInterAdTest : public AdManagerTest, public ::testing::WithParamInterface<InterCase> {};

TEST_P(ShowInterAdTest, CountsWhatItShows) {
    const InterCase& c = GetParam();
    // Fill and acceptance are set before startAds because the interstitial loads there. The
    // ad-free flag is stored after it, so the AdFree case has an ad loaded and its 0 shows come
    // from the flag alone.
    fake->setFill("inter", c.fills);
    fake->setShowAccepted(c.accepted);
    startAds();
    Prefs::setInt(core::GameCommon::kAdForFreeKey, c.adFree ? 1 : 0);
    facade->ShowInterAd();
    EXPECT_EQ(fake->count("showInterAd"), c.shows);
    EXPECT_EQ(core::adCounters().innerAdCount.GetValue(), c.counted);
}

// The counter does not simply follow the SDK calls: AdFree asks for 0 shows yet counts 1, while
// Refused asks for 1 and counts 0. The figures are totals, so the counter has to stand at 0 when a
// case begins.
const InterCase kInterCases[] = {
    {"AdFree", true, true, true, 0, 1},
    {"Shown", false, true, true, 1, 1},
    {"NothingLoaded", false, false, true, 0, 0},
    {"Refused", false, true, false, 1, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, ShowInterAdTest, ::testing::ValuesIn(kInterCases),
                         [](const ::testing::TestParamInfo<InterCase>& param) { return std::string(param.param.name); });

/// One video asked for by a picture panel: the SDK's outcome and what the panel hears.
struct PanelCase {
    const char* name;
    FakeAdOutcome outcome;
    bool accepted;
    std::vector<std::string> paid, closed;
};

class PanelVideoTest : public AdManagerTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(PanelVideoTest, PaysOnlyByRewardAndClosesOnlyByDismiss) {
    const PanelCase& c = GetParam();
    startAds();
    fake->setOutcome(c.outcome);
    fake->setShowAccepted(c.accepted);
    facade->UserChoseToWatchAd(world.makeObject("Shop"), 0);
    finishVideo();
    EXPECT_EQ(paid, c.paid);
    EXPECT_EQ(closed, c.closed);
    EXPECT_FALSE(facade->go) << "no panel is left waiting";
}

// In DismissBeforeReward the close lets the panel go, so the reward behind it finds nobody: closed
// holds Shop and paid stays empty. Refused hears neither step, so there the waiting panel has to
// be released without a close.
const PanelCase kPanelCases[] = {
    {"Watched", FakeAdOutcome::Watch, true, {"Shop"}, {"Shop"}},
    {"ClosedEarly", FakeAdOutcome::Close, true, {}, {"Shop"}},
    {"Clicked", FakeAdOutcome::Click, true, {"Shop"}, {"Shop"}},
    {"DismissBeforeReward", FakeAdOutcome::DismissFirst, true, {}, {"Shop"}},
    {"Refused", FakeAdOutcome::Watch, false, {}, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, PanelVideoTest, ::testing::ValuesIn(kPanelCases),
                         [](const ::testing::TestParamInfo<PanelCase>& param) { return std::string(param.param.name); });

TEST_F(AdManagerTest, APlainVideoAfterARefusedPanelVideoPaysNoPanel) {
    startAds();
    // If the refusal left Level waiting, the plain video that follows would pay it.
    fake->setShowAccepted(false);
    facade->UserChoseToWatchAd(world.makeObject("Level"), 0);
    fake->setShowAccepted(true);
    // The cast picks the overload that takes an owner token; a null token names no screen, and no
    // panel is given either.
    facade->UserChoseToWatchAd(static_cast<const void*>(nullptr));
    finishVideo();
    EXPECT_TRUE(paid.empty());
    EXPECT_TRUE(world.logged("go is null "));
}

TEST_F(AdManagerTest, APanelDestroyedBeforeItsRewardIsNotPaid) {
    startAds();
    GameObject* panel = world.makeObject("Shop");
    facade->UserChoseToWatchAd(panel, 0);
    // Callbacks are delivered only while frames run, so destroying the panel here puts it ahead of
    // the reward. The facade must then see its panel as null.
    platform::destroy(panel);
    finishVideo();
    EXPECT_TRUE(paid.empty());
    EXPECT_TRUE(world.logged("go is null "));
    EXPECT_FALSE(facade->videoRunning()) << "its close still ends the video";
}

TEST_F(AdManagerTest, AnObjectWithoutAPicturePanelIsLoggedAndNotPaid) {
    startAds();
    // The recorded pay step answers false for this name, and that answer is what the log line
    // reports.
    facade->UserChoseToWatchAd(world.makeObject("NotAPanel"), 0);
    finishVideo();
    EXPECT_TRUE(world.logged("未弹出"));
}

TEST_F(AdManagerTest, AFailingCloseStepStillLetsThePanelGo) {
    startAds();
    closeThrows = true;
    facade->UserChoseToWatchAd(world.makeObject("Level"), 0);
    finishVideo();
    // The line joins a fixed text and the exception's own message, so it shows that the throw was
    // caught on the way out of the close step.
    EXPECT_TRUE(world.logged("On Dismiss something wrong!!! : the panel is gone"));
    closeThrows = false;
    // Emptying the list leaves only what the second video pays. That video names no panel, so an
    // entry could only be Level, still held from the first.
    paid.clear();
    facade->UserChoseToWatchAd(static_cast<const void*>(nullptr));
    finishVideo();
    EXPECT_TRUE(paid.empty()) << "the failed close must not leave the panel to be paid again";
}

TEST_F(AdManagerTest, AShowWhileAVideoRunsIsRefused) {
    startAds();
    // Without callbacks the first video never ends, so the second request meets it running. If
    // Icon replaced Shop in go, the running video's reward would reach the wrong panel.
    fake->setOutcome(FakeAdOutcome::NoCallbacks);
    facade->UserChoseToWatchAd(world.makeObject("Shop"), 0);
    fake->clearCalls();
    facade->UserChoseToWatchAd(world.makeObject("Icon"), 0);
    EXPECT_EQ(fake->count("showReward"), 0u);
    EXPECT_EQ(facade->go->name(), "Shop");
}

TEST_F(AdManagerTest, EachVideoPaysOnlyTheScreenThatAskedOnce) {
    startAds();
    Screen asking, other;
    asking.subscribe();
    other.subscribe();
    facade->UserChoseToWatchAd(&asking);
    finishVideo();
    EXPECT_EQ(asking.rewards, 1);
    EXPECT_EQ(asking.closes, 1);
    EXPECT_EQ(other.rewards, 0);
    EXPECT_EQ(other.closes, 0);
    EXPECT_TRUE(paid.empty()) << "a screen's video pays no panel";
    // The asking screen is still subscribed during this panel's video, so its count staying at 1
    // shows that a subscription alone does not earn a reward.
    facade->UserChoseToWatchAd(world.makeObject("Shop"), 0);
    finishVideo();
    EXPECT_EQ(asking.rewards, 1) << "a panel's video pays no screen";
    EXPECT_EQ(paid, (std::vector<std::string>{"Shop"}));
}

TEST_F(AdManagerTest, AScreenThatStoppedListeningIsNotPaid) {
    startAds();
    Screen stale;
    stale.subscribe();
    facade->UserChoseToWatchAd(&stale);
    // Only the reward subscription is removed, after the request and before any callback. The
    // close still arrives, and closes at 1 shows that the video ran to its end.
    AdManager::removeOnFinishWithReward(&stale);
    finishVideo();
    EXPECT_EQ(stale.rewards, 0);
    EXPECT_EQ(stale.closes, 1);
}

} // namespace
} // namespace services::test
