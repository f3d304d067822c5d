#pragma once
// A local date and time on the wall clock, counted in 100 ns ticks from 0001-01-01 00:00:00
// (proleptic Gregorian calendar). Arithmetic and differences are on the wall clock, so a day
// from midnight to midnight is always a whole day, also across a daylight-saving change.

#include "platform/formats/ParseResult.hpp"

#include <chrono>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A local wall-clock date and time, years 1 to 9999.
class DateTime {
public:
    /// The unit of a date: 100 nanoseconds.
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    /// Where now() reads the current instant (the system clock unless a test replaces it).
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    /// Ticks in one day.
    static constexpr std::int64_t kTicksPerDay = 864'000'000'000;
    /// Ticks in one second.
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    /// Ticks of 9999-12-31 23:59:59.9999999, the last representable moment.
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    /// The earliest date, 0001-01-01 00:00:00.
    constexpr DateTime() = default;

    /// The earliest representable date and time, 0001-01-01 00:00:00.
    static DateTime minValue() { return DateTime(); }
    /// The last representable date and time, 9999-12-31 23:59:59.9999999.
    static DateTime maxValue() { return DateTime(kMaxTicks); }
    /// The date of the given parts, or none when a part is out of range (Feb 30, hour 24...).
    static std::optional<DateTime> fromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0);
    /// The date of a tick count, clamped to the representable range.
    static DateTime fromTicks(std::int64_t ticks);
    /// The local wall-clock time of an instant, in the process's time zone (TZ).
    static DateTime fromTimePoint(std::chrono::system_clock::time_point instant);

    /// The current local date and time.
    static DateTime now();
    /// Midnight of the current local day.
    static DateTime today();
    /// Replaces the clock now() reads (an empty function restores the system clock; reset by resetStatics).
    static void setClock(Clock clock);

    /// The instant this local time stands for (the earlier one when a clock change repeats it).
    std::chrono::system_clock::time_point toTimePoint() const;
    /// Ticks since 0001-01-01 00:00:00.
    std::int64_t ticks() const { return ticks_; }

    /// Year, 1 to 9999.
    int year() const;
    /// Month, 1 to 12.
    int month() const;
    /// Day of the month, 1 to 31.
    int day() const;
    /// Hour, 0 to 23.
    int hour() const;
    /// Minute, 0 to 59.
    int minute() const;
    /// Second, 0 to 59.
    int second() const;
    /// Millisecond, 0 to 999.
    int millisecond() const;
    /// Day of the week, 0 Sunday to 6 Saturday.
    int dayOfWeek() const;
    /// Day of the year, 1 to 366.
    int dayOfYear() const;
    /// Midnight of the same day.
    DateTime date() const;

    /// The date moved by whole or fractional days (clamped to the range, with a warning).
    DateTime addDays(double days) const;
    /// The date moved by seconds (clamped to the range, with a warning).
    DateTime addSeconds(double seconds) const;
    /// The date moved by a span of ticks (clamped to the range, with a warning).
    DateTime add(Ticks span) const;
    /// The wall-clock span from another date to this one.
    Ticks operator-(const DateTime& other) const { return Ticks(ticks_ - other.ticks_); }
    /// Whole days from `from` to `to`, truncated toward zero (23:59 later is still day 0).
    static std::int64_t wholeDaysBetween(const DateTime& from, const DateTime& to);

    /// Chronological order.
    auto operator<=>(const DateTime&) const = default;

    /// The date written with a format such as "yyyy-MM-dd HH:mm:ss" (empty, with an error logged, for a bad format).
    std::string toString(std::string_view format) const;
    /// The invariant general form "MM/dd/yyyy HH:mm:ss".
    std::string toInvariantString() const;
    /// The platform's short date text "yyyy/MM/dd".
    std::string toShortDateString() const;
    /// Reads a text that matches the format to the letter (see DateFormat).
    static ParseResult<DateTime> parseExact(std::string_view text, std::string_view format);

private:
    constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}
    std::int64_t ticksOfDay() const { return ticks_ % kTicksPerDay; }

    std::int64_t ticks_ = 0;
};

} // namespace platform
