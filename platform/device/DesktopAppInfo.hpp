#pragma once
// The app and device facts on the desktop: settings, the environment and the runtime's folders.

#include "platform/device/AppInfo.hpp"

#include <optional>

namespace platform {

/// The desktop stand-in. Version and identifier from "app.version" and "app.identifier"; the
/// language from LANG; model and brand from "device.model" and "device.brand" ("Desktop",
/// "Linux"); the system from uname; the screen from "window.width" and "window.height" until
/// setScreenSize; reachability from "device.online" (true); the data folder is Prefs::folder()
/// (the one the runtime opened), the cache its "cache" subfolder, the shipped files the resource root.
class DesktopAppInfo final : public AppInfo {
public:
    /// The screen size when the settings give none that is usable.
    static constexpr ScreenSize kDefaultScreen{540, 960};

    /// From "app.version" (a warning and "0.0.0" when absent).
    std::string version() const override;
    /// From "app.identifier" (a warning and empty when absent).
    std::string identifier() const override;
    /// From the LANG environment variable; English when unknown.
    std::string systemLanguage() const override;
    /// From "device.model".
    std::string deviceModel() const override;
    /// From "device.brand".
    std::string deviceBrand() const override;
    /// The kernel's name, release and machine, as uname reports them.
    std::string operatingSystem() const override;
    /// The size set last, else the window settings.
    ScreenSize screenSize() const override;
    /// Keeps a size with both sides positive; refuses others with a warning.
    void setScreenSize(ScreenSize size) override;
    /// From "device.online".
    bool internetReachable() const override;
    /// Prefs::folder(); empty (with a warning) when no store is open.
    std::filesystem::path dataFolder() const override;
    /// "<data folder>/cache", made when missing; empty when there is no data folder.
    std::filesystem::path cacheFolder() const override;
    /// The resource root.
    std::filesystem::path shippedFolder() const override;

private:
    std::optional<ScreenSize> screen_;
};

} // namespace platform
