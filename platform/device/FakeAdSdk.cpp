/*
 * Calls made through a channel are logged in one shared State, and listeners that should answer
 * become timers there. Nothing reports back by itself: advance moves the virtual clock, and
 * deliverDue then runs what has come due. A channel and its ad objects share ownership of the
 * State and of a per-channel record with the open flag and the loaded ads. A test scripts the
 * answers, lets the code under test use the channel, advances, delivers and reads the calls.
 * State's mutex guards the script, timers and loaded flags, while callbackMutex orders callbacks
 * against close.
 */
#include "platform/device/FakeAdSdk.hpp"

#include "platform/engine/Engine.hpp"

#include <algorithm>
#include <atomic>
#include <set>
#include <stdexcept>
#include <thread>

namespace platform {
namespace {

// Becomes true only on the threads deliverDue starts, so a call made from inside a listener is
// recorded as "sdk".
thread_local bool onFakeSdkThread = false;

// The checks run from the most specific thread to the least, and a thread that matches none of
// them is "other".
std::string threadName() {
    if (onFakeSdkThread) return "sdk";
    if (UiThread::onAnyUiThread()) return "ui";
    return Engine::onMainThread() ? "main" : "other";
}

std::string present(const void* listener) { return listener ? "listener" : "null"; }

std::string rectText(AdRect r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," + std::to_string(r.bottom);
}

// Timers hold this by shared pointer, so it outlives a destroyed channel and deliverDue can still
// see that the channel is closed.
struct FakeChannelState {
    std::string name;
    // Held while a listener runs. It is recursive so that a listener can close its own channel on
    // the same thread without deadlocking.
    std::recursive_mutex callbackMutex;
    std::atomic<bool> open{true};
    // Keyed by ad kind and guarded by State::mutex, not by callbackMutex. A missing kind counts as
    // not loaded.
    std::map<std::string, bool> loaded;
};

using Channel = std::shared_ptr<FakeChannelState>;

} // namespace

struct FakeAdSdk::State {
    struct Timer {
        double at = 0;
        // Breaks ties between timers due at the same moment, so they run in the order they were
        // scheduled.
        long order = 0;
        Channel channel;
        std::function<void()> callback;
    };

    // Not recursive: a method must release it before calling another one that locks it, and it is
    // never held while a listener runs, because listeners may call back into the fake.
    mutable std::mutex mutex;
    std::vector<FakeAdCall> calls;
    bool configUpdate = false;
    std::optional<double> configDelay;
    std::optional<double> mediationDelay = 0.0;
    // Holds names exactly as they are recorded, such as "interstitial.load" rather than "load".
    std::set<std::string> throwing;
    std::map<std::string, bool> fills;
    double loadDelay = 0;
    bool showAccepted = true;
    FakeAdOutcome outcome = FakeAdOutcome::Watch;
    NativeAdData nativeData;
    double now = 0;
    long nextOrder = 0;
    std::vector<Timer> timers;

