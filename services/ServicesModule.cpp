#include "services/ServicesModule.hpp"

#include "services/DebugOverlays.hpp"
#include "services/ErrorDisplay.hpp"
#include "services/LogView.hpp"

#include "platform/engine/TypeRegistry.hpp"

namespace services {

void registerServiceTypes() {
    platform::registerType<DebugOverlays>("DebugOverlays");
    platform::registerType<LogView>("LogView");
    platform::registerType<ErrorDisplay>("ErrorDisplay");
}

void installServiceHooks() {}

} // namespace services
