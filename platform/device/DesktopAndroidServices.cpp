/*
 * Answers the game's questions about the device from settings and turns its requests to the system
 * into log lines and journal records. Queries read their setting on each call, so a change shows
 * at the next one, and an unusable value is logged and replaced by a fallback. Shares and support
 * mails end in the journal, while store pages and links go on to UrlOpener. Package ids, image
 * paths and mail addresses are checked first, and a refused request leaves no journal record.
 */
#include "platform/device/DesktopAndroidServices.hpp"

#include "platform/assets/Settings.hpp"
#include "platform/device/JsonLines.hpp"
#include "platform/device/PackageId.hpp"
#include "platform/device/UrlOpener.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

// The package id is appended as it is, so a "device.storeUrl" setting must likewise end where the
// id belongs.
constexpr const char* kDefaultStoreUrl = "https://play.google.com/store/apps/details?id=";
constexpr int kDefaultVolume = 10;

bool isTwoLetters(const std::string& code) {
    // The lambda takes unsigned char because std::isalpha is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    return code.size() == 2 && std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isalpha(c); });
}

// A plain address: something@something, no blanks, no controls, none of the characters that
// would let it escape into a mail link's query.
bool isMailAddress(std::string_view address) {
    const std::size_t at = address.find('@');
    // Both sides of the first @ need at least one character: "a@b" passes, "@b" and "a@" don't.
    if (at == 0 || at == std::string_view::npos || at + 1 >= address.size()) return false;
    return std::none_of(address.begin(), address.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up would be negative and count as controls below;
        // the cast lets non-ASCII letters through.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f || c == '?' || c == '&' || c == '#' || c == ',';
    });
}

void journal(const std::string& what, nlohmann::json record) {
    Log::info(what);
    JsonLines::append(DesktopAndroidServices::kJournal, std::move(record));
}

} // namespace

bool DesktopAndroidServices::isAndroid() const { return Settings::getBool("device.isAndroid", true); }

// "DE" gives "de". An unset code gives an empty text silently, while "DEU" or "d1" gives an empty
// text and a warning, so callers must expect an empty result.
std::string DesktopAndroidServices::countryCode() const {
    std::string code = Settings::getString("device.countryCode", "");
    if (code.empty()) return code;
    if (!isTwoLetters(code)) {
        Log::warning("setting \"device.countryCode\" ignored: " + JsonLines::quote(code) + " is not two letters");
        return {};
    }
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return code;
}

int DesktopAndroidServices::musicVolume() const {
    const int volume = Settings::getInt("device.musicVolume", kDefaultVolume);
    // A value out of range is moved to the nearest limit, not replaced by the default: -3 becomes
    // 0, with a warning.
    const int kept = std::clamp(volume, 0, kMaxVolume);
    if (kept != volume)
        Log::warning("setting \"device.musicVolume\" " + std::to_string(volume) + " kept to " + std::to_string(kept));
    return kept;
}

bool DesktopAndroidServices::isPackageInstalled(std::string_view packageId) const {
    if (!PackageId::check(packageId, "install check")) return false;
    const Json& installed = Settings::get("device.installedPackages");
    // No setting means that nothing is installed and is no mistake, so it gets no warning, unlike
    // a value of the wrong type.
    if (installed.is_null()) return false;
    if (!installed.is_array()) {
        Log::warning("setting \"device.installedPackages\" ignored: not a list");
        return false;
    }
    // Entries that aren't strings are skipped. The type test must come first, because get_ref
    // throws on a mismatch. The id has to match exactly, including case.
    return std::any_of(installed.begin(), installed.end(),
                       [packageId](const Json& entry) { return entry.is_string() && entry.get_ref<const std::string&>() == packageId; });
}

void DesktopAndroidServices::openStorePage(std::string_view packageId) {
    // The id goes into the address and the log unquoted, so a malformed one has to stop here.
    if (!PackageId::check(packageId, "store page")) return;
    journal("store page of " + std::string(packageId), {{"kind", "store"}, {"package", packageId}});
    UrlOpener::open(Settings::getString("device.storeUrl", kDefaultStoreUrl) + std::string(packageId));
}

void DesktopAndroidServices::shareImage(std::string_view imagePath, std::string_view title, std::string_view text,
                                        std::string_view subject) {
    std::error_code error;
    // The error_code overload reports a file system error as false instead of throwing, so an
    // unreadable path is refused like a missing one. A directory is refused too.
    if (imagePath.empty() || !std::filesystem::is_regular_file(std::filesystem::path(imagePath), error)) {
        Log::warning("image share refused: no file at " + JsonLines::quote(imagePath));
        return;
    }
    journal("share image " + JsonLines::quote(imagePath) + " with text " + JsonLines::quote(text),
            {{"kind", "image"}, {"path", imagePath}, {"title", title}, {"text", text}, {"subject", subject}});
}

// Nothing is checked here, so an empty text is journalled as well.
void DesktopAndroidServices::shareText(std::string_view title, std::string_view text, std::string_view subject) {
    journal("share text " + JsonLines::quote(text),
            {{"kind", "text"}, {"title", title}, {"text", text}, {"subject", subject}});
}

void DesktopAndroidServices::mailSupport(std::string_view address, std::string_view subject, std::string_view body) {
    if (!isMailAddress(address)) {
        Log::warning("support mail refused: " + JsonLines::quote(address) + " is not a mail address");
        return;
    }
    // The address is logged without quotes; isMailAddress() has already refused blanks and control
    // characters, so it can't break the line. Subject and body may hold anything, and the subject
    // is quoted for that reason.
    journal("support mail to " + std::string(address) + " subject " + JsonLines::quote(subject),
            {{"kind", "mail"}, {"address", address}, {"subject", subject}, {"body", body}});
}

void DesktopAndroidServices::openUrl(std::string_view url) { UrlOpener::open(url); }

void DesktopAndroidServices::quit() {
    Log::info("quit requested");
    Engine::quit();
}

void DesktopAndroidServices::removeNotificationView() {
    Log::info("floating notification view removed (the desktop shows none)");
}

} // namespace platform
