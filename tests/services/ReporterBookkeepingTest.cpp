// The reporter's bookkeeping: the daily set's day rules (the coin stay with its malformed stored
// text, the first month's coin and play-time lines, the hint-discount window in truncated whole
// days, the once-only definition check, the lucky-wheel snapshot, the daily video line and the
// free-video restart), the hint and definition counters, and the English level bookkeeping with
// the hard-level test's hour marks. None of it sends an analytics event.

#include "services/ReporterBookkeeping.hpp"

#include "ReporterTest.hpp"
#include "core/CelueSeams.hpp"
#include "core/chelue.hpp"
#include "core/NewCelue.hpp"
#include "core/ShareClass.hpp"
#include "platform/formats/DateTime.hpp"
#include "platform/store/Prefs.hpp"
#include "services/StasticsReporter.hpp"
#include "services/jiluActivetime.hpp"
#include "services/testEvent.hpp"

#include <optional>

namespace services::test {
namespace {

using core::ShareClass;
using platform::DateTime;
using platform::Prefs;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Starts each test from the same static state, collects the design lines that the bookkeeping
// writes and checks after each test that no analytics event was sent.
class ReporterBookkeepingTest : public ReporterTest {
protected:
    // These statics outlive a test, so they are set anew for each one. Language 0 is English here,
    // and a guan of 9 is reported as level 10.
    ReporterBookkeepingTest() {
        ShareClass::TestMode = true;
        ShareClass::languenow = 0;
        ShareClass::guan = 9;
    }
    // Runs after every test in this fixture, so a test that goes through the reporter's own
    // event-sending code has to clear what was sent first.
    void TearDown() override { EXPECT_THAT(sent(), IsEmpty()) << "the bookkeeping sends no analytics event"; }

    /// The design lines written so far, then forgotten.
    static std::vector<std::string> lines() {
        // Reading also empties the list, so a second call returns only what was written since the
        // first.
        std::vector<std::string> out = testEvent::strlist;
        testEvent::strlist.clear();
        return out;
    }

    // Counts back from today on the current clock and stores the date as text, which is the form
    // the definition check reads.
    static void installedDaysAgo(int days) { Prefs::setString("anzhuandate", DateTime::today().addDays(-days).toShortDateString()); }
};

TEST_F(ReporterBookkeepingTest, TheCoinStayCountsDaysInOneBucketAndAMalformedStayIsNoMatch) {
    struct Case {
        int coins;
        // Empty means that the key is absent, a first stay and not a malformed one, so no warning
        // is expected.
        std::optional<std::string> stored;
        std::string expected;
        bool warned;
    };
    // The text is "bucket:days". Up to 119 coins fall in bucket 0, 120 to 500 in 1 and 501 or 900
    // in 2. The same bucket adds a day, so "0:3" with 119 coins becomes "0:4", while another
    // bucket starts again at 1. Malformed text also starts again, with a warning. A count at the
    // largest int stays there instead of overflowing.
    const std::vector<Case> cases{
        {0, std::nullopt, "0:1", false},    {119, "0:3", "0:4", false},   {120, "0:3", "1:1", false},  {500, "1:2", "1:3", false},
        {501, "1:2", "2:1", false},         {900, "2:9", "2:10", false},  {900, "2", "2:1", true},     {900, "2:", "2:1", true},
        {900, ":3", "2:1", true},           {900, "2:3:4", "2:1", true},  {900, "two:3", "2:1", true}, {900, "2:3 ", "2:1", true},
        {900, "2:2147483647", "2:2147483647", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.coins) + " coins, stored " + c.stored.value_or("nothing"));
        Prefs::deleteAll();
        world.clearLog();
        Prefs::setInt("Totalcoin", c.coins);
        if (c.stored) Prefs::setString(ReporterBookkeeping::kCoinStayKey, *c.stored);
        ReporterBookkeeping::reportCoindaystay();
        EXPECT_EQ(Prefs::getString(ReporterBookkeeping::kCoinStayKey), c.expected);
        EXPECT_EQ(world.logged("\"coinstay\""), c.warned);
    }