    // Records a call, then throws when the test asked that call to fail.
    void record(const Channel& channel, std::string name, std::vector<std::string> args = {}) {
        std::lock_guard lock(mutex);
        // The name is copied here, not moved, because the lookup below still needs it. The entry
        // goes in before the throw, so a failing call still shows up in the calls.
        calls.push_back({channel->name, {name, std::move(args)}, threadName()});
        if (throwing.count(name)) throw std::runtime_error(name + " failed");
    }
    void schedule(const Channel& channel, double delay, std::function<void()> callback) {
        // The due time is fixed now: with the clock at 3 and a delay of 2 the timer is due at 5,
        // whatever the script says later.
        std::lock_guard lock(mutex);
        timers.push_back({now + delay, nextOrder++, channel, std::move(callback)});
    }
    bool fillsFor(const std::string& kind) {
        std::lock_guard lock(mutex);
        const auto it = fills.find(kind);
        // A kind that was never scripted fills.
        return it == fills.end() || it->second;
    }
    // A load of the kind: after the load delay the slot fills (success) or not (failure).
    void load(const Channel& channel, const std::string& kind, std::function<void()> success, std::function<void()> failure) {
        // The delay is copied out in its own scope because schedule locks the same mutex.
        double delay = 0;
        {
            std::lock_guard lock(mutex);
            delay = loadDelay;
        }
        // Capturing this is enough, since the timer is stored in this State and deliverDue runs it
        // while the FakeAdSdk still owns that State.
        schedule(channel, delay, [this, channel, kind, success = std::move(success), failure = std::move(failure)] {
            // The fill is decided on delivery, so a setFill made between the load and its delivery
            // still counts.
            const bool filled = fillsFor(kind);
            {
                std::lock_guard lock(mutex);
                // The flag is stored before the listener hears of it, so a listener that checks or
                // shows the ad from onSuccess finds it loaded. A failed load also clears an ad of
                // that kind loaded earlier.
                channel->loaded[kind] = filled;
            }
            if (filled && success) success();
            if (!filled && failure) failure();
        });
    }
    bool isLoaded(const Channel& channel, const std::string& kind) const {
        std::lock_guard lock(mutex);
        const auto it = channel->loaded.find(kind);
        return it != channel->loaded.end() && it->second;
    }
    // A show: false when nothing is loaded or shows are refused; else the outcome's callbacks are due
    // now (an interstitial has no reward to call).
    bool show(const Channel& channel, const std::string& kind, std::vector<std::function<void()>> callbacks) {
        {
            std::lock_guard lock(mutex);
            const auto it = channel->loaded.find(kind);
            if (it == channel->loaded.end() || !it->second || !showAccepted) return false;
            // A show uses up the ad, so a second show returns false until another load fills. A
            // refused show returns above and leaves the ad loaded.
            it->second = false;
        }
        // All get the same due time, so their order in the list decides the order of delivery.
        // They run in a later deliverDue pass, after show has returned.
        for (auto& callback : callbacks)
            if (callback) schedule(channel, 0, std::move(callback));
        return true;
    }
    // Runs the callback after the scripted delay, or never when none is scripted.
    void scheduleScripted(const Channel& channel, std::optional<double> State::*delay, std::function<void()> callback) {
        std::optional<double> seconds;
        {
            std::lock_guard lock(mutex);
            seconds = this->*delay;
        }
        if (seconds) schedule(channel, *seconds, std::move(callback));
    }
    FakeAdOutcome currentOutcome() const {
        std::lock_guard lock(mutex);
        return outcome;
    }
};

namespace {

using State = std::shared_ptr<FakeAdSdk::State>;

// What every object of a channel holds: the fake's state and the channel.
struct ChannelBound {
    // Derived classes inherit this constructor, and both pointers are shared, so an ad object
    // stays usable after the channel that made it is gone.
    ChannelBound(State state, Channel channel) : state_(std::move(state)), channel_(std::move(channel)) {}
    State state_;
    Channel channel_;
};

// The callbacks of a shown ad in the order the scripted outcome gives them.
std::vector<std::function<void()>> outcomeCallbacks(FakeAdOutcome outcome, std::function<void()> shown,
                                                    std::function<void()> clicked, std::function<void()> rewarded,
                                                    std::function<void()> dismissed) {
    switch (outcome) {
    case FakeAdOutcome::Watch: return {shown, rewarded, dismissed};
    case FakeAdOutcome::Close: return {shown, dismissed};
    case FakeAdOutcome::Click: return {shown, clicked, rewarded, dismissed};
    case FakeAdOutcome::DismissFirst: return {shown, dismissed, rewarded};
    case FakeAdOutcome::NoDismiss: return {shown, rewarded};
    case FakeAdOutcome::NoCallbacks: return {};
    }
    return {};
}

class FakeConfigCenter final : public AdConfigCenter, ChannelBound {
public:
    using ChannelBound::ChannelBound;
    void setOnConfigCenterUpdateListener(std::shared_ptr<ConfigCenterUpdateListener> listener) override {
        // Recording comes first here and in the other methods, so a call scripted to throw leaves
        // before it schedules or stores anything.
        state_->record(channel_, "setOnConfigCenterUpdateListener", {present(listener.get())});
        if (listener) state_->scheduleScripted(channel_, &FakeAdSdk::State::configDelay, [listener] { listener->onConfigCenterUpdated(); });
    }
};

class FakeInterstitial final : public AdInterstitial, ChannelBound {
public:
    using ChannelBound::ChannelBound;
    void load(std::shared_ptr<InterstitialAdListener> listener) override {
        state_->record(channel_, "interstitial.load", {present(listener.get())});
        // Stored even when null, after which showInterAd returns false because there is nobody to
        // report to.
        listener_ = listener;
        if (listener) state_->load(channel_, "inter", [listener] { listener->onSuccess(); }, [listener] { listener->onFailure(); });
    }
    bool isLoaded() override {
        state_->record(channel_, "interstitial.isLoaded");
        return state_->isLoaded(channel_, "inter");
    }
    // The listener of the last load hears the interstitial's show.
    std::shared_ptr<InterstitialAdListener> listener_;
};

class FakeAdView final : public AdViewClient, ChannelBound {
public:
    using ChannelBound::ChannelBound;
    void setPosition(int position) override { state_->record(channel_, "adview.setPosition", {std::to_string(position)}); }
    void load(std::shared_ptr<AdViewListener> listener) override {
        state_->record(channel_, "adview.load", {present(listener.get())});
        if (listener) state_->load(channel_, "banner", [listener] { listener->onSuccess(); }, [listener] { listener->onFailure(); });
    }
    void setVisibility(bool visible) override { state_->record(channel_, "adview.setVisibility", {visible ? "true" : "false"}); }
    // Only recorded: a load still pending reports to its listener after this. Closing the channel
    // is what stops callbacks.
    void destroy() override { state_->record(channel_, "adview.destroy"); }
};

class FakeNativeView final : public NativeAdView, ChannelBound {
public:
    using ChannelBound::ChannelBound;
    void setVisibility(bool visible) override { state_->record(channel_, "nativeview.setVisibility", {visible ? "true" : "false"}); }
    void removeAndDestroy() override { state_->record(channel_, "nativeview.removeAndDestroy"); }
};

// The rectangles are kept only as text in the recorded calls, and populate hands out a new view
// whether or not any were set.
class FakePopulateHelper final : public NativeAdPopulateHelper, ChannelBound {
public:
    using ChannelBound::ChannelBound;
    void setRootView(AdRect rect) override { state_->record(channel_, "populate.setRootView", {rectText(rect)}); }
    void setMediaView(AdRect rect) override { state_->record(channel_, "populate.setMediaView", {rectText(rect)}); }
    void setIconView(AdRect rect) override { state_->record(channel_, "populate.setIconView", {rectText(rect)}); }
    void setCtaView(AdRect rect) override { state_->record(channel_, "populate.setCtaView", {rectText(rect)}); }
    void setHeadlineView(AdRect rect) override { state_->record(channel_, "populate.setHeadlineView", {rectText(rect)}); }
    std::shared_ptr<NativeAdView> populate() override {
        state_->record(channel_, "populate.populate");
        return std::make_shared<FakeNativeView>(state_, channel_);
    }
};

class FakeNativeAd final : public AdNativeAd, ChannelBound {
public:
    using ChannelBound::ChannelBound;
    void load(std::shared_ptr<UniNativeAdListener> listener) override {
        state_->record(channel_, "native.load", {present(listener.get())});
        if (listener)
            state_->load(channel_, "native", [listener] { listener->onSuccess(); }, [listener] { listener->onFailure("no fill"); });
    }
    NativeAdData getNativeAdData() override {
        state_->record(channel_, "native.getNativeAdData");
        // Locked only after record has returned, since record takes the same mutex. The data is
        // returned as a copy made under the lock.
        std::lock_guard lock(state_->mutex);
        return state_->nativeData;
    }
    std::shared_ptr<NativeAdPopulateHelper> createPopulateHelper() override {
        state_->record(channel_, "native.createPopulateHelper");
        return std::make_shared<FakePopulateHelper>(state_, channel_);
    }
};

class FakeChannel final : public AdChannel, ChannelBound {
public:
    // The parameters have been moved into the base by the time configCenter_ is built, so it must
    // be given the members state_ and channel_ instead.
    FakeChannel(State state, Channel channel) : ChannelBound(std::move(state), std::move(channel)), configCenter_(state_, channel_) {}
    ~FakeChannel() override { close(); }

