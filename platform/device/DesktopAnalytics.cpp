#include "platform/device/DesktopAnalytics.hpp"

#include "platform/assets/Settings.hpp"
#include "platform/device/JsonLines.hpp"
#include "platform/engine/Log.hpp"

#include <string>

namespace platform {

void DesktopAnalytics::beginCheck(std::function<void(DependencyStatus)> finish) {
    // Settings are main-thread state: read here, hand only the outcome to the worker.
    const DependencyStatus status = Settings::getBool("device.analyticsAvailable", true)
                                        ? DependencyStatus::Available
                                        : DependencyStatus::Missing;
    Log::info("analytics dependency check started");
    // Assigning a new thread first waits for the previous check.
    worker_ = std::jthread([finish = std::move(finish), status] { finish(status); });
}

void DesktopAnalytics::sendEvent(std::string_view name, std::string_view parameter, std::string_view value) {
    Log::info("analytics event " + JsonLines::quote(name) + " " + JsonLines::quote(parameter) + "=" +
              JsonLines::quote(value));
    JsonLines::append(kJournal, {{"kind", "event"}, {"name", name}, {"parameter", parameter}, {"value", value}});
}

void DesktopAnalytics::trackAttribution(std::string_view token) {
    Log::info("attribution event " + JsonLines::quote(token));
    JsonLines::append(kJournal, {{"kind", "attribution"}, {"token", token}});
}

} // namespace platform
