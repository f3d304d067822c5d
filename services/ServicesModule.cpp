#include "services/ServicesModule.hpp"

#include "services/DebugOverlays.hpp"
#include "services/ErrorDisplay.hpp"
#include "services/LogView.hpp"
#include "services/cheluetest.hpp"
#include "services/cheshiEvent.hpp"
#include "services/testCurve.hpp"
#include "services/testEvent.hpp"
#include "services/testobj.hpp"

#include "core/ShareClass.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace services {

void registerServiceTypes() {
    platform::registerType<DebugOverlays>("DebugOverlays");
    platform::registerType<LogView>("LogView");
    platform::registerType<ErrorDisplay>("ErrorDisplay");
    platform::registerType<testEvent>("testEvent");
    platform::registerType<cheshiEvent>("cheshiEvent");
    platform::registerType<cheluetest>("cheluetest");
    platform::registerType<testobj>("testobj");
    platform::registerType<testCurve>("test");
}

void installServiceHooks() {
    core::ShareClass::hooks.testLog = [](const std::string& line) { testEvent::Gaevent(line); };
}

} // namespace services
