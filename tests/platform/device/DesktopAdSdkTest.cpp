// The desktop ad network: fills after a latency, no storm of loads, retries that double, shows
// answered in game time with the app paused, the player's placeholder, banners and channels.

#include "tests/platform/device/DeviceTest.hpp"

#include "platform/assets/Settings.hpp"
#include "platform/device/DesktopAdScreen.hpp"
#include "platform/device/DesktopAdSdk.hpp"
#include "platform/device/Device.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/Text.hpp"

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform::test {
namespace {

/// Hears a rewarded video and an interstitial, noting each callback with its game time and thread.
class Heard final : public RewardedAdListener, public InterstitialAdListener, public AdViewListener {
public:
    void onSuccess() override { note("success"); }
    void onFailure() override { note("failure"); }
    void onShow(const std::string& source, const std::string& id) override { note("show " + source + " " + id); }
    void onFinishWithReward() override { note("reward"); }
    void onClick() override { note("click"); }
    void onDismiss() override { note("dismiss"); }

    /// The callbacks so far, in order.
    std::vector<std::string> names() {
        std::lock_guard lock(mutex_);
        return names_;
    }
    /// The game times of the callbacks of a name.
    std::vector<double> times(const std::string& name) {
        std::lock_guard lock(mutex_);
        std::vector<double> at;
        // names_ and times_ grow together in note() and are cleared together, so index i means the
        // same callback in both.
        for (std::size_t i = 0; i < names_.size(); ++i)
            if (names_[i] == name) at.push_back(times_[i]);
        return at;
    }
    /// Whether any callback ran on the main thread.
    bool onMain() {
        std::lock_guard lock(mutex_);
        return onMain_;
    }
    // Drops the callbacks but leaves onMain_ alone, so a callback seen on the main thread stays
    // noted.
    void clear() {
        std::lock_guard lock(mutex_);
        names_.clear();
        times_.clear();
    }
    double clock = 0; // the game time, copied by the test after each frame

private:
    void note(std::string name) {
        // Callbacks arrive on the SDK's thread while the test reads from its own, so the lists are
        // touched only under this lock.
        std::lock_guard lock(mutex_);
        names_.push_back(std::move(name));
        times_.push_back(clock);
        // Once true it stays true: a single callback on the main thread is enough to show in
        // onMain().
        onMain_ = onMain_ || Engine::onMainThread();
    }
    std::mutex mutex_;
    std::vector<std::string> names_;
    std::vector<double> times_;
    bool onMain_ = false;
};

class DesktopAdSdkTest : public DeviceTest {
protected:
    void useNetwork(bool window) {
        // With these values a load fills after 2 s and a rewarded video lasts 15 s; the times in
        // the tests below are worked out from them. A test that needs failures lowers the fill
        // rate afterwards.
        Settings::set("ads.desktop.fillRate", 1.0);
        Settings::set("ads.desktop.loadSeconds", 2.0);
        Settings::set("ads.desktop.rewardSeconds", 15.0);
        sdk = std::make_shared<DesktopAdSdk>(window);
        Device::installAds(sdk);
        channel = sdk->getInstance("Lab");
    }
    /// Frames of this length for about that many seconds, each followed by the SDK's callbacks.
    void run(double seconds, float frame = 0.05f) {
        // Half a frame is taken off so that rounding cannot add a frame. For 0.1 s at 0.05 s a
        // frame the end lies 0.075 s ahead: frames start at 0 and 0.05, and the loop stops at 0.1.
        const double end = Time::unscaledTime() + seconds - frame / 2;
        while (Time::unscaledTime() < end) {
            world.step(1, frame);
            // Copied before the drain, so the callbacks it brings are noted with the time of this
            // frame.
            heard->clock = Time::unscaledTime();
            sdk->drain();
        }
        // A frame of zero length runs the posted work without moving the game time on.
        world.step(1, 0); // what the callbacks posted to the main thread
    }
    std::string state(const char* kind) { return sdk->state("Lab", kind); }

    std::shared_ptr<DesktopAdSdk> sdk;
    // Declared after sdk and therefore destroyed before it.
    std::unique_ptr<AdChannel> channel;
    std::shared_ptr<Heard> heard = std::make_shared<Heard>();
};

TEST_F(DesktopAdSdkTest, ALoadFillsAfterItsLatencyOnTheSdkThread) {
    useNetwork(false);
    EXPECT_EQ(state("reward"), "none");
    channel->loadRewardAd(heard);
    EXPECT_EQ(state("reward"), "loading");
    // 1.9 s is just short of the 2 s latency, and the further 0.2 s below goes just past it.
    run(1.9);
    EXPECT_TRUE(heard->names().empty());
    EXPECT_FALSE(channel->isRewardAdLoaded());
    run(0.2);
    EXPECT_EQ(heard->names(), std::vector<std::string>{"success"});
    // Listeners are called on the SDK's thread, so one that touches the scene has to post to the
    // main thread itself.
    EXPECT_FALSE(heard->onMain());
    EXPECT_TRUE(channel->isRewardAdLoaded());
    EXPECT_EQ(state("reward"), "loaded");
}

TEST_F(DesktopAdSdkTest, LoadsWhileOnePendsOrIsLoadedStartNothing) {
    useNetwork(false);
    for (int i = 0; i < 3; ++i) channel->loadRewardAd(heard);
    run(2.5);
    // The slot is loaded by now. If these calls started a load, a second success would arrive
    // within the next 2.5 s.
    for (int i = 0; i < 3; ++i) channel->loadRewardAd(heard);
    run(2.5);
    EXPECT_EQ(heard->names(), std::vector<std::string>{"success"});
}

TEST_F(DesktopAdSdkTest, AFailedLoadIsRetriedAfterWaitsThatDoubleUpToEightySeconds) {
    useNetwork(false);
    Settings::set("ads.desktop.fillRate", 0.0);
    channel->loadRewardAd(heard);
    channel->loadRewardAd(heard); // a controller asking again on its own adds no load
    // Longer frames keep the test short: 1040 frames instead of 5200. The tolerance of 0.3 s below
    // is chosen to be wider than one such frame.
    run(260, 0.25f);
    // Each failure comes a load's latency after its retry began: 5, 10, 20, 40, 80 and 80 s waits.
    const std::vector<double> expected = {2, 9, 21, 43, 85, 167, 249};
    // The first failure comes at 2, the next at 2 + 5 + 2 = 9, then 9 + 10 + 2 = 21. The last is
    // 167 + 80 + 2 = 249, where the wait no longer doubles. These are absolute times, so they rely
    // on the game clock starting near zero in each test.
    const std::vector<double> failures = heard->times("failure");
    ASSERT_EQ(failures.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(failures[i], expected[i], 0.3) << i;
    // At 260 s the slot is waiting for the retry due at about 329 s; such a wait also reads as
    // "loading".
    EXPECT_EQ(state("reward"), "loading");
}

TEST_F(DesktopAdSdkTest, AFillResetsTheRetryWait) {
    useNetwork(false);
    Settings::set("ads.desktop.fillRate", 0.0);
    channel->loadRewardAd(heard);
    run(10); // failures at 2 and 9; the next retry waits 10 s
    Settings::set("ads.desktop.fillRate", 1.0);
    run(14); // the retry at 19 fills at 21
    ASSERT_EQ(heard->times("success").size(), 1u);
    EXPECT_NEAR(heard->times("success")[0], 21, 0.2);
    // Set before the show, so the video already loaded can still be shown while the load that
    // follows it fails.
    Settings::set("ads.desktop.fillRate", 0.0);
    heard->clear();
    ASSERT_TRUE(channel->showReward());
    run(26); // watched and dismissed at 15 s; the refill fails 2 s later and retries after 5 s again
    const std::vector<double> failures = heard->times("failure");
    ASSERT_GE(failures.size(), 2u);
    // The gap is the 5 s wait plus the 2 s latency. Had the fill not reset the wait, the next one
    // would be 20 s and the gap 22.
    EXPECT_NEAR(failures[1] - failures[0], 7, 0.2);
}

TEST_F(DesktopAdSdkTest, AWatchedVideoPaysAtTheEndOfItsCountdownWithTheAppPaused) {
    useNetwork(false);
    std::vector<bool> pauses;
    Engine::applicationPaused().add(this, [&pauses](bool paused) { pauses.push_back(paused); });
    channel->loadRewardAd(heard);
    run(2.5);
    // Drops the "success" of the load, so the names checked below begin with the show.
    heard->clear();
    const double shown = Time::unscaledTime();
    ASSERT_TRUE(channel->showReward());
    EXPECT_EQ(state("reward"), "showing");
    // The pause is checked after a couple of frames, not directly after showReward.
    run(0.1);
    EXPECT_TRUE(Engine::paused());
    // This brings the show to 14.9 s, just before the reward is due; the 0.4 s below carries it
    // past 15. The countdown must follow unscaled time, which keeps moving while the app is
    // paused.
    run(14.8);
    EXPECT_EQ(heard->names(), std::vector<std::string>{"show desktop desktop-reward"});
    run(0.4);
    EXPECT_EQ(heard->names(), (std::vector<std::string>{"show desktop desktop-reward", "reward", "dismiss"}));
    EXPECT_NEAR(heard->times("reward").at(0) - shown, 15, 0.2);
    EXPECT_FALSE(Engine::paused());
    // Exactly one pause and one resume were announced, so nothing toggled in between.
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(state("reward"), "loading") << "a slot loads again after each show";
    run(2.2);
    EXPECT_EQ(state("reward"), "loaded");
}

TEST_F(DesktopAdSdkTest, TheAnswerSettingClosesClicksOrRefuses) {
    struct Case {
        const char* answer;
        std::vector<std::string> heard;
        // What showReward returns: false means that the show was refused and no callback follows.
        bool shown;
    };
    const Case cases[] = {
        {"close", {"show desktop desktop-reward", "dismiss"}, true},
        {"click", {"show desktop desktop-reward", "click", "reward", "dismiss"}, true},
        {"refuse", {}, false},
        {"watch", {"show desktop desktop-reward", "reward", "dismiss"}, true},
    };
    useNetwork(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Settings::set("ads.desktop.answer", c.answer);
        // The first case needs this load. Later cases may find the slot loading or loaded from the
        // refill after a show, and then the call starts nothing.
        channel->loadRewardAd(heard);
        run(2.5);
        heard->clear();
        EXPECT_EQ(channel->showReward(), c.shown);
        // Longer than the 15 s countdown, so a full watch has ended before the names are compared.
        run(16);
        std::vector<std::string> shown = heard->names();
        std::erase(shown, "success"); // the slot loading again after the show
        EXPECT_EQ(shown, c.heard);
        // Holds for the refused show as well, which must not leave the app paused.
        EXPECT_FALSE(Engine::paused());
    }
}

TEST_F(DesktopAdSdkTest, AnInterstitialClosesAfterAMomentHeadless) {
    useNetwork(false);
    auto interstitial = channel->getInterstitialAd("inter");
    interstitial->load(heard);
    run(2.5);
    EXPECT_TRUE(interstitial->isLoaded());
    heard->clear();
    EXPECT_TRUE(channel->showInterAd("inter", 0));
    // No input is given: without a window the interstitial dismisses itself within this time, and
    // no reward is reported.
    run(1.2);
    EXPECT_EQ(heard->names(), (std::vector<std::string>{"show desktop desktop-inter", "dismiss"}));
}

TEST_F(DesktopAdSdkTest, ChannelsKeepTheirOwnSlotsAndCallbacks) {
    useNetwork(false);
    auto other = sdk->getInstance("Other");
    auto otherHeard = std::make_shared<Heard>();
    other->loadRewardAd(otherHeard);
    run(2.5);
    EXPECT_FALSE(channel->isRewardAdLoaded());
    // The other channel has a loaded video, but this one must not be able to show it.
    EXPECT_FALSE(channel->showReward());
    EXPECT_TRUE(other->showReward());
    run(16);
    EXPECT_TRUE(heard->names().empty());
    // Success, show, reward and dismiss. The refill starts at about 15 s and fills at 17, so its
    // success is not yet here after 16 s.
    EXPECT_EQ(otherHeard->names().size(), 4u);
}

TEST_F(DesktopAdSdkTest, AClosedChannelHearsNothingMore) {
    useNetwork(false);
    channel->loadRewardAd(heard);
    // Closed while the load is still pending; the 3 s below go past the moment it would have
    // filled.
    channel->close();
    run(3);
    EXPECT_TRUE(heard->names().empty());
    // A closed channel answers an empty state, whereas an open one with nothing loaded answers
    // "none".
    EXPECT_EQ(state("reward"), "");
}

TEST_F(DesktopAdSdkTest, TheBannerIsAStripAtTheBottom) {
    useNetwork(true);
    auto banner = channel->newAdViewClient("banner", *Device::activity(), 2);
    EXPECT_EQ(state("banner"), "none");
    banner->setPosition(2);
    banner->load(heard);
    EXPECT_EQ(state("banner"), "loading");
    run(2.5);
    // A filled banner appears by itself; there is no separate call to show it.
    EXPECT_EQ(state("banner"), "visible");
    EXPECT_NE(GameObject::find("AdBanner/Strip"), nullptr);
    banner->setVisibility(false);
    // The strip is looked up after a few frames, which give the hidden state time to reach the
    // scene.
    run(0.1);
    EXPECT_EQ(state("banner"), "hidden");
    EXPECT_EQ(GameObject::find("AdBanner/Strip"), nullptr);
    banner->destroy();
    EXPECT_EQ(state("banner"), "none");
}

/// The player's placeholder: a press and release injected where a finger would tap.
class PlaceholderTest : public DesktopAdSdkTest {
protected:
    // Leaves a loaded video and an empty listener, so each test can show at once and expect names
    // from the show onwards.
    void SetUp() override {
        Settings::set("ads.desktop.answer", "");
        useNetwork(true);
        channel->loadRewardAd(heard);
        run(2.5);
        heard->clear();
    }
    void tap(Vec2 share) {
        // The position is given as a share of the screen, so 0.5 of a width of 1000 is 500, and
        // the taps do not depend on the resolution.
        const Vec2 at{share.x * float(Screen::width()), share.y * float(Screen::height())};
        Input::injectPointerDown(0, at);
        // A frame between press and release lets the input be seen held down before it is let go.
        run(0.05);
        Input::injectPointerUp(0, at);
        run(0.05);
    }
    std::string countdown() {
        GameObject* label = GameObject::find("AdPlaceholder/Countdown");
        // Without a placeholder the answer is an empty text, so the comparison fails instead of a
        // null object being used.
        return label ? label->getComponent<Text>()->text() : "";
    }
    const Vec2 closeButton{0.88f, 0.93f};
    const Vec2 body{0.5f, 0.5f};
};

TEST_F(PlaceholderTest, AnEarlyCloseDismissesWithoutReward) {
    ASSERT_TRUE(channel->showReward());
    run(0.1);
    ASSERT_NE(GameObject::find("AdPlaceholder/Close"), nullptr);
    // Seconds are rounded up: after 0.1 s there are 14.9 left, shown as 15, and after 5.1 s there
    // are 9.9 left, shown as 10.
    EXPECT_EQ(countdown(), "Reward in 15 s");
    run(5);
    EXPECT_EQ(countdown(), "Reward in 10 s");
    tap(closeButton);
    // Five seconds of watching earn nothing; the reward is paid only for the whole countdown.
    EXPECT_EQ(heard->names(), (std::vector<std::string>{"show desktop desktop-reward", "dismiss"}));
    EXPECT_EQ(GameObject::find("AdPlaceholder"), nullptr);
    EXPECT_FALSE(Engine::paused());
}

TEST_F(PlaceholderTest, AFullWatchPaysThenTheCloseDismisses) {
    ASSERT_TRUE(channel->showReward());
    run(15.2);
    EXPECT_EQ(countdown(), "Reward earned");
    // The reward is paid when the countdown ends, but with a window the ad stays up until the
    // player closes it, so there is no "dismiss" yet.
    EXPECT_EQ(heard->names(), (std::vector<std::string>{"show desktop desktop-reward", "reward"}));
    // A tap away from the close button counts as a click and leaves the ad open for the next tap.
    tap(body);
    tap(closeButton);
    EXPECT_EQ(heard->names(), (std::vector<std::string>{"show desktop desktop-reward", "reward", "click", "dismiss"}));
}

TEST_F(PlaceholderTest, ThePlaceholderTakesEveryInput) {
    ASSERT_TRUE(channel->showReward());
    run(0.1);
    Input::injectPointerDown(0, {10, 10});
    Input::injectKey(KeyCode::Escape, true);
    run(0.05);
    // The finger and the key are both down at this point, yet the game's queries report neither.
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::getKey(KeyCode::Escape));
    // tap() uses pointer 0 as well, so this finger is lifted first.
    Input::injectPointerUp(0, {10, 10});
    run(0.05);
    tap(closeButton);
    // The same press as before the close, so the only difference is that the placeholder is gone.
    Input::injectPointerDown(0, {10, 10});
    run(0.05);
    EXPECT_EQ(Input::touchCount(), 1) << "the game has its input back once the ad is gone";
}

} // namespace
} // namespace platform::test
