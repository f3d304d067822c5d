#pragma once
// The configuration download's wait: a started request polled once a frame, with a time-out in
// frame time.

#include "platform/engine/Routine.hpp"
#include "platform/net/WebRequest.hpp"

#include <functional>
#include <memory>

namespace platform {
class Component;
}

namespace core {

/// Runs one web request to its end as a frame-stepped routine.
class HttpRequestUtil {
public:
    HttpRequestUtil() = delete;

    /// Frame time after which a request still running counts as failed.
    static constexpr float kTimeOut = 4;

    /// Waits for the request, at most kTimeOut seconds of frame time (a time-out says so in the
    /// log), then logs "request end" and calls back with whether it succeeded; the request is
    /// disposed on every path, also when the routine is stopped early. The owner is not used.
    static platform::Routine DoHttpRequest(platform::Component* owner, std::shared_ptr<platform::WebRequest> request,
                                           std::function<void(bool)> callback);
    /// The same wait with its own time-out in seconds of frame time.
    static platform::Routine DoHttpRequest(platform::Component* owner, std::shared_ptr<platform::WebRequest> request,
                                           std::function<void(bool)> callback, float timeOut);
};

} // namespace core
