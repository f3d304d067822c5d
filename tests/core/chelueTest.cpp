// The daily bookkeeping: today's offer pick for players who never bought and for buyers, the
// prices of every variant, the once-a-day work and its reports, the streak reset, the install-day
// count across midnight and across a clock set back, and the free-video limits.

#include "core/chelue.hpp"

#include "core/CelueSeams.hpp"
#include "platform/engine/Random.hpp"
#include "platform/formats/DateTime.hpp"
#include "platform/store/Prefs.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace core::test {
namespace {

using platform::DateTime;
using platform::Prefs;

/// The date of the given parts (the tests only pass valid ones).
DateTime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return *DateTime::fromParts(year, month, day, hour, minute, second);
}

/// The daily reports in the order they ran.
const std::vector<std::string> kDailyReports{"reportCoindaystay", "reportCoinGivenAndPurchase", "reportDicisUse",
                                             "reportLuckyWheelDailyOrLevel(0)", "ReportVideoDaily"};

// Replaces the reporter and draw seams with recorders, so a test can check which daily work ran,
// in what order, and which tier was asked for. The clock stands at noon on 20 May 2026, which
// keeps the day counts independent of the real date. A test stores its install date and any other
// keys first and then calls teCelue, because the run reads them from Prefs.
class ChelueTest : public platform::test::WorldTest {
protected:
    ChelueTest() {
        CelueSeams& seams = celueSeams();
        // The recorders capture this, so they write into the fixture of the running test and must
        // not be called after it is gone.
        seams.StasticsReporter_reportCoindaystay = [this] { reports.push_back("reportCoindaystay"); };
        seams.StasticsReporter_reportCoinGivenAndPurchase = [this] { reports.push_back("reportCoinGivenAndPurchase"); };
        seams.StasticsReporter_reportDicisUse = [this] { reports.push_back("reportDicisUse"); };
        seams.StasticsReporter_reportLuckyWheelDailyOrLevel = [this](int level) {
            reports.push_back("reportLuckyWheelDailyOrLevel(" + std::to_string(level) + ")");
        };
        seams.StasticsReporter_ReportVideoDaily = [this] { reports.push_back("ReportVideoDaily"); };
        // Stands in for the weighted draw. It reads drawnIndex at the moment of the call, so a
        // test may change the index after construction and still steer the next draw.
        seams.NewCelue_speAdd = [this](int tier) {
            drawnTiers.push_back(tier);
            return drawnIndex;
        };
        setNow(at(2026, 5, 20, 12));
        // Drops whatever the setup logged, so log checks see only lines caused by the test body.
        world.clearLog();
    }

    /// Stops the clock at a local time.
    static void setNow(const DateTime& now) {
        // The instant is computed once and captured by value, so time does not advance between
        // calls. A test moves the clock only by calling setNow again.
        const auto instant = now.toTimePoint();
        DateTime::setClock([instant] { return instant; });
    }
    /// Stores the install date as the first launch writes it.
    static void installedOn(const DateTime& date) { Prefs::setString("anzhuandate", date.toShortDateString()); }
    /// Stores an install date that many days before today.
    static void installedDaysAgo(int days) { installedOn(DateTime::today().addDays(-days)); }

    std::vector<std::string> reports;
    std::vector<int> drawnTiers;
    // Not zero on purpose for the checks: with base 11 the expected variant is 13, so a run that
    // ignored the draw and used the bare base would fail.
    int drawnIndex = 2;
};

// ---- today's offer ----

struct NeverBoughtCase {
    const char* name;
    // Days between the stored install date and the fixed clock; 0 is the install day itself.
    int day;
    const char* country;
    int variant;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const NeverBoughtCase& c, std::ostream* out) { *out << c.name; }

