// The ad client's start-up on the recording SDK: one creation and one ready call whatever the
// configuration centre and mediation do, the local ad-unit configuration, and the threads.

#include "tests/services/AdClientTest.hpp"

#include "platform/engine/Time.hpp"

#include <optional>
#include <thread>

namespace services::test {
namespace {

/// One start-up: what the SDK does, and when the ready callback must have come.
struct StartUp {
    // Becomes the test-name suffix, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    bool update;                          // checkConfigUD's answer
    std::optional<double> configSeconds;  // the update's arrival after the listener (none: never)
    std::optional<double> mediationSeconds;
    const char* throwing;                 // a creation call that throws, or null
    double readyAfter, readyBy;           // the window of the ready call, in seconds after start
    const char* line;                     // a line the start-up logs, or null
};

class RavelkitStartUpTest : public AdClientTest, public ::testing::WithParamInterface<StartUp> {};

TEST_P(RavelkitStartUpTest, CreatesOnceAndIsReadyOnce) {
    const StartUp& c = GetParam();
    // The SDK's behaviour is set before initialize, which is where the client asks for an update
    // and begins its waits.
    fake->setConfigUpdate(c.update);
    fake->setConfigCenterDelay(c.configSeconds);
    fake->setMediationDelay(c.mediationSeconds);
    if (c.throwing) fake->throwOn(c.throwing);
    int ready = 0;
    // Stays negative if the callback never comes, so the lower bound fails too, even for windows
    // that open at 0.
    double readyAt = -1;
    auto client = std::make_unique<RavelkitClient>();
    const double started = platform::Time::time();
    client->initialize(host("Owner"), [&] {
        ++ready;
        readyAt = platform::Time::time() - started;
    });
    // Runs past the latest window, which closes at 6.1 seconds, and past the update due at 5, so a
    // second creation or ready call would be counted.
    run(8);
    EXPECT_EQ(ready, 1);
    EXPECT_GE(readyAt, c.readyAfter);
    EXPECT_LE(readyAt, c.readyBy);
    EXPECT_EQ(fake->count("applyData"), 1u) << "ad creation must run exactly once";
    EXPECT_EQ(fake->count("setPreferedBannerSize"), 1u);
    // Holds for the throwing case as well: finished means the attempt has ended, not that the ads
    // exist.
    EXPECT_TRUE(client->adCreatingFinished());
    EXPECT_TRUE(client->maxFinished());
    if (c.line) {
        EXPECT_TRUE(world.logged(c.line)) << c.line;
    }
}

// The windows follow from two waits of three seconds, one for the update and one for mediation. An
// update at 1 second ends the first wait early; one due at 5 or never lets it run out at 3. With
// no update to wait for, creation starts at once, so missing mediation alone gives about 3
// seconds, and both missing give 3 + 3 = 6.
const StartUp kStartUps[] = {
    {"UpdateArrivesAtOneSecond", true, 1.0, 0.0, nullptr, 0.95, 1.2, "call initial Admanager in callback"},
    {"NoUpdate", false, std::nullopt, 0.0, nullptr, 0.0, 0.1, "timeout for wait config update"},
    {"UpdateLate", true, 5.0, 0.0, nullptr, 2.95, 3.2, "timeout for wait config update"},
    {"UpdateNever", true, std::nullopt, 0.0, nullptr, 2.95, 3.2, "timeout for wait config update"},
    {"NoMediation", false, std::nullopt, std::nullopt, nullptr, 2.95, 3.1, "final timeout for wait initialAdManager"},
    {"NoMediationUpdateNever", true, std::nullopt, std::nullopt, nullptr, 5.95, 6.1, "final timeout for wait initialAdManager"},
    {"CreationThrows", false, std::nullopt, 0.0, "getInterstitialAd", 0.0, 0.1, "getInterstitialAd failed"},
};

INSTANTIATE_TEST_SUITE_P(Cases, RavelkitStartUpTest, ::testing::ValuesIn(kStartUps),
                         [](const ::testing::TestParamInfo<StartUp>& param) { return std::string(param.param.name); });

TEST_F(AdClientTest, ALateUpdateStartsNothingASecondTime) {
    fake->setConfigUpdate(true);
    fake->setConfigCenterDelay(5.0);
    int ready = 0;
    auto client = start("Owner", &ready);
    run(6);
    // The update at 5 seconds still reaches the listener and logs its line, but the time-out at 3
    // has already started creation, so only the log changes.
    EXPECT_TRUE(world.logged("call initial Admanager in callback"));
    EXPECT_EQ(fake->count("onCreate"), 1u);
    EXPECT_EQ(ready, 1);
}

TEST_F(AdClientTest, ACreationErrorLeavesTheLaterObjectsNone) {
    fake->throwOn("getInterstitialAd");
    auto client = start("Owner");
    run(0.5);
    EXPECT_EQ(client->adview(), nullptr) << "the banner is made after the interstitial";
    EXPECT_EQ(client->interad(), nullptr);
    EXPECT_EQ(fake->count("AdViewClient"), 0u);
    EXPECT_TRUE(client->adCreatingFinished());
    // Clears the start-up's own messages, so the line found below must come from the loaded query.
    world.clearLog();
    EXPECT_FALSE(client->IsInterstitialLoaded(0));
    EXPECT_TRUE(world.logged("initial error"));
}

// The configuration centre's thread and the main thread's time-out start creation in the same
// instant: the one atomic guard lets exactly one of them through.
TEST_F(AdClientTest, BothStartersRacedCreateOnce) {
    // Thread timing differs from run to run, so the race is repeated, each round with a new SDK
    // and client to keep the counts separate.
    for (int round = 0; round < 20; ++round) {
        auto sdk = std::make_shared<platform::FakeAdSdk>();
        platform::Device::installAds(sdk);
        sdk->setConfigUpdate(true);
        sdk->setConfigCenterDelay(3.0);
        int ready = 0;
        auto client = std::make_unique<RavelkitClient>();
        client->initialize(host("Owner"), [&ready] { ++ready; });
        // Up to the frame before the time-out, then the update and that frame at once.
        const double started = platform::Time::time();
        while (platform::Time::time() - started < 3.0 - TestWorld::kFrame) world.step();
        // Makes the update due without delivering it; the delivery happens on the extra thread
        // while the main thread steps into its time-out.
        sdk->advance(3.0);
        std::thread update([&sdk] { sdk->deliverDue(); });
        world.step();
        world.step();
        // Joined before draining, so whatever the update's thread hands to the UI thread is
        // already queued.
        update.join();
        drainUiThread();
        // Extra frames and deliveries give a wrongly started second creation or ready call time to
        // show up in the counts.
        for (int i = 0; i < 10; ++i) {
            world.step();
            sdk->deliverDue();
            drainUiThread();
        }
        EXPECT_EQ(sdk->count("applyData"), 1u) << "round " << round;
        EXPECT_EQ(sdk->count("setPreferedBannerSize"), 1u) << "round " << round;
        EXPECT_EQ(ready, 1) << "round " << round;
        client->CleanUp();
        client.reset();
    }
}

TEST_F(AdClientTest, WithoutAHostCreationAndTheReadyCallRunAtOnce) {
    int ready = 0;
    RavelkitClient client;
    client.initialize(nullptr, [&ready] { ++ready; });
    // Checked before any frame or drain: without a host the callback runs inside initialize
    // itself, while onCreate is counted only after the UI thread is drained.
    EXPECT_EQ(ready, 1);
    drainUiThread();
    EXPECT_EQ(fake->count("onCreate"), 1u);
}

TEST_F(AdClientTest, StartUpCallsTheSdkInOrderOnTheRightThreads) {
    // Five devices are configured but four addTestDevices calls are expected, so the client stops
    // after the fourth.
    platform::Settings::set("ads.testDevices", nlohmann::json::array({"A", "B", "C", "D", "E"}));
    platform::Settings::set("ads.domain", "example.test");
    auto client = start("Owner");
    run(0.2);
    std::vector<std::string> names;
    for (const auto& call : fake->calls()) names.push_back(call.call.name);
    const std::vector<std::string> expected = {
        "getInstance", "addTestDevices", "addTestDevices", "addTestDevices", "addTestDevices", "initialize",
        "setAdjustEnabled", "setFirebaseEnabled", "getConfigCenter", "setOnConfigCenterUpdateListener", "checkConfigUD",
        "setPreferedBannerSize", "applyData", "setMediationInitListener", "onCreate", "getInterstitialAd", "AdViewClient",
        "onStart", "onResume"};
    EXPECT_EQ(names, expected);
    // Indexes 0 to 11, getInstance up to setPreferedBannerSize, belong to the main thread; from
    // applyData on, the calls run on the UI thread. Adding an SDK call before applyData means
    // moving the 12 as well.
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(fake->calls()[i].thread, i < 12 ? "main" : "ui") << names[i];
    const auto init = fake->calls("initialize").at(0).call.args;
    EXPECT_EQ(init.at(1), "example.test");
    EXPECT_EQ(init.at(2), RavelkitClient::getLocalConfig());
    EXPECT_EQ(init.at(3), "null");
    EXPECT_EQ(fake->calls("AdViewClient").at(0).call.args, (std::vector<std::string>{"banner", "activity", "2"}));
    EXPECT_EQ(fake->calls("getInterstitialAd").at(0).call.args, (std::vector<std::string>{"inter"}));
}

TEST_F(AdClientTest, CreationFromTheUpdateSetsTheBannerSizeOnTheSdkThread) {
    fake->setConfigUpdate(true);
    fake->setConfigCenterDelay(0.5);
    auto client = std::make_unique<RavelkitClient>();
    // Set before initialize, as the client asks, so this path logs no warning and the size is
    // ready when the update arrives.
    client->SetPreferedBannerSize(BannerSize::Banner_Height_50);
    client->initialize(host("Owner"), {});
    run(1);
    // Fatal on purpose: the at(0) below would throw if the call had not been recorded.
    ASSERT_EQ(fake->count("setPreferedBannerSize"), 1u);
    // Creation runs in the listener, on the thread that delivers the update, unlike the start
    // without an update, where the same call is made on the main thread.
    EXPECT_EQ(threadsOf("setPreferedBannerSize"), std::vector<std::string>{"sdk"});
    EXPECT_EQ(fake->calls("setPreferedBannerSize").at(0).call.args, std::vector<std::string>{"2"});
}

TEST_F(AdClientTest, ABannerSizeAfterInitializeIsLoggedAndStillTakenBeforeCreation) {
    // A pending update holds creation back; without one it would start at once and the late size
    // could miss it.
    fake->setConfigUpdate(true);
    auto client = start("Owner");
    client->SetPreferedBannerSize(BannerSize::Banner_320_50);
    EXPECT_TRUE(world.logged("SetPreferedBannerSize should called before RavelkitClient.initialize()"));
    // Outlasts the three-second wait, so creation has taken place whether or not the update came.
    run(3.2);
    EXPECT_EQ(fake->calls("setPreferedBannerSize").at(0).call.args, std::vector<std::string>{"4"});
}

TEST_F(AdClientTest, TheLocalConfigurationIsByteExact) {
    platform::Settings::set("ads.googlePrefix", "pub-");
    platform::Settings::set("ads.units", {{"maxbanner", "b1"},
                                          {"maxinter", "i1"},
                                          {"maxreward", "r1"},
                                          {"googleBannerHigh", "1/2"},
                                          {"googleBannerLow", "3/4"},
                                          {"admobreward", "5/6"}});
    // The prefix is joined only to the google ids, \"1/2\" becoming \"pub-1/2\", while the max ids
    // pass unchanged. The whole string is compared, so key order, spacing and number format count:
    // 2.4 must not turn into 2.40.
    EXPECT_EQ(RavelkitClient::getLocalConfig(),
              R"({"ad":{"banner":{"type":"priority","ad":[{"type":"max","id":"b1","valid":30},)"
              R"({"type":"google","id":"pub-1/2","bid":2.4,"valid":30},{"type":"google","id":"pub-3/4","bid":0.3,"valid":30}]},)"
              R"("inter":{"type":"priority","ad":[{"type":"max","id":"i1"}]},)"
              R"("_rewarded":{"type":"priority","ad":[{"type":"max","id":"r1"},{"type":"google","id":"pub-5/6"}]}}})");
    EXPECT_TRUE(world.logged(R"("_rewarded":{"type":"priority")"));
}

TEST_F(AdClientTest, TheShippedUnitsAreTheBuildsOwn) {
    // No unit settings are made here, so the text is built from the values that come with the
    // build.
    const std::string config = RavelkitClient::getLocalConfig();
    EXPECT_NE(config.find(R"({"type":"max","id":"7be2a0d95c8e61f3","valid":30})"), std::string::npos) << config;
    EXPECT_NE(config.find(R"("inter":{"type":"priority","ad":[{"type":"max","id":"e1d06b2f9a73c58b"}]})"), std::string::npos);
    // The closing brackets are part of the search, which pins this unit to the very end of the
    // rewarded list.
    EXPECT_NE(config.find("1357924680246813/4402136487\"}]}}}"), std::string::npos);
}

} // namespace
} // namespace services::test
