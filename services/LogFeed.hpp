#pragma once
// How the on-screen logs hear the engine log: they take its one handler slot, keep only the lines
// they show, and get each kept line on the main thread, since they touch the screen. A line
// written on the main thread arrives at once; one written on another thread (an ad SDK's callback)
// is posted and arrives in the next frame.

#include "platform/engine/Log.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace services {

/// The log's handler slot, as the overlays use it. Static only.
class LogFeed {
public:
    LogFeed() = delete;

    /// Whether an overlay shows a log text.
    using Filter = bool (*)(std::string_view text);
    /// Takes a kept line on the main thread: its level and its text.
    using Receiver = std::function<void(platform::LogLevel level, const std::string& text)>;

    /// Takes the handler slot (replacing whoever held it) and feeds it the lines the filter keeps.
    static void install(Filter keep, Receiver receive);
    /// Frees the handler slot.
    static void uninstall();
    /// The name an overlay shows for a level: "Log", "Warning" or "Error".
    static std::string_view typeName(platform::LogLevel level);
    /// One kept line as an overlay lists it: type name, " : ", the text and a line break.
    static std::string entry(platform::LogLevel level, std::string_view text);
};

} // namespace services