// The rows sit on both sides of each change. Day 11 still gives 10 and day 12 gives 9; day 19
// gives 9 and day 20 gives 19. The country matters only on some days: on day 2 "nz" gets 16 where
// "us" gets 10, and "in" gets 17 on day 4 but 10 again on day 5.
const NeverBoughtCase kNeverBought[] = {
    {"FirstDay", 0, "us", 10},           {"DayOne", 1, "in", 18},
    {"DayTwoElsewhere", 2, "us", 10},    {"DayTwoNewZealand", 2, "nz", 16},
    {"DayThreeSouthAfrica", 3, "za", 16}, {"DayFourIndia", 4, "in", 17},
    {"DayFourElsewhere", 4, "gb", 10},   {"DayFiveIndia", 5, "in", 10},
    {"DayEleven", 11, "us", 10},         {"DayTwelve", 12, "us", 9},
    {"DayNineteen", 19, "nz", 9},        {"DayTwenty", 20, "us", 19},
    {"DayFourHundred", 400, "us", 19},
};

class NeverBoughtTest : public ChelueTest, public ::testing::WithParamInterface<NeverBoughtCase> {};

// The purchase key "hsales" stays unset here, which is what makes the player one who never bought.
// The pick must land both in buyid and in the stored "TodayspecialId", since later runs of the day
// read the stored one.
TEST_P(NeverBoughtTest, PicksTheVariantOfTheInstallDayAndCountry) {
    installedDaysAgo(GetParam().day);
    Prefs::setString("Contry", GetParam().country);
    chelue::teCelue();
    EXPECT_EQ(chelue::buyid, GetParam().variant);
    EXPECT_EQ(Prefs::getInt("TodayspecialId"), GetParam().variant);
    EXPECT_TRUE(drawnTiers.empty()) << "no weighted draw for a player who never bought";
}

INSTANTIATE_TEST_SUITE_P(Days, NeverBoughtTest, ::testing::ValuesIn(kNeverBought),
                         [](const auto& each) { return std::string(each.param.name); });

// For a buyer the stored purchase selects a tier, the tier is passed to the draw, and the variant
// is the tier's base plus the drawn index.
struct BuyerCase {
    int purchase;
    int tier;
    int base;
};

class BuyerTest : public ChelueTest, public ::testing::WithParamInterface<BuyerCase> {};

TEST_P(BuyerTest, DrawsAmongTheTierOfThePurchase) {
    installedDaysAgo(25); // a day on which a player who never bought would get 19
    Prefs::setInt("hsales", GetParam().purchase);
    chelue::teCelue();
    // Comparing the whole vector also proves that the draw ran exactly once. For purchase 3 the
    // tier is 4 and the base 12, so with index 2 the variant is 14.
    EXPECT_EQ(drawnTiers, std::vector<int>{GetParam().tier});
    EXPECT_EQ(chelue::buyid, GetParam().base + drawnIndex);
    EXPECT_EQ(Prefs::getInt("TodayspecialId"), chelue::buyid);
}

// Several purchases share a tier: 2 and 11 both draw in tier 3, while 6, 7, 8 and 15 draw in tier
// 7. Different tiers may share a base, as 6 and 7 do with 14, so the tier has to be checked apart
// from the variant. Ids without a tier of their own, such as -3 and 99, end in tier 1.
INSTANTIATE_TEST_SUITE_P(Purchases, BuyerTest,
                         ::testing::Values(BuyerCase{2, 3, 11}, BuyerCase{11, 3, 11}, BuyerCase{3, 4, 12},
                                           BuyerCase{12, 4, 12}, BuyerCase{4, 5, 13}, BuyerCase{13, 5, 13},
                                           BuyerCase{5, 6, 14}, BuyerCase{14, 6, 14}, BuyerCase{6, 7, 14},
                                           BuyerCase{7, 7, 14}, BuyerCase{8, 7, 14}, BuyerCase{15, 7, 14},
                                           BuyerCase{10, 2, 11}, BuyerCase{16, 2, 11}, BuyerCase{17, 2, 11},
                                           BuyerCase{1, 1, 11}, BuyerCase{9, 1, 11}, BuyerCase{-3, 1, 11},
                                           BuyerCase{99, 1, 11}),
                         [](const auto& each) {
                             const int purchase = each.param.purchase;
                             // Test names may not contain a minus sign, so purchase -3 becomes
                             // "Minus3".
                             return (purchase < 0 ? "Minus" + std::to_string(-purchase) : std::to_string(purchase));
                         });

