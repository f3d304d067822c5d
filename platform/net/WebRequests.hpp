#pragma once
// Drives every web request once a frame and builds the game server's addresses.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

/// The web request service. Requests (WebRequest) run on one libcurl multi handle that
/// update() moves on without ever waiting; resetStatics() cancels and frees every running one.
/// Main thread only.
class WebRequests {
public:
    /// Moves every running request on and ends those that finished or timed out.
    static void update();
    /// Runs update() in the Input phase of every frame (added once until resetStatics()).
    static void installHooks();
    /// The game server's address for a path: the "server.host" setting and the path, one slash between.
    static std::string serverUrl(std::string_view path);
    /// Number of requests still running.
    static std::size_t runningCount();
};

} // namespace platform
