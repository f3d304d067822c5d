/*
 * Answers questions about the app and the device from settings, the uname call and the folders the
 * runtime provides. Most methods are single lookups with a fallback, so a missing value yields a
 * default and not a failure. The one piece of state is screen_, which outranks the window settings
 * once setScreenSize has accepted a size. cacheFolder builds on dataFolder, which is empty until
 * the preference store is open, so paths should be asked for after that.
 */
#include "platform/device/DesktopAppInfo.hpp"

#include "platform/assets/Resources.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/device/SystemLanguage.hpp"
#include "platform/engine/Log.hpp"
#include "platform/store/Prefs.hpp"

#include <sys/utsname.h>

#include <system_error>

namespace platform {
namespace {

// The null check comes first so that an absent setting can be logged; a present one is read with
// the same fallback.
std::string requiredSetting(const char* key, const char* fallback) {
    if (Settings::get(key).is_null()) {
        Log::warning(std::string("setting \"") + key + "\" is missing; using \"" + fallback + "\"");
        return fallback;
    }
    return Settings::getString(key, fallback);
}

bool usable(ScreenSize size) { return size.width > 0 && size.height > 0; }

std::string describe(ScreenSize size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

} // namespace

std::string DesktopAppInfo::version() const { return requiredSetting("app.version", "0.0.0"); }
std::string DesktopAppInfo::identifier() const { return requiredSetting("app.identifier", ""); }
std::string DesktopAppInfo::systemLanguage() const { return SystemLanguage::current(); }
std::string DesktopAppInfo::deviceModel() const { return Settings::getString("device.model", "Desktop"); }
std::string DesktopAppInfo::deviceBrand() const { return Settings::getString("device.brand", "Linux"); }
bool DesktopAppInfo::internetReachable() const { return Settings::getBool("device.online", true); }
std::filesystem::path DesktopAppInfo::shippedFolder() const { return Resources::root(); }

std::string DesktopAppInfo::operatingSystem() const {
    utsname names{};
    if (::uname(&names) != 0) {
        Log::warning("uname failed; the operating system is reported as \"Linux\"");
        return "Linux";
    }
    // The first field is a plain character array, so it is wrapped in a string before + can join
    // the parts, as in "Linux 6.1.0 x86_64".
    return std::string(names.sysname) + " " + names.release + " " + names.machine;
}

ScreenSize DesktopAppInfo::screenSize() const {
    if (screen_) return *screen_;
    // Each side has its own default, so a lone width of 800 gives 800x960. The pair is then judged
    // as a whole: 0x700 is dropped for 540x960, not mended to 540x700.
    const ScreenSize configured{Settings::getInt("window.width", kDefaultScreen.width),
                                Settings::getInt("window.height", kDefaultScreen.height)};
    if (usable(configured)) return configured;
    Log::warning("window settings " + describe(configured) + " unusable; the screen is " + describe(kDefaultScreen));
    return kDefaultScreen;
}

void DesktopAppInfo::setScreenSize(ScreenSize size) {
    if (!usable(size)) {
        Log::warning("screen size " + describe(size) + " refused");
        // The earlier screen_ stays in force, so a refused size changes nothing.
        return;
    }
    screen_ = size;
}

std::filesystem::path DesktopAppInfo::dataFolder() const {
    const std::filesystem::path& folder = Prefs::folder();
    if (folder.empty()) Log::warning("no data folder: the preference store is not open");
    return folder;
}

std::filesystem::path DesktopAppInfo::cacheFolder() const {
    const std::filesystem::path data = dataFolder();
    if (data.empty()) return {};
    const std::filesystem::path cache = data / "cache";
    std::error_code error;
    // The error_code form reports failure without throwing, and a folder that already exists is no
    // error. After a failure the path is still returned, so a non-empty result does not prove that
    // the folder exists.
    std::filesystem::create_directories(cache, error);
    if (error) Log::error("cannot make the cache folder " + cache.string() + ": " + error.message());
    return cache;
}

} // namespace platform
