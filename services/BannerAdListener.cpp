/*
 * Forwards each banner callback to its matching event with empty arguments; only a successful load
 * passes a log text.
 */
#include "services/BannerAdListener.hpp"

namespace services {

void BannerAdListener::onSuccess() { raiseAdEvent("banner ad loaded", onSuccess_, this, AdEventArgs::Empty()); }
void BannerAdListener::onFailure() { raiseAdEvent(nullptr, onFailure_, this, AdEventArgs::Empty()); }
void BannerAdListener::onClick() { raiseAdEvent(nullptr, onClick_, this, AdEventArgs::Empty()); }

} // namespace services
