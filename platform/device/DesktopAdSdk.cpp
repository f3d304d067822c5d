/*
 * Adapts the ad SDK's interfaces to one shared DesktopAdCore, which is handed every load, show and
 * delayed call. getInstance() opens a channel in the core and wraps it; the channel then hands out
 * interstitial, banner and native objects that carry the same core and channel pointers. Requests
 * go down as a channel plus an AdKind, and results come back through AdCallbacks wrapped around
 * the caller's listener. Load state is asked of the core and not kept in these objects, so two
 * objects for the same channel and kind see the same ad.
 */
#include "platform/device/DesktopAdSdk.hpp"

#include "platform/assets/Settings.hpp"
#include "platform/device/DesktopAdCore.hpp"
#include "platform/device/Device.hpp"
#include "platform/engine/Log.hpp"

#include <SDL.h>

namespace platform {
namespace {

using Core = std::shared_ptr<DesktopAdCore>;
using Channel = std::shared_ptr<AdChannelState>;

// What every object of a channel holds: the network and the channel.
struct ChannelBound {
    // Shared ownership keeps the core and the channel state alive for an ad object that outlives
    // its DesktopChannel or the SDK object.
    ChannelBound(Core core, Channel channel) : core_(std::move(core)), channel_(std::move(channel)) {}
    Core core_;
    Channel channel_;
};

// The callbacks of a listener that hears loads, shows, clicks and dismisses.
template <class Listener>
AdCallbacks showCallbacks(const std::shared_ptr<Listener>& listener) {
    // Each lambda holds its own shared_ptr, so the listener lives at least as long as the
    // callbacks. The rewarded member is left unset here; loadRewardAd() adds it.
    AdCallbacks callbacks;
    // A null listener gives callbacks with nothing set while the load still goes ahead, so the
    // core has to cope with unset members.
    if (!listener) return callbacks;
    callbacks.loaded = [listener] { listener->onSuccess(); };
    callbacks.failed = [listener] { listener->onFailure(); };
    callbacks.shown = [listener](const std::string& source, const std::string& id) { listener->onShow(source, id); };
    callbacks.clicked = [listener] { listener->onClick(); };
    callbacks.dismissed = [listener] { listener->onDismiss(); };
    return callbacks;
}

class DesktopConfigCenter final : public AdConfigCenter, ChannelBound {
public:
    using ChannelBound::ChannelBound;
    // The remote configuration arrives a moment after the listener is handed over.
    void setOnConfigCenterUpdateListener(std::shared_ptr<ConfigCenterUpdateListener> listener) override {
        // The delayed call uses the listener without a test, so nothing is scheduled for null.
        if (!listener) return;
        core_->callLater(channel_, DesktopAdCore::kConfigSeconds, [listener] { listener->onConfigCenterUpdated(); });
    }
};

class DesktopInterstitial final : public AdInterstitial, ChannelBound {
public:
    using ChannelBound::ChannelBound;
    void load(std::shared_ptr<InterstitialAdListener> listener) override {
        core_->load(channel_, AdKind::Interstitial, showCallbacks(listener));
    }
    bool isLoaded() override { return core_->isLoaded(channel_, AdKind::Interstitial); }
};

// The optional arguments of setBanner() are existence, visibility and position, in that order.
// Each method here gives a value for one of them and nullopt for the other two.
class DesktopAdView final : public AdViewClient, ChannelBound {
public:
    DesktopAdView(Core core, Channel channel) : ChannelBound(std::move(core), std::move(channel)) {
        // The banner counts as existing from construction on, before load() is called; destroy()
        // takes that back.
        core_->setBanner(channel_, true, std::nullopt, std::nullopt);
    }
    void setPosition(int position) override { core_->setBanner(channel_, std::nullopt, std::nullopt, position); }
    void load(std::shared_ptr<AdViewListener> listener) override {
        AdCallbacks callbacks;
        if (listener) {
            callbacks.loaded = [listener] { listener->onSuccess(); };
            callbacks.failed = [listener] { listener->onFailure(); };
            callbacks.clicked = [listener] { listener->onClick(); };
        }
        // The shown and dismissed members stay unset: a banner's listener hears only load results
        // and clicks.
        core_->load(channel_, AdKind::Banner, std::move(callbacks));
    }
    void setVisibility(bool visible) override { core_->setBanner(channel_, std::nullopt, visible, std::nullopt); }
    void destroy() override { core_->setBanner(channel_, false, std::nullopt, std::nullopt); }
};

// Draws nothing: both calls only leave a log line.
class DesktopNativeView final : public NativeAdView {
public:
    void setVisibility(bool visible) override { Log::info(std::string("desktop ads: native view ") + (visible ? "shown" : "hidden")); }
    void removeAndDestroy() override { Log::info("desktop ads: native view removed"); }
};

// The rectangles are dropped, so populate() doesn't depend on the setters having been called. It
// makes a new view each time.
class DesktopPopulateHelper final : public NativeAdPopulateHelper {
public:
    void setRootView(AdRect) override {}
    void setMediaView(AdRect) override {}
    void setIconView(AdRect) override {}
    void setCtaView(AdRect) override {}
    void setHeadlineView(AdRect) override {}
    std::shared_ptr<NativeAdView> populate() override { return std::make_shared<DesktopNativeView>(); }
};

class DesktopNativeAd final : public AdNativeAd, ChannelBound {
public:
    DesktopNativeAd(Core core, Channel channel, std::string server)
        : ChannelBound(std::move(core), std::move(channel)), server_(std::move(server)) {}
    void load(std::shared_ptr<UniNativeAdListener> listener) override {
        AdCallbacks callbacks;
        if (listener) {
            callbacks.loaded = [listener] { listener->onSuccess(); };
            // The core's failure callback carries no reason but this listener expects one, so
            // every failure reports the same text.
            callbacks.failed = [listener] { listener->onFailure("no fill"); };
            callbacks.clicked = [listener] { listener->onClick(); };
        }
        core_->load(channel_, AdKind::Native, std::move(callbacks));
    }
    // The badge's picture and link point at the game's own server, never at an outside network.
    NativeAdData getNativeAdData() override {
        // With no native ad loaded the caller gets a default NativeAdData, without the texts and
        // links below.
        if (!core_->isLoaded(channel_, AdKind::Native)) return {};
        const std::string& server = server_;
        // The values fill NativeAdData by position. They are all texts, so a changed order here or
        // in the struct could compile and still show them in the wrong places.
        return {"Duoglyph Studio", "Words every day", "A calm word game", "Sponsored", "Ad", "Promoted",
                "Find words on a wheel of letters.", "Install", "4.8 stars", server + "/ads/choices.png", "AdChoices",
                server + "/ads/about"};
    }
    std::shared_ptr<NativeAdPopulateHelper> createPopulateHelper() override { return std::make_shared<DesktopPopulateHelper>(); }

private:
    std::string server_; // the game's server, read on the main thread when the channel opened
};

class DesktopChannel final : public AdChannel, ChannelBound {
public:
    // The ChannelBound base is built first and takes over the parameters. configCenter_ must
    // therefore copy from core_ and channel_, as core and channel have been moved from by then.
    DesktopChannel(Core core, Channel channel, std::string server)
        : ChannelBound(std::move(core), std::move(channel)), configCenter_(core_, channel_), server_(std::move(server)) {}
    ~DesktopChannel() override { close(); }

