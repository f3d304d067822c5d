#pragma once
// What the game asks of the phone itself: store pages, share sheets, support mail, links, and a
// few readings of the device. On the desktop a stand-in answers from settings and writes logs.

#include <string>
#include <string_view>

namespace platform {

/// The phone's services as the game calls them. Main thread only; nothing reports an error to the
/// caller: a refused or impossible request is logged and dropped.
class AndroidServices {
public:
    virtual ~AndroidServices() = default;

    /// Whether the device code paths run (the game skips store, share and install calls when false).
    virtual bool isAndroid() const = 0;
    /// The network's country code, two lower-case letters, or empty when unknown.
    virtual std::string countryCode() const = 0;
    /// The current volume of the music stream, 0..15.
    virtual int musicVolume() const = 0;
    /// Whether the app with this package identifier is installed (false for a malformed identifier).
    virtual bool isPackageInstalled(std::string_view packageId) const = 0;

    /// Opens the store page of the app with this package identifier (to rate it or to install it).
    virtual void openStorePage(std::string_view packageId) = 0;
    /// Shares the image file at the path with a title, a text and a subject; nothing when the file is missing.
    virtual void shareImage(std::string_view imagePath, std::string_view title, std::string_view text,
                            std::string_view subject) = 0;
    /// Shares a text with a title and a subject.
    virtual void shareText(std::string_view title, std::string_view text, std::string_view subject) = 0;
    /// Opens a mail to support with the address, subject and body filled in.
    virtual void mailSupport(std::string_view address, std::string_view subject, std::string_view body) = 0;
    /// Opens a web or mail link in the system's browser or mail program.
    virtual void openUrl(std::string_view url) = 0;
    /// Ends the application after this frame.
    virtual void quit() = 0;
    /// Removes the floating notification view the app may have left on the screen.
    virtual void removeNotificationView() = 0;
};

} // namespace platform
