// The ad client's operations on the recording SDK: the guards before and after creation in their
// blocking and polled forms, the threads of every call, the clean-up, the proxies' events and
// two clients that never hear each other.

#include "tests/services/AdClientTest.hpp"

#include "platform/engine/Engine.hpp"

#include <atomic>
#include <mutex>
#include <thread>

namespace services::test {
namespace {

/// A client whose start-up has run; `created` picks whether ad creation has happened yet.
class OperationsTest : public AdClientTest {
protected:
    // Leaves the client in one of two known states and forgets the calls and log lines of
    // start-up, so a test counts only what it causes itself.
    void startClient(bool created) {
        // Without creation: an update announced that never comes keeps creation 3 s away.
        fake->setConfigUpdate(!created);
        client = start("Owner");
        // Half a second is well short of the 3 s wait, so an uncreated client is still uncreated
        // when the test body begins.
        run(created ? 0.2 : 0.5);
        ASSERT_EQ(client->adCreatingFinished(), created);
        fake->clearCalls();
        world.clearLog();
    }
    /// Loads a rewarded video and an interstitial and lets their callbacks come.
    void loadBoth() {
        client->LoadRewardVideo();
        client->LoadInterstitial();
        run(0.1);
    }
    // gtest builds a new fixture for each test, so no client is carried over. It is destroyed
    // before the base fixture's members.
    std::unique_ptr<RavelkitClient> client;
};

/// One query or show: its blocking and polled forms, and the SDK call it makes.
struct Operation {
    // Labels failures, and its "Is" prefix marks a query: the test after creation works out the
    // expected answer from it.
    const char* name;
    bool interstitial;  // guarded by interad (logs "initial error") rather than by creation
    // The name under which the fake records the call, used to count it and to find its threads.
    const char* sdkCall;
    bool (*blocking)(RavelkitClient&);
    // The handler may be null, in which case the routine has nobody to report to.
    platform::Routine (*polled)(RavelkitClient&, std::function<void(bool)>);
};

const Operation kOperations[] = {
    {"IsInterstitialLoaded", true, "interstitial.isLoaded", [](RavelkitClient& c) { return c.IsInterstitialLoaded(0); },
     [](RavelkitClient& c, std::function<void(bool)> h) { return c.IsInterstitialLoadedCo(0, std::move(h)); }},
    {"ShowInterstitial", true, "showInterAd", [](RavelkitClient& c) { return c.ShowInterstitial(1); },
     [](RavelkitClient& c, std::function<void(bool)> h) { return c.ShowInterstitialCo(1, std::move(h)); }},
    {"IsRewardLoaded", false, "isRewardAdLoaded", [](RavelkitClient& c) { return c.IsRewardLoaded(); },
     [](RavelkitClient& c, std::function<void(bool)> h) { return c.IsRewardLoadedCo(std::move(h)); }},
    {"ShowRewardAd", false, "showReward", [](RavelkitClient& c) { return c.ShowRewardAd(); },
     [](RavelkitClient& c, std::function<void(bool)> h) { return c.ShowRewardAdCo(std::move(h)); }},
};

// Runs each table row in both forms against a client that has no ads yet. The refusal has to come
// from the client's own guard, as the SDK must record no call.
TEST_F(OperationsTest, BeforeCreationEveryQueryAndShowRefusesWithoutCallingTheSdk) {
    startClient(false);
    AdHost* owner = host("Caller");
    for (const Operation& op : kOperations) {
        SCOPED_TRACE(op.name);
        // Cleared for each row, because the interstitial rows log "initial error" and the reward
        // rows after them must be seen not to.
        world.clearLog();
        EXPECT_FALSE(op.blocking(*client));
        // Checked before the polled form starts, so the line can only come from the blocking call.
        EXPECT_EQ(world.logged("initial error"), op.interstitial);
        // A list rather than a bool, so that a handler called twice or not at all fails the
        // comparison too.
        std::vector<bool> answers;
        owner->startRoutine(op.polled(*client, [&answers](bool answer) { answers.push_back(answer); }));
        EXPECT_EQ(answers, std::vector<bool>{false}) << "the handler hears false within the first step";
        owner->startRoutine(op.polled(*client, nullptr)); // no handler: ends at once, reports nothing
        // A call wrongly posted to the UI thread would be recorded only once it has run, so the
        // queue is emptied before counting.
        drainUiThread();
        EXPECT_EQ(fake->count(op.sdkCall), 0u);
    }
}

TEST_F(OperationsTest, AfterCreationQueriesAnswerFromTheUiThread) {
    startClient(true);
    loadBoth();
    fake->setShowAccepted(false); // the shows answer false, so the queries keep their loaded ads
    AdHost* owner = host("Caller");
    for (const Operation& op : kOperations) {
        SCOPED_TRACE(op.name);
        // Searching backwards from index 0 can match only at the very start, so this is a prefix
        // test: "IsRewardLoaded" gives 0 and true, "ShowRewardAd" gives npos and false.
        const bool query = std::string(op.name).rfind("Is", 0) == 0;
        fake->clearCalls();
        EXPECT_EQ(op.blocking(*client), query);
        std::vector<bool> answers;
        owner->startRoutine(op.polled(*client, [&answers](bool answer) { answers.push_back(answer); }));
        // The polled answer needs the UI thread and then a frame to be noticed. The limit of five
        // turns a lost answer into a failed comparison instead of an endless loop.
        for (int i = 0; i < 5 && answers.empty(); ++i) frame();
        EXPECT_EQ(answers, std::vector<bool>{query});
        // One entry comes from the blocking form and one from the polled form, so both must have
        // reached the SDK, and on the UI thread.
        EXPECT_EQ(threadsOf(op.sdkCall), (std::vector<std::string>{"ui", "ui"}));
    }
}

TEST_F(OperationsTest, APolledShowWithoutHandlerStillShows) {
    startClient(true);
    loadBoth();
    AdHost* owner = host("Caller");
    const platform::RoutineHandle shown = owner->startRoutine(client->ShowRewardAdCo(nullptr));
    EXPECT_TRUE(shown.done()) << "it ends in its first step";
    // The routine is done as soon as the show is posted, which may be before the UI thread has
    // made the call.
    drainUiThread();
    EXPECT_EQ(fake->count("showReward"), 1u);
}

TEST_F(OperationsTest, APolledAnswerOutlivesItsRoutine) {
    startClient(true);
    loadBoth();
    AdHost* owner = host("Caller");
    bool heard = false;
    platform::ManualResetEvent gate(false); // keeps the UI thread from answering in the first step
    // The query posted below queues behind this task, so its answer cannot exist before the gate
    // opens.
    platform::Device::activity()->runOnUiThread([&gate] { gate.wait(); });
    owner->startRoutine(client->IsRewardLoadedCo([&heard](bool) { heard = true; }));
    platform::destroyImmediate(&owner->gameObject()); // the routine stops before the UI thread answers
    // Opened only after the host is gone. The query then runs to its end with no routine left to
    // pass the answer on.
    gate.set();
    drainUiThread();
    // One more frame gives a routine that had wrongly survived the chance to call its handler.
    frame();
    EXPECT_FALSE(heard);
    // Stopping the routine does not withdraw the posted task, so the SDK is still asked once.
    EXPECT_EQ(fake->count("isRewardAdLoaded"), 1u);
}

TEST_F(OperationsTest, BannerCallsGoDirectlyAndOnlyOnceTheViewExists) {
    startClient(false);
    client->ShowBanner(0, BannerPosition::Bottom);
    client->SetBannerVisibility(false);
    client->ForceUpdateBannerPosition(BannerPosition::Top);
    EXPECT_TRUE(fake->calls().empty()) << "nothing happens, and nothing is remembered, before the view";
    // Together with the 0.5 s of start-up this passes the 3 s wait, so creation has happened and
    // the view exists.
    run(3.2);
    fake->clearCalls();
    client->ShowBanner(0, BannerPosition::Top);
    client->SetBannerVisibility(true);
    client->UpdateOrientation(2);
    // The two orientation calls are made on the UI thread and must have landed before the list is
    // read. The banner calls are made directly on the main thread.
    drainUiThread();
    std::vector<std::string> calls;
    // Builds entries such as "adview.setPosition(1)@main" from the name, the first argument and
    // the thread. A call without arguments gets empty brackets.
    for (const auto& call : fake->calls()) calls.push_back(call.call.name + "(" + (call.call.args.empty() ? "" : call.call.args[0]) + ")@" + call.thread);
    EXPECT_EQ(calls, (std::vector<std::string>{"adview.setPosition(1)@main", "adview.load(listener)@main",
                                               "adview.setVisibility(true)@main", "onOritationChange(2)@ui",
                                               "adview.setPosition(2)@ui"}));
}

TEST_F(OperationsTest, LoadsArePostedWithTheirProxies) {
    startClient(true);
    loadBoth();
    EXPECT_EQ(threadsOf("loadRewardAd"), std::vector<std::string>{"ui"});
    EXPECT_EQ(threadsOf("interstitial.load"), std::vector<std::string>{"ui"});
    EXPECT_TRUE(world.logged("reward ad loaded"));
    EXPECT_TRUE(world.logged("inter ad loaded"));
    // The proxy appears in the recorded arguments as "listener", which shows that the load was
    // given one.
    EXPECT_EQ(fake->calls("loadRewardAd").at(0).call.args, std::vector<std::string>{"listener"});
}

TEST_F(OperationsTest, CleanUpDestroysTheBannerThenEndsTheActivityOnTheUiThread) {
    startClient(true);
    client->CleanUp();
    // The calls are read without draining the UI thread first, so the test also relies on CleanUp
    // returning only after its three UI-thread calls are made.
    std::vector<std::string> calls;
    for (const auto& call : fake->calls()) calls.push_back(call.call.name + "@" + call.thread);
    EXPECT_EQ(calls, (std::vector<std::string>{"adview.destroy@main", "onPause@ui", "onStop@ui", "onDestroy@ui"}));
    EXPECT_EQ(client->adview(), nullptr);
    fake->clearCalls();
    client->ShowBanner(0, BannerPosition::Bottom);
    EXPECT_EQ(fake->count("adview.load"), 0u) << "a destroyed banner is never loaded again";
}

TEST_F(OperationsTest, AWatchedVideoRewardsThenDismissesOnTheSdkThread) {
    startClient(true);
    loadBoth();
    std::vector<std::string> heard;
    // Handlers run on the SDK's thread, so additions to the shared list are locked.
    std::mutex heardMutex;
    auto note = [&](const char* what) {
        // The text pointer is copied because the parameter is gone once note returns, while the
        // list and its mutex belong to the test and are captured by reference.
        return [&, what](const void* sender, const AdEventArgs&) {
            EXPECT_EQ(sender, &client->rewardProxy());
            std::lock_guard lock(heardMutex);
            heard.push_back(std::string(what) + (platform::Engine::onMainThread() ? "@main" : "@sdk"));
        };
    };
    // The first argument is the key under which the handler is kept, and removal uses the same
    // key.
    client->rewardListener->OnFinishWithReward().add(this, note("reward"));
    client->rewardListener->OnDismiss().add(this, note("dismiss"));
    // Has its own handler because it reads the source and id, "fake" and "reward" here, which the
    // plain event arguments do not offer.
    client->rewardProxy().OnShow().add(this, [&](const void*, const AdLoadedEventArgs& data) {
        std::lock_guard lock(heardMutex);
        heard.push_back("show " + data.Source + " " + data.Id);
    });
    ASSERT_TRUE(client->ShowRewardAd());
    run(0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"show fake reward", "reward@sdk", "dismiss@sdk"}));
}

