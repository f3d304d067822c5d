/*
 * Forwards each SDK callback to its subscribers through raiseAdEvent, with this proxy as the
 * sender. The two load results also hand over a log text, while the other callbacks pass null
 * there.
 */
#include "services/InterstitialAdListener.hpp"

namespace services {

void InterstitialAdListener::onSuccess() { raiseAdEvent("inter ad loaded", onSuccess_, this, AdEventArgs::Empty()); }
void InterstitialAdListener::onFailure() { raiseAdEvent("inter ad failed to load", onFailure_, this, AdEventArgs::Empty()); }

// The only callback here with data: source and id travel in the event's arguments.
void InterstitialAdListener::onShow(const std::string& source, const std::string& id) {
    AdLoadedEventArgs data;
    data.Source = source;
    data.Id = id;
    raiseAdEvent(nullptr, onShow_, this, data);
}

void InterstitialAdListener::onClick() { raiseAdEvent(nullptr, onClick_, this, AdEventArgs::Empty()); }
void InterstitialAdListener::onDismiss() { raiseAdEvent(nullptr, onDismiss_, this, AdEventArgs::Empty()); }

} // namespace services
