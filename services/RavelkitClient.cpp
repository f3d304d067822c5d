/*
 * Starts the ad SDK for one client and creates its ad objects. initialize keeps the owner's
 * callback, opens the channel, makes the listener proxies and hands the SDK its configuration.
 * Then the configuration centre's update or a time-out, whichever is first, gets through
 * initialAdManager, which posts createAds to the UI thread. Creation publishes the objects under
 * objectsMutex and reports through atomic flags in the shared state. With a host component, a
 * routine polls those flags each frame before it calls the owner back; without one the callback
 * does not wait for them.
 */
#include "services/RavelkitClient.hpp"

#include "platform/assets/Settings.hpp"
#include "platform/device/Device.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"

#include <nlohmann/json.hpp>

#include <exception>
#include <string>

namespace services {
namespace {

using platform::Log;

// The wait for the configuration centre, and how much longer creation may take after it.
constexpr float kUpdateWaitSeconds = 3;
// Added to the update wait, not run beside it: the final limit is 3 + 3 = 6 seconds when an update
// is awaited, and 0 + 3 = 3 when none is.
constexpr float kCreationWaitSeconds = 3;
// How many test devices the SDK is given.
constexpr std::size_t kTestDevices = 4;

// Dumping through the JSON library adds the surrounding quotes and escapes quotes and backslashes,
// so a setting cannot break the hand-built text.
std::string quoted(const std::string& text) { return nlohmann::json(text).dump(); }

std::string unitSetting(const char* name) { return platform::Settings::getString(std::string("ads.units.") + name, ""); }

// A unit id of the second network: its fixed publisher prefix, then the unit's digits.
std::string googleUnit(const char* name) { return platform::Settings::getString("ads.googlePrefix", "") + unitSetting(name); }

// extra is pasted in raw, so it must be empty or begin with a comma: type "max", id "a" and extra
// ,"valid":30 give {"type":"max","id":"a","valid":30}.
std::string entry(const char* type, const std::string& id, const char* extra = "") {
    return std::string("{\"type\":\"") + type + "\",\"id\":" + quoted(id) + extra + "}";
}

std::string section(const char* name, const std::string& entries) {
    return std::string("\"") + name + "\":{\"type\":\"priority\",\"ad\":[" + entries + "]}";
}

// Runs one creation step on the UI thread; an error is logged with the step it stopped at.
template <class Step>
bool created(const char* stepName, Step&& step) {
    // Catching here keeps an SDK exception inside the runnable, so createAds still goes on to set
    // adCreatingFinished.
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Log::error(error.what());
        Log::error(std::string("  at ad creation, step ") + stepName + "; the steps after it are skipped");
        return false;
    }
}

// The creation runnable: every ad object the build uses, published under the lock.
void createAds(RavelkitShared& shared, const platform::Activity& activity) {
    platform::AdChannel& sdk = *shared.channel;
    // The SDK call that yields the value is an argument, so it has finished before the lock is
    // taken; only the assignment happens under it.
    auto publish = [&shared](auto& field, auto value) {
        std::lock_guard lock(shared.objectsMutex);
        field = std::move(value);
    };
    std::shared_ptr<MediationInitializeListener> mediation;
    {
        std::lock_guard lock(shared.objectsMutex);
        mediation = shared.mediationListener;
    }
    created("onCreate", [&] {
        sdk.applyData(true);
        // Set before onCreate, so a mediation report raised during onCreate already finds its
        // listener.
        sdk.setMediationInitListener(mediation);
        sdk.onCreate(activity);
        if (RavelkitClient::USEINTER) publish(shared.interad, sdk.getInterstitialAd("inter"));
        // Each object is published as soon as it exists: if this call throws, interad stays
        // usable, adview stays none, and onStart and onResume are skipped.
        if (RavelkitClient::USEBANNER) publish(shared.adview, sdk.newAdViewClient("banner", activity, 2));
        if (RavelkitClient::USENATIVE) publish(shared.nativead, sdk.getUniNativeAd("native"));
        if (RavelkitClient::USEOPEN) publish(shared.openad, sdk.getOpenAd("open"));
        sdk.onStart(activity);
        sdk.onResume(activity);
    });
    // Set after a failed step too, so waiters are released; the flag says creation is over, not
    // that an ad object exists.
    shared.adCreatingFinished = true;
}

} // namespace

