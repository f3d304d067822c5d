#include "services/ServicesModule.hpp"

#include "services/FPSLimiter.hpp"
#include "services/FiebaseInit.hpp"
#include "services/jiluActivetime.hpp"

#include "platform/engine/TypeRegistry.hpp"

namespace services {

void registerServiceTypes() {
    platform::registerType<FiebaseInit>("FiebaseInit");
    platform::registerType<FPSLimiter>("FPSLimiter");
    platform::registerType<jiluActivetime>("jiluActivetime");
}

void installServiceHooks() {}

} // namespace services
