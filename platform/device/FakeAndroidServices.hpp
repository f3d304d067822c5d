#pragma once
// A scriptable, recording stand-in for the phone's services, for tests.

#include "platform/device/AndroidServices.hpp"
#include "platform/device/CallRecorder.hpp"

#include <set>

namespace platform {

/// Records every call under its method name; readings answer what the test set.
/// Defaults: Android, no country, volume 10, nothing installed.
class FakeAndroidServices final : public AndroidServices, public CallRecorder {
public:
    /// Sets what isAndroid answers.
    void setAndroid(bool android) { android_ = android; }
    /// Sets what countryCode answers.
    void setCountryCode(std::string code) { countryCode_ = std::move(code); }
    /// Sets what musicVolume answers.
    void setMusicVolume(int volume) { musicVolume_ = volume; }
    /// Marks a package as installed or not.
    void setInstalled(const std::string& packageId, bool installed = true);

    /// Recorded as "isAndroid".
    bool isAndroid() const override;
    /// Recorded as "countryCode".
    std::string countryCode() const override;
    /// Recorded as "musicVolume".
    int musicVolume() const override;
    /// Recorded as "isPackageInstalled"(id).
    bool isPackageInstalled(std::string_view packageId) const override;
    /// Recorded as "openStorePage"(id).
    void openStorePage(std::string_view packageId) override;
    /// Recorded as "shareImage"(path, title, text, subject).
    void shareImage(std::string_view imagePath, std::string_view title, std::string_view text,
                    std::string_view subject) override;
    /// Recorded as "shareText"(title, text, subject).
    void shareText(std::string_view title, std::string_view text, std::string_view subject) override;
    /// Recorded as "mailSupport"(address, subject, body).
    void mailSupport(std::string_view address, std::string_view subject, std::string_view body) override;
    /// Recorded as "openUrl"(url).
    void openUrl(std::string_view url) override;
    /// Recorded as "quit"; the engine is not asked to quit.
    void quit() override;
    /// Recorded as "removeNotificationView".
    void removeNotificationView() override;

private:
    bool android_ = true;
    std::string countryCode_;
    int musicVolume_ = 10;
    std::set<std::string, std::less<>> installed_;
};

} // namespace platform
