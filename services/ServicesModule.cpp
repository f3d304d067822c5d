#include "services/ServicesModule.hpp"

#include "platform/engine/TypeRegistry.hpp"
#include "services/DoNotDestroy.hpp"
#include "services/ModeTest.hpp"
#include "services/reportBuy.hpp"

namespace services {

void registerServiceTypes() {
    platform::registerType<DoNotDestroy>("DoNotDestroy");
    platform::registerType<ModeTest>("ModeTest");
    platform::registerType<reportBuy>("reportBuy");
}

void installServiceHooks() {}

} // namespace services
