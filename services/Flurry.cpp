/*
 * Passes events to the analytics back end behind one shared check. Both LogEvent overloads ask
 * sendable first, which logs an error and drops the event when its name is empty or the back end
 * is not ready; nothing is queued for a later try.
 */
#include "services/Flurry.hpp"

#include "platform/device/Analytics.hpp"
#include "platform/device/Device.hpp"
#include "platform/engine/Log.hpp"

namespace services {
namespace {

using platform::Log;

/// Whether an event may go out now; logs why not.
bool sendable(std::string_view name) {
    if (name.empty()) {
        Log::error("analytics: an event without a name is dropped");
        return false;
    }
    if (!Flurry::firebaseInit()) {
        Log::error("Firebase not initialized");
        return false;
    }
    return true;
}

void send(std::string_view name, std::string_view key, std::string_view value) {
    platform::Device::analytics().logEvent(name, key, value);
}

} // namespace

bool Flurry::firebaseInit() { return platform::Device::analytics().ready(); }

void Flurry::LogEvent(std::string_view name, const EventParameters& parameters) {
    if (!sendable(name)) return;
    // Three pairs give three events of the same name, and an empty list sends nothing, whereas the
    // overload without parameters still sends one.
    for (const auto& [key, value] : parameters) {
        send(name, key, value);
        Log::info("FirebaseAnalytics.LogEvent:(" + std::string(name) + "," + key + "," + value + ")");
    }
}

void Flurry::LogEvent(std::string_view name) {
    if (!sendable(name)) return;
    send(name, "type", "");
    Log::info("FirebaseAnalytics.LogEvent:(" + std::string(name) + ")");
}

} // namespace services
