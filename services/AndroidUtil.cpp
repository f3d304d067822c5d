/*
 * Both calls are guarded alike: the platform is tested first, so off Android the identifier is not
 * even checked, and an identifier the check refuses never reaches the device's Android services.
 */
#include "services/AndroidUtil.hpp"

#include "platform/device/Device.hpp"
#include "platform/device/PackageId.hpp"

namespace services {

bool AndroidUtil::IsPackageInstalled(const std::string& package) {
    platform::AndroidServices& android = platform::Device::android();
    return android.isAndroid() && platform::PackageId::check(package, "install check") && android.isPackageInstalled(package);
}

void AndroidUtil::JumpToGoolge(const std::string& package) {
    platform::AndroidServices& android = platform::Device::android();
    if (!android.isAndroid() || !platform::PackageId::check(package, "store page")) return;
    android.openStorePage(package);
}

} // namespace services
