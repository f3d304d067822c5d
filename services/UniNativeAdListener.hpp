#pragma once
// The proxy of the SDK's native-ad listener; its interface is a marker with nothing to subscribe.

#include "services/AdEventArgs.hpp"

#include "platform/device/AdSdk.hpp"

namespace services {

/// The native-ad proxy as owners see it (nothing to subscribe).
class IUniNativeAdListener {
public:
    virtual ~IUniNativeAdListener() = default;
};

/// Turns each callback of the SDK into an event, raised on the SDK's thread.
class UniNativeAdListener final : public IUniNativeAdListener, public platform::UniNativeAdListener {
public:
    /// A native ad was loaded.
    AdEvent<>& OnSuccess() { return onSuccess_; }
    /// Loading failed, with the SDK's message.
    AdEvent<AdErrorEventArgs>& OnFailure() { return onFailure_; }
    /// The player tapped it.
    AdEvent<>& OnClick() { return onClick_; }
    /// It was shown.
    AdEvent<>& OnShow() { return onShow_; }
    /// Its media finished downloading.
    AdEvent<>& OnMediaDownloaded() { return onMediaDownloaded_; }

    /// Raises OnSuccess.
    void onSuccess() override;
    /// Raises OnFailure with the message.
    void onFailure(const std::string& message) override;
    /// Raises OnClick.
    void onClick() override;
    /// Raises OnShow.
    void onShow() override;
    /// Raises OnMediaDownloaded.
    void onMediaDownloaded() override;

private:
    AdEvent<> onSuccess_;
    AdEvent<AdErrorEventArgs> onFailure_;
    AdEvent<> onClick_, onShow_, onMediaDownloaded_;
};

} // namespace services
