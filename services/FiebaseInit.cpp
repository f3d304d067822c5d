#include "services/FiebaseInit.hpp"

#include "services/FirstCopy.hpp"

#include "platform/device/Analytics.hpp"
#include "platform/device/Device.hpp"
#include "platform/engine/Log.hpp"

#include <string>

namespace services {
namespace {

// Runs on the back end's worker thread: the ready flag is already set there, so this touches
// nothing but the log.
void onChecked(platform::DependencyStatus status) {
    if (status == platform::DependencyStatus::Available) {
        platform::Log::error("InitFirebase Success");
        return;
    }
    platform::Log::error("Could not resolve all Firebase dependencies: " +
                         std::string(platform::dependencyStatusName(status)));
}

} // namespace

void FiebaseInit::awake() {
    if (!FirstCopy::keep(*this, state().single)) return;
    platform::Device::analytics().checkDependencies(&onChecked);
}

} // namespace services