TEST_F(OperationsTest, AnEarlyCloseRaisesOnlyTheDismiss) {
    startClient(true);
    loadBoth();
    fake->setOutcome(platform::FakeAdOutcome::Close);
    // Atomic because the SDK's thread adds to them while the test thread reads them.
    std::atomic<int> rewards{0}, dismisses{0};
    client->rewardListener->OnFinishWithReward().add(this, [&](const void*, const AdEventArgs&) { ++rewards; });
    client->rewardListener->OnDismiss().add(this, [&](const void*, const AdEventArgs&) { ++dismisses; });
    ASSERT_TRUE(client->ShowRewardAd());
    run(0.1);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(dismisses, 1);
}

// Whatever order the SDK calls back in, the proxies pass it on as it came: the controllers, not
// the client, cope with a dismiss before the reward, no dismiss or no callbacks at all.
TEST_F(OperationsTest, TheProxiesPassOnTheSdksOrderAsItComes) {
    struct Case {
        platform::FakeAdOutcome outcome;
        std::vector<std::string> heard;
    };
    // Each row gives the exact order expected. DismissFirst still carries its reward after the
    // dismiss, and NoCallbacks leaves the list empty although the show is accepted.
    const Case cases[] = {
        {platform::FakeAdOutcome::Watch, {"show", "reward", "dismiss"}},
        {platform::FakeAdOutcome::Click, {"show", "click", "reward", "dismiss"}},
        {platform::FakeAdOutcome::DismissFirst, {"show", "dismiss", "reward"}},
        {platform::FakeAdOutcome::NoDismiss, {"show", "reward"}},
        {platform::FakeAdOutcome::NoCallbacks, {}},
    };
    startClient(true);
    std::vector<std::string> heard;
    std::mutex heardMutex;
    auto note = [&](const char* what) {
        return [&, what](const void*, const AdEventArgs&) {
            std::lock_guard lock(heardMutex);
            heard.push_back(what);
        };
    };
    // Registered once, before the loop. Adding them again in each round would record events more
    // than once.
    client->rewardProxy().OnShow().add(this, note("show"));
    client->rewardListener->OnClick().add(this, note("click"));
    client->rewardListener->OnFinishWithReward().add(this, note("reward"));
    client->rewardListener->OnDismiss().add(this, note("dismiss"));
    for (const Case& c : cases) {
        heard.clear();
        fake->setOutcome(c.outcome);
        // Every round loads its own video, as the show before it has used up the last one.
        client->LoadRewardVideo();
        run(0.1);
        ASSERT_TRUE(client->ShowRewardAd());
        run(0.1);
        EXPECT_EQ(heard, c.heard) << int(c.outcome);
    }
}

