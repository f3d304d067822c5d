// The strategy interpreter's policy queries, each over a table of configurations: present,
// absent, edge values and list indexes outside their lists (which must fall back, not crash).

#include "core/NewCelue.hpp"

#include "core/CelueSeams.hpp"
#include "core/ConfigClass.hpp"
#include "core/ShareClass.hpp"
#include "core/chelue.hpp"
#include "core/tuisong.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/engine/Random.hpp"
#include "platform/formats/DateTime.hpp"
#include "platform/store/Prefs.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace core::test {
namespace {

using platform::DateTime;
using platform::Prefs;

/// The fixed local time of every test: 18:05:07, so 20:00 is 6893 s away.
DateTime fixedNow() { return *DateTime::fromParts(2024, 3, 9, 18, 5, 7); }
// 20:00:00 less 18:05:07 is 1 h 54 min 53 s, that is 3600 + 3240 + 53 seconds.
constexpr int kUntilEight = 6893;

/// One local notification the interpreter asked for.
struct Notice {
    int item;
    // Seconds from the fixed clock to the moment the notice is due. It can be negative.
    double delay;
    std::string text;
};

/// An interpreter with a fixed clock, a recording notifier and localised texts "L:<key>".
class PoliciesTest : public platform::test::WorldTest {
protected:
    // The clock, the level, the language, the hooks and the seams are all static and outlive a
    // test, so each one is set again here. The notifier captures this fixture and is only valid
    // while the fixture lives.
    void SetUp() override {
        DateTime::setClock([] { return fixedNow().toTimePoint(); });
        ShareClass::languenow = 0;
        ShareClass::guan = 0;
        // A key that starts with "missing" comes back unchanged, which is how the interpreter
        // recognises a text that does not exist.
        ShareClass::hooks.localised = [](const std::string& key) { return key.rfind("missing", 0) == 0 ? key : "L:" + key; };
        celueSeams().tuisong_notice = [this](int item, double delay, const std::string& text) {
            notices.push_back({item, delay, text});
        };
    }

    /// Loads a configuration as the splash would, with the usual coin values in force.
    void load(ConfigClass config) {
        celue.config = std::move(config);
        // Has to read from celue.config, since the parameter has been moved from by now. Usertype
        // is a separate copy: later changes to the configuration's NoPay_User do not reach it.
        celue.Usertype = celue.config->Strategies.User_type.NoPay_User;
    }

    // Goes through celue.config without a check, so load must have run before.
    StrategyBean& strategies() { return celue.config->Strategies; }

    /// Installs the game this many whole days ago.
    static void installedDaysAgo(int days) { Prefs::setString("anzhuandate", fixedNow().addDays(-days).toShortDateString()); }

