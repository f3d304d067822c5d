// The letter-wheel ad controller on the recording SDK: the return-to-app interstitial behind its
// cover by pause kind, the level-end interstitial's 30-second gap, rewarded videos paid once by
// RewardType under the daily limit, and nothing asked of the SDK off Android or on a development
// host. With the picture family's controller beside it, each video pays only the one who asked.

#include "tests/services/AdClientTest.hpp"

#include "services/AD.hpp"
#include "services/ADController.hpp"
#include "services/AdManager.hpp"
#include "services/Seams.hpp"
#include "services/ServicesModule.hpp"

#include "core/ConfigClass.hpp"
#include "core/NewCelue.hpp"
#include "core/ShareClass.hpp"
#include "core/Wallet.hpp"
#include "core/chelue.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "platform/store/Prefs.hpp"

#include <string>
#include <vector>

namespace services::test {
namespace {

using core::RewardType;
using core::ShareClass;
using platform::FakeAdOutcome;
using platform::GameObject;
using platform::Prefs;

/// A controller on an object "AD", with the board, the popups and the definitions it pays
/// through recorded in `paid`, and a strategy that allows a level-end interstitial.
class ADTest : public AdClientTest {
protected:
    // The seams are replaced after installServiceHooks so that the recorders are what the
    // controller ends up calling. Each payout becomes one line of text, which lets a test compare
    // what was paid, how often and in which order in a single vector.
    ADTest() {
        platform::registerType<AD>("AD");
        installServiceHooks();
        ServiceSeams& s = seams();
        s.GameScene_startSuccesstor = [this] { paid.push_back("board goes on"); };
        s.finishparent_nextfunc = [this] { paid.push_back("popup moves on"); };
        s.jilijiangli_Open = [this] { paid.push_back("free coins"); };
        // The word is read when the payout runs, so "definition APPLE" also proves that the
        // controller had not yet cleared it.
        s.DictionaryBuy_FreeBuy = [this] { paid.push_back("definition " + ShareClass::needJieShiWord); };
        s.AfterVideoWatchGetJieShi_Open = [this] { paid.push_back("definition popup"); };
        ShareClass::RewardVideoEvent.add(this, [this] { paid.push_back("popup event"); });
        celue.config = core::ConfigClass{};
        Prefs::setInt("fulladsstarttype5_0", 0);
        ShareClass::guan = 12;
        core::NewCelue::single = &celue;
    }

    // The strategy is a member of this fixture while the pointer to it is static, so the pointer
    // must be cleared before the member goes away.
    ~ADTest() override { core::NewCelue::single = nullptr; }

    /// Wakes the controller under a scene with a "Canvas" (or none) and runs until its first
    /// cache check after the client is ready has found a video.
    void startAD(bool withCanvas = true) {
        // Without a canvas the controller has nowhere to put the cover, which is a case of its
        // own.
        if (withCanvas) world.makeObject("Canvas");
        controller = world.makeObject("AD")->addComponent<AD>();
        controller->ADcover = std::make_shared<platform::Template>(platform::Json{{"name", "ADcover"}}, "test cover");
        // The extra half second carries the run past the first cache check instead of ending on
        // it.
        run(AD::kCacheCheckSeconds + 0.5);
    }

    /// Runs long enough for a shown ad's callbacks, then loads the next video as the desktop
    /// network does after each show (the fake leaves that to its user).
    void finishVideo() {
        // The wait comes before the load, so the callbacks of the finished show are handled before
        // a new video is requested.
        run(0.3);
        // configclient stays null on a host where no client is made.
        if (controller->configclient) controller->configclient->LoadRewardVideo();
        run(0.1);
    }

    /// The player leaves the app and comes back.
    void leaveAndReturn() {
        // No frame passes between the two calls, and the controller updates pauseType within them.
        // Whatever it starts over several frames, such as the cover, needs a run() afterwards.
        platform::Engine::setPaused(true);
        platform::Engine::setPaused(false);
    }

