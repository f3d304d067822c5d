#pragma once
// The game's client of the ad-mediation SDK: start-up, ad creation on the UI thread, and the
// banner, interstitial and rewarded-video operations its owner drives.

#include "services/ConfigCenterUpdateListener.hpp"
#include "services/IRavelkitClient.hpp"

#include "platform/device/AdSdk.hpp"
#include "platform/device/ManualResetEvent.hpp"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

namespace services {

/// What the client shares with the work it posts to other threads, which may outlive it.
struct RavelkitShared {
    std::atomic<bool> adCreating{false};         ///< ad creation has started (the once-only guard)
    std::atomic<bool> adCreatingFinished{false}; ///< the ad objects exist, creation failed, or the final time-out forced it
    std::atomic<bool> maxFinished{false};        ///< mediation reported, or the final time-out forced it
    std::atomic<int> preferedBannerSize{int(BannerSize::Banner_Adaptive)}; ///< read when creation starts
    platform::ManualResetEvent _mre{true};       ///< the blocking operations' hand-over event
    std::shared_ptr<platform::AdChannel> channel; ///< this client's channel of the SDK (set once, on the main thread)

    /// The ad objects creation made; published under objectsMutex.
    std::mutex objectsMutex;
    std::shared_ptr<platform::AdViewClient> adview;      ///< the banner view, none until made (and after CleanUp)
    std::shared_ptr<platform::AdInterstitial> interad;   ///< the interstitial, none until fetched
    std::shared_ptr<platform::AdNativeAd> nativead;      ///< stays none while USENATIVE is false
    std::shared_ptr<platform::AdOpenAd> openad;          ///< stays none while USEOPEN is false
    std::shared_ptr<MediationInitializeListener> mediationListener; ///< kept while the SDK may call it
};

/// The client. One per owner; each opens its own channel of the SDK, so two clients never hear
/// each other's ads. Main thread only, except where the SDK's threads are named.
class RavelkitClient final : public IRavelkitClient {
public:
    static constexpr bool USEBANNER = true;   ///< ad creation makes the banner view
    static constexpr bool USEINTER = true;    ///< ad creation fetches the interstitial
    static constexpr bool USENATIVE = false;  ///< ad creation would fetch the native ad
    static constexpr bool USEOPEN = false;    ///< ad creation would fetch the app-open ad

    /// The hand-over record of one posted query or show.
    struct HandOver {
        std::atomic<bool> answer{false};   ///< the SDK's answer
        std::atomic<bool> finished{false}; ///< the polled forms' flag, set after the answer
    };

    /// Nothing is called on the SDK yet.
    RavelkitClient();
    /// Closes the channel: no callback of the SDK reaches this client's proxies afterwards.
    ~RavelkitClient() override;
    RavelkitClient(const RavelkitClient&) = delete;
    RavelkitClient& operator=(const RavelkitClient&) = delete;

    /// The local ad-unit configuration handed to the SDK, built from the "ads.*" settings and logged.
    static std::string getLocalConfig();

    void initialize(platform::Component* host, std::function<void()> ready) override;
    void SetPreferedBannerSize(BannerSize size) override;
    void UpdateOrientation(int orientation) override;
    void ShowBanner(int placement, BannerPosition position) override;
    void SetBannerVisibility(bool show) override;
    void ForceUpdateBannerPosition(BannerPosition position) override;
    void LoadInterstitial() override;
    bool IsInterstitialLoaded(int placement) override;
    platform::Routine IsInterstitialLoadedCo(int placement, std::function<void(bool)> handler) override;
    bool ShowInterstitial(int placement) override;
    platform::Routine ShowInterstitialCo(int placement, std::function<void(bool)> handler) override;
    void LoadRewardVideo() override;
    bool IsRewardLoaded() override;
    platform::Routine IsRewardLoadedCo(std::function<void(bool)> handler) override;
    bool ShowRewardAd() override;
    platform::Routine ShowRewardAdCo(std::function<void(bool)> handler) override;
    void CleanUp() override;

    /// Whether initialize has been called.
    bool isInitialed() const { return isInitialed_; }
    /// Whether ad creation has finished (or was forced).
    bool adCreatingFinished() const { return shared_->adCreatingFinished; }
    /// Whether mediation has reported (or was forced).
    bool maxFinished() const { return shared_->maxFinished; }
    /// The banner view, or none.
    std::shared_ptr<platform::AdViewClient> adview() const;
    /// The interstitial, or none.
    std::shared_ptr<platform::AdInterstitial> interad() const;
    /// The rewarded-video proxy with every event (the interface shows the owners' subset).
    RewardVideoAdListener& rewardProxy() const { return *rewardProxy_; }
    /// The interstitial proxy with every event.
    InterstitialAdListener& interstitialProxy() const { return *interadProxy_; }
    /// The banner proxy with every event.
    BannerAdListener& bannerProxy() const { return *bannerProxy_; }

private:
    using SdkCall = std::function<bool(platform::AdChannel&, platform::AdInterstitial*)>;

    void initialRavelkit(const std::shared_ptr<platform::Activity>& activity);
    void makeProxies();
    platform::Routine initializeProcessWaiting(std::shared_ptr<platform::Activity> activity, float timeout);
    void initialAdManager(const std::shared_ptr<platform::Activity>& activity);
    void ready();
    bool interstitialRefused() const;
    bool blocking(SdkCall call);
    std::shared_ptr<HandOver> postPolled(SdkCall call);
    platform::Routine polled(std::shared_ptr<HandOver> record, std::function<void(bool)> handler);
    platform::Routine interstitialPolled(SdkCall call, std::function<void(bool)> handler);
    platform::Routine rewardPolled(SdkCall call, std::function<void(bool)> handler);
    void postSdk(std::function<void(platform::AdChannel&)> work);

    std::shared_ptr<RavelkitShared> shared_;
    std::function<void()> initializeCallback_;
    bool isInitialed_ = false;
    std::shared_ptr<BannerAdListener> bannerProxy_;
    std::shared_ptr<InterstitialAdListener> interadProxy_;
    std::shared_ptr<RewardVideoAdListener> rewardProxy_;
    std::shared_ptr<InterstitialAdListener> openadProxy_;
    std::shared_ptr<UniNativeAdListener> nativeProxy_;
    std::shared_ptr<ConfigCenterUpdateListener> configListener_;
};

} // namespace services
