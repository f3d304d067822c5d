// The sign-in calendar's day reckoning: the calendar day of the last sign-in against the clock,
// the stored month-first "Date" read back as written for every day of a month, and an unreadable
// "Date" counting as none.

#include "picturegame/SignInCalendar.hpp"

#include "platform/formats/DateTime.hpp"
#include "platform/store/Prefs.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <string>

namespace picturegame {
namespace {

using platform::DateTime;
using platform::Prefs;

class SignInCalendarTest : public platform::test::WorldTest {
protected:
    /// Sets the wall clock to a local date and time.
    static void setNow(int year, int month, int day, int hour, int minute = 0) {
        const auto at = DateTime::fromParts(year, month, day, hour, minute)->toTimePoint();
        DateTime::setClock([at] { return at; });
    }
    /// Signs day index `day` at the given local time, as the sign button does.
    static void signAt(int day, int year, int month, int date, int hour, int minute = 0) {
        setNow(year, month, date, hour, minute);
        SignInCalendar::recordSignIn(day);
    }
};

TEST_F(SignInCalendarTest, FirstOpeningIsDayOneAndStoresTheDayIndex) {
    const SignInCalendar::Due due = SignInCalendar::GetReward();
    EXPECT_TRUE(due.due);
    EXPECT_EQ(due.day, 0);
    EXPECT_EQ(SignInCalendar::reward(due.day, false), 25);
    EXPECT_TRUE(Prefs::hasKey("Sign Days"));
    EXPECT_EQ(Prefs::getInt("Sign Days"), 0);
    EXPECT_FALSE(Prefs::hasKey("Date"));
}

TEST_F(SignInCalendarTest, SignInStoresTheMonthFirstForm) {
    signAt(3, 2026, 7, 4, 9, 5);
    EXPECT_EQ(Prefs::getString("Date"), "07/04/2026 09:05:00");
    EXPECT_EQ(Prefs::getInt("Sign Days"), 3);
}

struct ClockCase {
    const char* name;
    int signedDay;
    int signedHour, signedMinute;
    int laterDays, nowHour, nowMinute; // now: this many calendar days after the sign-in, at this time
    bool due;
    int day;
};

class SignInClockTest : public SignInCalendarTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(SignInClockTest, CountsCalendarDaysFromTheLastSignIn) {
    const ClockCase& c = GetParam();
    signAt(c.signedDay, 2026, 3, 14, c.signedHour, c.signedMinute);
    setNow(2026, 3, 14 + c.laterDays, c.nowHour, c.nowMinute);
    const SignInCalendar::Due due = SignInCalendar::GetReward();
    EXPECT_EQ(due.due, c.due);
    EXPECT_EQ(due.day, c.day);
}

INSTANTIATE_TEST_SUITE_P(Cases, SignInClockTest,
                         ::testing::Values(ClockCase{"LaterTheSameDay", 2, 8, 0, 0, 23, 59, false, 2},
                                           ClockCase{"MidnightNextDayAfterALateSignIn", 2, 23, 30, 1, 0, 10, false, 2},
                                           ClockCase{"HalfPastMidnightNextDay", 2, 23, 30, 1, 0, 30, true, 3},
                                           ClockCase{"NextMorning", 0, 8, 0, 1, 7, 0, true, 1},
                                           ClockCase{"AfterDaySevenComesDayOne", 6, 12, 0, 1, 12, 0, true, 0},
                                           ClockCase{"TwoDaysGapStartsAgain", 4, 12, 0, 2, 0, 0, true, 0},
                                           ClockCase{"AWeekAwayStartsAgain", 5, 0, 0, 7, 12, 0, true, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(SignInCalendarTest, DaySevenPaysAHundredOrTwoHundredWithTheVideo) {
    EXPECT_EQ(SignInCalendar::reward(6, false), 100);
    EXPECT_EQ(SignInCalendar::reward(6, true), 200);
    EXPECT_EQ(SignInCalendar::reward(2, true), 100);
}

// A day-first reading of a month-first "Date" swaps day and month whenever both are 12 or less;
// the calendar must read back exactly what it wrote, on either side of the month's number.
TEST_F(SignInCalendarTest, ReadsBackEveryDayOfTheMonthBothWays) {
    for (int month : {1, 6, 12}) {
        for (int date = 1; date <= 12; ++date) {
            SCOPED_TRACE("signed " + std::to_string(month) + "/" + std::to_string(date));
            signAt(1, 2026, month, date, 20);
            setNow(2026, month, date, 23, 50);
            EXPECT_FALSE(SignInCalendar::GetReward().due);
            setNow(2026, month, date + 1, 6);
            const SignInCalendar::Due next = SignInCalendar::GetReward();
            EXPECT_TRUE(next.due);
            EXPECT_EQ(next.day, 2);
        }
    }
}

TEST_F(SignInCalendarTest, AnUnreadableDateCountsAsNoneAndIsLogged) {
    setNow(2026, 3, 14, 12);
    for (const char* stored : {"14/03/2026 10:00:00", "3/14/2026 10:00:00", "yesterday", ""}) {
        SCOPED_TRACE(stored);
        world.clearLog();
        Prefs::setInt("Sign Days", 4);
        Prefs::setString("Date", stored);
        const SignInCalendar::Due due = SignInCalendar::GetReward();
        EXPECT_TRUE(due.due);
        EXPECT_EQ(due.day, 0);
        EXPECT_TRUE(world.logged("cannot be read"));
    }
}

TEST_F(SignInCalendarTest, AStoredDayOutsideTheWeekIsReadAsTheNearestDay) {
    Prefs::setInt("Sign Days", 9);
    signAt(9, 2026, 3, 14, 10);
    setNow(2026, 3, 15, 10);
    const SignInCalendar::Due due = SignInCalendar::GetReward();
    EXPECT_TRUE(due.due);
    EXPECT_EQ(due.day, 0);
    EXPECT_TRUE(world.logged("is no day"));
}

} // namespace
} // namespace picturegame
