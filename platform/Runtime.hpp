#pragma once
// Starting and stopping the platform's services around the engine.

#include <filesystem>

namespace platform {

/// What draws the frames.
enum class BackendKind {
    None,      ///< nothing draws (tests)
    Headless,  ///< no window; frames are drawn into memory as they change
    Window,    ///< an SDL window (falls back to headless when no display is there)
};

/// Where the services keep their files and how frames are shown.
struct RuntimeOptions {
    std::filesystem::path dataDir;       ///< the persistent data folder
    std::filesystem::path settingsFile;  ///< settings that override the built-in ones (may be empty)
    BackendKind backend = BackendKind::None;
    std::filesystem::path resourceDir;   ///< the resource folder (empty: the one found beside the binary)
};

/// Brings the services up in the right order and wires them into the frame.
class Runtime {
public:
    /// Makes the calling thread the main thread, points the resources at their folder, loads the
    /// settings, opens the preference stores, starts the backend and hooks input, the UI kit, web
    /// requests, tweens and the store flush into the frame. False (with log lines) when there is
    /// no resource folder or the data folder cannot be used.
    static bool start(const RuntimeOptions& options);
    /// Unloads every scene, saves the stores, puts every static back to process start and closes
    /// the backend.
    static void stop();
    /// Writes the last frame to a PNG file; false (logged) without a backend.
    static bool saveScreenshot(const std::filesystem::path& file);
    /// Resizes the window, or the Screen itself when nothing draws.
    static void resizeScreen(int width, int height);
    /// The default persistent data folder: $XDG_DATA_HOME/duoglyph, else ~/.local/share/duoglyph.
    static std::filesystem::path defaultDataDir();
};

} // namespace platform
