#include "services/ServicesModule.hpp"

namespace services {

void registerServiceTypes() {}

void installServiceHooks() {}

} // namespace services