// With an empty draw seam the index counts as 0, so purchase 3 gets its bare base 12, and the log
// names the seam that was not set.
TEST_F(ChelueTest, BuyerWithoutTheInterpreterGetsTheTierBase) {
    celueSeams().NewCelue_speAdd = nullptr;
    installedDaysAgo(3);
    Prefs::setInt("hsales", 3);
    chelue::teCelue();
    EXPECT_EQ(chelue::buyid, 12);
    EXPECT_TRUE(world.logged("NewCelue.speAdd"));
}

TEST_F(ChelueTest, TheDrawRunsOnTheGeneratorSeededByTheClocksSecond) {
    int drawn = -1;
    // Draws from the shared generator in the middle of teCelue, which exposes the generator's
    // state at the exact point where the real draw would use it.
    celueSeams().NewCelue_speAdd = [&drawn](int) {
        drawn = platform::Random::range(0, 10000);
        return 0;
    };
    setNow(at(2026, 5, 20, 9, 41, 17));
    installedDaysAgo(3);
    Prefs::setInt("hsales", 2);
    chelue::teCelue();

    // Rebuilds the expected sequence. Second 17 gives the seed 17 * 1111 = 18887, and one range(0,
    // 10) call is thrown away because the run consumes one before it asks for the draw. Another
    // random call added ahead of the draw in teCelue would shift the sequence and fail this test.
    platform::Random::setSeed(17 * 1111);
    platform::Random::range(0, 10);
    EXPECT_EQ(drawn, platform::Random::range(0, 10000));
}

// One line of the offer table as teCelue publishes it: price in nowM, crossedOut in oldM, bonus in
// Extr as text, and coins in speCoinNum.
struct VariantRow {
    int variant;
    float price;
    float crossedOut;
    const char* bonus;
    int coins;
};

class VariantTableTest : public ChelueTest, public ::testing::WithParamInterface<VariantRow> {};

TEST_P(VariantTableTest, ShowsThePricesAndCoinsOfTheVariant) {
    // A later run of the day shows the variant stored by the first one.
    installedDaysAgo(6);
    // A last-run day equal to today's count of 6 makes this a later run, so the stored variant is
    // shown and no new pick overwrites it.
    Prefs::setInt("drdata", 6);
    Prefs::setInt("TodayspecialId", GetParam().variant);
    chelue::teCelue();
    EXPECT_EQ(chelue::buyid, GetParam().variant);
    EXPECT_FLOAT_EQ(chelue::nowM, GetParam().price);
    EXPECT_FLOAT_EQ(chelue::oldM, GetParam().crossedOut);
    EXPECT_EQ(chelue::Extr, GetParam().bonus);
    EXPECT_EQ(chelue::speCoinNum, GetParam().coins);
}

// The rows agree with each other, which helps when one is changed. Coins are 250 times the
// rounded-up price times (1 + bonus / 100), and the crossed-out price is the rounded-up price
// times the same factor, less 0.01. Variant 12 gives 250 * 5 * 2.2 = 2750 and 5 * 2.2 - 0.01 =
// 10.99.
INSTANTIATE_TEST_SUITE_P(Variants, VariantTableTest,
                         ::testing::Values(VariantRow{9, 0.99f, 1.99f, "100", 500}, VariantRow{10, 1.99f, 3.99f, "100", 1000},
                                           VariantRow{11, 2.99f, 5.99f, "100", 1500},
                                           VariantRow{12, 4.99f, 10.99f, "120", 2750},
                                           VariantRow{13, 9.99f, 22.99f, "130", 5750},
                                           VariantRow{14, 19.99f, 49.99f, "150", 12500},
                                           VariantRow{15, 49.99f, 139.99f, "180", 35000},
                                           VariantRow{16, 1.99f, 4.39f, "120", 1100},
                                           VariantRow{17, 1.99f, 4.99f, "150", 1250},
                                           VariantRow{18, 0.99f, 2.99f, "200", 750},
                                           VariantRow{19, 1.99f, 39.99f, "1900", 10000}),
                         [](const auto& each) { return std::to_string(each.param.variant); });

