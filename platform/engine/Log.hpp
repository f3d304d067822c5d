#pragma once
// The engine's log: levels, one handler slot, and default sinks to standard error, a file and a
// test capture.

#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// Severity of a log line.
enum class LogLevel { Debug, Info, Warning, Error };

/// The process-wide log. Every line goes to the sinks, then to the handler slot (if set). Both
/// run on the thread that wrote the line.
class Log {
public:
    /// Receives every line after the sinks; the one slot the game's overlays take.
    using Handler = std::function<void(LogLevel, std::string_view)>;

    /// Writes a line at the given level.
    static void write(LogLevel level, std::string_view message);
    /// Writes a debug line.
    static void debug(std::string_view message) { write(LogLevel::Debug, message); }
    /// Writes an informational line.
    static void info(std::string_view message) { write(LogLevel::Info, message); }
    /// Writes a warning line.
    static void warning(std::string_view message) { write(LogLevel::Warning, message); }
    /// Writes an error line.
    static void error(std::string_view message) { write(LogLevel::Error, message); }

    /// Sets the one handler slot (an empty function clears it).
    static void setHandler(Handler handler);
    /// Sets the capture the test world reads the log through (a sink, never the handler slot; empty clears it).
    static void setCapture(Handler capture);
    /// Also appends every line to this file (an empty path stops that).
    static bool setFile(const std::string& path);
    /// Lines below this level are dropped (default Info; Debug when verbose).
    static void setMinimumLevel(LogLevel level);
    /// Whether lines go to standard error (on by default; tests turn it off).
    static void setConsole(bool on);
};

/// The short name of a level ("debug", "info", "warning", "error").
std::string_view logLevelName(LogLevel level);

} // namespace platform
