#pragma once
// The proxy of the SDK's banner listener; its interface is a marker with nothing to subscribe.

#include "services/AdEventArgs.hpp"

#include "platform/device/AdSdk.hpp"

namespace services {

/// The banner proxy as owners see it (nothing to subscribe).
class IBannerAdListener {
public:
    virtual ~IBannerAdListener() = default;
};

/// Turns each callback of the SDK into an event, raised on the SDK's thread.
class BannerAdListener final : public IBannerAdListener, public platform::AdViewListener {
public:
    /// A banner was loaded.
    AdEvent<>& OnSuccess() { return onSuccess_; }
    /// Loading failed.
    AdEvent<>& OnFailure() { return onFailure_; }
    /// The player tapped the banner.
    AdEvent<>& OnClick() { return onClick_; }

    /// Logs "banner ad loaded" and raises OnSuccess.
    void onSuccess() override;
    /// Raises OnFailure.
    void onFailure() override;
    /// Raises OnClick.
    void onClick() override;

private:
    AdEvent<> onSuccess_, onFailure_, onClick_;
};

} // namespace services
