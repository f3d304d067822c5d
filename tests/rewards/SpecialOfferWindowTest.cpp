// The special offer's daily time window: who gets a first window, the keys a start stores, what a
// later call reads back from them (resume, the next day, a clock set back, unreadable dates), the
// short window after a set-back clock, and the countdown text.

#include "rewards/shangcParent.hpp"

#include "core/ShareClass.hpp"
#include "platform/store/Prefs.hpp"
#include "tests/rewards/RewardsTest.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace rewards::test {
namespace {

using platform::Prefs;

// Runs shangcParent::timeSecond against a fixed local clock and checks the seconds it returns
// together with the prefs keys it leaves behind. "sctime" holds the start of a window, "speDate"
// the day from which a new one may start, and "spetime" the end of a short window. The fixture
// answers the install age and the short window's limits from members, so a test sets members, keys
// and clock, makes the call and reads the keys back.
class SpecialOfferWindowTest : public RewardsTest {
protected:
    SpecialOfferWindowTest() {
        seams().chelue_dayanz = [this] { return days; };
        seams().NewCelue_ToSpecialCoin = [this] { return coinLimitAndShortWindow; };
        setNow(2024, 3, 9, 12, 0, 0);
    }

    /// A stored key, or "-" when it is missing.
    static std::string stored(const std::string& key) { return Prefs::hasKey(key) ? Prefs::getString(key) : "-"; }

    // Install age in days. With 3 the first-day rule does not apply, so a window starts without
    // any finished levels.
    int days = 3;
    // First the "Totalcoin" value at which a short window is refused, then its length in seconds.
    // With 200 and 1500, a total of 199 starts a window of 25 minutes and a total of 200 starts
    // none.
    std::pair<int, int> coinLimitAndShortWindow{200, 1500};
};

TEST_F(SpecialOfferWindowTest, ANewPlayerGetsTheFirstWindowAtFourLevelsOnTheFirstDay) {
    struct Case {
        const char* name;
        int days;
        int levels;
        int expected;
    };
    // Day 0 needs four finished levels: with 3 the call returns 0 and stores nothing, with 4 the
    // full hour starts. From day 1 on, no level is needed.
    for (const Case& c : {Case{"first day, 3 levels", 0, 3, 0}, Case{"first day, 4 levels", 0, 4, 3600},
                          Case{"second day, no level", 1, 0, 3600}}) {
        SCOPED_TRACE(c.name);
        // A window started by one row would be resumed by the next, so each row begins with an
        // empty store.
        Prefs::deleteAll();
        days = c.days;
        Prefs::setInt(core::ShareClass::FINISHNUM(), c.levels);
        EXPECT_EQ(shangcParent::timeSecond(), c.expected);
        const bool started = c.expected != 0;
        EXPECT_EQ(stored("sctime"), started ? "2024-03-09 12:00:00" : "-");
        EXPECT_EQ(stored("speDate"), started ? "2024-03-10" : "-");
        EXPECT_EQ(stored("spetime"), "-");
    }
}

TEST_F(SpecialOfferWindowTest, TheStoredWindowDecidesEveryLaterCall) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> keys;
        int totalcoin;
        std::pair<int, int> coinLimitAndShortWindow;
        int expected;
        // The short window leaves the old start alone: its rows expect the "sctime" they began
        // with, and its end goes to "spetime".
        std::string sctime;   // afterwards
        std::string spetime;  // afterwards
    };
    const std::pair<int, int> free{200, 1500};
    const std::pair<int, int> bought{500, 1200};
    // The clock stands at 12:00:00. A start at 11:40:00 has used 1200 of 3600 s and leaves 2400;
    // one at 11:00:01 leaves 1. Once "speDate" is today or unreadable, a full window starts anew.
    // The short-window rows have a start from yesterday but a "speDate" three days ahead. The coin
    // limit counts when a short window starts, not while it runs: with 900 coins the one ending at
    // 12:10:00 still has 600 s.
    const std::vector<Case> cases{
        {"resumed 20 minutes in", {{"sctime", "2024-03-09 11:40:00"}, {"speDate", "2024-03-10"}}, 0, free, 2400,
         "2024-03-09 11:40:00", "-"},
        {"last second", {{"sctime", "2024-03-09 11:00:01"}, {"speDate", "2024-03-10"}}, 0, free, 1,
         "2024-03-09 11:00:01", "-"},
        {"just over today", {{"sctime", "2024-03-09 10:59:59"}, {"speDate", "2024-03-10"}}, 0, free, 0,
         "2024-03-09 10:59:59", "-"},
        {"next day after a window across midnight", {{"sctime", "2024-03-08 23:30:00"}, {"speDate", "2024-03-09"}}, 0,
         free, 3600, "2024-03-09 12:00:00", "-"},
        {"clock set back before the start", {{"sctime", "2024-03-09 12:00:01"}, {"speDate", "2024-03-10"}}, 0, free, 0,
         "2024-03-09 12:00:01", "-"},
        {"unreadable start, next day reached", {{"sctime", "garbage"}, {"speDate", "2024-03-09"}}, 0, free, 3600,
         "2024-03-09 12:00:00", "-"},
        {"unreadable next day", {{"sctime", "2024-03-08 10:00:00"}, {"speDate", "garbage"}}, 0, free, 3600,
         "2024-03-09 12:00:00", "-"},
        {"set back past an older window: short window starts",
         {{"sctime", "2024-03-08 10:00:00"}, {"speDate", "2024-03-12"}}, 199, free, 1500, "2024-03-08 10:00:00",
         "2024-03-09 12:25:00"},
        {"short window after a purchase", {{"sctime", "2024-03-08 10:00:00"}, {"speDate", "2024-03-12"}}, 499, bought,
         1200, "2024-03-08 10:00:00", "2024-03-09 12:20:00"},
        {"short window running",
         {{"sctime", "2024-03-08 10:00:00"}, {"speDate", "2024-03-12"}, {"spetime", "2024-03-09 12:10:00"}}, 900, free,
         600, "2024-03-08 10:00:00", "2024-03-09 12:10:00"},
        {"short window at the coin limit", {{"sctime", "2024-03-08 10:00:00"}, {"speDate", "2024-03-12"}}, 200, free, 0,
         "2024-03-08 10:00:00", "-"},
        {"short window already had today",
         {{"sctime", "2024-03-08 10:00:00"}, {"speDate", "2024-03-12"}, {"spetime", "2024-03-09 08:00:00"}}, 0, free, 0,
         "2024-03-08 10:00:00", "2024-03-09 08:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::deleteAll();
        for (const auto& [key, value] : c.keys) Prefs::setString(key, value);
        // This total is what the coin limit is compared with; it is a different key from the
        // "Total Coin" checked below.
        Prefs::setInt("Totalcoin", c.totalcoin);
        coinLimitAndShortWindow = c.coinLimitAndShortWindow;
        EXPECT_EQ(shangcParent::timeSecond(), c.expected);
        EXPECT_EQ(stored("sctime"), c.sctime);
        EXPECT_EQ(stored("spetime"), c.spetime);
        EXPECT_EQ(Prefs::getInt("Total Coin"), 0) << "the window never touches the wallet";
    }
}

