/*
 * Each query goes through answer, which logs the method name and returns a copy of the matching
 * fact. Changes made through facts() therefore show in the next query but not in values already
 * handed out.
 */
#include "platform/device/FakeAppInfo.hpp"

namespace platform {

std::string FakeAppInfo::version() const { return answer("version", facts_.version); }
std::string FakeAppInfo::identifier() const { return answer("identifier", facts_.identifier); }
std::string FakeAppInfo::systemLanguage() const { return answer("systemLanguage", facts_.systemLanguage); }
std::string FakeAppInfo::deviceModel() const { return answer("deviceModel", facts_.deviceModel); }
std::string FakeAppInfo::deviceBrand() const { return answer("deviceBrand", facts_.deviceBrand); }
std::string FakeAppInfo::operatingSystem() const { return answer("operatingSystem", facts_.operatingSystem); }
ScreenSize FakeAppInfo::screenSize() const { return answer("screenSize", facts_.screen); }
bool FakeAppInfo::internetReachable() const { return answer("internetReachable", facts_.online); }
std::filesystem::path FakeAppInfo::dataFolder() const { return answer("dataFolder", facts_.dataFolder); }
std::filesystem::path FakeAppInfo::cacheFolder() const { return answer("cacheFolder", facts_.cacheFolder); }
std::filesystem::path FakeAppInfo::shippedFolder() const { return answer("shippedFolder", facts_.shippedFolder); }

// The one call here that changes a fact: screenSize answers with the new size from then on. The
// size is stored as given, without a range check.
void FakeAppInfo::setScreenSize(ScreenSize size) {
    record("setScreenSize", {std::to_string(size.width), std::to_string(size.height)});
    facts_.screen = size;
}

} // namespace platform
