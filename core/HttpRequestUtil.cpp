/*
 * Polls a web request once per frame inside a coroutine until it is done or its budget of frame
 * time is spent, then passes success or failure to the callback. The shorter overload only
 * supplies the default budget. Nothing here starts the request, so a caller must pass one that is
 * already running.
 */
#include "core/HttpRequestUtil.hpp"

#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"
#include "platform/formats/TextFormat.hpp"

namespace core {
namespace {

/// Frees the request however the routine ends: a stopped routine still drops its transfer.
struct DisposeOnExit {
    std::shared_ptr<platform::WebRequest> request;
    ~DisposeOnExit() {
        if (request) request->dispose();
    }
};

} // namespace

platform::Routine HttpRequestUtil::DoHttpRequest(platform::Component* owner, std::shared_ptr<platform::WebRequest> request,
                                                 std::function<void(bool)> callback) {
    return DoHttpRequest(owner, std::move(request), std::move(callback), kTimeOut);
}

platform::Routine HttpRequestUtil::DoHttpRequest(platform::Component*, std::shared_ptr<platform::WebRequest> request,
                                                 std::function<void(bool)> callback, float timeOut) {
    const DisposeOnExit guard{request};
    float waited = 0;
    bool failed = !request;
    while (request && !request->isDone()) {
        if (waited > timeOut) {
            platform::Log::warning("request timed out: no answer within " + platform::TextFormat::toText(timeOut) +
                                   " s of frame time");
            failed = true;
            break;
        }
        waited += platform::Time::deltaTime();
        co_await platform::nextFrame();
    }
    // Besides the time-out, a finished request that carries an error counts as failed. A null
    // request skips the loop and keeps the failure set above.
    if (request && (!request->isDone() || !request->error().empty())) failed = true;
    platform::Log::info("request end");
    if (callback) callback(!failed);
}

} // namespace core