TEST_F(ChelueTest, AVariantOutsideTheTableShowsVariantTen) {
    installedDaysAgo(6);
    Prefs::setInt("drdata", 6);
    // These ids all lie below the first variant of the table, 9, and fall back to 10 without a log
    // line. An id past the end takes the same fallback but is logged, as the second half shows.
    for (int stored : {0, 8, -4}) {
        Prefs::setInt("TodayspecialId", stored);
        chelue::teCelue();
        EXPECT_EQ(chelue::buyid, 10) << stored;
        EXPECT_EQ(chelue::speCoinNum, 1000) << stored;
    }
    EXPECT_FALSE(world.logged("has no price")) << "a low id is the documented default, not a fault";

    // A price list whose weights reach past the table: no crash, variant 10, logged.
    Prefs::deleteKey("drdata");
    // With "drdata" deleted the next run counts as the first of the day, so it picks again.
    // Purchase 5 leads to the draw with base 14.
    Prefs::setInt("hsales", 5);
    drawnIndex = 6; // base 14 + 6 = 20
    chelue::teCelue();
    EXPECT_EQ(chelue::buyid, 10);
    EXPECT_FLOAT_EQ(chelue::nowM, 1.99f);
    EXPECT_TRUE(world.logged("variant 20 has no price"));
}

// ---- once a day ----

TEST_F(ChelueTest, LaterRunsOfTheDayKeepTheOfferAndCountTheOpens) {
    installedDaysAgo(1);
    chelue::teCelue();
    ASSERT_EQ(chelue::buyid, 18);
    // The default of -1 tells a stored 0 from a missing key: the first run of a day writes 0, and
    // only later runs add to it.
    EXPECT_EQ(Prefs::getInt("appOpen5_1", -1), 0);

    // A purchase later that day does not change today's offer.
    Prefs::setInt("hsales", 2);
    // The last second of the same day still counts as the same day, so these two runs raise the
    // counter from 0 to 2.
    setNow(at(2026, 5, 20, 23, 59, 59));
    chelue::teCelue();
    chelue::teCelue();
    EXPECT_EQ(chelue::buyid, 18);
    EXPECT_EQ(Prefs::getInt("appOpen5_1"), 2);
    EXPECT_EQ(reports, kDailyReports) << "the daily reports run once a day";
    EXPECT_TRUE(drawnTiers.empty());

    // Two seconds later the install-day count goes from 1 to 2, and the run is a first run again.
    // Now the purchase stored yesterday takes effect: base 11 plus index 2 gives 13.
    setNow(at(2026, 5, 21, 0, 0, 1));
    chelue::teCelue();
    EXPECT_EQ(chelue::buyid, 11 + drawnIndex) << "the next day picks again";
    EXPECT_EQ(Prefs::getInt("appOpen5_1", -1), 0);
    EXPECT_EQ(reports.size(), 2 * kDailyReports.size());
    EXPECT_EQ(Prefs::getInt("drdata"), 2);
}

TEST_F(ChelueTest, MissingReportersAreLoggedAndTheDayStillCounts) {
    // Empties the seams the fixture filled. Each missing reporter must cost only a log line, and
    // the day must still be stored, or the next run would count as a first run again.
    celueSeams() = CelueSeams{};
    installedDaysAgo(4);
    chelue::teCelue();
    EXPECT_EQ(Prefs::getInt("drdata"), 4);
    EXPECT_EQ(chelue::buyid, 10);
    EXPECT_TRUE(world.logged("StasticsReporter.reportCoindaystay"));
    EXPECT_TRUE(world.logged("free-video count is not restarted"));
}

struct StreakCase {
    const char* name;
    // Nothing means no earlier run. The cases show that this acts like a last run on day 0: a
    // first run on day 1 keeps the streak, one on day 2 loses it.
    std::optional<int> lastRun;
    int today;
    bool kept;
};

