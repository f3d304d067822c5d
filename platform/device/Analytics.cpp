/*
 * Turns raw status values into text and holds events back until a dependency check has reported
 * Available. beginCheck and sendEvent come from the derived class, while the gate between them is
 * kept here.
 */
#include "platform/device/Analytics.hpp"

#include "platform/engine/Log.hpp"

#include <string>

namespace platform {

std::string_view dependencyStatusName(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::Missing: return "Missing";
    case DependencyStatus::Disabled: return "Disabled";
    case DependencyStatus::UpdateRequired: return "UpdateRequired";
    case DependencyStatus::Failed: return "Failed";
    }
    return "Failed";
}

void Analytics::checkDependencies(CheckDone onDone) {
    beginCheck([this, onDone = std::move(onDone)](DependencyStatus status) {
        // Set before onDone runs, so a listener told Available already finds ready() true. Another
        // status leaves the flag as it is.
        if (status == DependencyStatus::Available) ready_.store(true, std::memory_order_release);
        if (onDone) onDone(status);
    });
}

void Analytics::logEvent(std::string_view name, std::string_view parameter, std::string_view value) {
    if (!ready()) {
        Log::info("analytics not ready: event " + std::string(name) + " dropped");
        return;
    }
    sendEvent(name, parameter, value);
}

} // namespace platform
