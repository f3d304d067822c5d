/*
 * Turns each notification call into a log line and one journal record, and schedules nothing
 * itself. send first cleans the delay, then writes both from the cleaned value; cancelAll writes a
 * record of its own, so a reader must take the records in order to know what is still pending.
 */
#include "platform/device/DesktopLocalNotifications.hpp"

#include "platform/device/JsonLines.hpp"
#include "platform/engine/Log.hpp"

#include <chrono>
#include <cmath>

namespace platform {

namespace {

double usableDelay(double seconds) {
    // NaN, infinities and negative delays become 0, so "due" is a finite time no earlier than the
    // call: -5 counts as 0, 2.5 stays.
    if (std::isfinite(seconds) && seconds >= 0) return seconds;
    Log::warning("notification delay " + std::to_string(seconds) + " s counts as 0");
    return 0;
}

double secondsSinceEpoch() {
    using namespace std::chrono;
    // A duration of double keeps the fraction of a second.
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

} // namespace

void DesktopLocalNotifications::send(const Notification& notification) {
    const double delay = usableDelay(notification.delaySeconds);
    const Color& c = notification.smallIconColor;
    Log::info("notification in " + std::to_string(delay) + " s: " + JsonLines::quote(notification.title) + " " +
              JsonLines::quote(notification.text));
    // "due" is wall-clock time: a delay of 60 journalled at second 1000 gives 1060.
    JsonLines::append(kJournal, {{"kind", "send"},
                                 {"delaySeconds", delay},
                                 {"due", secondsSinceEpoch() + delay},
                                 {"title", notification.title},
                                 {"text", notification.text},
                                 {"color", {c.r, c.g, c.b, c.a}},
                                 {"icon", notificationIconName(notification.icon)}});
}

void DesktopLocalNotifications::cancelAll() {
    Log::info("every scheduled notification cancelled");
    JsonLines::append(kJournal, {{"kind", "cancelAll"}});
}

} // namespace platform