void PrintTo(const StreakCase& c, std::ostream* out) { *out << c.name; }

class StreakTest : public ChelueTest, public ::testing::WithParamInterface<StreakCase> {};

TEST_P(StreakTest, AMissedDayDeletesTheStreak) {
    installedDaysAgo(GetParam().today);
    if (GetParam().lastRun) Prefs::setInt("drdata", *GetParam().lastRun);
    Prefs::setInt("serialday4_7", 6);
    chelue::teCelue();
    // A gap of one day between runs keeps the key and a larger one deletes it: 4 to 5 keeps it, 3
    // to 5 does not.
    EXPECT_EQ(Prefs::hasKey("serialday4_7"), GetParam().kept);
    EXPECT_EQ(Prefs::getInt("drdata"), GetParam().today);
}

INSTANTIATE_TEST_SUITE_P(Gaps, StreakTest,
                         ::testing::Values(StreakCase{"NextDay", 4, 5, true}, StreakCase{"OneDayMissed", 3, 5, false},
                                           StreakCase{"WeekMissed", 1, 8, false},
                                           StreakCase{"FirstRunOnDayOne", std::nullopt, 1, true},
                                           StreakCase{"FirstRunOnDayTwo", std::nullopt, 2, false}),
                         [](const auto& each) { return std::string(each.param.name); });

TEST_F(ChelueTest, TheBookkeepingIsReadBackAfterARestart) {
    installedDaysAgo(3);
    Prefs::setString("Contry", "nz");
    chelue::teCelue();
    EXPECT_EQ(Prefs::getInt("drdata"), 3);
    EXPECT_EQ(Prefs::getInt("TodayspecialId"), 16);
    EXPECT_TRUE(Prefs::hasKey("appOpen5_1"));

    world.restartStore();
    // Cleared by hand so that the values checked below can only come from the store and not from
    // memory left by the first run.
    chelue::buyid = 0;
    chelue::speCoinNum = 0;
    Prefs::setString("Contry", "us"); // would pick 10 on a new day
    chelue::teCelue();
    EXPECT_EQ(chelue::buyid, 16);
    EXPECT_EQ(chelue::speCoinNum, 1100);
    EXPECT_EQ(Prefs::getInt("appOpen5_1"), 1);
    EXPECT_EQ(reports, kDailyReports);
}

// ---- the install-day count ----

struct DayCountCase {
    DateTime now;
    int days;
};

// The count compares calendar dates, not spans of 24 hours: 23:59:59 on the install day gives 0,
// and one second later gives 1.
TEST_F(ChelueTest, InstallDayCountChangesAtLocalMidnight) {
    const DayCountCase cases[] = {
        {at(2026, 3, 10, 0, 0, 0), 0},    {at(2026, 3, 10, 23, 59, 59), 0}, {at(2026, 3, 11, 0, 0, 0), 1},
        {at(2026, 3, 11, 23, 59, 59), 1}, {at(2026, 4, 10, 8, 0, 0), 31},   {at(2027, 3, 10, 0, 0, 0), 365},
    };
    installedOn(at(2026, 3, 10));
    for (const auto& c : cases) {
        setNow(c.now);
        EXPECT_EQ(chelue::dayanz(), c.days) << c.now.toInvariantString();
    }

    // An install date stored with its time still counts from its midnight.
    Prefs::setString("anzhuandate", "2026/03/10 18:30:00");
    // Only five and a half hours after the stored 18:30, yet the count is 1, because the time part
    // of the install date is dropped.
    setNow(at(2026, 3, 11, 0, 0, 1));
    EXPECT_EQ(chelue::dayanz(), 1);
}

TEST_F(ChelueTest, WithoutAnInstallDateTheCountIsZero) {
    setNow(at(2026, 3, 10, 23, 59, 59));
    EXPECT_EQ(chelue::dayanz(), 0);
}

