#pragma once
// Starting and stopping the platform's services around the engine.

#include <filesystem>

namespace platform {

/// Where the services keep their files.
struct RuntimeOptions {
    std::filesystem::path dataDir;       ///< the persistent data folder
    std::filesystem::path settingsFile;  ///< settings that override the built-in ones (may be empty)
};

/// Brings the services up in the right order and wires them into the frame.
class Runtime {
public:
    /// Loads the settings, opens the preference stores and hooks the tweens and the store flush
    /// into the frame. False (with log lines) when the data folder cannot be used.
    static bool start(const RuntimeOptions& options);
    /// Unloads every scene, then saves the stores.
    static void stop();
    /// The default persistent data folder: $XDG_DATA_HOME/duoglyph, else ~/.local/share/duoglyph.
    static std::filesystem::path defaultDataDir();
};

} // namespace platform