TEST_F(SpecialOfferWindowTest, AStartStoresTheNextDayAndTheWindowCountsDownFromIt) {
    setNow(2024, 3, 9, 23, 30, 0);
    EXPECT_EQ(shangcParent::timeSecond(), 3600);
    EXPECT_EQ(stored("speDate"), "2024-03-10");
    // "speDate" is already today, yet the window from 23:30 still has 1800 s. A running window is
    // therefore finished before the next day's one may start.
    setNow(2024, 3, 10, 0, 0, 0);
    EXPECT_EQ(shangcParent::timeSecond(), 1800);
    // Now 4200 s have passed since 23:30, so the old window is over and the new day counts.
    setNow(2024, 3, 10, 0, 40, 0);
    EXPECT_EQ(shangcParent::timeSecond(), 3600) << "speDate is today, so the next window starts at once";
    EXPECT_EQ(stored("sctime"), "2024-03-10 00:40:00");
    EXPECT_EQ(stored("speDate"), "2024-03-11");
}

TEST_F(SpecialOfferWindowTest, AWindowOfLengthZeroAlwaysReturnsZero) {
    // A finished window of normal length keeps its start for the rest of the day. An empty one is
    // started again by the next call, so "sctime" moves from 12:00:00 to 12:00:05 although no time
    // is ever left.
    shangcParent::SpecialOfferTotalTime() = 0;
    EXPECT_EQ(shangcParent::timeSecond(), 0);
    EXPECT_EQ(stored("sctime"), "2024-03-09 12:00:00");
    setNow(2024, 3, 9, 12, 0, 5);
    EXPECT_EQ(shangcParent::timeSecond(), 0);
    EXPECT_EQ(stored("sctime"), "2024-03-09 12:00:05") << "every call restarts the empty window";
    EXPECT_EQ(stored("spetime"), "-");
}

TEST_F(SpecialOfferWindowTest, TheCountdownTextShowsHoursFromAnHourUp) {
    // 3600 is the first value with an hours part, and 7322 is 2 h, 2 min and 2 s. Zero and
    // negative values give an empty text, not "00:00".
    for (const auto& [seconds, text] : std::vector<std::pair<int, std::string>>{
             {3600, "01:00:00"}, {3599, "59:59"}, {1, "00:01"}, {0, ""}, {-3, ""}, {7322, "02:02:02"}}) {
        EXPECT_EQ(shangcParent::countdownText(seconds), text) << seconds << " s";
    }
}

} // namespace
} // namespace rewards::test
