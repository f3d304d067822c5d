/*
 * Looks up the event name for a state number, then writes one log line and sends one event
 * carrying the package; when the lookup yields no row, neither happens. State 1 gives "PushClick".
 */
#include "services/FlurryReport.hpp"

#include "platform/engine/Log.hpp"
#include "services/Flurry.hpp"
#include "services/ReportTable.hpp"

#include <array>

namespace services {
namespace {

/// The events by state.
constexpr std::array<std::string_view, 3> kPushEvents{"PushShow", "PushClick", "PushInstalled"};

} // namespace

void FlurryReport::PushStateReport(int state, const std::string& package) {
    const auto event = tableRow(kPushEvents, state, "FlurryReport.PushStateReport");
    if (!event) return;
    platform::Log::info("Flurry:PushState:" + std::string(*event) + ":" + package);
    Flurry::LogEvent(*event, {{"pkg", package}});
}

} // namespace services
