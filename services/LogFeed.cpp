/*
 * Connects the engine log's handler slot to an overlay: a written line meets the filter first, and
 * only a kept one goes on to the receiver. The remaining functions turn a level and a text into
 * the line an overlay lists.
 */
#include "services/LogFeed.hpp"

#include "platform/engine/Engine.hpp"

namespace services {

using platform::LogLevel;

void LogFeed::install(Filter keep, Receiver receive) {
    // Runs on the thread that wrote the line: only the filter runs there.
    platform::Log::setHandler([keep, receive = std::move(receive)](LogLevel level, std::string_view text) {
        if (!keep(text)) return;
        // The view is copied into a string because a posted call can run after the writer's text
        // is gone.
        platform::Engine::runOnMainThread([receive, level, line = std::string(text)] { receive(level, line); });
    });
}

void LogFeed::uninstall() { platform::Log::setHandler({}); }

std::string_view LogFeed::typeName(LogLevel level) {
    switch (level) {
    case LogLevel::Warning: return "Warning";
    case LogLevel::Error: return "Error";
    case LogLevel::Debug:
    case LogLevel::Info: return "Log";
    }
    return "Log";
}

std::string LogFeed::entry(LogLevel level, std::string_view text) {
    return std::string(typeName(level)) + " : " + std::string(text) + "\n";
}

} // namespace services
