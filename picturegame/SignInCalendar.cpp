/*
 * Works out from the stored last sign-in and day index whether a reward is due, and for which of
 * seven days. GetReward reads the stored values and leaves the decision to dueAt, which touches no
 * storage and takes the time as an argument. recordSignIn stores the index from which the next
 * reckoning counts on.
 */
#include "picturegame/SignInCalendar.hpp"

#include "core/PlayerKeyManager.hpp"
#include "platform/engine/Log.hpp"
#include "platform/formats/DateFormat.hpp"
#include "platform/store/Prefs.hpp"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

namespace picturegame {
namespace {

using Keys = core::PlayerKeyManager;
using platform::DateTime;
using platform::Log;
using platform::Prefs;

/// Never written by the game; an older build's running count is read when present.
const std::string kTotalSignDays = "Total_signdays";

constexpr double kHoursPerDay = 24.0;

/// The stored last sign-in, or none when it is missing or unreadable (logged).
std::optional<DateTime> lastSignIn() {
    if (!Prefs::hasKey(Keys::date)) return std::nullopt;
    const std::string text = Prefs::getString(Keys::date);
    auto read = platform::DateFormat::invariantGeneral().parse(text);
    if (!read) {
        Log::warning("SignInCalendar: the stored \"Date\" \"" + text + "\" cannot be read (" + read.error().message +
                     "); today counts as day 1");
        return std::nullopt;
    }
    return *read;
}

} // namespace

// A sign-in on Monday at 20:00, asked about on Tuesday at 09:00, gives 13 + 20 = 33 hours, so the
// next day is due. On Wednesday at 09:00 it gives 57: a day was missed and the count restarts at
// day 0.
SignInCalendar::Due SignInCalendar::dueAt(const DateTime* last, int signedDay, int totalSignDays,
                                          const DateTime& now) {
    if (!last) return Due{true, 0, totalSignDays};
    // Hours since the start of the last sign-in's calendar day, to the hour as the calendar counts.
    const double hours = std::chrono::duration<double, std::ratio<3600>>(now - *last).count() + last->hour();
    if (hours < kHoursPerDay) return Due{false, signedDay, totalSignDays};
    // Day 6 is followed by day 0, while the running count goes on.
    if (hours < 2 * kHoursPerDay) return Due{true, (signedDay + 1) % kDays, totalSignDays + 1};
    return Due{true, 0, 1};
}

SignInCalendar::Due SignInCalendar::GetReward() {
    if (!Prefs::hasKey(Keys::signdays)) Prefs::setInt(Keys::signdays, 0);
    const int stored = Prefs::getInt(Keys::signdays);
    const int day = std::clamp(stored, 0, kDays - 1);
    if (day != stored) Log::warning("SignInCalendar: \"Sign Days\" " + std::to_string(stored) + " is no day; read as " +
                                    std::to_string(day));
    const int total = Prefs::hasKey(kTotalSignDays) ? Prefs::getInt(kTotalSignDays) : day + 1;
    Log::info("sign : " + std::to_string(total));
    const std::optional<DateTime> last = lastSignIn();
    return dueAt(last ? &*last : nullptr, day, total, DateTime::now());
}

void SignInCalendar::recordSignIn(int day) {
    Prefs::setString(Keys::date, DateTime::now().toInvariantString());
    Prefs::setInt(Keys::signdays, day);
}

// Day 2 doubled pays 50 * 2 = 100; an index outside 0 to 6 pays as the nearest end.
int SignInCalendar::reward(int day, bool doubled) {
    return kRewards[static_cast<std::size_t>(std::clamp(day, 0, kDays - 1))] * (doubled ? 2 : 1);
}

} // namespace picturegame