// The final time-out may force the flags while creation still waits on the UI thread: the
// interstitial stays refused until creation has published it, then goes through.
TEST_F(AdClientTest, TheFinalTimeOutMidCreationKeepsTheInterstitialRefusedUntilItIsPublished) {
    platform::ManualResetEvent gate(false);
    // Queued before the client starts, so the creation it posts has to wait behind this task.
    platform::Device::activity()->runOnUiThread([&gate] { gate.wait(); });
    int ready = 0;
    auto client = start("Owner", &ready);
    for (int i = 0; i < 200; ++i) world.step(); // past the 3 s final time-out, creation still queued
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(client->adCreatingFinished()) << "forced";
    EXPECT_TRUE(world.logged("final timeout for wait initialAdManager"));
    world.clearLog();
    // The forced flag alone must not let this through: interad is still unset. The refusal must
    // also come without waiting for the UI thread, which stays blocked until this same thread
    // opens the gate.
    EXPECT_FALSE(client->IsInterstitialLoaded(0));
    EXPECT_TRUE(world.logged("initial error"));
    gate.set();
    drainUiThread();
    // Creation has now run to its end and published the interstitial, so the same query can
    // succeed after a load.
    ASSERT_NE(client->interad(), nullptr);
    client->LoadInterstitial();
    run(0.1);
    EXPECT_TRUE(client->IsInterstitialLoaded(0));
}

