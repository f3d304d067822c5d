#pragma once
// A recording stand-in for local notifications, for tests.

#include "platform/device/CallRecorder.hpp"
#include "platform/device/LocalNotifications.hpp"

#include <vector>

namespace platform {

/// Records "send"(title, text, delay seconds) and "cancelAll", and keeps the notifications
/// that would still show: everything sent since the last cancelAll.
class FakeLocalNotifications final : public LocalNotifications, public CallRecorder {
public:
    /// Recorded and kept as pending.
    void send(const Notification& notification) override;
    /// Recorded; forgets the pending notifications.
    void cancelAll() override;
    /// The notifications sent since the last cancelAll, in order.
    const std::vector<Notification>& pending() const { return pending_; }

private:
    std::vector<Notification> pending_;
};

} // namespace platform
