#pragma once
// Analytics on the desktop: a plain log line and a record in "analytics.jsonl" in the data folder.

#include "platform/device/Analytics.hpp"

#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform {

/// One event as the desktop journal keeps it.
struct JournalEvent {
    std::string name;      ///< the event's name
    std::string parameter; ///< the name of its one parameter
    std::string value;     ///< the parameter's value
    /// Events are equal when all three texts are.
    friend bool operator==(const JournalEvent&, const JournalEvent&) = default;
};

/// The desktop stand-in. Its dependency check completes on a worker thread at once, with
/// Available unless the setting "device.analyticsAvailable" is false (then Missing); destroying
/// the stand-in waits for a check still running.
class DesktopAnalytics final : public Analytics {
public:
    /// The journal in the data folder.
    static constexpr const char* kJournal = "analytics.jsonl";

    /// The events journalled in the current data folder, oldest first (attribution records left
    /// out); nothing, with the reason in problem, when the journal cannot be read.
    static std::optional<std::vector<JournalEvent>> journalEvents(std::string& problem);
    /// The tokens of the attribution records journalled in the current data folder, oldest first;
    /// nothing, with the reason in problem, when the journal cannot be read.
    static std::optional<std::vector<std::string>> journalTokens(std::string& problem);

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