RavelkitClient::RavelkitClient() : shared_(std::make_shared<RavelkitShared>()) {}

RavelkitClient::~RavelkitClient() {
    // Closing waits for a callback in flight; none reaches the proxies after it. The channel
    // itself lives on while work posted to the UI thread still holds the shared state.
    if (shared_->channel) shared_->channel->close();
}

std::string RavelkitClient::getLocalConfig() {
    const std::string banner = entry("max", unitSetting("maxbanner"), ",\"valid\":30") + "," +
                               entry("google", googleUnit("googleBannerHigh"), ",\"bid\":2.4,\"valid\":30") + "," +
                               entry("google", googleUnit("googleBannerLow"), ",\"bid\":0.3,\"valid\":30");
    const std::string inter = entry("max", unitSetting("maxinter"));
    const std::string rewarded = entry("max", unitSetting("maxreward")) + "," + entry("google", googleUnit("admobreward"));
    const std::string config = "{\"ad\":{" + section("banner", banner) + "," + section("inter", inter) + "," +
                               section("_rewarded", rewarded) + "}}";
    Log::info(config);
    return config;
}

void RavelkitClient::SetPreferedBannerSize(BannerSize size) {
    // A late call is logged but still stored; it counts only if initialAdManager has not read the
    // size yet.
    if (isInitialed_) Log::error("SetPreferedBannerSize should called before RavelkitClient.initialize()");
    shared_->preferedBannerSize = int(size);
}

void RavelkitClient::initialize(platform::Component* host, std::function<void()> ready) {
    // Host, callback and flag must be stored first: without a host, the callback runs inside
    // initialRavelkit, before this method returns.
    hostComponentRef = host;
    initializeCallback_ = std::move(ready);
    isInitialed_ = true;
    initialRavelkit(platform::Device::activity());
}

void RavelkitClient::initialRavelkit(const std::shared_ptr<platform::Activity>& activity) {
    platform::Component* host = hostComponentRef.get();
    const std::string name = host ? host->gameObject().name() : "client";
    shared_->channel = platform::Device::ads().getInstance(name);
    platform::AdChannel& sdk = *shared_->channel;
    // Outside the try, so the accessors that dereference the proxies work even when the SDK fails
    // to start.
    makeProxies();
    // Stays 0 if start-up throws, so the routine tries creation on the first frame that adds time
    // instead of waiting for an update.
    float timeout = 0;
    try {
        const auto& devices = platform::Settings::get("ads.testDevices");
        // The limit counts positions, not accepted ids: from ["a", 5, "b", "c", "d"] the SDK gets
        // a, b and c.
        for (std::size_t i = 0; i < kTestDevices && devices.is_array() && i < devices.size(); ++i)
            if (devices[i].is_string()) sdk.addTestDevices(devices[i].get<std::string>());
        sdk.initialize(*activity, platform::Settings::getString("ads.domain", ""), getLocalConfig());
        sdk.setAdjustEnabled(true);
        sdk.setFirebaseEnabled(std::make_shared<platform::FirebaseReporter>());
        // Subscribed before the listener is handed over, so an immediate update is not lost. The
        // handler holds a bare this, which is why the destructor must close the channel before the
        // members go.
        configListener_->OnConfigCenterUpdated().add(this, [this, activity](const void*, const AdEventArgs&) {
            Log::info("call initial Admanager in callback");
            initialAdManager(activity);
        });
        sdk.getConfigCenter().setOnConfigCenterUpdateListener(configListener_);
        timeout = sdk.checkConfigUD(*activity) ? kUpdateWaitSeconds : 0;
    } catch (const std::exception& error) {
        Log::error(std::string("the ad SDK failed to start: ") + error.what());
    }
    if (host) {
        host->startRoutine(initializeProcessWaiting(activity, timeout));
        return;
    }
    // There is no component to run the waiting routine on, so the callback may run before any ad
    // object exists.
    initialAdManager(activity);
    ready();
}

