#pragma once
// The web request runner of the cross-promotion panel and the update reminder: one started
// request polled once a frame, given up after a time-out in frame time.

#include "platform/engine/Routine.hpp"
#include "platform/net/WebRequest.hpp"

#include <functional>
#include <memory>

namespace services {

/// Runs web requests as frame-stepped routines.
class WebRequestUtil {
public:
    WebRequestUtil() = delete;

    /// Waits for the request at most timeOut seconds of frame time, calls onDone with whether
    /// it succeeded (done with no error) and releases the request, which abandons it if it still runs.
    static platform::Routine DoServerRequest(std::shared_ptr<platform::WebRequest> request,
                                             std::function<void(bool)> onDone, float timeOut);
};

} // namespace services
