#pragma once
// The phone's services on the desktop: readings from settings, links through the URL opener,
// shares, mails and store pages written to the log and to "shares.jsonl" in the data folder.

#include "platform/device/AndroidServices.hpp"

namespace platform {

/// The desktop stand-in. Settings: "device.isAndroid" (default true, so the device code paths run),
/// "device.countryCode" (default empty), "device.musicVolume" (default 10), "device.installedPackages"
/// (a list of package identifiers), "device.storeUrl" (the store page address the package
/// identifier is appended to). Package identifiers are checked before any link is built.
class DesktopAndroidServices final : public AndroidServices {
public:
    /// The journal of shares and mails in the data folder.
    static constexpr const char* kJournal = "shares.jsonl";
    /// The loudest music-stream volume.
    static constexpr int kMaxVolume = 15;

    /// From "device.isAndroid".
    bool isAndroid() const override;
    /// From "device.countryCode"; empty (with a warning) when it is not two letters.
    std::string countryCode() const override;
    /// From "device.musicVolume", kept to 0..15 (with a warning when outside).
    int musicVolume() const override;
    /// Whether the identifier is in "device.installedPackages".
    bool isPackageInstalled(std::string_view packageId) const override;

    /// Journals the store page and opens its address for the identifier through the URL opener.
    void openStorePage(std::string_view packageId) override;
    /// Logs and journals the share; a missing file is refused with a warning.
    void shareImage(std::string_view imagePath, std::string_view title, std::string_view text,
                    std::string_view subject) override;
    /// Logs and journals the share.
    void shareText(std::string_view title, std::string_view text, std::string_view subject) override;
    /// Logs and journals the mail; an address that is not one is refused with a warning.
    void mailSupport(std::string_view address, std::string_view subject, std::string_view body) override;
    /// Opens the link through the URL opener (http, https and mailto only).
    void openUrl(std::string_view url) override;
    /// Asks the engine to quit.
    void quit() override;
    /// Only a log line: the desktop shows no floating view.
    void removeNotificationView() override;
};

} // namespace platform
