#pragma once
// A scriptable, recording stand-in for the app and device facts, for tests.

#include "platform/device/AppInfo.hpp"
#include "platform/device/CallRecorder.hpp"

namespace platform {

/// The answers a FakeAppInfo gives; tests change them through facts().
struct AppFacts {
    std::string version = "1.0.0";                  ///< version()
    std::string identifier = "com.example.game";    ///< identifier()
    std::string systemLanguage = "English";         ///< systemLanguage()
    std::string deviceModel = "Test Phone";         ///< deviceModel()
    std::string deviceBrand = "Test";               ///< deviceBrand()
    std::string operatingSystem = "Android OS 13";  ///< operatingSystem()
    ScreenSize screen{1080, 1920};                  ///< screenSize()
    bool online = true;                             ///< internetReachable()
    std::filesystem::path dataFolder;               ///< dataFolder()
    std::filesystem::path cacheFolder;              ///< cacheFolder()
    std::filesystem::path shippedFolder;            ///< shippedFolder()
};

/// Records each query under its method name and answers from facts().
class FakeAppInfo final : public AppInfo, public CallRecorder {
public:
    /// The answers, to change.
    AppFacts& facts() { return facts_; }

    /// Recorded as "version".
    std::string version() const override;
    /// Recorded as "identifier".
    std::string identifier() const override;
    /// Recorded as "systemLanguage".
    std::string systemLanguage() const override;
    /// Recorded as "deviceModel".
    std::string deviceModel() const override;
    /// Recorded as "deviceBrand".
    std::string deviceBrand() const override;
    /// Recorded as "operatingSystem".
    std::string operatingSystem() const override;
    /// Recorded as "screenSize".
    ScreenSize screenSize() const override;
    /// Recorded as "setScreenSize"(width, height); replaces facts().screen.
    void setScreenSize(ScreenSize size) override;
    /// Recorded as "internetReachable".
    bool internetReachable() const override;
    /// Recorded as "dataFolder".
    std::filesystem::path dataFolder() const override;
    /// Recorded as "cacheFolder".
    std::filesystem::path cacheFolder() const override;
    /// Recorded as "shippedFolder".
    std::filesystem::path shippedFolder() const override;

private:
    // Records the query and hands back the answer.
    template <class T>
    T answer(const char* name, const T& value) const {
        record(name);
        return value;
    }

    AppFacts facts_;
};

} // namespace platform
