#pragma once
// The command-line flags of the game binary.

#include "platform/formats/DateTime.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

/// What the player or a test asked for on the command line.
struct LaunchOptions {
    bool headless = false;              ///< no window
    bool fixedStep = false;             ///< advance exactly 1/60 s per frame, as fast as possible
    double runSeconds = 0;              ///< quit after this much game time (0: run until closed)
    std::filesystem::path dataDir;      ///< the persistent data folder
    std::filesystem::path settingsFile; ///< settings overriding the built-in ones
    std::filesystem::path resourceDir;  ///< the resource folder (empty: the one beside the binary)
    std::filesystem::path logFile;      ///< also write the log here
    std::string configServer;           ///< the game server's URL, in place of the setting
    std::filesystem::path scriptFile;   ///< a script to play through the input path
    std::filesystem::path screenshotFile; ///< write the last frame here as PNG at exit
    std::string firstScene = "Splash";  ///< the scene opened first
    std::optional<platform::DateTime> clock; ///< the wall clock's start, then running with the frame clock
    bool help = false;                  ///< print the usage and exit

    /// Parses argv; an error message on a bad flag.
    static std::optional<LaunchOptions> parse(const std::vector<std::string>& args, std::string& error);
    /// The usage text.
    static std::string usage();
};

} // namespace app
