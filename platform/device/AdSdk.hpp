#pragma once
// The ad-mediation SDK as the game's ad client calls it: the SDK object, its class-level calls,
// its ad objects and the listener interfaces it calls back on threads of its own.
//
// One SDK serves every client of the game. Each client opens a channel of its own: the
// class-level calls act on the caller's channel, each channel has its own rewarded slot,
// interstitial and banner, and a load's or show's callbacks go only to the listeners handed to
// that channel. Closing a channel (destroying it) waits for a callback in flight, and no callback
// reaches its listeners after that.

#include "platform/device/UiThread.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// The banner listener the SDK calls.
class AdViewListener {
public:
    virtual ~AdViewListener() = default;
    /// A banner was loaded.
    virtual void onSuccess() = 0;
    /// A banner failed to load.
    virtual void onFailure() = 0;
    /// The player tapped the banner.
    virtual void onClick() = 0;
};

/// The interstitial listener the SDK calls.
class InterstitialAdListener {
public:
    virtual ~InterstitialAdListener() = default;
    /// An interstitial was loaded.
    virtual void onSuccess() = 0;
    /// An interstitial failed to load.
    virtual void onFailure() = 0;
    /// An interstitial started showing, from this ad source with this id.
    virtual void onShow(const std::string& source, const std::string& id) = 0;
    /// The player tapped it.
    virtual void onClick() = 0;
    /// It was closed.
    virtual void onDismiss() = 0;
};

/// The rewarded-video listener the SDK calls.
class RewardedAdListener {
public:
    virtual ~RewardedAdListener() = default;
    /// A video was loaded.
    virtual void onSuccess() = 0;
    /// A video failed to load.
    virtual void onFailure() = 0;
    /// A video started showing, from this ad source with this id.
    virtual void onShow(const std::string& source, const std::string& id) = 0;
    /// The video was watched far enough to earn its reward.
    virtual void onFinishWithReward() = 0;
    /// The player tapped it.
    virtual void onClick() = 0;
    /// It was closed, with or without reward.
    virtual void onDismiss() = 0;
};

/// The native-ad listener the SDK calls.
class UniNativeAdListener {
public:
    virtual ~UniNativeAdListener() = default;
    /// A native ad was loaded.
    virtual void onSuccess() = 0;
    /// Loading failed with the SDK's message.
    virtual void onFailure(const std::string& message) = 0;
    /// The player tapped it.
    virtual void onClick() = 0;
    /// It was shown.
    virtual void onShow() = 0;
    /// Its media finished downloading.
    virtual void onMediaDownloaded() = 0;
};

/// The configuration centre's update listener.
class ConfigCenterUpdateListener {
public:
    virtual ~ConfigCenterUpdateListener() = default;
    /// The remote configuration centre finished an update.
    virtual void onConfigCenterUpdated() = 0;
};

/// The mediation layer's start-up listener.
class MediationInitializeListener {
public:
    virtual ~MediationInitializeListener() = default;
    /// Mediation finished initialising.
    virtual void onMediationInitialized() = 0;
};

/// The SDK's remote configuration centre.
class AdConfigCenter {
public:
    virtual ~AdConfigCenter() = default;
    /// Hands the centre the listener of its next update.
    virtual void setOnConfigCenterUpdateListener(std::shared_ptr<ConfigCenterUpdateListener> listener) = 0;
};

/// The SDK's banner view client.
class AdViewClient {
public:
    virtual ~AdViewClient() = default;
    /// Places the banner (2: the bottom of the screen).
    virtual void setPosition(int position) = 0;
    /// Loads a banner and shows it when it arrives.
    virtual void load(std::shared_ptr<AdViewListener> listener) = 0;
    /// Shows or hides the banner.
    virtual void setVisibility(bool visible) = 0;
    /// Removes the banner for good.
    virtual void destroy() = 0;
};

/// The SDK's interstitial of one placement name.
class AdInterstitial {
public:
    virtual ~AdInterstitial() = default;
    /// Loads an interstitial (nothing while one loads or is loaded).
    virtual void load(std::shared_ptr<InterstitialAdListener> listener) = 0;
    /// Whether one is loaded.
    virtual bool isLoaded() = 0;
};

/// The texts of a loaded native ad.
struct NativeAdData {
    std::string advertiserName;        ///< who advertises
    std::string headline;              ///< the title
    std::string linkDescription;       ///< the link's description
    std::string sponsoredTranslation;  ///< "Sponsored" in the device's language
    std::string adTranslation;         ///< "Ad" in the device's language
    std::string promotedTranslation;   ///< "Promoted" in the device's language
    std::string body;                  ///< the body text
    std::string callToAction;          ///< the button's text
    std::string socialContext;         ///< e.g. a rating or install count
    std::string adChoicesImageUrl;     ///< the choices badge's picture (the network's URL)
    std::string adChoicesText;         ///< the choices badge's text
    std::string adChoicesLinkUrl;      ///< where the choices badge leads (the network's URL)
};

/// A screen rectangle in window pixels, top-left origin, as the SDK's views take it.
struct AdRect {
    int left = 0;    ///< left edge
    int top = 0;     ///< top edge, measured down
    int right = 0;   ///< left + width
    int bottom = 0;  ///< top + height
    /// Rectangles are equal when all sides are.
    friend bool operator==(const AdRect&, const AdRect&) = default;
};

