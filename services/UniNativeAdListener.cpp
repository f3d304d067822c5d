/*
 * Forwards each SDK native-ad callback to its matching event through raiseAdEvent, passing this
 * listener along; only a failure carries data of its own, with the SDK's message placed in
 * ErrorMsg.
 */
#include "services/UniNativeAdListener.hpp"

namespace services {

void UniNativeAdListener::onSuccess() { raiseAdEvent(nullptr, onSuccess_, this, AdEventArgs::Empty()); }

void UniNativeAdListener::onFailure(const std::string& message) {
    AdErrorEventArgs data;
    data.ErrorMsg = message;
    raiseAdEvent(nullptr, onFailure_, this, data);
}

void UniNativeAdListener::onClick() { raiseAdEvent(nullptr, onClick_, this, AdEventArgs::Empty()); }
void UniNativeAdListener::onShow() { raiseAdEvent(nullptr, onShow_, this, AdEventArgs::Empty()); }
void UniNativeAdListener::onMediaDownloaded() { raiseAdEvent(nullptr, onMediaDownloaded_, this, AdEventArgs::Empty()); }

} // namespace services
