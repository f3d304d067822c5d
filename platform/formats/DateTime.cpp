/*
 * Keeps a date as one count of ticks and derives year, hour and the other parts from it by
 * division and the chrono calendar. Parts, ticks and instants come in through factories that
 * refuse or clamp what lies outside years 1 to 9999, and the arithmetic clamps too, so the count
 * stays between 0 and kMaxTicks; the other methods rely on that. Local time comes from the C
 * library's time zone rules, and text is handed to DateFormat. The clock is shared state, set by
 * setClock and read by now.
 */
#include "platform/formats/DateTime.hpp"

#include "platform/engine/Log.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/formats/DateFormat.hpp"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace platform {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

/// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kEpochDays = 719'162;

// An empty function means the system clock.
struct ClockState {
    DateTime::Clock clock;
};

// The chrono count is negative before 1970: 0001-01-01 is day -719162 there and becomes 0 here.
std::int64_t daysSinceStart(const year_month_day& date) {
    return sys_days(date).time_since_epoch().count() + kEpochDays;
}

year_month_day calendarDate(std::int64_t ticks) {
    return year_month_day(sys_days(days(ticks / DateTime::kTicksPerDay - kEpochDays)));
}

/// A span given in a floating unit as ticks, saturated just past the date range; NaN is no span.
std::int64_t ticksOf(double amount, double ticksPerUnit) {
    const double span = amount * ticksPerUnit;
    // NaN has to be caught first: std::clamp would let it through, and converting it to an integer
    // is undefined.
    if (std::isnan(span)) {
        Log::warning("date arithmetic with NaN; the date is left unchanged");
        return 0;
    }
    // One tick more than the whole range, so from any date clampedSum sees a saturated span as out
    // of range. It still fits 64 bits, so even an infinite amount converts.
    const double limit = double(DateTime::kMaxTicks) + 1;
    return static_cast<std::int64_t>(std::clamp(std::round(span), -limit, limit));
}

DateTime clampedSum(std::int64_t ticks, std::int64_t span) {
    // Compares before adding, so a huge span cannot overflow the sum; ticks lies in 0..kMaxTicks,
    // which keeps both bounds representable.
    if (span <= DateTime::kMaxTicks - ticks && span >= -ticks) return DateTime::fromTicks(ticks + span);
    Log::warning("date arithmetic left the range 0001-01-01 to 9999-12-31; the result is clamped");
    return span < 0 ? DateTime::minValue() : DateTime::maxValue();
}

} // namespace

std::optional<DateTime> DateTime::fromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond) {
    const year_month_day date{std::chrono::year(year), std::chrono::month(unsigned(month)),
                              std::chrono::day(unsigned(day))};
    // The plain ints are tested because the chrono types store fewer bits and could turn a wild
    // value into a valid one. ok() then rejects days the month lacks: 2023-02-29 fails, 2024-02-29
    // passes.
    const bool inRange = year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
    if (!inRange || !date.ok()) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    if (millisecond < 0 || millisecond > 999) return std::nullopt;
    // 01:02:03 gives (1 * 60 + 2) * 60 + 3 = 3723 seconds.
    const std::int64_t seconds = (std::int64_t(hour) * 60 + minute) * 60 + second;
    return DateTime(daysSinceStart(date) * kTicksPerDay + seconds * kTicksPerSecond + millisecond * 10'000LL);
}

DateTime DateTime::fromTicks(std::int64_t ticks) {
    if (ticks < 0) return minValue();
    if (ticks > kMaxTicks) return maxValue();
    return DateTime(ticks);
}

DateTime DateTime::fromTimePoint(std::chrono::system_clock::time_point instant) {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<Ticks>(instant.time_since_epoch());
    // Rounds down, not toward zero, so the fraction is not negative before 1970: half a second
    // before the epoch is second -1 plus 5000000 ticks.
    const std::time_t seconds = floor<std::chrono::seconds>(instant).time_since_epoch().count();
    std::tm local{};
    if (!localtime_r(&seconds, &local)) {
        Log::error("the system cannot convert the clock to local time; using the earliest date");
        return minValue();
    }
    const std::int64_t fraction = (sinceEpoch - duration_cast<Ticks>(std::chrono::seconds(seconds))).count();
    // tm counts years from 1900 and months from 0. A leap second, reported as 60, is held at 59
    // because fromParts would refuse it.
    const auto wall = fromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                                std::min(local.tm_sec, 59));
    return wall ? fromTicks(wall->ticks_ + fraction) : minValue();
}

