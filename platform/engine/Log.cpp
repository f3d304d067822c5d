/*
 * Filters each line by level, writes it to standard error and the file under one mutex, then
 * passes it to the capture and the handler after the mutex is released. The setters change the
 * same shared state under that mutex, so they may be called from other threads while lines are
 * written.
 */
#include "platform/engine/Log.hpp"


#include <cstdio>
#include <fstream>
#include <mutex>

namespace platform {
namespace {

struct LogState {
    std::mutex mutex;
    Log::Handler handler;
    Log::Handler capture;
    std::ofstream file;
    LogLevel minimum = LogLevel::Info;
    bool console = true;
};

LogState& state() {
    // Built on first use, so code that logs during static initialisation finds it ready.
    static LogState s;
    return s;
}

} // namespace

std::string_view logLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::write(LogLevel level, std::string_view message) {
    auto& s = state();
    Handler capture;
    Handler handler;
    {
        std::lock_guard lock(s.mutex);
        // Relies on the declaration order of LogLevel: a minimum of Warning drops Debug and Info.
        if (level < s.minimum) return;
        // The level name may be printed with %s because it views a literal; the message may lack a
        // terminator, so its length is passed.
        if (s.console) std::fprintf(stderr, "[%s] %.*s\n", logLevelName(level).data(), int(message.size()), message.data());
        if (s.file.is_open()) s.file << '[' << logLevelName(level) << "] " << message << '\n' << std::flush;
        capture = s.capture;
        handler = s.handler;
    }
    // Outside the lock, so that a handler may itself log.
    if (capture) capture(level, message);
    if (handler) handler(level, message);
}

void Log::setHandler(Handler handler) {
    std::lock_guard lock(state().mutex);
    // A write already past its lock still calls the copy it took of the previous handler.
    state().handler = std::move(handler);
}

void Log::setCapture(Handler capture) {
    std::lock_guard lock(state().mutex);
    state().capture = std::move(capture);
}

bool Log::setFile(const std::string& path) {
    std::lock_guard lock(state().mutex);
    auto& file = state().file;
    // The old file is closed even if the new one then fails to open, which leaves no file sink and
    // returns false.
    if (file.is_open()) file.close();
    if (path.empty()) return true;
    file.open(path, std::ios::app);
    return file.is_open();
}

void Log::setMinimumLevel(LogLevel level) {
    std::lock_guard lock(state().mutex);
    state().minimum = level;
}

void Log::setConsole(bool on) {
    std::lock_guard lock(state().mutex);
    state().console = on;
}

} // namespace platform