    // Once this returns, no further listener of the channel starts, and timers still waiting are
    // discarded when they come due. It is not recorded, and calling it again, as the destructor
    // does, changes nothing.
    void close() override {
        std::lock_guard callbackLock(channel_->callbackMutex); // waits for a callback in flight
        channel_->open = false;
    }

    void initialize(const Activity&, std::string_view domain, std::string_view localConfig) override {
        state_->record(channel_, "initialize", {"activity", std::string(domain), std::string(localConfig), "null"});
    }
    AdConfigCenter& getConfigCenter() override {
        state_->record(channel_, "getConfigCenter");
        return configCenter_;
    }
    bool checkConfigUD(const Activity&) override {
        state_->record(channel_, "checkConfigUD", {"activity"});
        // Taken after record, which locks and releases the same mutex itself.
        std::lock_guard lock(state_->mutex);
        return state_->configUpdate;
    }
    void addTestDevices(std::string_view id) override { state_->record(channel_, "addTestDevices", {std::string(id)}); }
    void setAdjustEnabled(bool on) override { state_->record(channel_, "setAdjustEnabled", {on ? "true" : "false"}); }
    void setFirebaseEnabled(std::shared_ptr<FirebaseReporter> reporter) override {
        state_->record(channel_, "setFirebaseEnabled", {reporter ? "FirebaseReporter" : "null"});
    }
    void setPreferedBannerSize(int size) override { state_->record(channel_, "setPreferedBannerSize", {std::to_string(size)}); }
    void applyData(bool on) override { state_->record(channel_, "applyData", {on ? "true" : "false"}); }
    void setMediationInitListener(std::shared_ptr<MediationInitializeListener> listener) override {
        state_->record(channel_, "setMediationInitListener", {present(listener.get())});
        if (listener) state_->scheduleScripted(channel_, &FakeAdSdk::State::mediationDelay, [listener] { listener->onMediationInitialized(); });
    }
    void onCreate(const Activity&) override { state_->record(channel_, "onCreate", {"activity"}); }
    std::shared_ptr<AdInterstitial> getInterstitialAd(std::string_view name) override {
        state_->record(channel_, "getInterstitialAd", {std::string(name)});
        // Replaces the interstitial that showInterAd looks at, so a listener must be given to the
        // newest one through load before a show can succeed.
        interstitial_ = std::make_shared<FakeInterstitial>(state_, channel_);
        return interstitial_;
    }
    std::shared_ptr<AdViewClient> newAdViewClient(std::string_view name, const Activity&, int kind) override {
        state_->record(channel_, "AdViewClient", {std::string(name), "activity", std::to_string(kind)});
        return std::make_shared<FakeAdView>(state_, channel_);
    }
    std::shared_ptr<AdNativeAd> getUniNativeAd(std::string_view name) override {
        state_->record(channel_, "getUniNativeAd", {std::string(name)});
        return std::make_shared<FakeNativeAd>(state_, channel_);
    }
    std::shared_ptr<AdOpenAd> getOpenAd(std::string_view name) override {
        state_->record(channel_, "getOpenAd", {std::string(name)});
        return std::make_shared<AdOpenAd>();
    }
    void onStart(const Activity&) override { state_->record(channel_, "onStart", {"activity"}); }
    void onResume(const Activity&) override { state_->record(channel_, "onResume", {"activity"}); }
    void onOritationChange(int orientation) override {
        state_->record(channel_, "onOritationChange", {std::to_string(orientation)});
    }
    bool showInterAd(std::string_view name, int placement) override {
        state_->record(channel_, "showInterAd", {std::string(name), std::to_string(placement)});
        // The name and placement are recorded but do not choose the ad; the listener comes from
        // the last interstitial handed out.
        const auto listener = interstitial_ ? interstitial_->listener_ : nullptr;
        if (!listener) return false;
        // The outcome is read at the time of the show, so a later setOutcome does not alter
        // callbacks already scheduled. Each callback holds the listener, keeping it alive until
        // delivery. The empty third part stands for the reward an interstitial lacks.
        return state_->show(channel_, "inter",
                            outcomeCallbacks(state_->currentOutcome(), [listener] { listener->onShow("fake", "inter"); },
                                             [listener] { listener->onClick(); }, nullptr, [listener] { listener->onDismiss(); }));
    }
    void loadRewardAd(std::shared_ptr<RewardedAdListener> listener) override {
        state_->record(channel_, "loadRewardAd", {present(listener.get())});
        // The latest load decides who hears the show, and a null listener makes showReward return
        // false.
        rewardListener_ = listener;
        if (listener) state_->load(channel_, "reward", [listener] { listener->onSuccess(); }, [listener] { listener->onFailure(); });
    }
    bool isRewardAdLoaded() override {
        state_->record(channel_, "isRewardAdLoaded");
        return state_->isLoaded(channel_, "reward");
    }
    // Works like showInterAd but with a reward callback. With Watch the listener gets onShow,
    // onFinishWithReward and onDismiss, in that order, from the next deliverDue.
    bool showReward() override {
        state_->record(channel_, "showReward");
        const auto listener = rewardListener_;
        if (!listener) return false;
        return state_->show(channel_, "reward",
                            outcomeCallbacks(state_->currentOutcome(), [listener] { listener->onShow("fake", "reward"); },
                                             [listener] { listener->onClick(); }, [listener] { listener->onFinishWithReward(); },
                                             [listener] { listener->onDismiss(); }));
    }
    void onPause(const Activity&) override { state_->record(channel_, "onPause", {"activity"}); }
    void onStop(const Activity&) override { state_->record(channel_, "onStop", {"activity"}); }
    void onDestroy(const Activity&) override { state_->record(channel_, "onDestroy", {"activity"}); }

private:
    FakeConfigCenter configCenter_;
    std::shared_ptr<FakeInterstitial> interstitial_;
    std::shared_ptr<RewardedAdListener> rewardListener_;
};

} // namespace

FakeAdSdk::FakeAdSdk() : state_(std::make_shared<State>()) {}

FakeAdSdk::~FakeAdSdk() = default;

void FakeAdSdk::setConfigUpdate(bool announced) {
    std::lock_guard lock(state_->mutex);
    state_->configUpdate = announced;
}

// Applies to listeners set afterwards; a report already scheduled keeps its time.
void FakeAdSdk::setConfigCenterDelay(std::optional<double> seconds) {
    std::lock_guard lock(state_->mutex);
    state_->configDelay = seconds;
}

void FakeAdSdk::setMediationDelay(std::optional<double> seconds) {
    std::lock_guard lock(state_->mutex);
    state_->mediationDelay = seconds;
}

// Names add up and stay in force for all channels of this fake, as nothing removes them.
void FakeAdSdk::throwOn(std::string callName) {
    std::lock_guard lock(state_->mutex);
    state_->throwing.insert(std::move(callName));
}

void FakeAdSdk::setFill(const std::string& kind, bool fills) {
    std::lock_guard lock(state_->mutex);
    state_->fills[kind] = fills;
}

// Read when a load starts, so loads already under way keep their due time.
void FakeAdSdk::setLoadDelay(double seconds) {
    std::lock_guard lock(state_->mutex);
    state_->loadDelay = seconds;
}

void FakeAdSdk::setShowAccepted(bool accepted) {
    std::lock_guard lock(state_->mutex);
    state_->showAccepted = accepted;
}

void FakeAdSdk::setOutcome(FakeAdOutcome outcome) {
    std::lock_guard lock(state_->mutex);
    state_->outcome = outcome;
}

void FakeAdSdk::setNativeData(NativeAdData data) {
    std::lock_guard lock(state_->mutex);
    state_->nativeData = std::move(data);
}

// Runs nothing: callbacks that become due wait for deliverDue.
void FakeAdSdk::advance(double seconds) {
    std::lock_guard lock(state_->mutex);
    state_->now += seconds;
}

// Works in passes until one finds nothing due. With the clock at 2 and timers at 1, 2 and 3, the
// first pass takes two and leaves the third. A listener that keeps scheduling with no delay keeps
// this from returning. Do not call it from a listener: the new thread could wait for the
// callbackMutex its caller holds.
int FakeAdSdk::deliverDue() {
    int delivered = 0;
    for (;;) {
        std::vector<State::Timer> due;
        {
            std::lock_guard lock(state_->mutex);
            auto& timers = state_->timers;
            std::stable_sort(timers.begin(), timers.end(), [](const auto& a, const auto& b) {
                return a.at < b.at || (a.at == b.at && a.order < b.order);
            });
            // The sort puts the due timers at the front, so everything before the first later one
            // is taken. A timer due exactly now is included.
            const auto firstLater = std::find_if(timers.begin(), timers.end(), [now = state_->now](const auto& t) { return t.at > now; });
            // Due timers leave the shared list before any runs, so the mutex is free for listeners
            // and no timer runs twice.
            due.assign(std::make_move_iterator(timers.begin()), std::make_move_iterator(firstLater));
            timers.erase(timers.begin(), firstLater);
        }
        if (due.empty()) return delivered;
        // The references to locals hold because join below waits for the thread. An exception must
        // not escape a listener here, since leaving a std::thread function that way terminates the
        // process.
        std::thread sdk([&due, &delivered] {
            onFakeSdkThread = true;
            for (const auto& timer : due) {
                std::lock_guard callbackLock(timer.channel->callbackMutex);
                // Checked under callbackMutex and for each timer, so a close made by an earlier
                // callback in the same batch also stops the rest. Skipped timers are not counted.
                if (!timer.channel->open) continue;
                timer.callback();
                ++delivered;
            }
        });
        sdk.join();
    }
}

std::vector<FakeAdCall> FakeAdSdk::calls() const {
    std::lock_guard lock(state_->mutex);
    return state_->calls;
}

std::vector<FakeAdCall> FakeAdSdk::calls(std::string_view name) const {
    std::vector<FakeAdCall> selected;
    // This walks a copy, so moving entries out of it leaves the recorded calls intact.
    for (auto& call : calls())
        if (call.call.name == name) selected.push_back(std::move(call));
    return selected;
}

std::size_t FakeAdSdk::count(std::string_view name) const { return calls(name).size(); }

void FakeAdSdk::clearCalls() {
    // Only the log is emptied; the script, timers, clock and loaded ads remain.
    std::lock_guard lock(state_->mutex);
    state_->calls.clear();
}

std::unique_ptr<AdChannel> FakeAdSdk::getInstance(std::string_view clientName) {
    // Every call makes a separate channel, even for a client name used before, with its own loaded
    // ads and open flag. The script, clock and log are shared.
    auto channel = std::make_shared<FakeChannelState>();
    channel->name = std::string(clientName);
    // The channel record must exist by now because the log entry takes its client name from it. If
    // "getInstance" is scripted to throw, no channel is returned.
    state_->record(channel, "getInstance", {std::string(clientName)});
    return std::make_unique<FakeChannel>(state_, std::move(channel));
}

} // namespace platform
