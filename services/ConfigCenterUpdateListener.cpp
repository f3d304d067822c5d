/*
 * Passes each of the two SDK callbacks on as an event, with its log text, the listener itself and
 * empty arguments.
 */
#include "services/ConfigCenterUpdateListener.hpp"

namespace services {

void ConfigCenterUpdateListener::onConfigCenterUpdated() {
    raiseAdEvent("config center update successful", onConfigCenterUpdated_, this, AdEventArgs::Empty());
}

void MediationInitializeListener::onMediationInitialized() {
    raiseAdEvent("Mediation Initialized", onMediationInitialized_, this, AdEventArgs::Empty());
}

} // namespace services
