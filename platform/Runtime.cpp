#include "platform/Runtime.hpp"

#include "platform/assets/Settings.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/store/SecurePrefs.hpp"
#include "platform/tween/Tweens.hpp"

#include <cstdlib>
#include <system_error>

namespace platform {

bool Runtime::start(const RuntimeOptions& options) {
    Settings::load();
    if (!options.settingsFile.empty()) Settings::loadOverrides(options.settingsFile);

    std::error_code error;
    std::filesystem::create_directories(options.dataDir, error);
    if (error) {
        Log::error("cannot use the data folder " + options.dataDir.string() + ": " + error.message());
        return false;
    }
    Prefs::open(options.dataDir);
    Prefs::installHooks();
    SecurePrefs::setCipherKey(Settings::getString("store.cipherKey", ""));
    Engine::addHook(FramePhase::Tweens, &Tweens::update);
    return true;
}

void Runtime::stop() { Engine::shutdown(); }

std::filesystem::path Runtime::defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "duoglyph";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "duoglyph";
    return std::filesystem::current_path() / "duoglyph-data";
}

} // namespace platform
