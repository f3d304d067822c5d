#pragma once
// Local notifications the app schedules for when the player is away.

#include "platform/engine/Math.hpp"

#include <string>
#include <string_view>

namespace platform {

/// The small icon a notification shows in the status bar.
enum class NotificationIcon {
    Default,  ///< the app's own small icon
    Alert,    ///< the attention icon
};

/// The name of an icon kind ("default", "alert").
std::string_view notificationIconName(NotificationIcon icon);

/// One notification to show later.
struct Notification {
    double delaySeconds = 0;                     ///< seconds from now until it shows
    std::string title;                           ///< the bold first line
    std::string text;                            ///< the body text
    Color smallIconColor;                        ///< the tint of the small icon
    NotificationIcon icon = NotificationIcon::Default;  ///< the small icon's kind
};

/// The notification service. Main thread only.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    /// Schedules one notification after its delay (a negative or non-finite delay counts as 0).
    virtual void send(const Notification& notification) = 0;
    /// Cancels every notification this app scheduled and has not shown yet.
    virtual void cancelAll() = 0;
};

} // namespace platform