    NewCelue celue;
    std::vector<Notice> notices;
};

/// A date range around the fixed day, and one that ended before it.
const char* const kCurrentRange = "2024/03/01-2024/03/31";
const char* const kPastRange = "2023/01/01-2023/01/31";

TEST_F(PoliciesTest, WithoutConfigurationEveryQueryAnswersItsDefault) {
    // Level 40 and bucket 0 would open several gates if a configuration were there, so the answers
    // below come from its absence and not from a low level or a high bucket.
    ShareClass::guan = 40;
    Prefs::setInt("usertype4_0", 0);
    EXPECT_FALSE(celue.isplayAd());
    EXPECT_FALSE(celue.isRemoveAds());
    EXPECT_EQ(celue.getRtype(), -1);
    EXPECT_EQ(celue.getRcontent(0), "");
    EXPECT_EQ(celue.getRemindTimes(), 0);
    // Asking for the reminder count can write or delete this key. Without a configuration it must
    // leave no trace.
    EXPECT_FALSE(Prefs::hasKey("remindversion4_0"));
    EXPECT_EQ(celue.getUpdateContent()[0], "");
    EXPECT_EQ(celue.getNoticeContent(1), "");
    EXPECT_FALSE(celue.questActive());
    EXPECT_FALSE(celue.frogQuest());
    EXPECT_FALSE(celue.FrogActive());
    EXPECT_FALSE(celue.MulActive());
    EXPECT_EQ(celue.GetDefinition(3), 20);
    EXPECT_EQ(celue.GetInitCoins(), 0);
    const int reward = celue.GetPackageReward();
    // The fallback reward is a random draw with an exclusive upper end, so 90 to 99 are the
    // possible amounts.
    EXPECT_GE(reward, 90);
    EXPECT_LT(reward, 100);
    EXPECT_EQ(celue.skipCoin(), 0);
    EXPECT_FALSE(celue.SkipLevelActive(7));
    EXPECT_TRUE(celue.skipnum(5, 4).empty());
    EXPECT_FALSE(celue.SetSkipPriceAndTime());
    EXPECT_EQ(celue.getSpewCoin(), 1);
    EXPECT_EQ(celue.speAdd(3), 0);
    // The fallback end lies far in the past, so a missing configuration means that no discount is
    // running.
    EXPECT_EQ(celue.DiscountStoptime(), *DateTime::fromParts(2010, 9, 1, 23, 59, 59));
    EXPECT_EQ(celue.GetMiniGameUnlockLevel(2), 1);
    EXPECT_EQ(celue.getAskFrendImcontent(), "");
    celue.sentNotice();
    EXPECT_TRUE(notices.empty());
}

// --- interstitials -------------------------------------------------------------------------

struct StartLevelCase {
    int type;
    int level;
    bool shows;
};

TEST_F(PoliciesTest, StartLevelRule) {
    load(ConfigClass{});
    // Each type has its own levels. Type 1 shows at 10, 13 and 34, which fits steps of three from
    // 10, and not at 11. From 35 to 36 it shows twice in a row, so the spacing no longer counts
    // there.
    const std::vector<StartLevelCase> cases{
        {1, 9, false},  {1, 10, true},  {1, 11, false}, {1, 13, true},  {1, 34, true},  {1, 35, true},
        {1, 36, true},  {0, 12, true},  {0, 13, false}, {2, 12, false}, {2, 22, true},  {3, 23, true},
        {3, 20, true},  {3, 21, false}, {7, 26, true},  {0, 0, false},
    };
    for (const StartLevelCase& c : cases) {
        // The same interpreter is used for all cases, so the stored type has to be read at each
        // query and not once at loading.
        Prefs::setInt("fulladsstarttype5_0", c.type);
        ShareClass::guan = c.level;
        EXPECT_EQ(celue.isplayAd(), c.shows) << "type " << c.type << " level " << c.level;
    }
}

TEST_F(PoliciesTest, NoInterstitialAfterPurchaseOrWhenRatingPromptIsDue) {
    load(ConfigClass{});
    // Plan levels count from 1 and guan from 0, so level "36" is due when guan is 35.
    strategies().Review.TypeArr = {{.Country = "", .Level = "36", .Type = "1"}};
    Prefs::setInt("fulladsstarttype5_0", 0);
    ShareClass::guan = 40;
    EXPECT_TRUE(celue.isplayAd());
    // Any stored purchase turns interstitials off. Deleting the key below brings them back, so the
    // rating part does not pass because of the purchase.
    Prefs::setInt("hsales", 3);
    EXPECT_FALSE(celue.isplayAd());
    Prefs::deleteKey("hsales");
    ShareClass::guan = 35;
    EXPECT_EQ(celue.getRtype(), 1);
    // The prompt goes first: on a level where getRtype has something to show, the interstitial
    // stays away.
    EXPECT_FALSE(celue.isplayAd());
}

struct RangeCase {
    int level;
    bool shows;
};

TEST_F(PoliciesTest, RangeRuleWithTimeGap) {
    load(ConfigClass{});
    Prefs::setInt("fulladsnumber5_0", 81);
    // The bounds count from 1 and are kept one lower, so "6,40" becomes 5 and 39 in levelads.
    Prefs::setString("fulladslevelrange5_0", "6,40");
    Prefs::setString("fulladslevelfrequency5_0", "2");
    Prefs::setInt("fullleveltime5_0", 30);
    std::vector<std::string> lines;
    ShareClass::hooks.testLog = [&lines](const std::string& line) { lines.push_back(line); };
    world.stepSeconds(100);
    NewCelue::adsTime = 10; // 90 s since the last interstitial, 30 needed
    // From level 5 on, every second level shows: 5 and 7 do, 6 does not. 39 is the next bound and
    // shows nothing, though it is an even 34 steps from 5. Beyond it 40 and 90 both show, whatever
    // the frequency.
    for (const RangeCase& c : std::vector<RangeCase>{{4, false}, {5, true}, {6, false}, {7, true}, {39, false}, {40, true}, {90, true}}) {
        ShareClass::guan = c.level;
        EXPECT_EQ(celue.isplayAd(), c.shows) << "level " << c.level;
    }
    EXPECT_EQ(celue.levelads, (std::vector<int>{5, 39}));
    ASSERT_FALSE(lines.empty());
    // The logged line starts with the gap that is required, 30 s, not with the 90 s that have
    // passed.
    EXPECT_EQ(lines.front().substr(0, 4), "30s:");
    NewCelue::adsTime = 80; // 20 s ago: too soon inside a range, the last range ignores the gap
    ShareClass::guan = 7;
    EXPECT_FALSE(celue.isplayAd());
    ShareClass::guan = 41;
    EXPECT_TRUE(celue.isplayAd());
}

TEST_F(PoliciesTest, RangeRuleEdgeLists) {
    load(ConfigClass{});
    Prefs::setInt("fulladsnumber5_0", 80);
    Prefs::setString("fulladslevelrange5_0", "6,20,40");
    // Three bounds make two inner ranges, but there is one frequency. Level 6 falls in the range
    // with frequency 0, which must mean no interstitial and not a division by zero. Level 25 falls
    // in the range that has none.
    Prefs::setString("fulladslevelfrequency5_0", "0"); // no frequency for the second range
    ShareClass::guan = 6;
    EXPECT_FALSE(celue.isplayAd()) << "frequency 0";
    ShareClass::guan = 25;
    EXPECT_TRUE(celue.isplayAd()) << "a range without a frequency shows";

    // A second interpreter carries over no levelads parsed from the ranges above, so it has to
    // read the damaged text itself.
    NewCelue other;
    other.config = ConfigClass{};
    Prefs::setString("fulladslevelrange5_0", "6,x");
    ShareClass::guan = 50;
    EXPECT_FALSE(other.isplayAd()) << "a damaged stored range list shows nothing";
}

// One query of the pacing tables. testCountry is a comma-separated list, and "X" matches no
// country used here.
struct TableCase {
    const char* name;
    bool payCountry;
    const char* testCountry;
    const char* testTime;
    int level;
    bool shows;
};

TEST_F(PoliciesTest, PacingTableRule) {
    // The levels are picked so that the wrong table would give another answer. 22 is a multiple of
    // 2 but not of 3, so it shows only by PayCountry. 25 is a multiple of 5 but not of 3, so it
    // shows only by Test. 21 is a multiple of 3 alone, which proves the fall back to Other.
    const std::vector<TableCase> cases{
        {"ShowZeroRow", false, "X", kCurrentRange, 9, false},
        {"OtherMultiple", false, "X", kCurrentRange, 21, true},
        {"OtherNotMultiple", false, "X", kCurrentRange, 22, false},
        {"BeyondEveryRow", false, "X", kCurrentRange, 150, false},
        {"PayCountry", true, "X", kCurrentRange, 22, true},
        {"TestPeriod", false, "in,us", kCurrentRange, 25, true},
        {"TestPeriodOver", false, "in", kPastRange, 21, true},
        {"OtherCountryTest", false, "us", kCurrentRange, 21, true},
    };
    for (const TableCase& c : cases) {
        ConfigClass config;
        FullScreenADSBean& ads = config.Strategies.FullScreenADS;
        // LevelRange is the upper end of a row. Level 9 falls in the first row, whose 0 means
        // never, level 21 in the second, and 150 is past both and shows nothing.
        ads.Other = {{.LevelRange = 20, .Show_PerLevel = 0}, {.LevelRange = 100, .Show_PerLevel = 3}};
        ads.PayCountry = {{.LevelRange = 100, .Show_PerLevel = 2}};
        ads.Test = {{.LevelRange = 100, .Show_PerLevel = 5}};
        ads.TestCountry = c.testCountry;
        ads.TestTime = c.testTime;
        load(config);
        // Set after load, with neither fulladsstarttype5_0 nor fulladsnumber5_0 stored, so the
        // tables decide and not a stored rule.
        celue.contry = "in";
        celue.ContryA = c.payCountry;
        ShareClass::guan = c.level;
        EXPECT_EQ(celue.isplayAd(), c.shows) << c.name;
    }
}

// --- remove-ads offer -------------------------------------------------------------------

TEST_F(PoliciesTest, RemoveAdsLevelRuleFiresOncePerLevel) {
    load(ConfigClass{});
    RemoveADSBean& offer = strategies().RemoveADS;
    offer.PopupTimes = 3;
    offer.TestCountry = "x";
    // The empty Day and the high DayLevel keep the day rule out, so only levels 6 and 11 can fire,
    // that is guan 5 and 10.
    offer.Nomal = {.Level = "6,11", .Day = "", .DayLevel = 99};
    ShareClass::guan = 5;
    EXPECT_TRUE(celue.isRemoveAds());
    // A successful offer stores its level under the key of the current language. The next call
    // compares against it, so asking is not free of side effects.
    EXPECT_EQ(Prefs::getInt(ShareClass::AdsLArr[0]), 5);
    EXPECT_FALSE(celue.isRemoveAds()) << "not twice on the same level";
    ShareClass::guan = 7;
    EXPECT_FALSE(celue.isRemoveAds());
    ShareClass::guan = 10;
    // The limit itself is still allowed: with PopupTimes 3, a count of 4 blocks and a count of 3
    // does not.
    Prefs::setInt("removePopTimes", 4);
    EXPECT_FALSE(celue.isRemoveAds()) << "shown more often than PopupTimes";
    Prefs::setInt("removePopTimes", 3);
    Prefs::setInt("hsales", 2);
    EXPECT_FALSE(celue.isRemoveAds()) << "bought";
    Prefs::deleteKey("hsales");
    // The two refusals on this level must not have stored it, or this call would be turned down as
    // a repeat.
    EXPECT_TRUE(celue.isRemoveAds());
}

TEST_F(PoliciesTest, RemoveAdsDayRuleAtTheDayLevelthCallOncePerDay) {
    load(ConfigClass{});
    RemoveADSBean& offer = strategies().RemoveADS;
    offer.PopupTimes = 10;
    offer.TestCountry = "1";
    offer.TestDate = kCurrentRange;
    // Only Test lists any days, so an offer here also shows that the test variant is in use and
    // not Nomal.
    offer.Test = {.Level = "", .Day = "2,3", .DayLevel = 2};
    offer.Nomal = {.Level = "", .Day = "", .DayLevel = 1};
    // Two days since the install is an entry of Day, so each call now counts towards DayLevel. The
    // first call only counts, the second makes the offer.
    installedDaysAgo(2);
    ShareClass::guan = 8;
    EXPECT_FALSE(celue.isRemoveAds()) << "first call of the day rule";
    EXPECT_TRUE(celue.isRemoveAds()) << "second call, DayLevel 2";
    // The install day is stored with the offer, which is what holds back the third call.
    EXPECT_EQ(Prefs::getInt("RemAdsDay"), 2);
    EXPECT_FALSE(celue.isRemoveAds()) << "once per install day";
    installedDaysAgo(4);
    EXPECT_FALSE(celue.isRemoveAds()) << "only at the DayLevel-th call";
}

// --- rating prompts ----------------------------------------------------------------------

struct RatingCase {
    // storedRateLevel is null when no earlier prompt is stored, and kind is -1 when no prompt is
    // expected.
    const char* name;
    int rtype;
    int level;
    const char* storedRateLevel;
    bool rated;
    int kind;
};

TEST_F(PoliciesTest, RatingPromptByPlan) {
    // Rtype picks the plan and is held within the list, so 7 takes the third plan and -1 the
    // first. Within a plan, Level and Type go in pairs: guan 9 is level 10, the second level,
    // which gives type 2. guan 14 is level 15, the third, which has no type and gives no prompt.
    const std::vector<RatingCase> cases{
        {"FirstLevel", 0, 4, nullptr, false, 1},
        {"SecondLevel", 0, 9, nullptr, false, 2},
        {"NotAPromptLevel", 0, 6, nullptr, false, -1},
        {"AlreadyRated", 0, 4, nullptr, true, -1},
        {"PromptedAtThisLevel", 0, 4, "4", false, -1},
        {"PromptedEarlier", 0, 9, "4", false, 2},
        {"OtherPlan", 1, 4, nullptr, false, 3},
        {"PlanAboveTheListTakesTheLast", 7, 19, nullptr, false, 4},
        {"NegativePlanTakesTheFirst", -1, 4, nullptr, false, 1},
        {"TypeListTooShort", 0, 14, nullptr, false, -1},
    };
    for (const RatingCase& c : cases) {
        // Must come before the keys of the case are set. Otherwise the rated flag or the prompt
        // level of one case would silence the next.
        Prefs::deleteAll();
        ConfigClass config;
        config.Strategies.Review.TypeArr = {{.Country = "us", .Level = "5,10,15", .Type = "1,2"},
                                            {.Country = "", .Level = "5", .Type = "3"},
                                            {.Country = "", .Level = "20", .Type = "4"}};
        load(config);
        celue.Rtype = c.rtype;
        ShareClass::guan = c.level;
        // The prompt is held back only when the stored level equals guan. A 4 stops the prompt at
        // guan 4 but not at guan 9.
        if (c.storedRateLevel) Prefs::setInt(ShareClass::RateLArr[0], std::stoi(c.storedRateLevel));
        if (c.rated) Prefs::setInt("rted", 1);
        EXPECT_EQ(celue.getRtype(), c.kind) << c.name;
    }
    strategies().Review.TypeArr.clear();
    EXPECT_EQ(celue.getRtype(), -1) << "no plans";
}

TEST_F(PoliciesTest, RatingTexts) {
    load(ConfigClass{});
    strategies().Review.Content = {"Love it?", "Rate us"};
    EXPECT_EQ(celue.getRcontent(1), "Rate us");
    // An index outside the list gives an empty text and a log line that names the index.
    EXPECT_EQ(celue.getRcontent(2), "") << "beyond the list";
    EXPECT_EQ(celue.getRcontent(-1), "");
    EXPECT_TRUE(world.logged("Review.Content[2]"));
    // English reads the configured sentences. Another language takes the localised text whose key
    // is "Ratetext" and the same index.
    ShareClass::languenow = 3;
    EXPECT_EQ(celue.getRcontent(1), "L:Ratetext1");
    // The hook now returns the key, which counts as a missing text. The player must not see the
    // bare key.
    ShareClass::hooks.localised = [](const std::string& key) { return key; };
    EXPECT_EQ(celue.getRcontent(1), "") << "a missing text";
}

// --- update reminder ---------------------------------------------------------------------

TEST_F(PoliciesTest, UpdateReminder) {
    load(ConfigClass{});
    UpdateBean& update = celue.config->Update;
    // The first entry that lists this build's version wins. 18 is in the second and the third
    // entry, so the answer is 3 and not 9.
    update.Type = {{.RemindTimes = 2, .RemindVersion = "15,16"}, {.RemindTimes = 3, .RemindVersion = "17,18"}, {.RemindTimes = 9, .RemindVersion = "18"}};
    update.Current_Version = 18;
    Prefs::setInt("remindversion4_0", 5);
    EXPECT_EQ(celue.getRemindTimes(), 3);
    EXPECT_FALSE(Prefs::hasKey("remindversion4_0")) << "this build is the newest";
    update.Current_Version = 19;
    // "x18" is not a number and must not be read as 18. No entry matches, so the count is 0.
    update.Type = {{.RemindTimes = 2, .RemindVersion = "15,x18"}};
    EXPECT_EQ(celue.getRemindTimes(), 0);
    // The default -1 tells a stored 0 from a key that was never written. With a newer version out,
    // the key is written and not deleted.
    EXPECT_EQ(Prefs::getInt("remindversion4_0", -1), 0);

    update.Popup.Title.US = "New version";
    update.Popup.Title.NL = "Nieuwe versie";
    update.Popup.Content.NL = "inhoud";
    update.Popup.Button.NL = "Nu";
    ShareClass::languenow = 5;
    const std::array<std::string, 3> content = celue.getUpdateContent();
    // Only the title is put in capitals. Content and button come through as configured.
    EXPECT_EQ(content[0], "NIEUWE VERSIE");
    EXPECT_EQ(content[1], "inhoud");
    EXPECT_EQ(content[2], "Nu");
    update.NewAppID = "com.example.app";
    EXPECT_EQ(celue.GetAppid(), "com.example.app");
}

// --- notifications -----------------------------------------------------------------------

/// The notification plan: plain reminder on day 1, the level's word on day 2, gifts on 3 and 7.
ConfigClass noticeConfig(const char* firstSentence = "Come back") {
    ConfigClass config;
    NotificationBean& plan = config.Strategies.Notification;
    plan.Content.resize(3);
    plan.Content[0].Sentence.US = firstSentence;
    plan.Content[0].Days = "1";
    // The slot is there twice, so replacing just the first one would be noticed.
    plan.Content[1].Sentence.US = "Find {0}, {0}!";
    plan.Content[1].Days = "2";
    plan.Content[2].Sentence.US = "x";
    plan.Content[2].Days = "3,7";
    plan.BarDays = "1,2,7";
    // Day 5 is not in BarDays, so sentNotice must not schedule it.
    plan.BannerDays = "5";
    return config;
}

struct NoticeCase {
    const char* name;
    const char* firstSentence;
    const char* word;
    int day;
    const char* text;
};

TEST_F(PoliciesTest, NoticeTexts) {
    // A first sentence of "X" or "x" selects the built-in text tuisong0. Day 2 needs the level's
    // word; without one it takes whatever the plain reminder would say. Day 3 belongs to the gift
    // item, and day 9 to no item, which gives an empty text.
    const std::vector<NoticeCase> cases{
        {"PlainReminder", "Come back", "", 1, "Come back"},
        {"LevelWord", "Come back", "CAT", 2, "Find CAT, CAT!"},
        {"NoWordFallsBackToTheFirstSentence", "Come back", "", 2, "Come back"},
        {"NoWordAndBuiltInFirstSentence", "X", "", 2, "L:tuisong0"},
        {"BuiltInPlainReminder", "x", "", 1, "L:tuisong0"},
        {"Gift", "Come back", "", 3, "L:tuisong2"},
        {"NoItemForTheDay", "Come back", "", 9, ""},
    };
    for (const NoticeCase& c : cases) {
        load(noticeConfig(c.firstSentence));
        // The word is static and is read when the text is built, so it has to be set before the
        // query and for every case.
        tuisong::tui_word = c.word;
        EXPECT_EQ(celue.getNoticeContent(c.day), c.text) << c.name;
    }
}

TEST_F(PoliciesTest, GiftAnnouncementLowersTheGiftDay) {
    load(noticeConfig());
    // giftday is shared by all interpreters and keeps its value between tests. Asking for a gift
    // text changes it as a side effect, but only downwards: 7 to 3 is taken, 3 back to 7 is not.
    NewCelue::giftday = 7;
    celue.getNoticeContent(7);
    EXPECT_EQ(NewCelue::giftday, 7);
    celue.getNoticeContent(3);
    EXPECT_EQ(NewCelue::giftday, 3);
    celue.getNoticeContent(7);
    EXPECT_EQ(NewCelue::giftday, 3);
}

TEST_F(PoliciesTest, SentNoticeSchedulesEachBarDayAtEightInTheEvening) {
    load(noticeConfig());
    tuisong::tui_word = "OWL";
    celue.sentNotice();
    ASSERT_EQ(notices.size(), 3u);
    // The delay is the time to 20:00 today plus whole days: 6893 + 86400 = 93293 s for day 1, and
    // 6893 + 604800 = 611693 s for day 7.
    EXPECT_DOUBLE_EQ(notices[0].delay, kUntilEight + 86400.0);
    EXPECT_EQ(notices[0].text, "Come back");
    EXPECT_DOUBLE_EQ(notices[1].delay, kUntilEight + 2 * 86400.0);
    EXPECT_EQ(notices[1].text, "Find OWL, OWL!");
    EXPECT_DOUBLE_EQ(notices[2].delay, kUntilEight + 7 * 86400.0);
    EXPECT_EQ(notices[2].text, "L:tuisong2");

    notices.clear();
    // At 21:00 the hour 20:00 is 3600 s in the past, and day 0 adds nothing to that.
    DateTime::setClock([] { return DateTime::fromParts(2024, 3, 9, 21, 0, 0)->toTimePoint(); });
    strategies().Notification.BarDays = "0";
    celue.sentNotice();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_DOUBLE_EQ(notices[0].delay, -3600.0) << "after 20:00 the day-0 delay is negative";

    notices.clear();
    // The whole list is given up, including the valid 1, so a damaged setting cannot send a part
    // of the plan.
    strategies().Notification.BarDays = "1,zwei";
    celue.sentNotice();
    EXPECT_TRUE(notices.empty()) << "a damaged day list sends nothing";
    // An empty seam has to be logged and passed over, because calling an empty function object
    // would fail.
    celueSeams().tuisong_notice = nullptr;
    strategies().Notification.BarDays = "1";
    celue.sentNotice();
    EXPECT_TRUE(world.logged("tuisong.notice"));
}

// --- feature gates -----------------------------------------------------------------------

struct GateCase {
    // bucket is the stored usertype4_0, finished the stored number of completed levels, and
    // mulhintLV the stored letter-hint level.
    int bucket;
    int level;
    int mulhintLV;
    int finished;
    bool quest;
    bool frogQuest;
    bool letterHint;
};

TEST_F(PoliciesTest, BucketGates) {
    // All three features have the limit 5, but the quest needs a bucket below 5 while the other
    // two still accept 5. Buckets 4, 5 and 6 show the difference.
    ConfigClass config;
    config.Strategies.Quest_enable = 5;
    config.Strategies.UFO_Enable = 5;
    config.Strategies.LetterHints_enable = 5;
    config.Strategies.UFO_Levels.EN.SingleLevels = "12,30";
    load(config);
    const std::vector<GateCase> cases{
        {4, 30, -1, 12, true, true, true},   {5, 30, -1, 12, false, true, true}, {6, 30, -1, 12, false, false, false},
        {5, 29, -1, 11, false, false, false}, {0, 31, 31, 20, true, true, false},
    };
    for (const GateCase& c : cases) {
        Prefs::setInt("usertype4_0", c.bucket);
        Prefs::setInt("mulhintLV", c.mulhintLV);
        Prefs::setInt(ShareClass::FINISHNUM(), c.finished);
        ShareClass::guan = c.level;
        EXPECT_EQ(celue.questActive(), c.quest) << "bucket " << c.bucket;
        EXPECT_EQ(celue.frogQuest(), c.frogQuest) << "bucket " << c.bucket << " finished " << c.finished;
        EXPECT_EQ(celue.MulActive(), c.letterHint) << "bucket " << c.bucket << " level " << c.level;
    }
    // Without a first single level there is nothing to compare the finished count with, so the
    // gate stays shut.
    strategies().UFO_Levels.EN.SingleLevels = "";
    EXPECT_FALSE(celue.frogQuest()) << "no first creature level";
}

struct FrogCase {
    const char* name;
    int start;
    int step;
    int levelNumber;
    bool shows;
};

TEST_F(PoliciesTest, CoinCreatureLevels) {
    // Levels count from 1 here. With start 20 and step 10, level 40 is two steps on and shows, 35
    // does not. Step 0 means the start level only, and -1 each level from the start. With -3,
    // level 26 is 6 past the start, which -3 divides without a remainder. Level 3 is a single
    // level and needs no start.
    const std::vector<FrogCase> cases{
        {"SingleLevel", 20, 10, 3, true},   {"BeforeStart", 20, 10, 19, false}, {"Start", 20, 10, 20, true},
        {"Step", 20, 10, 40, true},         {"OffStep", 20, 10, 35, false},     {"StepZeroStart", 20, 0, 20, true},
        {"StepZeroLater", 20, 0, 30, false}, {"EveryLevel", 20, -1, 21, true},  {"OtherNegativeStep", 20, -3, 26, true},
    };
    for (const FrogCase& c : cases) {
        ConfigClass config;
        config.Strategies.UFO_Enable = 9;
        config.Strategies.UFO_Levels.EN = {.SingleLevels = "3,8", .Regular_StartLevel = c.start, .Regular_LevelIntervel = c.step};
        load(config);
        // Nothing finished yet, so no case is turned down as a replay. guan is one below the level
        // number.
        Prefs::setInt(ShareClass::FINISHNUM(), 0);
        ShareClass::guan = c.levelNumber - 1;
        EXPECT_EQ(celue.FrogActive(), c.shows) << c.name;
    }
    // Five levels are finished and guan 2 is level 3, so the level is being played again. That
    // outweighs its place in SingleLevels.
    Prefs::setInt(ShareClass::FINISHNUM(), 5);
    ShareClass::guan = 2;
    EXPECT_FALSE(celue.FrogActive()) << "a replayed level, even a single one";
    ShareClass::languenow = 2; // other languages read Other, here without creature levels
    Prefs::setInt(ShareClass::FINISHNUM(), 0);
    EXPECT_FALSE(celue.FrogActive());
}

// --- prices and rewards ------------------------------------------------------------------

TEST_F(PoliciesTest, DefinitionPriceByHiddenLetters) {
    load(ConfigClass{});
    celue.Usertype.Definition0_7 = {5, 10, 15};
    // The price is taken at the index of hidden letters, held within the list: 2 gives 15, 5 also
    // gives the last price 15, and -1 gives the first, 5.
    const std::vector<std::pair<int, int>> cases{{0, 5}, {2, 15}, {5, 15}, {-1, 5}};
    for (const auto& [hidden, price] : cases) EXPECT_EQ(celue.GetDefinition(hidden), price) << hidden;
    EXPECT_TRUE(world.logged("Definition0_7[5]"));
    // An empty list has no last price to fall back on, so the fixed 20 applies, the same as
    // without a configuration.
    celue.Usertype.Definition0_7.clear();
    EXPECT_EQ(celue.GetDefinition(1), 20);
    celue.Usertype.Init_Coins = 300;
    EXPECT_EQ(celue.GetInitCoins(), 300);
    EXPECT_EQ(celue.GethintPrice(), 15);
    EXPECT_EQ(celue.GetKeyNumPrice(), 45);
    EXPECT_EQ(celue.UfoCoin(), 1);
}

struct RewardCase {
    int chapter;
    int min;
    int end;
};

TEST_F(PoliciesTest, ChapterRewardRanges) {
    load(ConfigClass{});
    // An entry reads as last chapter, then lowest reward and exclusive end. Chapters up to 10 draw
    // from 100 to 149 and chapters 11 to 40 from 150 to 199. "bad" is logged and skipped without
    // hiding the entry after it, and chapter 41 gets the fallback range.
    celue.Usertype.Package_reward = {"10:100-150", "bad", "40:150-200"};
    for (const RewardCase& c : std::vector<RewardCase>{{0, 100, 150}, {10, 100, 150}, {11, 150, 200}, {40, 150, 200}, {41, 90, 100}}) {
        ShareClass::Pack = c.chapter;
        // The reward is random, so one draw could pass by luck. Fifty draws make a wrong range
        // likely to show.
        for (int draw = 0; draw < 50; ++draw) {
            const int coins = celue.GetPackageReward();
            EXPECT_GE(coins, c.min) << "chapter " << c.chapter;
            EXPECT_LT(coins, c.end) << "chapter " << c.chapter;
        }
    }
    EXPECT_TRUE(world.logged("\"bad\""));
}

struct SkipCase {
    int bucket;
    int letters;
    int level;
    bool active;
};

TEST_F(PoliciesTest, SkipOffer) {
    load(ConfigClass{});
    strategies().SkipLevel = {.SkipLevelsEnable = 5, .SkipLevelsCoins = 60, .SkipLevelsTimes_Letter_Words_X = {1, 3}};
    Prefs::setInt(ShareClass::kMaxEnglishLevelsKey, 100);
    // The offer needs a bucket below 5 and at least five letters. With 100 levels the last one has
    // guan 99 and no level after it to skip to, so 98 is the highest that qualifies.
    for (const SkipCase& c : std::vector<SkipCase>{{4, 5, 10, true}, {4, 4, 10, false}, {5, 5, 10, false}, {0, 6, 98, true}, {0, 6, 99, false}}) {
        Prefs::setInt("usertype4_0", c.bucket);
        ShareClass::guan = c.level;
        EXPECT_EQ(celue.SkipLevelActive(c.letters), c.active) << "bucket " << c.bucket << " letters " << c.letters << " level " << c.level;
    }
    EXPECT_EQ(celue.skipCoin(), 60);
    // Each factor is multiplied by letters and words: 1 * 5 * 4 = 20 and 3 * 5 * 4 = 60.
    EXPECT_EQ(celue.skipnum(5, 4), (std::vector<int>{20, 60}));
}

TEST_F(PoliciesTest, TimedSkipIsTheSameForTheSameLevel) {
    load(ConfigClass{});
    EXPECT_FALSE(celue.SetSkipPriceAndTime()) << "no AfterTime";
    // Times are in minutes and prices in hint prices of 15 coins, so the results are 60 to 240
    // seconds and 30, 45 or 75 coins.
    strategies().Test_SkipLevel = {.AfterTime = {1, 2, 3, 4}, .NeedCoinsByMultiplyHintPrice = {2, 3, 5}};
    std::set<std::pair<int, int>> pairs;
    for (int level = 0; level < 20; ++level) {
        ShareClass::guan = level;
        ASSERT_TRUE(celue.SetSkipPriceAndTime());
        const std::pair<int, int> first{celue.GetSkipTime(), celue.GetSkipPrice()};
        // Draws again for the same level. The getters return what the last call of
        // SetSkipPriceAndTime stored, so the first pair had to be saved before this.
        ASSERT_TRUE(celue.SetSkipPriceAndTime());
        EXPECT_EQ(first, std::make_pair(celue.GetSkipTime(), celue.GetSkipPrice())) << "level " << level;
        EXPECT_EQ(first.first % 60, 0);
        EXPECT_EQ(first.second % 15, 0);
        pairs.insert(first);
    }
    // Twenty levels with one and the same pair would mean that the level has no part in the seed.
    EXPECT_GT(pairs.size(), 1u) << "the level seeds the draw";
    strategies().Test_SkipLevel.NeedCoinsByMultiplyHintPrice.clear();
    // Both lists are needed for a draw. An empty one must end in false and not in a pick from
    // nothing.
    EXPECT_FALSE(celue.SetSkipPriceAndTime()) << "times without prices";
}

struct StarWordCase {
    const char* name;
    const char* countries;
    const char* range;
    int level;
    int coins;
};

TEST_F(PoliciesTest, StarWordCoins) {
    // Inside the test, the first row whose Level is not below guan gives the coins: 3 takes the
    // row for 5, 10 the row for 20. Past both rows it is 2, while outside the test it is 1, so the
    // two fallbacks can be told apart. A range with a single date counts as outside.
    const std::vector<StarWordCase> cases{
        {"Off", "X", kCurrentRange, 3, 1},          {"FirstBound", "in,us", kCurrentRange, 3, 4},
        {"SecondBound", "in", kCurrentRange, 10, 3}, {"BeyondBounds", "in", kCurrentRange, 50, 2},
        {"OtherCountry", "us", kCurrentRange, 3, 1}, {"PeriodOver", "in", kPastRange, 3, 1},
        {"DamagedRange", "in", "2024/03/01", 3, 1},
    };
    for (const StarWordCase& c : cases) {
        ConfigClass config;
        config.Strategies.SpecialWord = {.Test = {{.Level = 5, .Coins = 4}, {.Level = 20, .Coins = 3}}, .TestCountry = c.countries, .TestTime = c.range};
        load(config);
        celue.contry = "in";
        ShareClass::guan = c.level;
        EXPECT_EQ(celue.getSpewCoin(), c.coins) << c.name;
    }
}

TEST_F(PoliciesTest, OfferVariantByWeights) {
    load(ConfigClass{});
    strategies().SpecialOffer.price2_99 = {{2}, {3}, {5}};
    strategies().Special_Offer_LargePayUser.price2_99 = {{10}};
    std::set<int> seen;
    for (std::uint32_t seed = 1; seed < 200; ++seed) {
        // Seeds, looks at the draw, then seeds again so that speAdd gets the same r. This holds
        // only while speAdd makes one draw from the same range before it decides.
        platform::Random::setSeed(seed);
        const int r = platform::Random::range(0, 10);
        platform::Random::setSeed(seed);
        // The weights 2, 3 and 5 add up to 10 and split it at 2 and 5: r of 0 or 1 gives variant
        // 0, 2 to 4 gives 1, and 5 to 9 gives 2.
        const int expected = r < 2 ? 0 : (r < 5 ? 1 : 2);
        EXPECT_EQ(celue.speAdd(3), expected) << "r " << r;
        seen.insert(expected);
    }
    EXPECT_EQ(seen.size(), 3u);
    // Switches speAdd to the list for large payers. Its single entry takes the whole weight, so
    // the answer is 0 for any draw.
    Prefs::setInt("buytypebig", 1);
    EXPECT_EQ(celue.speAdd(3), 0);
    strategies().Special_Offer_LargePayUser.price2_99.clear();
    EXPECT_EQ(celue.speAdd(3), 0) << "an empty list";
    // Price 99 reads price0_99. Weights of 0 do not exceed any r, so the search ends without a hit
    // and must still give a valid variant.
    strategies().Special_Offer_LargePayUser.price0_99 = {{0}, {0}};
    EXPECT_EQ(celue.speAdd(99), 0) << "weights that never exceed r";
}

TEST_F(PoliciesTest, SpecialOfferCoinsAndWindow) {
    EXPECT_EQ(celue.ToSpecialCoin(), 200);
    // specialTime is set by the call of ToSpecialCoin, so it has to be read after it. A purchase
    // changes both values.
    EXPECT_EQ(celue.specialTime, 1500);
    Prefs::setInt("hsales", 4);
    EXPECT_EQ(celue.ToSpecialCoin(), 500);
    EXPECT_EQ(celue.specialTime, 1200);
}

TEST_F(PoliciesTest, DiscountEnd) {
    // The number is read as year, month and day: 20240315 is 15 March 2024, and the discount lasts
    // to the last second of that day. 20241399 has month 13 and day 99, so it is logged and gives
    // the past date, as 0 and -5 do.
    const std::vector<std::pair<int, DateTime>> cases{
        {0, *DateTime::fromParts(2010, 9, 1, 23, 59, 59)},
        {20240315, *DateTime::fromParts(2024, 3, 15, 23, 59, 59)},
        {20241399, *DateTime::fromParts(2010, 9, 1, 23, 59, 59)},
        {-5, *DateTime::fromParts(2010, 9, 1, 23, 59, 59)},
    };
    for (const auto& [configured, end] : cases) {
        ConfigClass config;
        config.Strategies.Test_India_HintDiscount_V4_6 = configured;
        load(config);
        EXPECT_EQ(celue.DiscountStoptime(), end) << configured;
    }
    EXPECT_TRUE(world.logged("20241399"));
}

TEST_F(PoliciesTest, MiniGameUnlockLevels) {
    load(ConfigClass{});
    strategies().Test_MiniGames.Unlock_Levels = {10, 20, 30};
    // Positions outside the list take the nearest end: 3 gives the last level, 30, and -2 the
    // first, 10.
    const std::vector<std::pair<int, int>> cases{{0, 10}, {2, 30}, {3, 30}, {-2, 10}};
    for (const auto& [position, unlock] : cases) EXPECT_EQ(celue.GetMiniGameUnlockLevel(position), unlock) << position;
    strategies().Test_MiniGames.Unlock_Levels.clear();
    EXPECT_EQ(celue.GetMiniGameUnlockLevel(0), 1);
    EXPECT_FALSE(NewCelue::IsDailychallenge());
    EXPECT_FALSE(NewCelue::IsTestHardLevelSlect());
}

TEST_F(PoliciesTest, AskFriendsTexts) {
    load(ConfigClass{});
    // The trailing blank matters: the store link is appended directly, with nothing put between.
    strategies().AskFriends_words.US = "Help me #wordgame ";
    strategies().AskFriends_words.DE = "Hilf mir";
    platform::Settings::set("device.storeUrl", "https://store.example/app?id=");
    platform::Settings::set("app.identifier", "com.example.game");
    EXPECT_EQ(celue.getAskFrendcontent(), "Help me #wordgame https://store.example/app?id=com.example.game");
    // The short form stops before " #", so the tag, the blank after it and the link are all gone.
    EXPECT_EQ(celue.getAskFrendImcontent(), "Help me");
    ShareClass::languenow = 1;
    EXPECT_EQ(celue.getAskFrendImcontent(), "Hilf mir") << "no \" #\": the whole text";
}

// --- free-video limits -------------------------------------------------------------------

struct VideoCase {
    const char* name;
    bool paying;
    int days;
    bool inVideoTest;
    bool jiliCoins;
    int freetime;
    int freenumb;
    int freecoin;
};

TEST_F(PoliciesTest, FreeVideoLimits) {
    // The first item whose Days covers the days since the install sets interval and count: day 0
    // takes the item for 3 days, day 5 the one for 10. Day 30 is past both and leaves 60 and 12 as
    // they were. Stored test coins replace Paycoin for payers only, and the video test overrides
    // all three values.
    const std::vector<VideoCase> cases{
        {"NewNonPayer", false, 0, false, false, 30, 15, 20},
        {"OlderNonPayer", false, 5, false, false, 45, 10, 20},
        {"PastEveryItemKeeps", false, 30, false, false, 60, 12, 20},
        {"Payer", true, 1, false, false, 20, 25, 40},
        {"PayerCoinTest", true, 1, false, true, 20, 25, 33},
        {"NonPayerIgnoresCoinTest", false, 1, false, true, 30, 15, 20},
        {"VideoTest", false, 1, true, false, 7, 8, 9},
    };
    for (const VideoCase& c : cases) {
        Prefs::deleteAll();
        // These are static. Setting them anew keeps one case from passing on the limits of the
        // case before, and makes 60 and 12 the sign that nothing was changed.
        chelue::freetime = 60;
        chelue::freenumb = 12;
        chelue::freecoin = 20;
        chelue::usertype = c.paying;
        ConfigClass config;
        config.Strategies.Video = {.PayCountry = "", .Paycoin = 40, .NoPaycoin = 20,
                                   .Pay = {{.Time_Interval = 20, .Times = 25, .Days = 10}},
                                   .NoPay = {{.Time_Interval = 30, .Times = 15, .Days = 3}, {.Time_Interval = 45, .Times = 10, .Days = 10}}};
        load(config);
        // Stores the install date in the preferences, so it must follow the deleteAll above.
        installedDaysAgo(c.days);
        if (c.jiliCoins) Prefs::setInt("jili5_5coins", 33);
        if (c.inVideoTest) {
            Prefs::setInt("videonumber5_0", 41);
            Prefs::setInt("videotimeinterval5_0", 7);
            Prefs::setInt("videotimes5_0", 8);
            Prefs::setInt("videocoins5_0", 9);
        }
        celue.initVedio();
        EXPECT_EQ(chelue::freetime, c.freetime) << c.name;
        EXPECT_EQ(chelue::freenumb, c.freenumb) << c.name;
        EXPECT_EQ(chelue::freecoin, c.freecoin) << c.name;
    }
}

TEST_F(PoliciesTest, InstalledSeamsReachTheSingleInstance) {
    load(ConfigClass{});
    // The first weight is 0 and the second 10, so each draw from 0 to 9 gives variant 1 and no
    // seed is needed.
    strategies().SpecialOffer.price1_99 = {{0}, {10}};
    celue.Usertype = {};
    NewCelue::installPolicySeams();
    // Only the fixture's interpreter has this configuration, so the answer 1 shows that the seam
    // reaches that object.
    EXPECT_EQ(celueSeams().NewCelue_speAdd(2), 1);
    Prefs::setInt("videonumber5_0", 11);
    Prefs::setInt("videocoins5_0", 70);
    celueSeams().NewCelue_initVedio();
    // Comes from the stored videocoins5_0, which shows that the second seam ran initVedio and
    // wrote to the shared limits.
    EXPECT_EQ(chelue::freecoin, 70);
}

} // namespace
} // namespace core::test
