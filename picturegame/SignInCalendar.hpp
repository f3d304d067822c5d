#pragma once
// The day reckoning of the picture family's seven-day sign-in calendar: whether today's reward is
// due, which of the seven days it is, and the record a sign-in leaves. The stored "Date" keeps the
// month-first form "MM/dd/yyyy HH:mm:ss" and is read with exactly that form, never through the
// shared reader that tries day first (which would swap day and month for days 1 to 12); "now" is
// the clock's own time, not a text read back.

#include "platform/formats/DateTime.hpp"

#include <array>

namespace picturegame {

/// The sign-in calendar's days, rewards and stored record. Static only.
class SignInCalendar {
public:
    SignInCalendar() = delete;

    /// The days the calendar shows before it starts again.
    static constexpr int kDays = 7;
    /// The coins of each day, day 1 first.
    static constexpr std::array<int, kDays> kRewards = {25, 25, 50, 25, 25, 50, 100};

    /// What the calendar asks when it opens.
    struct Due {
        /// Today's reward is still to be signed for.
        bool due = false;
        /// Today's day index, 0 to kDays - 1.
        int day = 0;
        /// The running count of signed days, for the log only.
        int totalSignDays = 1;
    };

    /// Whether a sign-in is due now and for which day; stores "Sign Days" 0 when it is missing.
    static Due GetReward();
    /// The due answer for a last sign-in (none: never signed or unreadable) at day `signedDay`, at `now`.
    static Due dueAt(const platform::DateTime* last, int signedDay, int totalSignDays,
                     const platform::DateTime& now);
    /// Stores a sign-in of today's day index: "Date" = now in the month-first form, "Sign Days" = day.
    static void recordSignIn(int day);
    /// The coins one sign-in of a day index pays, doubled after a video.
    static int reward(int day, bool doubled);
};

} // namespace picturegame
