#pragma once
// The proxy of the SDK's interstitial listener, and the interface owners subscribe through.

#include "services/AdEventArgs.hpp"

#include "platform/device/AdSdk.hpp"

namespace services {

/// What owners subscribe to on an interstitial proxy.
class IInterstitialAdListener {
public:
    virtual ~IInterstitialAdListener() = default;
    /// An interstitial started showing.
    virtual AdEvent<AdLoadedEventArgs>& OnShow() = 0;
    /// The player tapped it.
    virtual AdEvent<>& OnClick() = 0;
    /// It closed.
    virtual AdEvent<>& OnDismiss() = 0;
};

/// Turns each callback of the SDK into an event, raised on the SDK's thread.
class InterstitialAdListener final : public IInterstitialAdListener, public platform::InterstitialAdListener {
public:
    /// An interstitial was loaded.
    AdEvent<>& OnSuccess() { return onSuccess_; }
    /// Loading failed.
    AdEvent<>& OnFailure() { return onFailure_; }
    AdEvent<AdLoadedEventArgs>& OnShow() override { return onShow_; }
    AdEvent<>& OnClick() override { return onClick_; }
    AdEvent<>& OnDismiss() override { return onDismiss_; }

    /// Logs "inter ad loaded" and raises OnSuccess.
    void onSuccess() override;
    /// Logs "inter ad failed to load" and raises OnFailure.
    void onFailure() override;
    /// Raises OnShow with the source and id.
    void onShow(const std::string& source, const std::string& id) override;
    /// Raises OnClick.
    void onClick() override;
    /// Raises OnDismiss.
    void onDismiss() override;

private:
    AdEvent<> onSuccess_, onFailure_;
    AdEvent<AdLoadedEventArgs> onShow_;
    AdEvent<> onClick_, onDismiss_;
};

} // namespace services
