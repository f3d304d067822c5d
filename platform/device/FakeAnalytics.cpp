/*
 * Holds a started check's callback until completeCheck supplies the status, and logs events and
 * attribution tokens.
 */
#include "platform/device/FakeAnalytics.hpp"

#include <string>
#include <thread>

namespace platform {

bool FakeAnalytics::completeCheck(DependencyStatus status) {
    if (!waiting_) return false;
    // The slot is emptied before the callback runs, so a new check begun from inside it is kept
    // rather than wiped.
    std::function<void(DependencyStatus)> finish = std::move(waiting_);
    waiting_ = nullptr;
    std::thread worker([&finish, status] { finish(status); });
    worker.join();
    return true;
}

void FakeAnalytics::beginCheck(std::function<void(DependencyStatus)> finish) {
    record("checkDependencies");
    // A second check replaces one still waiting.
    waiting_ = std::move(finish);
}

void FakeAnalytics::sendEvent(std::string_view name, std::string_view parameter, std::string_view value) {
    record("logEvent", {std::string(name), std::string(parameter), std::string(value)});
}

void FakeAnalytics::trackAttribution(std::string_view token) { record("trackAttribution", {std::string(token)}); }

} // namespace platform
