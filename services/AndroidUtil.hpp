#pragma once
// The two Android questions of the cross-promotion panel and the update reminder: is an app
// installed, and open its store page.

#include <string>

namespace services {

/// Android's package manager and store pages through the device services. Main thread only.
class AndroidUtil {
public:
    AndroidUtil() = delete;

    /// Whether the app with this package identifier is installed; false off Android and for a malformed identifier.
    static bool IsPackageInstalled(const std::string& package);
    /// Opens the store's page of the app (on Android only); a malformed identifier is refused with a log line.
    static void JumpToGoolge(const std::string& package);
};

} // namespace services
