/*
 * Logs warnings about absent services and modes, each once, by remembering the reported names in
 * static state.
 */
#include "core/MissingService.hpp"

#include "platform/engine/Log.hpp"
#include "platform/engine/Statics.hpp"

#include <set>
#include <string>

namespace core {
namespace {

struct ReportedServices {
    std::set<std::string, std::less<>> reported;
};

} // namespace

void reportMissingService(std::string_view service, std::string_view dropped) {
    if (!platform::staticState<ReportedServices>().reported.emplace(service).second) return;
    platform::Log::warning(std::string(service) + " is not installed yet: " + std::string(dropped));
}

void reportModeNotBuilt(std::string_view mode) {
    // The prefix keeps modes apart from services in the shared set, so a mode and a service of the
    // same name are both logged.
    if (!platform::staticState<ReportedServices>().reported.emplace("mode " + std::string(mode)).second) return;
    platform::Log::warning(std::string(mode) + " is not built yet");
}

} // namespace core