    /// The placements of the interstitial shows asked for.
    std::vector<std::string> interstitialShows() const {
        // The order of the calls is kept, and an empty result means that no show was asked for,
        // not that one failed.
        std::vector<std::string> placements;
        for (const auto& call : fake->calls("showInterAd")) placements.push_back(call.call.args.back());
        return placements;
    }

    // The cast is unchecked: call this only after startAD() on a host that makes a client. It
    // gives tests the proxies, through which they can deliver SDK callbacks by hand at a chosen
    // moment.
    RavelkitClient& client() const { return static_cast<RavelkitClient&>(*controller->configclient); }

    core::NewCelue celue;
    AD* controller = nullptr;
    std::vector<std::string> paid;
};

// ---- the return to the app ------------------------------------------------------------------

/// One return to the app: the pause kind it meets and what the SDK does.
struct ReturnCase {
    const char* name;
    int pauseType;
    // These fail at different points. With nothing loaded the controller neither covers nor asks;
    // with a refused show it has already put up the cover and asked.
    bool loaded, accepted;
    FakeAdOutcome outcome;
    bool coverShown;                     // the cover was up two frames after the return
    std::vector<std::string> shows;      // placements of the shows asked for
    // An accepted show leaves 1, so the return from the ad itself is a known one and brings no
    // second ad.
    int pauseTypeAfter;
    bool coveringAfter;                  // isADcovering three seconds after the return
};

class ReturnTest : public ADTest, public ::testing::WithParamInterface<ReturnCase> {};

// Sets up the SDK before the controller starts, then makes one return and looks twice: after a few
// frames for the cover, and about three seconds after the return for the final state. The cover
// object and isADcovering() are checked apart because the flag can outlast the object.
TEST_P(ReturnTest, ThePauseKindDecidesAndTheCoverAlwaysLifts) {
    const ReturnCase& c = GetParam();
    fake->setFill("inter", c.loaded);
    fake->setShowAccepted(c.accepted);
    fake->setOutcome(c.outcome);
    startAD();
    controller->pauseType = c.pauseType;
    leaveAndReturn();
    run(0.1);
    EXPECT_EQ(GameObject::find("Canvas/ADcover") != nullptr, c.coverShown);
    // With a cover of two seconds this ends a second after it should have gone, but well before
    // the wait for a showing notice runs out.
    run(AD::kCoverSeconds + 1);
    EXPECT_EQ(interstitialShows(), c.shows);
    EXPECT_EQ(controller->pauseType, c.pauseTypeAfter);
    EXPECT_EQ(AD::isADcovering(), c.coveringAfter);
    EXPECT_EQ(GameObject::find("Canvas/ADcover"), nullptr) << "the cover goes after its two seconds";
}

// Kind 0 is the one that offers an ad. An accepted show turns it into 1 and a refused one leaves
// it at 0. Kind 1 is used up by the return and becomes 0, so the return after that can offer an ad
// again. Kind 2 stays 2 and keeps blocking. In the row without callbacks the cover object is gone
// after two seconds, yet the covering flag is still set because no showing notice came.
const ReturnCase kReturnCases[] = {
    {"ShowsBehindTheCover", 0, true, true, FakeAdOutcome::Close, true, {"1"}, 1, false},
    {"NothingLoaded", 0, false, true, FakeAdOutcome::Close, false, {}, 0, false},
    {"ShowRefused", 0, true, false, FakeAdOutcome::Close, true, {"1"}, 0, false},
    {"NeverReportsShowing", 0, true, true, FakeAdOutcome::NoCallbacks, true, {"1"}, 1, true},
    {"BackFromAVideo", 1, true, true, FakeAdOutcome::Close, false, {}, 0, false},
    {"AfterALevelEndAttempt", 2, true, true, FakeAdOutcome::Close, false, {}, 2, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, ReturnTest, ::testing::ValuesIn(kReturnCases),
                         [](const ::testing::TestParamInfo<ReturnCase>& param) { return std::string(param.param.name); });

TEST_F(ADTest, TheStartIsTheFirstReturnSoTheNextOneOffersTheAd) {
    EXPECT_TRUE(AD::isFirstFoucs());
    // Starting the controller uses up the first-focus flag, so coming up for the first time never
    // counts as a return that could show an ad.
    startAD();
    EXPECT_FALSE(AD::isFirstFoucs());
    EXPECT_TRUE(interstitialShows().empty());
    leaveAndReturn();
    run(AD::kCoverSeconds + 1);
    EXPECT_EQ(interstitialShows(), std::vector<std::string>{"1"});
}

TEST_F(ADTest, TwoReturnsInARowBringOneCover) {
    startAD();
    leaveAndReturn();
    // The second return arrives while the first is still being handled, with no frame between
    // them.
    leaveAndReturn();
    run(0.1);
    GameObject* canvas = GameObject::find("Canvas");
    ASSERT_NE(canvas, nullptr);
    int covers = 0;
    // The children are counted by name because GameObject::find would give one cover even if two
    // were there. Each comparison adds 0 or 1.
    for (int i = 0; i < canvas->childCount(); ++i) covers += canvas->child(i)->name() == "ADcover";
    EXPECT_EQ(covers, 1);
    run(AD::kCoverSeconds + 1);
    EXPECT_EQ(interstitialShows(), std::vector<std::string>{"1"});
}

TEST_F(ADTest, ACoverThatNeverHearsItsAdLiftsAfterTenRealSeconds) {
    fake->setOutcome(FakeAdOutcome::NoCallbacks);
    startAD();
    leaveAndReturn();
    // With two seconds of cover and ten of waiting, the limit is 12 seconds after the return. The
    // first check falls at 11 seconds, still covering, and the second at 12.5, when the controller
    // has given up and logged it.
    run(AD::kCoverSeconds + AD::kShowNoticeWait - 1);
    EXPECT_TRUE(AD::isADcovering());
    run(1.5);
    EXPECT_FALSE(AD::isADcovering());
    EXPECT_TRUE(world.logged("the return-to-app interstitial never reported showing"));
}

TEST_F(ADTest, WithoutACanvasThereIsNoCoverAndNoAd) {
    startAD(false);
    leaveAndReturn();
    run(AD::kCoverSeconds + 1);
    // The flag must not stay set when no cover could be made, and the interstitial is dropped
    // together with the cover.
    EXPECT_FALSE(AD::isADcovering());
    EXPECT_TRUE(interstitialShows().empty());
    EXPECT_TRUE(world.logged("no \"Canvas\""));
}

TEST_F(ADTest, TheFacadesAcceptedFullScreenAdsMarkAKnownPause) {
    platform::registerType<ADController>("ADController");
    platform::registerType<AdManager>("AdManager");
    GameObject* ads = world.makeObject("Ads");
    // The right side of an assignment is evaluated first, so the ADController is on the object
    // before the AdManager that points to it.
    ads->addComponent<AdManager>()->adm = ads->addComponent<ADController>();
    startAD();
    AdManager* facade = AdManager::instance();
    ASSERT_NE(facade, nullptr);
    fake->setShowAccepted(false);
    facade->ShowInterAd();
    EXPECT_EQ(controller->pauseType, 0) << "a refused show is no pause";
    fake->setShowAccepted(true);
    facade->ShowInterAd();
    EXPECT_EQ(controller->pauseType, 1);
    // Puts the kind back to 0, so that the 1 checked below can only come from the video and not
    // from the interstitial before it.
    controller->pauseType = 0;
    facade->UserChoseToWatchAd(static_cast<const void*>(nullptr));
    EXPECT_EQ(controller->pauseType, 1);
}

// ---- the level-end interstitial -------------------------------------------------------------

/// One level end of the crossword or daily board.
struct LevelEndCase {
    const char* name;
    // Seconds between the previous attempt and this level end.
    double sinceLastAttempt;
    // Without a fill the show is still asked for and still counts as an attempt.
    bool fills;
    FakeAdOutcome outcome;
    std::size_t shows;
    int pauseType;
    bool goesOnSoon;     // the board went on within a few frames (at once, or on the showing notice)
    bool attemptCounted; // LastInterad moved to this attempt
};

class LevelEndTest : public ADTest, public ::testing::WithParamInterface<LevelEndCase> {};

// Runs the level-end coroutine once with a chosen distance to the last attempt. The first checks,
// after a few frames, tell whether the board was released soon; the last one, after the notice
// wait has run out, proves that the fallback neither forgets the board nor releases it twice.
TEST_P(LevelEndTest, AtMostEveryThirtySecondsAndTheBoardGoesOnOnce) {
    const LevelEndCase& c = GetParam();
    fake->setFill("inter", c.fills);
    fake->setOutcome(c.outcome);
    startAD();
    // The last attempt is placed relative to the current time, so the case does not depend on how
    // long startAD() ran.
    const double before = platform::Time::realtimeSinceStartup() - c.sinceLastAttempt;
    controller->LastInterad = before;
    controller->startRoutine(controller->guangao());
    run(0.1);
    EXPECT_EQ(fake->count("showInterAd"), c.shows);
    EXPECT_EQ(controller->pauseType, c.pauseType);
    EXPECT_EQ(paid.size(), c.goesOnSoon ? 1u : 0u);
    // An exact comparison is enough here: the value is either untouched or overwritten with a
    // later time.
    EXPECT_EQ(controller->LastInterad != before, c.attemptCounted);
    run(AD::kShowNoticeWait + 1);
    EXPECT_EQ(paid, std::vector<std::string>{"board goes on"}) << "exactly once, whatever the ad did";
}

// At 20 seconds nothing is asked, the old time stays and the board goes on at once. At 30 the gap
// already counts as over, so the show is asked for, the kind becomes 2 and the time moves, with or
// without a fill. Without callbacks the board is held until the notice wait ends.
const LevelEndCase kLevelEndCases[] = {
    {"TwentySeconds", 20, true, FakeAdOutcome::Close, 0, 0, true, false},
    {"ThirtySecondsShows", 30, true, FakeAdOutcome::Close, 1, 2, true, true},
    {"ThirtySecondsNoFill", 30, false, FakeAdOutcome::Close, 1, 2, true, true},
    {"NeverReportsShowing", 30, true, FakeAdOutcome::NoCallbacks, 1, 2, false, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, LevelEndTest, ::testing::ValuesIn(kLevelEndCases),
                         [](const ::testing::TestParamInfo<LevelEndCase>& param) { return std::string(param.param.name); });

TEST_F(ADTest, AShowingNoticeBeforeTheShowsAnswerStillLetsTheBoardGoOnAtOnce) {
    // The fake stays silent, so the one showing notice in this test is the one delivered by hand
    // below.
    fake->setOutcome(FakeAdOutcome::NoCallbacks);
    startAD();
    controller->LastInterad = platform::Time::realtimeSinceStartup() - 30;
    controller->startRoutine(controller->guangao());
    client().interstitialProxy().onShow("fake", "inter");
    run(0.2);
    EXPECT_EQ(paid, std::vector<std::string>{"board goes on"});
    // Runs past the notice wait to show that an early notice also cancels the fallback: no second
    // release and no log line.
    run(AD::kShowNoticeWait + 1);
    EXPECT_EQ(paid, std::vector<std::string>{"board goes on"});
    EXPECT_FALSE(world.logged("never reported showing"));
}

TEST_F(ADTest, AfterALevelEndAdNoReturnOffersOneUntilAVideo) {
    startAD();
    controller->LastInterad = platform::Time::realtimeSinceStartup() - 30;
    controller->startRoutine(controller->guangao());
    run(0.5);
    // Drops the level-end show from the record, so the count below covers the return alone.
    fake->clearCalls();
    leaveAndReturn();
    run(AD::kCoverSeconds + 1);
    EXPECT_EQ(fake->count("showInterAd"), 0u);
    // The video replaces kind 2 with 1, and the return after it turns 1 into 0. From then on a
    // return can offer an interstitial again.
    controller->jili();
    finishVideo();
    leaveAndReturn();
    EXPECT_EQ(controller->pauseType, 0) << "the return from the video resets the kind";
}

// ---- rewarded videos ------------------------------------------------------------------------

/// What a paid video of one RewardType does.
struct DispatchCase {
    const char* name;
    // Kept as a plain number so that a case can hold a value outside the named reward types.
    int rewardType;
    std::vector<std::string> paid;
    int coins;       // the wallet afterwards
    int videosToday; // "jilibofangnum" afterwards
    bool cooldown;   // "Freetime" stored
    bool hintOff;    // "has30hintoffnextlevel" stored
};

class DispatchTest : public ADTest, public ::testing::WithParamInterface<DispatchCase> {};

// Plays one rewarded video from request to payout. The inputs of several reward types are set in
// every case, so a payout that reached for the wrong one would show up in the record, the wallet
// or the stored keys.
TEST_P(DispatchTest, PaysByRewardTypeOnceAndResetsIt) {
    const DispatchCase& c = GetParam();
    startAD();
    // Makes sure that a video is cached and the daily limit is not reached; otherwise an empty
    // record could mean that nothing was played.
    ASSERT_TRUE(controller->Hascash(false));
    ShareClass::RewardType = RewardType(c.rewardType);
    ShareClass::needJieShiWord = "APPLE";
    ShareClass::DoubleBonusCoins = 25;
    ShareClass::weakLevelCoinCloseFinishPanel = true;
    controller->jili();
    EXPECT_EQ(controller->pauseType, 1) << "the return from the video is a known one";
    finishVideo();
    // Leaves time for payouts that follow the video with a delay, and for a wrong second one to
    // appear.
    run(3);
    EXPECT_EQ(paid, c.paid);
    EXPECT_EQ(Prefs::getInt(core::Wallet::kKey, 0), c.coins);
    EXPECT_EQ(Prefs::getInt(AD::kVideosTodayKey, 0), c.videosToday);
    EXPECT_EQ(Prefs::hasKey(AD::kFreetimeKey), c.cooldown);
    EXPECT_EQ(Prefs::getInt(AD::kHintOffKey, 0), c.hintOff ? 1 : 0);
    EXPECT_EQ(ShareClass::RewardType, RewardType::Normal);
}

// Normal is the row that counts towards the daily limit and starts the cooldown, and 9 takes the
// same path. Its wallet stays at 0 because the free coins go through a recorded seam. Level adds
// the 25 of DoubleBonusCoins straight to the wallet. The rows with "popup event" leave the payment
// to whoever subscribed.
const DispatchCase kDispatchCases[] = {
    {"Normal", 0, {"free coins"}, 0, 1, true, false},
    {"Explain", 1, {"definition APPLE", "definition popup"}, 0, 0, false, false},
    {"Level", 2, {"popup moves on"}, 25, 0, false, false},
    {"Bonus", 3, {"popup event"}, 0, 0, false, false},
    {"Hint", 4, {"popup moves on"}, 0, 0, false, true},
    {"DailyLevel", 5, {"popup event"}, 0, 0, false, false},
    {"DailySignIn", 6, {"popup event"}, 0, 0, false, false},
    {"MiniGame", 7, {"popup event"}, 0, 0, false, false},
    {"OutOfRange", 9, {"free coins"}, 0, 1, true, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, DispatchTest, ::testing::ValuesIn(kDispatchCases),
                         [](const ::testing::TestParamInfo<DispatchCase>& param) { return std::string(param.param.name); });

TEST_F(ADTest, AVideoClosedEarlyPaysNothingAndLeavesNothingPending) {
    // The video is closed without a reward callback. The word, its list and the reward type must
    // still be cleared, or the next video would pay for this request.
    fake->setOutcome(FakeAdOutcome::Close);
    startAD();
    ShareClass::RewardType = RewardType::Explain;
    ShareClass::needJieShiWord = "APPLE";
    ShareClass::needJieShiWordAlist = {1, 2};
    controller->jili();
    finishVideo();
    EXPECT_TRUE(paid.empty());
    EXPECT_TRUE(ShareClass::needJieShiWord.empty());
    EXPECT_TRUE(ShareClass::needJieShiWordAlist.empty());
    EXPECT_EQ(ShareClass::RewardType, RewardType::Normal);
}

TEST_F(ADTest, ACloseSeenAFrameBeforeItsRewardPaysTheRewardAsFreeCoins) {
    startAD();
    ShareClass::RewardType = RewardType::Level;
    ShareClass::DoubleBonusCoins = 25;
    // The callbacks are delivered by hand with frames between them. The close is handled first and
    // resets the reward type to Normal, so the late reward no longer finds Level: it pays free
    // coins and the 25 coins never reach the wallet.
    client().rewardProxy().onDismiss();
    run(0.1);
    client().rewardProxy().onFinishWithReward();
    run(0.1);
    EXPECT_EQ(paid, std::vector<std::string>{"free coins"});
    EXPECT_EQ(Prefs::getInt(core::Wallet::kKey, 0), 0);
}

TEST_F(ADTest, ACloseInTheSameFrameAsTheRewardComesAfterIt) {
    // Here both callbacks fall into one frame with the close first. The controller handles the
    // reward before the close, so the type is still Hint when it pays.
    fake->setOutcome(FakeAdOutcome::DismissFirst);
    startAD();
    ShareClass::RewardType = RewardType::Hint;
    controller->jili();
    finishVideo();
    EXPECT_EQ(Prefs::getInt(AD::kHintOffKey, 0), 1);
}

TEST_F(ADTest, AClickInADailyLevelVideoTriplesItsReward) {
    fake->setOutcome(FakeAdOutcome::Click);
    startAD();
    ShareClass::RewardType = RewardType::DailyLevel;
    bool tripled = false;
    // The flag is read inside the event, the moment at which a popup would pay, so the test proves
    // it was set in time. The address of the local serves as the subscriber's key.
    ShareClass::RewardVideoEvent.add(&tripled, [&tripled] { tripled = ShareClass::isTribleDailyLevelReward; });
    controller->jili();
    finishVideo();
    EXPECT_TRUE(tripled);
}

TEST_F(ADTest, TheTwelfthFreeVideoOfTheDayStopsTheOffersAndTheCaching) {
    // The numbers below rest on this limit: 11 videos are stored, one more is played, and 12 is
    // the first count that stops the offers.
    ASSERT_EQ(core::chelue::freenumb, 12);
    Prefs::setInt(AD::kVideosTodayKey, 11);
    startAD();
    EXPECT_TRUE(controller->Hascash(false)) << "the eleventh paid: caching goes on";
    controller->jili();
    finishVideo();
    EXPECT_EQ(Prefs::getInt(AD::kVideosTodayKey, 0), 12);
    // With true the call reports the cache alone; with false it also applies the daily limit.
    EXPECT_TRUE(controller->Hascash(true)) << "the cache is still reported";
    EXPECT_FALSE(controller->Hascash(false));
    // Makes the controller believe that nothing is cached, so the daily limit is the one thing
    // left to hold back the next check. Two check periods give it time to ask if it were going to.
    controller->hascash = false;
    fake->clearCalls();
    run(2 * AD::kCacheCheckSeconds);
    EXPECT_EQ(fake->count("isRewardAdLoaded"), 0u) << "no more caching today";
}

TEST_F(ADTest, ARefusedVideoPaysNothing) {
    fake->setShowAccepted(false);
    startAD();
    controller->jili();
    finishVideo();
    EXPECT_TRUE(paid.empty());
}

TEST_F(ADTest, EachVideoPaysOnlyItsAskerWithBothClientsAndEverySubscriberLive) {
    platform::registerType<ADController>("ADController");
    platform::registerType<AdManager>("AdManager");
    GameObject* ads = world.makeObject("Ads");
    ads->addComponent<AdManager>()->adm = ads->addComponent<ADController>();
    int screenRewards = 0;
    // The address is the asker's key. UserChoseToWatchAd is given the same one below, which is how
    // the facade's video finds this screen.
    AdManager::addOnFinishWithReward(&screenRewards, [&screenRewards] { ++screenRewards; });
    startAD();
    ShareClass::RewardType = RewardType::Bonus;
    controller->jili();
    finishVideo();
    EXPECT_EQ(paid, std::vector<std::string>{"popup event"});
    EXPECT_EQ(screenRewards, 0) << "the letter-wheel video pays no facade screen";
    // Empties the record so that the facade's video is judged on its own.
    paid.clear();
    AdManager::instance()->UserChoseToWatchAd(&screenRewards);
    run(0.5);
    EXPECT_EQ(screenRewards, 1);
    EXPECT_TRUE(paid.empty()) << "the facade's video pays nothing by RewardType";
}

TEST_F(ADTest, ASecondControllerDestroysItselfAndStartsNoClient) {
    startAD();
    GameObject* copy = world.makeObject("AD");
    copy->addComponent<AD>();
    // Gives the copy the frames in which it would start a client. One initialize call in total
    // shows that it never did, and ad() still names the first controller.
    run(0.5);
    EXPECT_EQ(AD::ad(), controller);
    EXPECT_EQ(fake->count("initialize"), 1u);
}

// ---- where no client is made ----------------------------------------------------------------

/// A host on which the controller asks nothing of the SDK.
struct NoClientCase {
    const char* name;
    // Either condition is enough: not being on Android, or being a development host even when
    // Android is reported.
    bool android, developmentHost;
};

class NoClientTest : public ADTest, public ::testing::WithParamInterface<NoClientCase> {};

// Calls the controller's entry points one after another on a host without a client. None may reach
// the SDK or fail on the null client, and the level end must still release the board, since no ad
// callback will ever do it.
TEST_P(NoClientTest, NothingIsAskedOfTheSdkAndNothingIsOffered) {
    const NoClientCase& c = GetParam();
    // Both settings are stored before startAD(), because the choice to make a client falls when
    // the controller starts.
    platform::Settings::set("device.isAndroid", c.android);
    platform::Settings::set(AdManager::kDevelopmentHostSetting, c.developmentHost);
    startAD();
    controller->SetBannerViewState(true);
    controller->cache();
    controller->jili();
    controller->startRoutine(controller->guangao());
    leaveAndReturn();
    controller->PauseAD();
    // Runs past one round of the banner keeper, so its repeated work is covered as well.
    run(AD::kBannerKeeperSeconds + 1);
    EXPECT_EQ(controller->configclient, nullptr);
    EXPECT_TRUE(fake->calls().empty());
    EXPECT_FALSE(controller->Hascash(true));
    EXPECT_FALSE(controller->isRewardLoaded());
    EXPECT_FALSE(AD::isADcovering());
    EXPECT_EQ(paid, std::vector<std::string>{"board goes on"}) << "the level end goes on at once";
}

const NoClientCase kNoClientCases[] = {
    {"OffAndroid", false, false},
    {"DevelopmentHost", true, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, NoClientTest, ::testing::ValuesIn(kNoClientCases),
                         [](const ::testing::TestParamInfo<NoClientCase>& param) { return std::string(param.param.name); });

TEST_F(ADTest, ABuyerGetsNoBannerAndNoInterstitialButVideosStillPay) {
    // Stored before the start, so the purchase already holds back the first banner and
    // interstitial requests, not just later shows.
    Prefs::setInt(AD::kHsalesKey, 2);
    startAD();
    EXPECT_EQ(fake->count("adview.load"), 0u);
    EXPECT_EQ(fake->count("interstitial.load"), 0u);
    controller->SetBannerPM(true);
    EXPECT_EQ(fake->count("adview.setVisibility"), 0u);
    leaveAndReturn();
    controller->PauseAD();
    run(AD::kCoverSeconds + 1);
    EXPECT_EQ(fake->count("showInterAd"), 0u);
    controller->jili();
    finishVideo();
    EXPECT_EQ(paid, std::vector<std::string>{"free coins"});
}

TEST_F(ADTest, TheFirstBannerAndInterstitialAreAskedAgainWhenTheClientIsReady) {
    startAD();
    // A count of exactly one shows that the dropped request was made up for and not doubled.
    EXPECT_EQ(fake->count("adview.load"), 1u) << "the request before the ads existed was dropped";
    EXPECT_EQ(fake->count("interstitial.load"), 1u);
}

} // namespace
} // namespace services::test
