#pragma once
// The ad client as its owners see it: the listener proxies they subscribe to and the banner,
// interstitial and rewarded-video operations.

#include "services/BannerAdListener.hpp"
#include "services/InterstitialAdListener.hpp"
#include "services/RewardVideoAdListener.hpp"
#include "services/UniNativeAdListener.hpp"

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"

#include <functional>
#include <memory>

namespace services {

/// The banner sizes the SDK knows.
enum class BannerSize { Banner_Smart = 1, Banner_Height_50 = 2, Banner_Height_90 = 3, Banner_320_50 = 4, Banner_768_90 = 5, Banner_Adaptive = 6 };

/// Where the banner sits.
enum class BannerPosition { Top = 1, Bottom = 2 };

/// The abstract ad client. Its operations are called on the main thread; the proxies are none
/// until initialize has run, and owners subscribe to them only after it.
class IRavelkitClient {
public:
    virtual ~IRavelkitClient() = default;

    std::shared_ptr<IBannerAdListener> bannerListener;        ///< the banner proxy
    std::shared_ptr<IInterstitialAdListener> interadListener; ///< the interstitial proxy
    std::shared_ptr<IRewardVideoAdListener> rewardListener;   ///< the rewarded-video proxy owners and screens subscribe to
    std::shared_ptr<IUniNativeAdListener> nativeListener;     ///< the native-ad proxy
    std::shared_ptr<IInterstitialAdListener> openadListener;  ///< a second interstitial proxy, for app-open ads (none is made)
    platform::Ref<platform::Component> hostComponentRef;     ///< the component the start-up's wait runs on

    /// Starts the SDK; the ready callback (may be empty) runs once, on the main thread.
    virtual void initialize(platform::Component* host, std::function<void()> ready) = 0;
    /// Tells the SDK the screen turned (1 portrait, 2 landscape) and puts the banner at the bottom.
    virtual void UpdateOrientation(int orientation) = 0;
    /// Places the banner and loads it (nothing before the banner view exists).
    virtual void ShowBanner(int placement, BannerPosition position) = 0;
    /// Shows or hides the banner.
    virtual void SetBannerVisibility(bool show) = 0;
    /// The banner size handed to the SDK when ad creation starts.
    virtual void SetPreferedBannerSize(BannerSize size) = 0;
    /// Moves the banner.
    virtual void ForceUpdateBannerPosition(BannerPosition position) = 0;
    /// Loads an interstitial.
    virtual void LoadInterstitial() = 0;
    /// Whether an interstitial is loaded; blocks until the UI thread answers.
    virtual bool IsInterstitialLoaded(int placement) = 0;
    /// The polled form: hands the answer to the handler on a later frame.
    virtual platform::Routine IsInterstitialLoadedCo(int placement, std::function<void(bool)> handler) = 0;
    /// Shows the interstitial for a placement; whether the SDK took it. Blocks.
    virtual bool ShowInterstitial(int placement) = 0;
    /// The polled form of ShowInterstitial.
    virtual platform::Routine ShowInterstitialCo(int placement, std::function<void(bool)> handler) = 0;
    /// Loads a rewarded video.
    virtual void LoadRewardVideo() = 0;
    /// Whether a rewarded video is loaded. Blocks.
    virtual bool IsRewardLoaded() = 0;
    /// The polled form of IsRewardLoaded.
    virtual platform::Routine IsRewardLoadedCo(std::function<void(bool)> handler) = 0;
    /// Shows the rewarded video; whether the SDK took it. Blocks.
    virtual bool ShowRewardAd() = 0;
    /// The polled form of ShowRewardAd.
    virtual platform::Routine ShowRewardAdCo(std::function<void(bool)> handler) = 0;
    /// Destroys the banner and tells the SDK the activity ends; blocks until the UI thread has.
    virtual void CleanUp() = 0;
};

} // namespace services