TEST_F(OperationsTest, AnEventWithoutHandlersOnlyLogs) {
    startClient(true);
    // With no fill the load fails, and as no handler is registered the log line is the only trace
    // to check.
    fake->setFill("reward", false);
    client->LoadRewardVideo();
    run(0.1);
    EXPECT_TRUE(world.logged("reward ad failed to load"));
}

// A handler removed while the SDK's thread raises the event is never called once the removal
// has returned.
TEST_F(OperationsTest, ARemovedHandlerIsNeverCalledAgain) {
    startClient(true);
    RewardVideoAdListener& proxy = client->rewardProxy();
    std::atomic<bool> stop{false};
    // Raises the event without pause straight on the proxy, so removals below keep meeting an
    // event in progress.
    std::thread sdk([&] {
        while (!stop) proxy.onFinishWithReward();
    });
    for (int round = 0; round < 200; ++round) {
        std::atomic<bool> removed{false};
        std::atomic<int> lateCalls{0};
        proxy.OnFinishWithReward().add(&removed, [&](const void*, const AdEventArgs&) {
            // The flag is set only after remove has returned, so a handler that sees it true was
            // running too late.
            if (removed) ++lateCalls;
        });
        std::this_thread::yield();
        proxy.OnFinishWithReward().remove(&removed);
        removed = true;
        // Gives a late call time to land before it is checked and before this round's captured
        // variables go away.
        std::this_thread::yield();
        EXPECT_EQ(lateCalls, 0) << "round " << round;
    }
    // Must come before the join, as the thread loops until it sees the flag.
    stop = true;
    sdk.join();
}

