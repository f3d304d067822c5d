/*
 * Ties the transfer pool to the frame loop and joins server addresses. Once hooked, every Input
 * phase moves the pool on by one step without waiting, but only if a request has already made a
 * pool; neither the update nor the count creates one. The hook flag lives in the static state, so
 * a reset allows the hook to be added again.
 */
#include "platform/net/WebRequests.hpp"

#include "platform/assets/Settings.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/net/TransferPool.hpp"

namespace platform {
namespace {

struct WebRequestsState {
    bool hooksInstalled = false;
};

constexpr std::string_view kHostSetting = "server.host";

std::string_view withoutTrailingSlashes(std::string_view text) {
    while (!text.empty() && text.back() == '/') text.remove_suffix(1);
    return text;
}

std::string_view withoutLeadingSlashes(std::string_view text) {
    while (!text.empty() && text.front() == '/') text.remove_prefix(1);
    return text;
}

} // namespace

void WebRequests::update() {
    if (detail::TransferPool* pool = detail::TransferPool::existing()) pool->perform();
}

void WebRequests::installHooks() {
    auto& state = staticState<WebRequestsState>();
    if (state.hooksInstalled) return;
    state.hooksInstalled = true;
    Engine::addHook(FramePhase::Input, &WebRequests::update);
}

std::string WebRequests::serverUrl(std::string_view path) {
    const std::string host = Settings::getString(kHostSetting);
    if (host.empty()) Log::warning("net: the setting " + std::string(kHostSetting) + " is not set; using a bare path");
    // Both sides of the joint are trimmed: "host//" and "/a" give "host/a", and an empty host
    // gives "/a".
    return std::string(withoutTrailingSlashes(host)) + "/" + std::string(withoutLeadingSlashes(path));
}

std::size_t WebRequests::runningCount() {
    const detail::TransferPool* pool = detail::TransferPool::existing();
    return pool ? pool->size() : 0;
}

} // namespace platform