DateTime DateTime::now() {
    const Clock& clock = staticState<ClockState>().clock;
    return fromTimePoint(clock ? clock() : std::chrono::system_clock::now());
}

DateTime DateTime::today() { return now().date(); }

void DateTime::setClock(Clock clock) { staticState<ClockState>().clock = std::move(clock); }

std::chrono::system_clock::time_point DateTime::toTimePoint() const {
    std::tm local{};
    local.tm_year = year() - 1900;
    local.tm_mon = month() - 1;
    local.tm_mday = day();
    local.tm_hour = hour();
    local.tm_min = minute();
    local.tm_sec = second();
    // A negative value lets mktime find out whether daylight saving time applies.
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    // tm holds whole seconds, so the rest of the second is added back separately.
    const auto fraction = Ticks(ticks_ % kTicksPerSecond);
    return std::chrono::system_clock::from_time_t(seconds) +
           std::chrono::duration_cast<std::chrono::system_clock::duration>(fraction);
}

int DateTime::year() const { return int(calendarDate(ticks_).year()); }
int DateTime::month() const { return int(unsigned(calendarDate(ticks_).month())); }
int DateTime::day() const { return int(unsigned(calendarDate(ticks_).day())); }
// At 13:45:30 the day has run 495300000000 ticks: divided by the ticks of an hour that is 13, by
// those of a minute 825, and 825 % 60 is 45.
int DateTime::hour() const { return int(ticksOfDay() / (3600 * kTicksPerSecond)); }
int DateTime::minute() const { return int(ticksOfDay() / (60 * kTicksPerSecond) % 60); }
int DateTime::second() const { return int(ticksOfDay() / kTicksPerSecond % 60); }
int DateTime::millisecond() const { return int(ticks_ % kTicksPerSecond / 10'000); }

int DateTime::dayOfWeek() const {
    return int(std::chrono::weekday(sys_days(days(ticks_ / kTicksPerDay - kEpochDays))).c_encoding());
}

// Counts the days since January 1 and adds one: for 2024-03-01 that is 31 + 29 + 1 = 61.
int DateTime::dayOfYear() const {
    const year_month_day january{calendarDate(ticks_).year(), std::chrono::January, std::chrono::day(1)};
    return int(ticks_ / kTicksPerDay - daysSinceStart(january)) + 1;
}

DateTime DateTime::date() const { return DateTime(ticks_ - ticksOfDay()); }

DateTime DateTime::addDays(double amount) const { return clampedSum(ticks_, ticksOf(amount, double(kTicksPerDay))); }

DateTime DateTime::addSeconds(double amount) const {
    return clampedSum(ticks_, ticksOf(amount, double(kTicksPerSecond)));
}

// Takes the ticks as they are, without the rounding through double that addDays and addSeconds go
// through.
DateTime DateTime::add(Ticks span) const { return clampedSum(ticks_, span.count()); }

std::int64_t DateTime::wholeDaysBetween(const DateTime& from, const DateTime& to) {
    // A span of 36 hours backward gives -1, not -2.
    return (to - from).count() / kTicksPerDay;
}

std::string DateTime::toString(std::string_view format) const {
    const auto compiled = DateFormat::compile(format);
    if (!compiled) {
        Log::error("cannot format a date with \"" + std::string(format) + "\": " + compiled.error().message);
        return {};
    }
    return compiled->format(*this);
}

std::string DateTime::toInvariantString() const { return DateFormat::invariantGeneral().format(*this); }

std::string DateTime::toShortDateString() const { return DateFormat::shortDate().format(*this); }

ParseResult<DateTime> DateTime::parseExact(std::string_view text, std::string_view format) {
    auto compiled = DateFormat::compile(format);
    // An error here points into the format; one from parse points into the text.
    if (!compiled) return compiled.error();
    return compiled->parse(text);
}

} // namespace platform
