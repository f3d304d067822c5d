/*
 * Maps each icon kind to a fixed name; a value outside the enumerators falls past the switch to
 * "default".
 */
#include "platform/device/LocalNotifications.hpp"

namespace platform {

std::string_view notificationIconName(NotificationIcon icon) {
    switch (icon) {
    case NotificationIcon::Default: return "default";
    case NotificationIcon::Alert: return "alert";
    }
    return "default";
}

} // namespace platform
