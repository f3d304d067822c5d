#pragma once
// Facts about the app and the device it runs on.

#include <filesystem>
#include <string>

namespace platform {

/// A screen size in pixels.
struct ScreenSize {
    int width = 0;   ///< pixels across
    int height = 0;  ///< pixels down
    /// Sizes are equal when both sides are.
    friend bool operator==(ScreenSize, ScreenSize) = default;
};

/// What the game reads about itself and the device. Main thread only.
class AppInfo {
public:
    virtual ~AppInfo() = default;

    /// The app's version text ("1.0.0").
    virtual std::string version() const = 0;
    /// The app's package identifier.
    virtual std::string identifier() const = 0;
    /// The system language's name ("English", "German", ...).
    virtual std::string systemLanguage() const = 0;
    /// The device model.
    virtual std::string deviceModel() const = 0;
    /// The device maker's brand.
    virtual std::string deviceBrand() const = 0;
    /// The operating system's description.
    virtual std::string operatingSystem() const = 0;
    /// The screen size in pixels.
    virtual ScreenSize screenSize() const = 0;
    /// Replaces the screen size (the window reports its real size once it is open).
    virtual void setScreenSize(ScreenSize size) = 0;
    /// Whether the internet can be reached.
    virtual bool internetReachable() const = 0;
    /// The persistent data folder.
    virtual std::filesystem::path dataFolder() const = 0;
    /// The folder for files that may be thrown away.
    virtual std::filesystem::path cacheFolder() const = 0;
    /// The folder of the files shipped with the app.
    virtual std::filesystem::path shippedFolder() const = 0;
};

} // namespace platform
