#pragma once
// The proxy of the SDK's rewarded-video listener, and the interface owners subscribe through.

#include "services/AdEventArgs.hpp"

#include "platform/device/AdSdk.hpp"

namespace services {

/// What owners and screens subscribe to on the rewarded-video proxy.
class IRewardVideoAdListener {
public:
    virtual ~IRewardVideoAdListener() = default;
    /// A video became available.
    virtual AdEvent<>& OnSuccess() = 0;
    /// A video was watched far enough to earn its reward (comes before its OnDismiss).
    virtual AdEvent<>& OnFinishWithReward() = 0;
    /// The player tapped the video.
    virtual AdEvent<>& OnClick() = 0;
    /// The video closed, with or without reward.
    virtual AdEvent<>& OnDismiss() = 0;
};

/// Turns each callback of the SDK into an event, raised on the SDK's thread.
class RewardVideoAdListener final : public IRewardVideoAdListener, public platform::RewardedAdListener {
public:
    AdEvent<>& OnSuccess() override { return onSuccess_; }
    /// Loading failed.
    AdEvent<>& OnFailure() { return onFailure_; }
    /// A video started showing.
    AdEvent<AdLoadedEventArgs>& OnShow() { return onShow_; }
    AdEvent<>& OnFinishWithReward() override { return onFinishWithReward_; }
    AdEvent<>& OnClick() override { return onClick_; }
    AdEvent<>& OnDismiss() override { return onDismiss_; }

    /// Logs "reward ad loaded" and raises OnSuccess.
    void onSuccess() override;
    /// Logs "reward ad failed to load" and raises OnFailure.
    void onFailure() override;
    /// Raises OnShow with the source and id.
    void onShow(const std::string& source, const std::string& id) override;
    /// Raises OnFinishWithReward.
    void onFinishWithReward() override;
    /// Raises OnClick.
    void onClick() override;
    /// Raises OnDismiss.
    void onDismiss() override;

private:
    AdEvent<> onSuccess_, onFailure_;
    AdEvent<AdLoadedEventArgs> onShow_;
    AdEvent<> onFinishWithReward_, onClick_, onDismiss_;
};

} // namespace services
