#pragma once
// Notifications on the desktop: a log line and a record in "notifications.jsonl" in the data folder.

#include "platform/device/LocalNotifications.hpp"

namespace platform {

/// The desktop stand-in; nothing is ever shown, but each call leaves a journal record a player
/// or a tool can read ("send" with the delay, the time it falls due, texts, colour and icon; "cancelAll").
class DesktopLocalNotifications final : public LocalNotifications {
public:
    /// The journal in the data folder.
    static constexpr const char* kJournal = "notifications.jsonl";

    /// Logs and journals the notification.
    void send(const Notification& notification) override;
    /// Logs and journals the cancellation.
    void cancelAll() override;
};

} // namespace platform
