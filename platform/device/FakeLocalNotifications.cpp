/*
 * Each call is recorded first and then applied to the pending list, which also keeps the icon and
 * its colour that the record leaves out.
 */
#include "platform/device/FakeLocalNotifications.hpp"

namespace platform {

void FakeLocalNotifications::send(const Notification& notification) {
    record("send", {notification.title, notification.text, std::to_string(notification.delaySeconds)});
    pending_.push_back(notification);
}

void FakeLocalNotifications::cancelAll() {
    record("cancelAll");
    pending_.clear();
}

} // namespace platform
