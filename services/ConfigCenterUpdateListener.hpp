#pragma once
// The proxies the ad client keeps for itself: the configuration centre's update and the
// mediation layer's start-up.

#include "services/AdEventArgs.hpp"

#include "platform/device/AdSdk.hpp"

namespace services {

/// Turns the configuration centre's update into an event, raised on the SDK's thread.
class ConfigCenterUpdateListener final : public platform::ConfigCenterUpdateListener {
public:
    /// The remote configuration centre finished an update.
    AdEvent<>& OnConfigCenterUpdated() { return onConfigCenterUpdated_; }
    /// Logs "config center update successful" and raises OnConfigCenterUpdated.
    void onConfigCenterUpdated() override;

private:
    AdEvent<> onConfigCenterUpdated_;
};

/// Turns mediation's start-up into an event, raised on the SDK's thread.
class MediationInitializeListener final : public platform::MediationInitializeListener {
public:
    /// Mediation finished initialising.
    AdEvent<>& OnMediationInitialized() { return onMediationInitialized_; }
    /// Logs "Mediation Initialized" and raises OnMediationInitialized.
    void onMediationInitialized() override;

private:
    AdEvent<> onMediationInitialized_;
};

} // namespace services