// The proxies are made in the order the SDK expects them, before the configuration centre can call.
void RavelkitClient::makeProxies() {
    interadProxy_ = std::make_shared<InterstitialAdListener>();
    bannerProxy_ = std::make_shared<BannerAdListener>();
    rewardProxy_ = std::make_shared<RewardVideoAdListener>();
    openadProxy_ = std::make_shared<InterstitialAdListener>();
    nativeProxy_ = std::make_shared<UniNativeAdListener>();
    configListener_ = std::make_shared<ConfigCenterUpdateListener>();
    interadListener = interadProxy_;
    bannerListener = bannerProxy_;
    rewardListener = rewardProxy_;
    openadListener = openadProxy_;
    nativeListener = nativeProxy_;
}

// With a timeout of 3, creation is started once elapsed passes 3 and the wait is given up past 6.
// If an update came at second 1, the call at 3 finds adCreating set and returns.
platform::Routine RavelkitClient::initializeProcessWaiting(std::shared_ptr<platform::Activity> activity, float timeout) {
    float elapsed = 0;
    bool started = false;
    const float finalTimeout = timeout + kCreationWaitSeconds;
    for (;;) {
        if (shared_->adCreatingFinished && shared_->maxFinished) break;
        co_await platform::nextFrame();
        elapsed += platform::Time::deltaTime();
        if (!started && elapsed > timeout) {
            started = true;
            Log::info("timeout for wait config update");
            initialAdManager(activity);
        }
        if (elapsed > finalTimeout) {
            Log::info("final timeout for wait initialAdManager");
            // Forcing the flags opens the rewarded-video operations, which test
            // adCreatingFinished, even if creation is still under way.
            shared_->adCreatingFinished = true;
            shared_->maxFinished = true;
            break;
        }
    }
    ready();
}

// Runs once per client, from the configuration centre's thread or the main thread's time-out.
void RavelkitClient::initialAdManager(const std::shared_ptr<platform::Activity>& activity) {
    Log::info("Enter initialAdManager");
    // exchange tests and sets in one step; a separate read and write could let both threads
    // through and create the ads twice.
    if (shared_->adCreating.exchange(true)) return;
    std::shared_ptr<RavelkitShared> shared = shared_;
    try {
        // Done before createAds is posted, so the size is in place when the banner view is made. A
        // refusal is logged and creation goes on.
        shared->channel->setPreferedBannerSize(shared->preferedBannerSize);
    } catch (const std::exception& error) {
        Log::error(std::string("the ad SDK refused the banner size: ") + error.what());
    }
    auto mediation = std::make_shared<MediationInitializeListener>();
    // The shared state owns this listener, so capturing a shared pointer to it would form a cycle
    // and neither would be freed.
    mediation->OnMediationInitialized().add(shared.get(), [weak = std::weak_ptr<RavelkitShared>(shared)](const void*, const AdEventArgs&) {
        Log::info("max finished");
        if (auto alive = weak.lock()) alive->maxFinished = true;
    });
    {
        std::lock_guard lock(shared->objectsMutex);
        // Must be stored before the post below, because createAds picks the listener up from here.
        shared->mediationListener = mediation;
    }
    if (!activity->runOnUiThread([shared, activity] { createAds(*shared, *activity); }))
        Log::error("ad creation could not be posted to the UI thread");
}

void RavelkitClient::ready() {
    // An empty callback is allowed; calling an empty std::function would throw.
    if (initializeCallback_) initializeCallback_();
}

} // namespace services
