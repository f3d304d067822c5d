// The shared state's operations that touch the phone rather than the game: store pages, the share
// sheet, device readings, the sibling apps' install checks, and reading back stored date texts.

#include "core/ShareClass.hpp"

#include "platform/assets/Settings.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/PackageId.hpp"
#include "platform/engine/Log.hpp"
#include "platform/formats/DateFormat.hpp"
#include "platform/store/Prefs.hpp"

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

namespace core {
namespace {

using platform::DateFormat;
using platform::DateTime;
using platform::Device;
using platform::Log;
using platform::Prefs;
using platform::Settings;

/// The store app; when it is there its own details page opens instead of the web page.
constexpr std::string_view kStoreApp = "com.android.vending";
constexpr std::string_view kStoreAppDetails = "market://details?id=";
/// The store's web details page, a setting of the build.
constexpr const char* kStoreWebSetting = "device.storeUrl";
constexpr std::string_view kStoreWebDetails = "https://play.google.com/store/apps/details?id=";

/// This app's package identifier, as the store knows it.
constexpr const char* kAppIdSetting = "app.identifier";

using Patterns = std::array<std::string_view, 6>;
/// Stored dates come from several platforms and locales; day first is tried before month first.
constexpr Patterns kShortPatterns{"yyyy/MM/dd", "dd/MM/yyyy", "MM/dd/yyyy", "yyyy-MM-dd", "dd-MM-yyyy", "MM-dd-yyyy"};
constexpr Patterns kFullPatterns{"yyyy/MM/dd HH:mm:ss", "dd/MM/yyyy HH:mm:ss", "MM/dd/yyyy HH:mm:ss",
                                 "yyyy-MM-dd HH:mm:ss", "dd-MM-yyyy HH:mm:ss", "MM-dd-yyyy HH:mm:ss"};

std::vector<DateFormat> compileAll(const Patterns& patterns) {
    std::vector<DateFormat> formats;
    for (std::string_view pattern : patterns) {
        auto compiled = DateFormat::compile(pattern);
        if (compiled)
            formats.push_back(std::move(*compiled));
        else
            Log::error("date form \"" + std::string(pattern) + "\" unusable: " + compiled.error().message);
    }
    return formats;
}

const std::vector<DateFormat>& shortForms() {
    static const std::vector<DateFormat> forms = compileAll(kShortPatterns);
    return forms;
}

const std::vector<DateFormat>& fullForms() {
    static const std::vector<DateFormat> forms = compileAll(kFullPatterns);
    return forms;
}

/// The first form the text matches exactly; every miss goes to the error log.
std::optional<DateTime> parseFirst(const std::string& text, const std::vector<DateFormat>& forms) {
    for (const DateFormat& form : forms) {
        auto parsed = form.parse(text);
        if (parsed) return *parsed;
        Log::error("date \"" + text + "\" is not \"" + form.pattern() + "\": " + parsed.error().message);
    }
    return std::nullopt;
}

/// Coming back from the store or the share sheet should not greet the player with an interstitial.
void skipReturnInterstitial() {
    if (ShareClass::hooks.setAdPauseType) ShareClass::hooks.setAdPauseType(1);
}

std::string localisedHelp() {
    const auto& localised = ShareClass::hooks.localised;
    return localised ? localised("Help") : std::string("Help");
}

/// The store app's page when the store app is there, else the store's web page.
void openStorePage(std::string_view packageId) {
    if (!platform::PackageId::check(packageId, "store page")) return;
    platform::AndroidServices& android = Device::android();
    const std::string link = android.isPackageInstalled(kStoreApp)
                                 ? std::string(kStoreAppDetails)
                                 : Settings::getString(kStoreWebSetting, std::string(kStoreWebDetails));
    android.openUrl(link + std::string(packageId));
}

/// Whether the sibling app is installed; a yes is remembered in its install-state key.
bool installCheck(const std::string& sibling) {
    platform::AndroidServices& android = Device::android();
    if (!android.isAndroid()) return false;
    const std::string setting = "siblings." + sibling;
    const std::string packageId = Settings::getString(setting);
    if (packageId.empty()) {
        Log::warning("setting \"" + setting + "\" is missing; " + sibling + " counts as not installed");
        return false;
    }
    if (!android.isPackageInstalled(packageId)) return false;
    Prefs::setInt(sibling + "InstallState", 1);
    return true;
}

bool isFile(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(std::filesystem::path(path), error);
}

} // namespace

void ShareClass::rate() {
    if (hooks.playSound) hooks.playSound(0);
    Prefs::setInt("rted", 1);
    skipReturnInterstitial();
    if (!Device::android().isAndroid()) return;
    // The strategy interpreter will answer this app's identifier; until then it is the build's setting.
    openStorePage(Settings::getString(kAppIdSetting));
}

void ShareClass::JumpToGoolge(const std::string& packageId) {
    if (hooks.testLog) hooks.testLog("jump to " + packageId);
    skipReturnInterstitial();
    if (!Device::android().isAndroid()) return;
    openStorePage(packageId);
}

void ShareClass::ShareImage(const std::string& path, const std::string& title, const std::string& text) {
    const std::string help = localisedHelp();
    Log::info(help);
    skipReturnInterstitial();
    platform::AndroidServices& android = Device::android();
    if (!android.isAndroid()) return;
    if (!isFile(path)) {
        Log::warning("share image: no file at \"" + path + "\"; nothing is shared");
        return;
    }
    android.shareImage(path, title, text, help + "!");
}

std::string ShareClass::GetISOCountryCode() { return Device::android().countryCode(); }

int ShareClass::GetSystemAudioVolume() { return Device::android().musicVolume(); }

bool ShareClass::IfNotAndroid() { return !Device::android().isAndroid(); }

bool ShareClass::InstallCheckGlyphora() { return installCheck("Glyphora"); }
bool ShareClass::InstallCheckLexidune() { return installCheck("Lexidune"); }
bool ShareClass::InstallCheckTarrock() { return installCheck("Tarrock"); }
bool ShareClass::InstallCheckMossvale() { return installCheck("Mossvale"); }

platform::DateTime ShareClass::ConvertToShortDateTime(const std::string& text) {
    Log::error("short");
    if (auto date = parseFirst(text, shortForms())) return *date;
    return ConvertToDateTime(text);
}

platform::DateTime ShareClass::ConvertToDateTime(const std::string& text) {
    Log::error("!short");
    if (auto date = parseFirst(text, fullForms())) return *date;
    Log::error("!short END ERRORRRRRRRRR");
    return DateTime::minValue();
}

} // namespace core
