/*
 * Passes the SDK's rewarded-video callbacks on to subscribers through raiseAdEvent, on the thread
 * the SDK calls from. The two loading results also hand over a log line, while the others pass
 * null in its place.
 */
#include "services/RewardVideoAdListener.hpp"

namespace services {

void RewardVideoAdListener::onSuccess() { raiseAdEvent("reward ad loaded", onSuccess_, this, AdEventArgs::Empty()); }
void RewardVideoAdListener::onFailure() { raiseAdEvent("reward ad failed to load", onFailure_, this, AdEventArgs::Empty()); }

// Both strings travel in one AdLoadedEventArgs, because a subscriber gets a single data object.
void RewardVideoAdListener::onShow(const std::string& source, const std::string& id) {
    AdLoadedEventArgs data;
    data.Source = source;
    data.Id = id;
    raiseAdEvent(nullptr, onShow_, this, data);
}

void RewardVideoAdListener::onFinishWithReward() { raiseAdEvent(nullptr, onFinishWithReward_, this, AdEventArgs::Empty()); }
void RewardVideoAdListener::onClick() { raiseAdEvent(nullptr, onClick_, this, AdEventArgs::Empty()); }
void RewardVideoAdListener::onDismiss() { raiseAdEvent(nullptr, onDismiss_, this, AdEventArgs::Empty()); }

} // namespace services
