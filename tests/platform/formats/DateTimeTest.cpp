// Local dates: exact parsing to the letter, formatting in each form, and day counts that follow
// the wall clock across midnight and daylight-saving changes.

#include "platform/formats/DateFormat.hpp"
#include "platform/formats/DateTime.hpp"
#include "platform/engine/Statics.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <ostream>

namespace platform::test {
namespace {

using namespace std::chrono;

// The optional from fromParts is dereferenced unchecked, so the parts must name a real date and
// time. Impossible ones such as 30 February are tested on fromParts directly.
DateTime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return *DateTime::fromParts(year, month, day, hour, minute, second);
}

/// Runs the test in a time zone (restoring the process's own afterwards).
class ZoneTest : public WorldTest {
protected:
    // TZ belongs to the whole process, so the old value is copied into a string before setenv,
    // which may invalidate the pointer getenv returned.
    explicit ZoneTest(const char* zone = "Europe/Berlin") {
        if (const char* old = std::getenv("TZ")) saved_ = old;
        setenv("TZ", zone, 1);
        // The C library keeps its own copy of the zone rules; tzset makes it read the new TZ
        // before the test converts a time.
        tzset();
    }
    // A TZ that was unset before must be unset again, because an empty value is not the same as no
    // value. The second tzset makes the restored zone take effect for the tests that follow.
    ~ZoneTest() override {
        if (saved_) setenv("TZ", saved_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

    /// Makes now() read a UTC instant.
    static void setNow(sys_seconds utc) {
        // The instant is captured by value, so the clock stands still until the next setNow; a
        // test moves time by calling it again.
        DateTime::setClock([utc] { return system_clock::time_point(utc); });
    }

private:
    // Empty when TZ was not set at all, which the destructor tells apart from a TZ set to an empty
    // string.
    std::optional<std::string> saved_;
};

struct ParseCase {
    const char* format;
    const char* text;
    std::optional<DateTime> expected; // nullopt: rejected
};

// GoogleTest finds this by argument lookup and shows the text and pattern of a failing row;
// without it the row would print as raw bytes.
void PrintTo(const ParseCase& c, std::ostream* out) { *out << '"' << c.text << "\" as \"" << c.format << '"'; }

// The accepted rows write one date in several orders, so a swap of day and month shows up:
// 03/04/2020 under dd/MM/yyyy and 04/03/2020 under MM/dd/yyyy must both give 3 April 2020.
const ParseCase kParseCases[] = {
    {"yyyy/MM/dd", "2020/04/03", at(2020, 4, 3)},
    {"dd/MM/yyyy", "03/04/2020", at(2020, 4, 3)},
    {"MM/dd/yyyy", "04/03/2020", at(2020, 4, 3)},
    {"yyyy-MM-dd", "2020-04-03", at(2020, 4, 3)},
    {"dd-MM-yyyy", "03-04-2020", at(2020, 4, 3)},
    {"MM-dd-yyyy", "04-03-2020", at(2020, 4, 3)},
    {"yyyy/MM/dd HH:mm:ss", "2020/04/03 10:05:09", at(2020, 4, 3, 10, 5, 9)},
    {"MM/dd/yyyy HH:mm:ss", "12/31/1999 23:59:59", at(1999, 12, 31, 23, 59, 59)},
    {"yyyy-MM-dd HH:mm:ss", "2010-09-01 23:59:59", at(2010, 9, 1, 23, 59, 59)},
    {"yyyy-M-d", "2020-4-3", at(2020, 4, 3)},
    {"yyyy-M-d", "2020-04-03", at(2020, 4, 3)},
    {"yyyy-M-d", "2020-12-31", at(2020, 12, 31)},
    {"d/M/yyyy H:mm", "3/4/2020 7:05", at(2020, 4, 3, 7, 5)},
    {"yyyy/MM/dd", "2024/02/29", at(2024, 2, 29)},
    {"yyyy/MM/dd", "0001/01/01", DateTime::minValue()},
    {"yyyy/MM/dd", "9999/12/31", at(9999, 12, 31)},
    // Rejected to the letter.
    {"yyyy/MM/dd", "2020-04-03 10:00:00", std::nullopt}, // wrong separators and extra text
    {"yyyy/MM/dd", "2020/04/03 ", std::nullopt},          // a trailing blank
    {"yyyy/MM/dd", " 2020/04/03", std::nullopt},          // a leading blank
    {"yyyy/MM/dd", "2020/4/03", std::nullopt},            // MM takes exactly two digits
    {"yyyy/MM/dd", "20/04/03", std::nullopt},             // yyyy takes exactly four
    {"yyyy/MM/dd", "02020/04/03", std::nullopt},
    {"yyyy/MM/dd", "2020/04", std::nullopt},              // a missing field
    {"yyyy/MM/dd", "", std::nullopt},
    {"yyyy/MM/dd", "2020/13/01", std::nullopt},           // month out of range
    {"yyyy/MM/dd", "2020/00/10", std::nullopt},
    {"yyyy/MM/dd", "2021/02/29", std::nullopt},           // not a leap year
    {"yyyy/MM/dd", "2020/02/30", std::nullopt},
    {"yyyy/MM/dd", "2020/04/31", std::nullopt},
    {"yyyy/MM/dd", "0000/01/01", std::nullopt},
    {"dd/MM/yyyy", "3.4.2020", std::nullopt},
    {"dd/MM/yyyy", "03/04/2020 10:00:00", std::nullopt},
    {"yyyy-MM-dd HH:mm:ss", "2020-04-03 24:00:00", std::nullopt},
    {"yyyy-MM-dd HH:mm:ss", "2020-04-03 10:60:00", std::nullopt},
    {"yyyy-MM-dd HH:mm:ss", "2020-04-03 10:00:60", std::nullopt},
    {"yyyy-MM-dd HH:mm:ss", "2020-04-03 10:00", std::nullopt},
    {"yyyy-MM-dd HH:mm:ss", "2020-04-03T10:00:00", std::nullopt},
    {"yyyy-MM-dd HH:mm:ss", "2020-04-03  10:00:00", std::nullopt},
    {"yyyy-M-d", "2020-123-1", std::nullopt},             // M takes at most two digits
    {"yyyy-MM-dd", "2020-0a-03", std::nullopt},
    {"yyyy-MM-dd", "2020-\xD9\xA3-03", std::nullopt},     // only ASCII digits
};

class DateParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(DateParseTest, AcceptsExactlyItsForm) {
    const ParseCase& c = GetParam();
    const auto parsed = DateTime::parseExact(c.text, c.format);
    // This has to be an ASSERT: the next line dereferences the parsed value, which exists only if
    // the text was accepted.
    ASSERT_EQ(parsed.ok(), c.expected.has_value()) << parsed.error().message;
    if (c.expected) EXPECT_EQ(*parsed, *c.expected);
    else EXPECT_FALSE(parsed.error().message.empty());
}

INSTANTIATE_TEST_SUITE_P(Forms, DateParseTest, ::testing::ValuesIn(kParseCases));

TEST(DateFormatTest, UnsupportedPatternsAreErrors) {
    // The bad patterns include a dot as separator, a field given twice (MM in yyyy/MM/dd/MM) and
    // letter runs of the wrong length, such as yy and HHH.
    for (const char* pattern : {"yy/MM/dd", "yyyy.MM.dd", "MMM dd", "yyyy/MM/dd/MM", "hh:mm", "HHH", "ddd"}) {
        const auto compiled = DateFormat::compile(pattern);
        EXPECT_FALSE(compiled.ok()) << pattern;
        // The text is a valid date in yyyy/MM/dd form, and parseExact must still report the bad
        // pattern as an error value.
        EXPECT_FALSE(DateTime::parseExact("2020/04/03", pattern).ok()) << pattern;
    }
}

struct FormatCase {
    const char* format;
    const char* expected;
};

TEST(DateFormatTest, WritesEachForm) {
    // Month, day, hour, minute and second are single digits, so padded and plain fields differ: MM
    // writes 04 where M writes 4, and HH writes 07 where H writes 7.
    const DateTime date = at(2020, 4, 3, 7, 5, 9);
    const FormatCase cases[] = {
        {"yyyy/MM/dd", "2020/04/03"},          {"dd/MM/yyyy", "03/04/2020"},
        {"MM-dd-yyyy", "04-03-2020"},          {"yyyy-M-d", "2020-4-3"},
        {"d/M/yyyy H:mm", "3/4/2020 7:05"},    {"MM/dd/yyyy HH:mm:ss", "04/03/2020 07:05:09"},
        {"yyyy-MM-dd HH:mm:ss", "2020-04-03 07:05:09"},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(date.toString(c.format), c.expected) << c.format;
    EXPECT_EQ(date.toInvariantString(), "04/03/2020 07:05:09");
    EXPECT_EQ(date.toShortDateString(), "2020/04/03");
    // Years are filled up to four digits, so year 1 is written 0001 and year 12 below is written
    // 0012.
    EXPECT_EQ(DateTime::minValue().toString("yyyy-MM-dd HH:mm:ss"), "0001-01-01 00:00:00");
    EXPECT_EQ(at(12, 1, 2).toShortDateString(), "0012/01/02");
}

TEST(DateFormatTest, FormattedTextParsesBack) {
    // The odd second and late hour make a dropped or shortened time field visible after the round
    // trip.
    const DateTime date = at(1987, 11, 30, 23, 0, 1);
    for (const auto* format : {&DateFormat::invariantGeneral(), &DateFormat::shortDate(), &DateFormat::sortable()}) {
        const auto parsed = format->parse(format->format(date));
        ASSERT_TRUE(parsed.ok()) << format->pattern();
        // The short form carries no time, so it can give back only the date at midnight:
        // 1987-11-30 23:00:01 returns as 1987-11-30 00:00:00. Comparing addresses relies on
        // shortDate() returning the same object on every call.
        EXPECT_EQ(*parsed, format == &DateFormat::shortDate() ? date.date() : date) << format->pattern();
    }
}

class DateBadFormatTest : public WorldTest {};

TEST_F(DateBadFormatTest, FormattingWithABadPatternIsLoggedAndEmpty) {
    // toString has no error value to return, so a bad pattern shows as empty text plus a log line
    // that quotes the pattern.
    EXPECT_EQ(at(2020, 1, 1).toString("yyyy.MM"), "");
    EXPECT_TRUE(world.logged("cannot format a date with \"yyyy.MM\""));
}

TEST(DateTimeTest, ComponentsAndCalendar) {
    const DateTime date = at(2024, 2, 29, 13, 45, 30);
    EXPECT_EQ(date.year(), 2024);
    EXPECT_EQ(date.month(), 2);
    EXPECT_EQ(date.day(), 29);
    EXPECT_EQ(date.hour(), 13);
    EXPECT_EQ(date.minute(), 45);
    EXPECT_EQ(date.second(), 30);
    EXPECT_EQ(date.dayOfWeek(), 4); // a Thursday
    // January's 31 days plus 29 in February make 60, so the count starts at 1 on 1 January.
    EXPECT_EQ(date.dayOfYear(), 60);
    EXPECT_EQ(date.date(), at(2024, 2, 29));
    EXPECT_EQ(DateTime::minValue().dayOfWeek(), 1); // 0001-01-01 was a Monday
    EXPECT_EQ(DateTime::minValue().ticks(), 0);
    // There are 719,162 days from 0001-01-01 to 1970-01-01. Times 86,400 seconds and 10,000,000
    // ticks a second, that gives this number, so a tick is 100 nanoseconds.
    EXPECT_EQ(at(1970, 1, 1).ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::maxValue().toString("yyyy-MM-dd HH:mm:ss"), "9999-12-31 23:59:59");
    EXPECT_FALSE(DateTime::fromParts(2020, 2, 30));
    // Hours end at 23; 24:00 is refused and not carried into the next day.
    EXPECT_FALSE(DateTime::fromParts(2020, 1, 1, 24));
    EXPECT_FALSE(DateTime::fromParts(10000, 1, 1));
}

TEST(DateTimeTest, ArithmeticAndOrder) {
    EXPECT_EQ(at(2020, 12, 31).addDays(1), at(2021, 1, 1));
    // 2020 is a leap year, so the day before 1 March is the 29th.
    EXPECT_EQ(at(2020, 3, 1).addDays(-1), at(2020, 2, 29));
    // Days may be fractional: half a day is 12 hours.
    EXPECT_EQ(at(2020, 1, 1).addDays(0.5), at(2020, 1, 1, 12));
    EXPECT_EQ(at(2020, 1, 1).addSeconds(-1), at(2019, 12, 31, 23, 59, 59));
    EXPECT_LT(at(2020, 1, 1), at(2020, 1, 1, 0, 0, 1));
    EXPECT_GT(at(2021, 1, 1), at(2020, 12, 31, 23, 59, 59));
    EXPECT_EQ(at(2020, 1, 2) - at(2020, 1, 1), hours(24));
}

class DateRangeTest : public WorldTest {};

TEST_F(DateRangeTest, ArithmeticPastTheRangeClampsWithAWarning) {
    // A result outside the range stops at the nearer end and does not wrap round.
    EXPECT_EQ(DateTime::minValue().addDays(-1), DateTime::minValue());
    EXPECT_EQ(at(9999, 12, 31).addDays(5), DateTime::maxValue());
    // 1e300 days fits no integer tick count, so the range has to be checked while the value is
    // still floating point; converting such a double to an integer is undefined in C++.
    EXPECT_EQ(at(2020, 1, 1).addDays(1e300), DateTime::maxValue());
    EXPECT_TRUE(world.logged("left the range"));
}

struct DayCase {
    const char* name;
    DateTime from;
    DateTime to;
    std::int64_t days;
};

TEST(DateTimeTest, WholeDaysAreCountedOnTheWallClock) {
    // The values carry no time zone, so a date with a clock change counts like any other. In
    // OneSecondShort the second date becomes 2 May 23:59:59, one second short of two days, and
    // counts 1. Backwards spans minus two and a half days and must give -2, where rounding down
    // would give -3.
    const DayCase cases[] = {
        {"SameDay", at(2020, 5, 1), at(2020, 5, 1, 23, 59, 59), 0},
        {"AcrossMidnight", at(2020, 5, 1), at(2020, 5, 2, 0, 0, 1), 1},
        {"OneSecondShort", at(2020, 5, 1), at(2020, 5, 1, 23, 59, 59).addDays(1), 1},
        {"IntoSpringForward", at(2024, 3, 31), at(2024, 4, 1), 1},
        {"IntoFallBack", at(2024, 10, 27), at(2024, 10, 27, 23, 30), 0},
        {"Backwards", at(2020, 5, 3, 12), at(2020, 5, 1), -2},
        {"FromTheEarliestDate", DateTime::minValue(), at(2020, 1, 1), 737'424},
    };
    for (const DayCase& c : cases) EXPECT_EQ(DateTime::wholeDaysBetween(c.from, c.to), c.days) << c.name;
}

class LocalClockTest : public ZoneTest {
protected:
    // A derived destructor runs before its base's, so the statics are reset while the test zone is
    // still set; ZoneTest then restores TZ.
    ~LocalClockTest() override { resetStatics(); }
};

TEST_F(LocalClockTest, NowIsLocalWallClockTime) {
    // Berlin is two hours ahead of UTC in July and one in January. The first instant is still 1
    // July in UTC, so today() below passes only if it takes the local date.
    setNow(sys_days(2024y / 7 / 1) + hours(22) + minutes(30)); // 00:30 the next day in summer time
    EXPECT_EQ(DateTime::now(), at(2024, 7, 2, 0, 30));
    EXPECT_EQ(DateTime::today(), at(2024, 7, 2));
    setNow(sys_days(2024y / 1 / 1) + hours(22) + minutes(30)); // 23:30 in winter time
    EXPECT_EQ(DateTime::now(), at(2024, 1, 1, 23, 30));
}

TEST_F(LocalClockTest, InstallDayCountChangesAtLocalMidnightAcrossClockChanges) {
    struct Case {
        const char* name;
        sys_seconds installUtc;
        sys_seconds nowUtc;
        std::int64_t days;
    };
    // Instants are given in UTC, so the zone rules decide the local day. At 10:00 UTC on 1 June it
    // is 12:00 in Berlin, and local midnight falls at 22:00 UTC; the last two rows sit one minute
    // on either side of it.
    const Case cases[] = {
        // Installed at the start of the spring-forward day, a 23-hour day: 23.5 real hours on it is the next day.
        {"SpringForwardShortDay", sys_days(2024y / 3 / 30) + hours(23), sys_days(2024y / 3 / 31) + hours(22) + minutes(30), 1},
        // Installed on the fall-back day, a 25-hour day: 24 real hours after its midnight is still that day.
        {"FallBackLongDay", sys_days(2024y / 10 / 26) + hours(22) + minutes(30), sys_days(2024y / 10 / 27) + hours(22), 0},
        {"OneMinuteAfterMidnight", sys_days(2024y / 6 / 1) + hours(10), sys_days(2024y / 6 / 1) + hours(22) + minutes(1), 1},
        {"OneMinuteBeforeMidnight", sys_days(2024y / 6 / 1) + hours(10), sys_days(2024y / 6 / 1) + hours(21) + minutes(59), 0},
    };
    for (const Case& c : cases) {
        setNow(c.installUtc);
        // Writing the install time as a short date and parsing it back cuts it to local midnight.
        // An install at 12:00 on 1 June therefore counts one day at 00:01 on 2 June, after barely
        // twelve hours. This must happen before the clock is moved to nowUtc.
        const auto installed = DateTime::parseExact(DateTime::now().toShortDateString(), "yyyy/MM/dd");
        ASSERT_TRUE(installed.ok()) << c.name;
        setNow(c.nowUtc);
        EXPECT_EQ(DateTime::wholeDaysBetween(*installed, DateTime::now()), c.days) << c.name;
    }
}

TEST_F(LocalClockTest, LocalTimesConvertBackToTheirInstants) {
    // The instants avoid the hour that autumn repeats, where one wall time names two instants.
    // They become 03:30 just after the spring gap, 03:00 just after the repeated hour, and a date
    // before 1970, whose count from the epoch is negative.
    for (const sys_seconds utc : std::initializer_list<sys_seconds>{sys_days(2024y / 3 / 31) + hours(1) + minutes(30), sys_days(2024y / 10 / 27) + hours(2),
                                  sys_days(1969y / 7 / 20) + hours(20) + minutes(17)}) {
        const DateTime local = DateTime::fromTimePoint(system_clock::time_point(utc));
        EXPECT_EQ(DateTime::fromTimePoint(local.toTimePoint()), local);
    }
}

} // namespace
} // namespace platform::test