TEST_F(ChelueTest, ADamagedInstallDateCountsFromTheEarliestDate) {
    Prefs::setString("anzhuandate", "3.4.2020");
    // An unreadable date must not pass for a fresh install. Counting from the earliest date gives
    // a huge number, which lands in the band from day 20 on and therefore picks 19.
    EXPECT_GT(chelue::dayanz(), 700000);
    EXPECT_TRUE(world.logged("\"anzhuandate\" = \"3.4.2020\" is not a date"));
    chelue::teCelue();
    EXPECT_EQ(chelue::buyid, 19);
}

TEST_F(ChelueTest, AClockBeforeTheInstallDateCountsZero) {
    installedOn(at(2026, 3, 10));
    setNow(at(2026, 3, 8, 12));
    // Two days before the install date would be -2, which is held at 0. The second query is there
    // for the warning count below.
    EXPECT_EQ(chelue::dayanz(), 0);
    EXPECT_EQ(chelue::dayanz(), 0);
    int warnings = 0;
    for (const auto& line : world.logLines())
        if (line.text.find("before the stored install date") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1) << "warned once, not at every query";
}

// Install day counts here are 12, then 1, then 12, then 13. A count below the stored last run is
// treated as the same day, so "drdata" stays at 12. Had the trip back stored 1, day 13 would look
// like a gap of 12 and delete the streak.
TEST_F(ChelueTest, AClockSetBackKeepsTheDayAndTheStreak) {
    installedOn(at(2026, 3, 1));
    Prefs::setInt("serialday4_7", 3);
    Prefs::setInt("drdata", 11); // yesterday's run
    setNow(at(2026, 3, 13, 10)); // day 12
    chelue::teCelue();
    ASSERT_EQ(chelue::buyid, 9);

    setNow(at(2026, 3, 2, 10)); // set back to day 1, which would pick 18
    chelue::teCelue();
    EXPECT_EQ(chelue::buyid, 9);
    EXPECT_EQ(Prefs::getInt("drdata"), 12) << "the last run's day stays";
    EXPECT_EQ(Prefs::getInt("appOpen5_1"), 1);
    EXPECT_EQ(reports, kDailyReports) << "no second set of daily reports";

    setNow(at(2026, 3, 13, 18)); // put right: still the same day
    chelue::teCelue();
    EXPECT_EQ(Prefs::getInt("appOpen5_1"), 2);
    EXPECT_EQ(reports, kDailyReports);

    setNow(at(2026, 3, 14, 9)); // the next real day
    chelue::teCelue();
    EXPECT_TRUE(Prefs::hasKey("serialday4_7")) << "the streak survives the clock's trip";
    EXPECT_EQ(Prefs::getInt("drdata"), 13);
    EXPECT_EQ(reports.size(), 2 * kDailyReports.size());
}

// ---- the free-video limits ----

TEST_F(ChelueTest, StartsWithTheFreeVideoLimitsAndNoOffer) {
    // These are static members shared by the whole process, so the check needs them at their
    // starting values when the body begins.
    EXPECT_EQ(chelue::freetime, 60);
    EXPECT_EQ(chelue::freenumb, 12);
    EXPECT_EQ(chelue::freecoin, 20);
    EXPECT_FALSE(chelue::usertype);
    EXPECT_EQ(chelue::buyid, 0);
    EXPECT_EQ(chelue::nowM, 0.0f);
    EXPECT_EQ(chelue::oldM, 0.0f);
    EXPECT_EQ(chelue::speCoinNum, 0);
    EXPECT_EQ(chelue::Extr, "");
}

TEST_F(ChelueTest, TheBookkeepingLeavesTheFreeVideoLimitsAlone) {
    // The interpreter sets the limits; a new day's run must not put them back.
    chelue::freetime = 30;
    chelue::freenumb = 8;
    chelue::freecoin = 25;
    // Day 20 without a stored last run takes the full first-run path, not just the open counter.
    installedDaysAgo(20);
    chelue::teCelue();
    EXPECT_EQ(chelue::freetime, 30);
    EXPECT_EQ(chelue::freenumb, 8);
    EXPECT_EQ(chelue::freecoin, 25);
}

} // namespace
} // namespace core::test