/// The view the SDK builds over the game's layout of a native ad.
class NativeAdView {
public:
    virtual ~NativeAdView() = default;
    /// Shows or hides the view.
    virtual void setVisibility(bool visible) = 0;
    /// Takes the view out of the screen and frees it.
    virtual void removeAndDestroy() = 0;
};

/// Registers where each part of a native ad sits, then builds the view over them.
class NativeAdPopulateHelper {
public:
    virtual ~NativeAdPopulateHelper() = default;
    /// The whole ad's area.
    virtual void setRootView(AdRect rect) = 0;
    /// The media area.
    virtual void setMediaView(AdRect rect) = 0;
    /// The icon area.
    virtual void setIconView(AdRect rect) = 0;
    /// The call-to-action button.
    virtual void setCtaView(AdRect rect) = 0;
    /// The headline.
    virtual void setHeadlineView(AdRect rect) = 0;
    /// Builds the view over the activity's content.
    virtual std::shared_ptr<NativeAdView> populate() = 0;
};

/// The SDK's native ad of one placement name.
class AdNativeAd {
public:
    virtual ~AdNativeAd() = default;
    /// Loads a native ad (nothing while one loads or is loaded).
    virtual void load(std::shared_ptr<UniNativeAdListener> listener) = 0;
    /// The loaded ad's texts (empty texts before one is loaded).
    virtual NativeAdData getNativeAdData() = 0;
    /// A helper that builds the ad's view.
    virtual std::shared_ptr<NativeAdPopulateHelper> createPopulateHelper() = 0;
};

/// The SDK's app-open ad (the game never shows one).
class AdOpenAd {
public:
    virtual ~AdOpenAd() = default;
};

/// The SDK's analytics reporter, handed over to switch its reporting on.
class FirebaseReporter {};

/// One client's channel: the SDK object and its class-level calls, as that client sees them.
/// Calls are made on the thread the client's start-up and operations name; the SDK's callbacks
/// come on its own threads.
class AdChannel {
public:
    /// Closes the channel.
    virtual ~AdChannel() = default;
    /// Stops every callback to this channel's listeners, waiting for one in flight; its calls
    /// still answer afterwards (work already posted may make them), but no ad shows.
    virtual void close() = 0;

    // The SDK object.
    /// Starts the SDK with the host activity, the maker's domain and the local ad-unit configuration.
    virtual void initialize(const Activity& activity, std::string_view domain, std::string_view localConfig) = 0;
    /// The remote configuration centre.
    virtual AdConfigCenter& getConfigCenter() = 0;
    /// Whether a remote configuration update is on its way.
    virtual bool checkConfigUD(const Activity& activity) = 0;

    // Class-level calls.
    /// Registers a test device.
    virtual void addTestDevices(std::string_view deviceId) = 0;
    /// Switches attribution reporting.
    virtual void setAdjustEnabled(bool enabled) = 0;
    /// Switches analytics reporting through the reporter.
    virtual void setFirebaseEnabled(std::shared_ptr<FirebaseReporter> reporter) = 0;
    /// The banner size of the views made afterwards.
    virtual void setPreferedBannerSize(int size) = 0;
    /// Switches the ad statistics.
    virtual void applyData(bool enabled) = 0;
    /// The listener of mediation's start-up.
    virtual void setMediationInitListener(std::shared_ptr<MediationInitializeListener> listener) = 0;
    /// The activity was created.
    virtual void onCreate(const Activity& activity) = 0;
    /// The interstitial of a placement name.
    virtual std::shared_ptr<AdInterstitial> getInterstitialAd(std::string_view name) = 0;
    /// A new banner view client of a placement name, with the SDK's banner kind.
    virtual std::shared_ptr<AdViewClient> newAdViewClient(std::string_view name, const Activity& activity, int kind) = 0;
    /// The native ad of a placement name.
    virtual std::shared_ptr<AdNativeAd> getUniNativeAd(std::string_view name) = 0;
    /// The app-open ad of a placement name.
    virtual std::shared_ptr<AdOpenAd> getOpenAd(std::string_view name) = 0;
    /// The activity started.
    virtual void onStart(const Activity& activity) = 0;
    /// The activity resumed.
    virtual void onResume(const Activity& activity) = 0;
    /// The screen turned (1 portrait, 2 landscape).
    virtual void onOritationChange(int orientation) = 0;
    /// Shows the interstitial of the name for a placement; whether it was shown.
    virtual bool showInterAd(std::string_view name, int placement) = 0;
    /// Loads a rewarded video for the listener (nothing while one loads or is loaded).
    virtual void loadRewardAd(std::shared_ptr<RewardedAdListener> listener) = 0;
    /// Whether a rewarded video is loaded.
    virtual bool isRewardAdLoaded() = 0;
    /// Shows the rewarded video; whether it was shown.
    virtual bool showReward() = 0;
    /// The activity paused.
    virtual void onPause(const Activity& activity) = 0;
    /// The activity stopped.
    virtual void onStop(const Activity& activity) = 0;
    /// The activity is destroyed.
    virtual void onDestroy(const Activity& activity) = 0;
};

/// The SDK. Main thread only; the channels it hands out are used from the threads their calls name.
class AdSdk {
public:
    virtual ~AdSdk() = default;
    /// Opens a client's channel (the SDK's getInstance for that client); the name is for logs and checks.
    virtual std::unique_ptr<AdChannel> getInstance(std::string_view clientName) = 0;
};

} // namespace platform