    // A stay stored as a number is no text of two numbers either.
    Prefs::setInt(ReporterBookkeeping::kCoinStayKey, 5);
    Prefs::setInt("Totalcoin", 10);
    ReporterBookkeeping::reportCoindaystay();
    // Ten coins are in bucket 0 and the number is not taken for a stay, so the count starts at one
    // day.
    EXPECT_EQ(Prefs::getString(ReporterBookkeeping::kCoinStayKey), "0:1");
}

TEST_F(ReporterBookkeepingTest, TheFirstMonthOfActiveDaysReportsCoinsAndPlayTime) {
    struct Case {
        std::optional<int> day;
        int language;
        int playedToday; // "activetime" minus "activetimeyesday"
        std::vector<std::string> expected;
    };
    // Days 0 to 30 report, in English only. The stored 199 and 499 coins are written as 100 and
    // 250. Play time is cut to whole minutes, so 29999 gives 499, and from 30000 its line is
    // dropped while the coin lines and yesterday's total still go on.
    const std::vector<Case> cases{
        {std::nullopt, 0, 3600, {}},
        {0, 0, 3600, {"Coins_Given:0:100", "Coins_Purchase:0:250", "DailyPlayTime(min):60"}},
        {30, 0, 29999, {"Coins_Given:30:100", "Coins_Purchase:30:250", "DailyPlayTime(min):499"}},
        {12, 0, 30000, {"Coins_Given:12:100", "Coins_Purchase:12:250"}},
        {31, 0, 3600, {}},
        {5, 2, 3600, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("day " + (c.day ? std::to_string(*c.day) : "absent") + ", language " + std::to_string(c.language));
        Prefs::deleteAll();
        if (c.day) Prefs::setInt("activeday", *c.day);
        Prefs::setInt("language", c.language);
        Prefs::setInt("coins_given", 199);
        Prefs::setInt("coins_puchase", 499);
        Prefs::setInt("activetimeyesday", 1000);
        // The stored value is a running total. Only its difference from yesterday's 1000 is
        // today's play time.
        Prefs::setInt(jiluActivetime::kStoredKey, 1000 + c.playedToday);
        ReporterBookkeeping::reportCoinGivenAndPurchase();
        EXPECT_THAT(lines(), ElementsAreArray(c.expected));
        // The day moves on even when nothing is reported, so 31 becomes 32, and an absent day is
        // stored as 0.
        EXPECT_EQ(Prefs::getInt("activeday", -1), c.day ? *c.day + 1 : 0);
        // Yesterday's play time moves on only on a reported day.
        EXPECT_EQ(Prefs::getInt("activetimeyesday"), c.expected.empty() ? 1000 : 1000 + c.playedToday);
    }
}

TEST_F(ReporterBookkeepingTest, TheHintDiscountSnapshotKeepsTruncatedWholeDaysFromMinusFourToThree) {
    core::NewCelue interpreter;
    // Every clock setting below is relative to this moment, so the test does not depend on the
    // discount's actual date.
    const DateTime stop = interpreter.DiscountStoptime();
    struct Case {
        double daysAfterStop;
        bool kept;
    };
    // Whole days truncate toward zero: 4.9 days before is day -4, 3.9 days after is day 3.
    const std::vector<Case> cases{{-5.0, false}, {-4.9, true}, {-4.0, true}, {0.0, true}, {3.9, true}, {4.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.daysAfterStop);
        Prefs::deleteAll();
        // The time is worked out once when the lambda is made, so the clock stands still during
        // the report.
        DateTime::setClock([at = stop.addDays(c.daysAfterStop).toTimePoint()] { return at; });
        // The value 0 already puts the player in the test: it is the key's presence that counts,
        // as the check without it below shows.
        Prefs::setInt("discounttype4_6", 0);
        Prefs::setInt(ReporterBookkeeping::kHintsUsedKey, 7);
        Prefs::setInt(ShareClass::FINISHNUM(), 42);
        ReporterBookkeeping::reportHintDiscount();
        // The default of -1 tells a snapshot that was never written from one that holds 0.
        EXPECT_EQ(Prefs::getInt("hintusertotalyesday4_4", -1), c.kept ? 7 : -1);
        EXPECT_EQ(Prefs::getInt("yesdayfinishlevel4_4", -1), c.kept ? 42 : -1);
    }

    // The clock stands inside the window again, so a missing snapshot below can only come from the
    // missing key or the language.
    DateTime::setClock([at = stop.toTimePoint()] { return at; });
    Prefs::deleteAll();
    ReporterBookkeeping::reportHintDiscount();
    EXPECT_FALSE(Prefs::hasKey("hintusertotalyesday4_4")) << "not in the discount test";
    Prefs::setInt("discounttype4_6", 1);
    ShareClass::languenow = 1;
    ReporterBookkeeping::reportHintDiscount();
    EXPECT_FALSE(Prefs::hasKey("hintusertotalyesday4_4")) << "English only";
}

TEST_F(ReporterBookkeepingTest, TheDefinitionCheckRunsOnceForOlderInstallsOfVersionFive) {
    struct Case {
        std::optional<float> version;
        int daysInstalled;
        std::optional<int> openings;
        std::optional<std::string> expected;
    };
    // Each limit is tried from both sides: version 5.0 against 4.9, four days installed against
    // three, and 99 openings against 100. No stored openings means "Not", while 1 to 99 means
    // "Use". An absent version counts as too old.
    const std::vector<Case> cases{
        {5.0f, 4, std::nullopt, "DefinitionUseOrNot:Not"},
        {5.5f, 10, 1, "DefinitionUseOrNot:Use"},
        {5.0f, 4, 99, "DefinitionUseOrNot:Use"},
        {5.0f, 4, 100, std::nullopt},
        {5.0f, 3, 0, std::nullopt},
        {4.9f, 4, 0, std::nullopt},
        {std::nullopt, 4, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.value_or("nothing"));
        Prefs::deleteAll();
        if (c.version) Prefs::setFloat("lbanben", *c.version);
        installedDaysAgo(c.daysInstalled);
        if (c.openings) Prefs::setInt("huacipand4_3", *c.openings);
        ReporterBookkeeping::reportDicisUse();
        // The second call must add nothing. The first stored 200 as the number of openings, which
        // is past the limit of 100.
        ReporterBookkeeping::reportDicisUse();
        EXPECT_EQ(lines(), c.expected ? std::vector<std::string>{*c.expected} : std::vector<std::string>{});
        if (c.expected) {
            EXPECT_EQ(Prefs::getInt("huacipand4_3"), 200);
        }
    }
}

TEST_F(ReporterBookkeepingTest, TheDailyVideoLineNeedsTheTestAndAWatchAndTheFreeVideosRestartAlways) {
    struct Case {
        std::optional<int> group;
        int watched;
        std::vector<std::string> expected;
        int watchedAfter;
    };
    // The group's two digits go to separate places: 12 gives "Video_1" and "2;", 47 gives
    // "Video_4" and "7;", each followed by the videos watched. With no watches there is no line,
    // and without a group the watched count is left at 3 instead of being cleared.
    const std::vector<Case> cases{
        {12, 3, {"zTest_V5.0_Video_1_VideosDays:2;3"}, 0},
        {47, 1, {"zTest_V5.0_Video_4_VideosDays:7;1"}, 0},
        {12, 0, {}, 0},
        {std::nullopt, 3, {}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group.value_or(-1));
        Prefs::deleteAll();
        if (c.group) Prefs::setInt(StasticsReporter::kVideoNumberKey, *c.group);
        Prefs::setInt(StasticsReporter::kVideoWatchDailyKey, c.watched);
        Prefs::setInt(ReporterBookkeeping::kFreeVideosTodayKey, 9);
        ReporterBookkeeping::ReportVideoDaily();
        EXPECT_THAT(lines(), ElementsAreArray(c.expected));
        EXPECT_EQ(Prefs::getInt(StasticsReporter::kVideoWatchDailyKey), c.watchedAfter);
        // Goes from 9 to 0 in every row, also where no line is written or no group is stored.
        EXPECT_EQ(Prefs::getInt(ReporterBookkeeping::kFreeVideosTodayKey, -1), 0);
    }
}

TEST_F(ReporterBookkeepingTest, TheLuckyWheelKeepsYesterdaysTotalOnlyInTheDailySet) {
    Prefs::setInt("luckywheeltotal", 6);
    // A level number leaves the snapshot alone and 0 stands for the daily set. The level call
    // comes first, as the snapshot would otherwise exist already.
    ReporterBookkeeping::reportLuckyWheelDailyOrLevel(5);
    EXPECT_FALSE(Prefs::hasKey("luckywheelyesterday"));
    ReporterBookkeeping::reportLuckyWheelDailyOrLevel(0);
    EXPECT_EQ(Prefs::getInt("luckywheelyesterday"), 6);
}

TEST_F(ReporterBookkeepingTest, OnceInstalledANewDayRunsTheDailySet) {
    // Connects the bookkeeping to the daily reports, so it has to come before the new day is run.
    ReporterBookkeeping::install();
    Prefs::setInt("Totalcoin", 200);
    Prefs::setInt("activeday", 2);
    Prefs::setInt("luckywheeltotal", 4);
    Prefs::setInt(ReporterBookkeeping::kFreeVideosTodayKey, 12);
    core::chelue::dayeach();
    // The 200 coins are in bucket 1 and no earlier stay is stored, so this is its first day.
    EXPECT_EQ(Prefs::getString(ReporterBookkeeping::kCoinStayKey), "1:1");
    EXPECT_EQ(Prefs::getInt("activeday"), 3);
    EXPECT_EQ(Prefs::getInt("luckywheelyesterday"), 4);
    EXPECT_EQ(Prefs::getInt(ReporterBookkeeping::kFreeVideosTodayKey), 0) << "the day's free videos start again";
    EXPECT_FALSE(world.logged("is not installed yet")) << "every daily report is installed";
}

TEST_F(ReporterBookkeepingTest, AHintCountsInEnglishAndTheTotalIsReportedTruncatedAtItsLevels) {
    struct Case {
        float version;
        int guan;
        int totalBefore;
        std::vector<std::string> expected;
        int totalAfter;
    };
    // The hint line names guan plus one. The total counts from version 4.3 on and is written only
    // at guan 300, 500, 800, 1000 and 1395, after this hint is added and cut down to a step: 49
    // gives 0, 999 gives 950, 1999 gives 1900 and 4999 gives 4000. At 301 it is counted but not
    // written.
    const std::vector<Case> cases{
        {4.0f, 300, 10, {"HINT-USE:EN:301"}, 10},
        {4.2f, 300, 10, {"HINT-USE:EN:301"}, 10},
        {4.3f, 300, 48, {"HINT-USE:EN:301", "HintUseTotal:300Levels:0"}, 49},
        {5.0f, 500, 998, {"HINT-USE:EN:501", "HintUseTotal:500Levels:950"}, 999},
        {5.0f, 800, 1998, {"HINT-USE:EN:801", "HintUseTotal:800Levels:1900"}, 1999},
        {5.0f, 1000, 2998, {"HINT-USE:EN:1001", "HintUseTotal:1000Levels:2900"}, 2999},
        {5.0f, 1395, 2999, {"HINT-USE:EN:1396", "HintUseTotal:1395Levels:3000"}, 3000},
        {5.0f, 1395, 4998, {"HINT-USE:EN:1396", "HintUseTotal:1395Levels:4000"}, 4999},
        {5.0f, 301, 2998, {"HINT-USE:EN:302"}, 2999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.version) + ", guan " + std::to_string(c.guan));
        Prefs::deleteAll();
        Prefs::setFloat("lbanben", c.version);
        Prefs::setInt("hinttotal4_3", c.totalBefore);
        Prefs::setInt(ReporterBookkeeping::kHintsUsedKey, 3);
        ShareClass::guan = c.guan;
        ReporterBookkeeping::reportLevelHint();
        EXPECT_THAT(lines(), ElementsAreArray(c.expected));
        EXPECT_EQ(Prefs::getInt("hinttotal4_3"), c.totalAfter);
        // Rises from 3 to 4 in every row, also for the versions that keep no total.
        EXPECT_EQ(Prefs::getInt(ReporterBookkeeping::kHintsUsedKey), 4);
    }

    Prefs::deleteAll();
    ShareClass::languenow = 4;
    ReporterBookkeeping::reportLevelHint();
    EXPECT_THAT(lines(), IsEmpty());
    EXPECT_FALSE(Prefs::hasKey(ReporterBookkeeping::kHintsUsedKey)) << "English only";
}

TEST_F(ReporterBookkeepingTest, TheLuckyWheelCountsHintsPastLevelThirtyInEveryLanguageUpToAHundred) {
    struct Case {
        int language;
        bool inTest;
        int finished;
        int before;
        int after;
    };
    // Counting needs more than 30 finished levels, so 31 counts and 30 does not. Language 5 counts
    // like English, a missing test key stops it and 100 is the ceiling.
    const std::vector<Case> cases{
        {0, true, 31, 0, 1}, {5, true, 31, 7, 8}, {0, true, 30, 0, 0}, {0, false, 31, 0, 0}, {0, true, 31, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "language " << c.language << ", finished " << c.finished << ", before " << c.before);
        Prefs::deleteAll();
        ShareClass::languenow = c.language;
        // As with the discount, the stored value 0 is enough: being in the test means having the
        // key.
        if (c.inTest) Prefs::setInt("testluckwheel4_7", 0);
        Prefs::setInt(ShareClass::FINISHNUM(), c.finished);
        Prefs::setInt("luckhint4_7", c.before);
        ReporterBookkeeping::reportLevelHint();
        EXPECT_EQ(Prefs::getInt("luckhint4_7"), c.after);
    }
}

TEST_F(ReporterBookkeepingTest, ABoughtDefinitionNamesTheWordAndCountsTheKnownOnes) {
    ReporterBookkeeping::reportDicWord("TREE", 1, 3);
    ReporterBookkeeping::reportDicWord("LEAF", 0, 4);
    EXPECT_THAT(lines(), ElementsAre("Meanings:WordsDistribution:TREE", "Meanings:WordsDistribution:LEAF"));
    // Only TREE was passed with 1, so only it adds to the known words, though both words get a
    // line.
    EXPECT_EQ(Prefs::getInt("dicpurchs3_9_know"), 1);
}

TEST_F(ReporterBookkeepingTest, TheEnglishLevelBookkeepingNamesItsThousandAndSkipsOtherLanguages) {
    // The line carries guan plus one, so 999 is level 1000, the last of the first thousand, and
    // 1000 is level 1001, the first of the next.
    ShareClass::guan = 999;
    ReporterBookkeeping::reportLevelcomplete();
    ShareClass::guan = 1000;
    ReporterBookkeeping::reportLevelcomplete();
    ShareClass::languenow = 1;
    ReporterBookkeeping::reportLevelcomplete();
    EXPECT_THAT(lines(), ElementsAre("Levels_English:English1_1000:1000", "Levels_English:English1001_2000:1001"));
}

TEST_F(ReporterBookkeepingTest, TheHourMarksWriteOneLineAnHourUpToTenMarks) {
    struct Case {
        bool inTest;
        int level;
        int clock; // "hardlevelslecttime4_6"
        int played;
        std::optional<std::string> mark;
        int clockAfter;
    };
    // The clock holds the played seconds times ten plus the number of the mark: 3600 seconds at
    // mark 1 gives 36001. The next mark needs 3600 seconds more, so 7199 is too early and 7201
    // gives 72012. The tenth stores -10, after which nothing is written. Level 500 still counts
    // and 501 does not.
    const std::vector<Case> cases{
        {true, 12, 0, 3600, "1:12", 36001},
        {true, 12, 36001, 7199, std::nullopt, 36001},
        {true, 40, 36001, 7201, "2:40", 72012},
        {true, 500, 72018, 10802, "9:500", 108029},
        {true, 90, 108029, 14402, "10:90", -10},
        {true, 90, -10, 99999, std::nullopt, -10},
        {true, 501, 0, 3600, std::nullopt, 0},
        {false, 12, 0, 3600, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", clock " << c.clock << ", played " << c.played);
        Prefs::deleteAll();
        if (c.inTest) Prefs::setInt(ReporterBookkeeping::kHardLevelKey, 1);
        Prefs::setInt(ReporterBookkeeping::kHardLevelMarksKey, c.clock);
        // The play time is read from this static and not from the preferences, so clearing those
        // does not reset it.
        jiluActivetime::totaltime = c.played;
        ReporterBookkeeping::reportLevelTimeTaken(c.level);
        EXPECT_EQ(lines(), c.mark ? std::vector<std::string>{"zTest-V4.6-CA-AU-GB-HardLevels-LevelReachPerHour:" + *c.mark} : std::vector<std::string>{});
        EXPECT_EQ(Prefs::getInt(ReporterBookkeeping::kHardLevelMarksKey), c.clockAfter);
    }

    // The level-complete bookkeeping marks the level first, before its thousand line.
    Prefs::setInt(ReporterBookkeeping::kHardLevelKey, 0);
    Prefs::setInt(ReporterBookkeeping::kHardLevelMarksKey, 0);
    jiluActivetime::totaltime = 3600;
    ShareClass::guan = 19;
    ReporterBookkeeping::reportLevelcomplete();
    // A guan of 19 appears as level 20 in both lines, so the hour mark is given the same level
    // number as the thousand line.
    EXPECT_THAT(lines(), ElementsAre("zTest-V4.6-CA-AU-GB-HardLevels-LevelReachPerHour:1:20", "Levels_English:English1_1000:20"));
}

TEST_F(ReporterBookkeepingTest, OnceInstalledTheBoardsHintAndTheLevelCompleteSetReachTheBookkeeping) {
    ReporterBookkeeping::install();
    // Called on the reporter and not on the bookkeeping, so the lines appear only if install has
    // connected the two.
    StasticsReporter::reportLevelHint();
    StasticsReporter::reportDicWord("ROOT", 0, 1);
    // No version is stored here, so the hint writes its own line for level 10 but no total.
    EXPECT_THAT(lines(), ElementsAre("HINT-USE:EN:10", "Meanings:WordsDistribution:ROOT"));
    StasticsReporter::levelComplete();
    // The bookkeeping's thousand line comes first, followed by the reporter's own line for the
    // same level.
    EXPECT_THAT(lines(), ElementsAre("Levels_English:English1_1000:10", "Flurry:English:English1_500:10"));
    // Without this the check in TearDown would fail on that event.
    clearSent(); // the language event of the set is the reporter's own
}

} // namespace
} // namespace services::test
