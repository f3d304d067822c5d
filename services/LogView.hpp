#pragma once
// The on-screen log of debug messages and analytics report lines.

#include <string_view>

namespace services {

/// The on-screen log. Its static writers are what other screens call.
class LogView {
public:
    /// The mark of a debug line.
    static constexpr std::string_view kDebugMark = "<DebugMessage> ";
    /// The mark of an analytics report line.
    static constexpr std::string_view kReportMark = "FlurryAnalyticsReport";

    /// Writes the info line "<DebugMessage> " + text.
    static void LogMsg(std::string_view text);
    /// Writes the info line "[FlurryAnalyticsReport] <event> { key:value }".
    static void LogReport(std::string_view event, std::string_view key, std::string_view value);
};

} // namespace services
