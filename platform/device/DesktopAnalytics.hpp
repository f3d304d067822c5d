#pragma once
// Analytics on the desktop: a plain log line and a record in "analytics.jsonl" in the data folder.

#include "platform/device/Analytics.hpp"

#include <thread>

namespace platform {

/// The desktop stand-in. Its dependency check completes on a worker thread at once, with
/// Available unless the setting "device.analyticsAvailable" is false (then Missing); destroying
/// the stand-in waits for a check still running.
class DesktopAnalytics final : public Analytics {
public:
    /// The journal in the data folder.
    static constexpr const char* kJournal = "analytics.jsonl";

    /// Logs and journals the attribution event.
    void trackAttribution(std::string_view token) override;

protected:
    /// Reads the setting, then completes the check on a worker thread.
    void beginCheck(std::function<void(DependencyStatus)> finish) override;
    /// Logs and journals the event.
    void sendEvent(std::string_view name, std::string_view parameter, std::string_view value) override;

private:
    std::jthread worker_; // last member: joined before anything the check could touch goes away
};

} // namespace platform