    // An explicit close() followed by destruction reaches closeChannel() twice for the same
    // channel, so the core must accept the repeat.
    void close() override { core_->closeChannel(channel_); }

    // Only logs. Of the configuration just the size is used; no ad unit is read from it.
    void initialize(const Activity&, std::string_view domain, std::string_view localConfig) override {
        Log::info("desktop ads: " + channel_->name + " starts for " + std::string(domain) + " with " +
                  std::to_string(localConfig.size()) + " bytes of ad units");
    }
    // The reference points into this channel and must not be used after the channel is gone.
    AdConfigCenter& getConfigCenter() override { return configCenter_; }
    bool checkConfigUD(const Activity&) override { return true; }
    // This and the other overrides with empty bodies take the call and change nothing.
    void addTestDevices(std::string_view) override {}
    void setAdjustEnabled(bool) override {}
    void setFirebaseEnabled(std::shared_ptr<FirebaseReporter>) override {}
    void setPreferedBannerSize(int) override {}
    void applyData(bool) override {}
    void setMediationInitListener(std::shared_ptr<MediationInitializeListener> listener) override {
        if (listener) core_->callLater(channel_, DesktopAdCore::kMediationSeconds, [listener] { listener->onMediationInitialized(); });
    }
    void onCreate(const Activity&) override {}
    // The ad unit's name is ignored, so asking with different names still leads to the channel's
    // one interstitial state.
    std::shared_ptr<AdInterstitial> getInterstitialAd(std::string_view) override {
        return std::make_shared<DesktopInterstitial>(core_, channel_);
    }
    std::shared_ptr<AdViewClient> newAdViewClient(std::string_view, const Activity&, int) override {
        return std::make_shared<DesktopAdView>(core_, channel_);
    }
    std::shared_ptr<AdNativeAd> getUniNativeAd(std::string_view) override {
        return std::make_shared<DesktopNativeAd>(core_, channel_, server_);
    }
    // A plain AdOpenAd with its base behaviour, tied to neither the core nor this channel.
    std::shared_ptr<AdOpenAd> getOpenAd(std::string_view) override { return std::make_shared<AdOpenAd>(); }
    void onStart(const Activity&) override {}
    void onResume(const Activity&) override {}
    void onOritationChange(int) override {}
    bool showInterAd(std::string_view, int) override { return core_->show(channel_, AdKind::Interstitial); }
    void loadRewardAd(std::shared_ptr<RewardedAdListener> listener) override {
        AdCallbacks callbacks = showCallbacks(listener);
        // Added on top of the shared set, and only for a real listener, since the lambda calls it
        // without a test.
        if (listener) callbacks.rewarded = [listener] { listener->onFinishWithReward(); };
        core_->load(channel_, AdKind::Reward, std::move(callbacks));
    }
    bool isRewardAdLoaded() override { return core_->isLoaded(channel_, AdKind::Reward); }
    bool showReward() override { return core_->show(channel_, AdKind::Reward); }
    void onPause(const Activity&) override {}
    void onStop(const Activity&) override {}
    void onDestroy(const Activity&) override {}

private:
    DesktopConfigCenter configCenter_;
    std::string server_; // the game's server, for the native ad's links
};

} // namespace

// SDL_WasInit reports what is initialised at this moment, so SDL video has to be up before the SDK
// is constructed for the player to get a placeholder.
DesktopAdSdk::DesktopAdSdk() : DesktopAdSdk(SDL_WasInit(SDL_INIT_VIDEO) != 0) {}

DesktopAdSdk::DesktopAdSdk(bool window) : core_(std::make_shared<DesktopAdCore>(window)) { core_->start(); }

// Channels and ad objects may still share the core, so it is stopped explicitly and not left to
// its own destruction.
DesktopAdSdk::~DesktopAdSdk() { core_->stop(); }

std::unique_ptr<AdChannel> DesktopAdSdk::getInstance(std::string_view clientName) {
    // The host is read once per channel and copied down to its native ads; a later change of the
    // setting reaches only channels opened afterwards.
    return std::make_unique<DesktopChannel>(core_, core_->openChannel(std::string(clientName)),
                                            Settings::getString("server.host", ""));
}

std::string DesktopAdSdk::state(std::string_view clientName, std::string_view kind) const {
    return core_->stateName(clientName, kind);
}

void DesktopAdSdk::drain() { core_->drain(); }

// The pointer form of dynamic_cast gives null for another SDK type instead of throwing, so callers
// must test the result.
DesktopAdSdk* DesktopAdSdk::current() { return dynamic_cast<DesktopAdSdk*>(&Device::ads()); }

} // namespace platform
