/*
 * Each service call is logged with its arguments as text and has no effect on the device. The
 * queries then answer from plain fields that the setters change, so a test sets the answers first
 * and reads the log afterwards.
 */
#include "platform/device/FakeAndroidServices.hpp"

namespace platform {

// Installing twice or removing an unknown package changes nothing, as the ids form a set.
void FakeAndroidServices::setInstalled(const std::string& packageId, bool installed) {
    if (installed)
        installed_.insert(packageId);
    else
        installed_.erase(packageId);
}

bool FakeAndroidServices::isAndroid() const {
    record("isAndroid");
    return android_;
}

std::string FakeAndroidServices::countryCode() const {
    record("countryCode");
    return countryCode_;
}

int FakeAndroidServices::musicVolume() const {
    record("musicVolume");
    return musicVolume_;
}

bool FakeAndroidServices::isPackageInstalled(std::string_view packageId) const {
    record("isPackageInstalled", {std::string(packageId)});
    // The set's transparent comparator lets the view be looked up directly, without building a
    // string.
    return installed_.find(packageId) != installed_.end();
}

// Views are copied into strings here and below, so the log does not depend on the caller's text
// staying alive.
void FakeAndroidServices::openStorePage(std::string_view packageId) { record("openStorePage", {std::string(packageId)}); }

void FakeAndroidServices::shareImage(std::string_view imagePath, std::string_view title, std::string_view text,
                                     std::string_view subject) {
    record("shareImage", {std::string(imagePath), std::string(title), std::string(text), std::string(subject)});
}

void FakeAndroidServices::shareText(std::string_view title, std::string_view text, std::string_view subject) {
    record("shareText", {std::string(title), std::string(text), std::string(subject)});
}

void FakeAndroidServices::mailSupport(std::string_view address, std::string_view subject, std::string_view body) {
    record("mailSupport", {std::string(address), std::string(subject), std::string(body)});
}

void FakeAndroidServices::openUrl(std::string_view url) { record("openUrl", {std::string(url)}); }
void FakeAndroidServices::quit() { record("quit"); }
void FakeAndroidServices::removeNotificationView() { record("removeNotificationView"); }

} // namespace platform