TEST_F(AdClientTest, TwoClientsNeverHearEachOthersAds) {
    auto letters = start("AD");
    auto pictures = start("ADController");
    run(0.2);
    std::atomic<int> letterEvents{0}, pictureRewards{0};
    // The parameter is itself a reference, so the returned handler refers to the caller's atomic
    // and stays valid after count returns.
    auto count = [](std::atomic<int>& n) { return [&n](const void*, const AdEventArgs&) { ++n; }; };
    letters->rewardListener->OnSuccess().add(this, count(letterEvents));
    letters->rewardListener->OnFinishWithReward().add(this, count(letterEvents));
    // Three events share one counter, so a single stray one of them breaks the zero expected
    // below.
    letters->rewardListener->OnDismiss().add(this, count(letterEvents));
    pictures->rewardListener->OnFinishWithReward().add(this, count(pictureRewards));
    pictures->LoadRewardVideo();
    run(0.1);
    EXPECT_FALSE(letters->IsRewardLoaded()) << "the letter-wheel client's cache check cannot take the picture video";
    EXPECT_FALSE(letters->ShowRewardAd());
    EXPECT_TRUE(pictures->IsRewardLoaded());
    EXPECT_TRUE(pictures->ShowRewardAd());
    run(0.1);
    EXPECT_EQ(letterEvents, 0);
    EXPECT_EQ(pictureRewards, 1);
}

TEST_F(AdClientTest, ADestroyedClientHearsNoLateCallback) {
    // The load's answer is held back until the fake's time has moved on by 1, which leaves room to
    // destroy the client in between.
    fake->setLoadDelay(1);
    auto client = start("Owner");
    run(0.2);
    std::atomic<int> heard{0};
    client->rewardListener->OnSuccess().add(this, [&heard](const void*, const AdEventArgs&) { ++heard; });
    client->LoadRewardVideo();
    // The load must have reached the SDK before the client goes, or there would be no late
    // callback to test.
    drainUiThread();
    // A query waits on the UI thread behind another task, holding the client's shared state (and
    // so its channel) while the video's load answers.
    platform::ManualResetEvent gate(false);
    platform::Device::activity()->runOnUiThread([&gate] { gate.wait(); });
    AdHost* owner = host("Caller");
    owner->startRoutine(client->IsRewardLoadedCo(nullptr));
    client.reset();
    world.clearLog();
    // Moves past the delay of 1 and delivers while the gate is still closed, so the silence is
    // tested with the channel still held by the waiting query.
    fake->advance(1.5);
    fake->deliverDue();
    gate.set();
    drainUiThread();
    // Shows that a load really was under way, so hearing nothing is not just the lack of anything
    // to hear.
    EXPECT_EQ(fake->count("loadRewardAd"), 1u);
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(world.logged("reward ad loaded"));
}

} // namespace
} // namespace services::test
