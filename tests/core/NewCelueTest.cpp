// The strategy interpreter's start-up: every group draw against matching, other, and already
// drawn players and older installs; the country read on and off Android; what a second start
// recomputes; the test menu's re-draw; and configurations whose group lists cannot be drawn from.

#include "core/NewCelue.hpp"

#include "core/CelueSeams.hpp"
#include "core/ConfigClass.hpp"
#include "core/ShareClass.hpp"
#include "platform/device/CallRecorder.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/FakeAndroidServices.hpp"
#include "platform/engine/Random.hpp"
#include "platform/formats/DateTime.hpp"
#include "platform/store/Prefs.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace core::test {
namespace {

using platform::FakeAndroidServices;
using platform::Prefs;

// The interpreter's random source and the test's replay both start from this seed. Expected groups
// are computed by replay rather than written down, so another seed would pick other groups without
// changing the checks.
constexpr std::uint32_t kSeed = 5150;
/// What a group key held before a step that must leave it alone.
constexpr int kEarlierGroup = 777;
/// The stored country of the draw tests.
constexpr const char* kCountry = "in";

/// A configuration in which no test matches "in" and every list can be drawn from.
ConfigClass quietConfig() {
    ConfigClass config;
    StrategyBean& s = config.Strategies;
    // This list and the rating plan below give the flag test its players: "gb" is found here, "au"
    // in the first rating plan, and "fr" in neither.
    s.Video.PayCountry = "us,gb";
    s.Review.TypeArr.resize(3);
    s.Review.TypeArr[0].Country = "au,ph";
    // The two coin values differ so that a test can tell from Init_Coins alone which of the two
    // records was picked.
    s.User_type.Pay_User.Init_Coins = 500;
    s.User_type.NoPay_User.Init_Coins = 100;
    // "zz" is a list that matches none of the countries the tests store. A test opens a draw by
    // replacing its "zz" with "1" or with a list that holds the player's country.
    s.zTest_Words_V5_1 = "zz";
    s.Test_FADStartLevel_Country = "zz";
    // Each test below has its own GA number, so a number stored by the wrong draw shows up in the
    // checks. Price has a fourth entry that the draw is expected never to pick.
    s.Test_HintPirce = {.Country = "zz", .GA_number = 7, .Price = {10, 20, 30, 40}};
    s.Test_FullADS = {.Country = "zz", .GA_number = 8, .TestType = 2, .TestLevelRange = "5,39",
                      .Test = {{.TimeInterval = 30, .LevelADsFrequency = "2,3"}, {.TimeInterval = 60, .LevelADsFrequency = "4,5"}}};
    // This test has no TestType beside its list. Its three groups are what the replay's "% 3"
    // stands for, and the tests change the number of groups by resizing or clearing Type.
    s.Test_55_FullADS = {.Country = "zz", .GA_number = 9, .TestLevelRange = "6,40",
                         .Type = {{.TimeInterval = 90, .LevelADsFrequency = "1,2"},
                                  {.TimeInterval = 120, .LevelADsFrequency = "3,4"},
                                  {.TimeInterval = 150, .LevelADsFrequency = "5,6"}}};
    s.Test_Video = {.Country = "zz", .GA_number = 4, .TestType = 2,
                    .Type = {{.TimeInterval = 30, .Coins = 25, .Times = 10}, {.TimeInterval = 45, .Coins = 30, .Times = 8}}};
    // The three groups hold the same pair of prices, so the stored prices are 40 and 90 whichever
    // group is drawn. Only the stored group number tells the groups apart.
    s.Test_Items = {.Country = "zz", .GA_Number = 12, .TestType = 3, .Type = {{40, 90}, {40, 90}, {40, 90}}};
    // The durations are in minutes, while the interpreter stores seconds: 20 becomes 1200 and 30
    // becomes 1800.
    s.SpecialOfferTime_Test = {.Country = "zz", .GA_Number = 13, .TestType = 2, .Type = {20, 30}};
    s.Test_55_HintPirce = {.Country = "zz", .GA_number = 5, .Price = {12, 15, 18}};
    s.Test_55_Video = {.Country = "zz", .GA_number = 6, .Type = {20, 25, 30}};
    s.zTest_5_2VS4_3 = "zz";
    s.zTest_5_2Music = "zz";
    s.zTest_5_5Levels_ADS = "zz";
    s.zTest_V5_5_ADicon = "zz";
    s.Level_English_enable_NEW = 2000;
    return config;
}

/// Opens every test of the configuration to all countries.
void openEveryTest(StrategyBean& s) {
    // Two fields are left out, the word test and Test_FADStartLevel_Country. The start-level test
    // excludes both pacing tests, so opening it here would leave "fulladsnumber5_0" unwritten and
    // fail the start-up tests that expect it.
    for (std::string* field : {&s.Test_HintPirce.Country, &s.Test_FullADS.Country, &s.Test_55_FullADS.Country,
                               &s.Test_Video.Country, &s.Test_Items.Country, &s.SpecialOfferTime_Test.Country,
                               &s.Test_55_HintPirce.Country, &s.Test_55_Video.Country, &s.zTest_5_2VS4_3,
                               &s.zTest_5_2Music, &s.zTest_5_5Levels_ADS, &s.zTest_V5_5_ADicon})
        *field = "1";
}

/// One player against one draw: the test's countries, the install version, an earlier group.
struct GateCase {
    const char* name;
    // Either "1" for all countries or a comma-separated list of codes, copied into the country
    // field of the test under check.
    const char* countries;
    // The install version to store under "lbanben". Empty means the key is absent, which passes
    // every version gate, just as a new install does.
    std::optional<float> lbanben;
    // Makes arrange() store kEarlierGroup under the group key, so that a redraw would be seen as a
    // changed value.
    bool keyStored;
    // The expected outcome. When it is false the loop checks that nothing was stored or reported,
    // or looks for the fallback value of those tests that write one.
    bool draws;
};

/// The cases of a draw gated at a version (the version itself passes the gate).
std::vector<GateCase> gateCases(float version) {
    // The order matters to callers. front() serves as a plain case with no install version and no
    // stored group, and the video icon test changes back(), which must stay the older install. Its
    // 2.1 lies below both gates in use, 5.2 and 5.5.
    return {
        {"AllCountries", "1", std::nullopt, false, true},
        {"ListedCountry", "gb,in,us", std::nullopt, false, true},
        {"UpperCaseList", "GB,IN", std::nullopt, false, true},
        {"OtherCountries", "gb,us", std::nullopt, false, false},
        {"GroupAlreadyStored", "1", std::nullopt, true, false},
        {"InstallOfThatVersion", "1", version, false, true},
        {"OlderInstall", "1", 2.1f, false, false},
    };
}

/// The cases of a first-run draw, which has neither a version gate nor a stored-key check.
const std::vector<GateCase> kFirstRunCases{
    {"AllCountries", "1", std::nullopt, false, true},
    {"ListedCountry", "gb,in,us", std::nullopt, false, true},
    {"OtherCountries", "gb,us", std::nullopt, false, false},
    {"OlderInstallStillDraws", "1", 2.1f, false, true},
};

/// An interpreter with the quiet configuration, a recording phone and test log, recording seams,
/// and a seeded random source whose draws the test replays.
class NewCelueTest : public platform::test::WorldTest {
protected:
    // Everything the interpreter reaches outside itself is replaced before a test body runs: the
    // phone, the test log, the services it calls through the seams, and the random source. The
    // lambdas capture the fixture, so they write to the fields of the test that is running.
    void SetUp() override {
        platform::Device::installAndroid(phone);
        phone->setCountryCode(kCountry);
        ShareClass::hooks.testLog = [this](const std::string& line) { testLines.push_back(line); };
        // The reference is essential. A copy would take the lambdas and leave the interpreter
        // calling the shared seams without them.
        CelueSeams& seams = celueSeams();
        // The report seams add their names to one list, so a test can check which reports were
        // sent, how often, and in what order.
        seams.StasticsReporter_ReportV55FullADSPlayer = [this] { reports.push_back("ReportV55FullADSPlayer"); };
        seams.StasticsReporter_ReportV55HintTestPlayer = [this] { reports.push_back("ReportV55HintTestPlayer"); };
        seams.StasticsReporter_ReportV55JiliPlayers = [this] { reports.push_back("ReportV55JiliPlayers"); };
        seams.StasticsReporter_ReportV54IndiaPlayer = [this] { reports.push_back("ReportV54IndiaPlayer"); };
        seams.StasticsReporter_jiliIcon5_5Players = [this] { reports.push_back("jiliIcon5_5Players"); };
        // The field is read when the interpreter asks, so a test can flip `paying` between two
        // calls without installing the seam again.
        seams.chelue_usertype = [this] { return paying; };
        seams.ReadPuzzle_init = [this] { ++levelListLoads; };
        seams.NewCelue_initVedio = [this] { ++videoLimitRuns; };
        seams.shangcParent_SpecialOfferTotalTime = [this](int seconds) { offerTimes.push_back(seconds); };
        celue.config = quietConfig();
        reseed(kSeed);
    }

    // Needs a loaded configuration, so it must not be called after celue.config.reset().
    StrategyBean& strategies() { return celue.config->Strategies; }

    // Sets both random sources to the start of the same sequence. They stay in step only while the
    // test takes as many numbers as the interpreter did, in the same order and with the same
    // bounds. Skipping a number that was drawn and then discarded shifts every later expectation.
    void reseed(std::uint32_t seed) {
        platform::Random::setSeed(seed);
        draws = platform::SeededRandom(seed);
    }
    /// The next number the interpreter drew, replayed.
    int nextDraw(int bound = 10000) { return draws.next(0, bound); }

    /// A store with only the stored country and install version, and nothing recorded yet.
    void arrange(const GateCase& c, const std::string& groupKey) {
        // Stored keys are what block a redraw, so leftovers of the previous case have to go before
        // this one is set up.
        Prefs::deleteAll();
        Prefs::setString("Contry", kCountry);
        // The draws are called directly, without init() to load the country first, so the member
        // and the stored key are both set here.
        celue.contry = kCountry;
        if (c.lbanben) Prefs::setFloat("lbanben", *c.lbanben);
        // This is the only use of groupKey, which is why callers whose case has no stored group
        // may pass an empty string.
        if (c.keyStored) Prefs::setInt(groupKey, kEarlierGroup);
        reports.clear();
        offerTimes.clear();
        world.clearLog();
        // Every case begins at the first number of the sequence, so its expectations do not depend
        // on how many numbers the earlier cases used.
        reseed(kSeed);
    }

    /// Nothing of the draw is stored or reported; an earlier group is kept as it was.
    void expectUntouched(const GateCase& c, const std::string& groupKey, std::initializer_list<const char*> others) {
        if (c.keyStored)
            EXPECT_EQ(Prefs::getInt(groupKey), kEarlierGroup) << "an earlier group was redrawn";
        else
            EXPECT_FALSE(Prefs::hasKey(groupKey)) << groupKey;
        // These companion keys must be absent even when an earlier group was stored, because
        // arrange() writes the group key alone. Finding one means that the draw ran at least in
        // part.
        for (const char* key : others) EXPECT_FALSE(Prefs::hasKey(key)) << key;
        EXPECT_TRUE(reports.empty());
    }

    // Shared with the platform layer, so the test can change the phone's answers and read the
    // recorded calls while the interpreter uses the same object.
    std::shared_ptr<FakeAndroidServices> phone = std::make_shared<FakeAndroidServices>();
    // Built anew for each test, which also makes it NewCelue::single.
    NewCelue celue;
    platform::SeededRandom draws{kSeed};
    std::vector<std::string> testLines;
    std::vector<std::string> reports;
    std::vector<int> offerTimes;
    bool paying = false;
    int levelListLoads = 0;
    int videoLimitRuns = 0;
};

// ---- the object -------------------------------------------------------------------------------------

TEST_F(NewCelueTest, TheLastMadeInterpreterIsTheSingleOneUntilItGoes) {
    EXPECT_EQ(NewCelue::single, &celue);
    EXPECT_EQ(celue.leveltime, -1);
    EXPECT_EQ(celue.contry, "");
    EXPECT_EQ(NewCelue::giftday, 7);
    {
        // The inner object takes over the single pointer while `celue` is still alive.
        NewCelue other;
        EXPECT_EQ(NewCelue::single, &other);
    }
    // The pointer becomes null when the newer object goes. It does not return to `celue`, so code
    // that uses `single` must expect null even while an older interpreter exists.
    EXPECT_EQ(NewCelue::single, nullptr) << "the single instance outlived its object";
}

// Both entry points, the normal start and the test menu's re-draw, have to return before they
// touch the store, the phone or the level list.
TEST_F(NewCelueTest, WithoutAConfigurationInitOnlyLogs) {
    celue.config.reset();
    Prefs::deleteAll();
    celue.init();
    celue.TestMode5_0();
    EXPECT_FALSE(Prefs::hasKey("Contry"));
    EXPECT_FALSE(Prefs::hasKey("isnewvideoentrytestusertype"));
    EXPECT_TRUE(phone->calls().empty()) << "the phone was asked without a configuration";
    EXPECT_EQ(levelListLoads, 0);
    EXPECT_TRUE(world.logged("no strategy configuration is loaded"));
}

// ---- country read ----------------------------------------------------------------------------------

struct CountryCase {
    // One phone and store state, followed by what the country read must leave behind.
    const char* name;
    bool android;
    const char* phoneCode;
    bool firstLaunch; // "banben" 2.1, the first-launch defaults' marker
    // The expected value of "Contry". It may be empty, which is not the same as an absent key.
    const char* stored;
    // Which of the four draws must store a group for this country. For a draw marked false the key
    // must not exist at all.
    bool daily, word, discount, luckwheel;
};

// The first case shows that off Android the phone's "IN" is ignored, "cn" is stored and no number
// is drawn, although the first-launch marker is present. The Indian cases show that the code is
// lowered to "in" and that the same phone draws nothing on an updated install.
const std::vector<CountryCase> kCountryCases{
    {"OffAndroidIsChina", false, "IN", true, "cn", false, false, false, false},
    {"IndiaFirstLaunch", true, "IN", true, "in", false, true, true, false},
    {"IndiaUpdatedInstall", true, "IN", false, "in", false, false, false, false},
    {"BritainFirstLaunch", true, "gb", true, "gb", true, false, false, true},
    {"AustraliaFirstLaunch", true, "au", true, "au", true, false, false, false},
    {"CanadaFirstLaunch", true, "ca", true, "ca", false, false, false, true},
    {"NoNetworkCountry", true, "", true, "", false, false, false, false},
};

TEST_F(NewCelueTest, TheCountryReadStoresTheCodeAndDrawsOnlyOnAFirstLaunchOnAndroid) {
    // Of the countries in the table, only India is on this list, so its first launch is the one
    // case that expects a word group.
    strategies().zTest_Words_V5_1 = "in,us";
    for (const CountryCase& c : kCountryCases) {
        SCOPED_TRACE(c.name);
        Prefs::deleteAll();
        if (c.firstLaunch) Prefs::setFloat("banben", 2.1f);
        phone->setAndroid(c.android);
        phone->setCountryCode(c.phoneCode);
        reseed(kSeed);

        NewCelue::GetConuntry();

        // The "absent" default separates a stored empty code, expected when the network gives no
        // country, from a key that was never written.
        EXPECT_EQ(Prefs::getString("Contry", "absent"), c.stored);
        const bool drawn = c.android && c.firstLaunch;
        // The replay follows the order of the draws: daily, then one number shared by the word and
        // discount tests, then the lucky wheel. The shared number is taken on every first launch
        // on Android, even if neither test uses it. For Britain the first number gives the daily
        // group, the second is dropped and the third gives the wheel.
        const int daily = c.daily ? nextDraw(1000) : -1;
        const int shared = drawn ? nextDraw(1000) : -1;
        const int luck = c.luckwheel ? nextDraw(1000) : -1;
        EXPECT_EQ(Prefs::getInt("dailytype4_7", -1), c.daily ? daily % 2 : -1);
        // The word and discount groups come from the same number, so they are not independent. A
        // shared draw of 500 gives word group 500 % 3 = 2 and discount group 500 % 2 = 0.
        EXPECT_EQ(Prefs::getInt("wordtest5_1", -1), c.word ? shared % 3 : -1);
        EXPECT_EQ(Prefs::getInt("discounttype4_6", -1), c.discount ? shared % 2 : -1);
        EXPECT_EQ(Prefs::getInt("testluckwheel4_7", -1), c.luckwheel ? luck % 2 : -1);
    }
}

TEST_F(NewCelueTest, TheWordTestTakesAllCountriesOrExactListItems) {
    // The last three rows rule out looser matching: "u" is only part of "us", "in" is only the
    // start of "ind", and an empty stored country matches no list item.
    const struct {
        const char* field;
        const char* stored;
        bool matches;
    } cases[] = {{"1", "fr", true}, {"in,us", "in", true}, {"in,us", "u", false}, {"ind", "in", false}, {"in", "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " / " + c.stored);
        strategies().zTest_Words_V5_1 = c.field;
        Prefs::setString("Contry", c.stored);
        EXPECT_EQ(celue.IsTestWordContry(), c.matches);
    }
    for (const char* daily : {"au", "gb", "ph", "cn"}) {
        Prefs::setString("Contry", daily);
        EXPECT_TRUE(NewCelue::IsTestDailyContry()) << daily;
    }
    // "aus" begins with a valid code and must still fail.
    Prefs::setString("Contry", "aus");
    EXPECT_FALSE(NewCelue::IsTestDailyContry()) << "the daily test compares whole codes";
}

// ---- first-run draws (a) to (d) ---------------------------------------------------------------------

TEST_F(NewCelueTest, HintPriceTestPicksOneOfTheFirstThreePrices) {
    for (const GateCase& c : kFirstRunCases) {
        SCOPED_TRACE(c.name);
        arrange(c, "hintpirce5_0");
        strategies().Test_HintPirce.Country = c.countries;
        celue.IsTestHintPirce();
        if (!c.draws) {
            // No number is replayed on this path, since a draw that does not happen must not take
            // one.
            expectUntouched(c, "hintpirce5_0", {"hintpircenumber5_0"});
            continue;
        }
        EXPECT_EQ(Prefs::getInt("hintpircenumber5_0"), 7);
        // The index is the number modulo 3 although four prices are configured. A draw of 4 gives
        // index 1 and the price 20; the fourth price, 40, is out of reach.
        EXPECT_EQ(Prefs::getInt("hintpirce5_0"), strategies().Test_HintPirce.Price.at(static_cast<std::size_t>(nextDraw() % 3)));
    }
}

TEST_F(NewCelueTest, RewardedVideoTestStoresTheLimitsOfOneGroup) {
    for (const GateCase& c : kFirstRunCases) {
        SCOPED_TRACE(c.name);
        arrange(c, "videonumber5_0");
        strategies().Test_Video.Country = c.countries;
        celue.initTestVideo();
        if (!c.draws) {
            expectUntouched(c, "videonumber5_0", {"videotimeinterval5_0", "videocoins5_0", "videotimes5_0"});
            continue;
        }
        // Two groups, as TestType says, so the parity of the drawn number decides.
        const int group = nextDraw() % 2;
        const TestVideoItemBean& limits = strategies().Test_Video.Type.at(static_cast<std::size_t>(group));
        EXPECT_EQ(Prefs::getInt("videotimeinterval5_0"), limits.TimeInterval);
        EXPECT_EQ(Prefs::getInt("videocoins5_0"), limits.Coins);
        EXPECT_EQ(Prefs::getInt("videotimes5_0"), limits.Times);
        // The stored number joins the GA number and the group counted from 1: with GA number 4,
        // group 0 is stored as 41 and group 1 as 42.
        EXPECT_EQ(Prefs::getInt("videonumber5_0"), 4 * 10 + group + 1);
    }
}

TEST_F(NewCelueTest, SecondHintPriceTestDrawsOncePerMatchingRecentInstall) {
    for (const GateCase& c : gateCases(5.5f)) {
        SCOPED_TRACE(c.name);
        arrange(c, "hint5_5price");
        strategies().Test_55_HintPirce.Country = c.countries;
        celue.HintV5_5Test();
        if (!c.draws) {
            expectUntouched(c, "hint5_5price", {"hint5_5ga_number"});
            continue;
        }
        EXPECT_EQ(Prefs::getInt("hint5_5ga_number"), 5);
        EXPECT_EQ(Prefs::getInt("hint5_5price"), strategies().Test_55_HintPirce.Price.at(static_cast<std::size_t>(nextDraw() % 3)));
        // Comparing the whole list proves that the player was reported exactly once and that no
        // other report was sent.
        EXPECT_EQ(reports, std::vector<std::string>{"ReportV55HintTestPlayer"});
    }
}

// The country lists of the three interstitial tests, which initTestScreen() works through in one
// call and which affect each other's result.
struct PacingCase {
    const char* name;
    const char* startLevel;
    const char* first;
    const char* second;
};

TEST_F(NewCelueTest, InterstitialTestsTheStartLevelTestExcludesThePacingTestsAndTheSecondWins) {
    const std::vector<PacingCase> cases{
        {"StartLevelOnly", "1", "1", "1"},
        {"FirstOnly", "zz", "1", "zz"},
        {"SecondOnly", "zz", "zz", "in"},
        {"BothPacingTests", "zz", "in", "1"},
        {"None", "zz", "zz", "zz"},
    };
    // Only the missing install version and the missing stored group matter here; the name and
    // countries of this case are not used.
    const GateCase fresh{"", "", std::nullopt, false, true};
    for (const PacingCase& c : cases) {
        SCOPED_TRACE(c.name);
        arrange(fresh, "fulladsnumber5_0");
        strategies().Test_FADStartLevel_Country = c.startLevel;
        strategies().Test_FullADS.Country = c.first;
        strategies().Test_55_FullADS.Country = c.second;
        celue.initTestScreen();

        const bool startLevel = std::string(c.startLevel) == "1";
        // A player in the start-level test is kept out of both pacing tests, even when their lists
        // match too, as in the first case.
        const bool first = !startLevel && std::string(c.first) != "zz";
        const bool second = !startLevel && std::string(c.second) != "zz";
        EXPECT_EQ(Prefs::getInt("fulladsstarttype5_0", -1), startLevel ? nextDraw() % 4 : -1);
        // When both pacing tests match, both draw, and the second overwrites what the first
        // stored. The first number must still be replayed, or the second group would be worked out
        // from the wrong one: the first number is taken modulo 2, the next modulo 3.
        const int firstGroup = first ? nextDraw() % 2 : -1;
        const int secondGroup = second ? nextDraw() % 3 : -1;
        if (second) {
            const TestScreenItem& group = strategies().Test_55_FullADS.Type.at(static_cast<std::size_t>(secondGroup));
            EXPECT_EQ(Prefs::getString("fulladslevelrange5_0"), "6,40");
            EXPECT_EQ(Prefs::getString("fulladslevelfrequency5_0"), group.LevelADsFrequency);
            EXPECT_EQ(Prefs::getInt("fullleveltime5_0"), group.TimeInterval);
            // The second test stores 9 * 10 = 90 without a group digit and keeps its group, 1 to
            // 3, under a key of its own. The first test stores 81 or 82, with the group in the
            // last digit.
            EXPECT_EQ(Prefs::getInt("fulladsnumber5_0"), 9 * 10);
            EXPECT_EQ(Prefs::getInt("fullads5_5ga_number"), 9);
            EXPECT_EQ(Prefs::getInt("fullads5_5typenumber"), secondGroup + 1);
            EXPECT_EQ(reports, std::vector<std::string>{"ReportV55FullADSPlayer"});
        } else if (first) {
            const TestScreenItem& group = strategies().Test_FullADS.Test.at(static_cast<std::size_t>(firstGroup));
            EXPECT_EQ(Prefs::getString("fulladslevelrange5_0"), "5,39");
            EXPECT_EQ(Prefs::getString("fulladslevelfrequency5_0"), group.LevelADsFrequency);
            EXPECT_EQ(Prefs::getInt("fullleveltime5_0"), group.TimeInterval);
            EXPECT_EQ(Prefs::getInt("fulladsnumber5_0"), 8 * 10 + firstGroup + 1);
            // Without this key the pacing values are known to come from the first test, since both
            // tests write the same four shared keys.
            EXPECT_FALSE(Prefs::hasKey("fullads5_5typenumber"));
            EXPECT_TRUE(reports.empty());
        } else {
            for (const char* key : {"fulladslevelrange5_0", "fulladslevelfrequency5_0", "fullleveltime5_0", "fulladsnumber5_0"})
                EXPECT_FALSE(Prefs::hasKey(key)) << key;
        }
    }
}

// ---- draws of every start ---------------------------------------------------------------------------

TEST_F(NewCelueTest, VideoCoinsTestDrawsOncePerMatchingRecentInstall) {
    for (const GateCase& c : gateCases(5.5f)) {
        SCOPED_TRACE(c.name);
        arrange(c, "jili5_5coins");
        strategies().Test_55_Video.Country = c.countries;
        celue.jiliV5_5Test();
        if (!c.draws) {
            expectUntouched(c, "jili5_5coins", {"jili5_5ga_number"});
            continue;
        }
        EXPECT_EQ(Prefs::getInt("jili5_5ga_number"), 6);
        // Each group here is just a number of coins, so the drawn entry of 20, 25 or 30 is stored
        // as it is.
        EXPECT_EQ(Prefs::getInt("jili5_5coins"), strategies().Test_55_Video.Type.at(static_cast<std::size_t>(nextDraw() % 3)));
        EXPECT_EQ(reports, std::vector<std::string>{"ReportV55JiliPlayers"});
    }
}

TEST_F(NewCelueTest, HardOrEasyWordTestMarksTestPlayersAndGivesOthersHardWords) {
    for (const GateCase& c : gateCases(5.5f)) {
        SCOPED_TRACE(c.name);
        arrange(c, "india5_4hareoreasyword");
        strategies().zTest_5_5Levels_ADS = c.countries;
        celue.init5_4indiaWordsTest();
        // Repeats the gate's rule: a missing install version passes, and so does the gate version
        // itself. It is needed because a player refused by country gets a stored value, while one
        // refused by version gets none.
        const bool gateOpen = !c.lbanben || *c.lbanben >= 5.5f;
        if (c.draws) {
            EXPECT_EQ(Prefs::getInt("india5_4hareoreasyword"), nextDraw(100) % 2);
            // The word type alone does not identify a test player, because an even draw stores the
            // same 0 that other countries receive. This mark tells them apart.
            EXPECT_EQ(Prefs::getInt("isindia5_4testuser"), 1);
            EXPECT_EQ(reports, std::vector<std::string>{"ReportV54IndiaPlayer"});
        } else if (gateOpen && !c.keyStored) {
            // The default of -1 makes sure that the 0 was really written and is not just what a
            // missing key returns.
            EXPECT_EQ(Prefs::getInt("india5_4hareoreasyword", -1), 0) << "other countries play the hard words";
            EXPECT_FALSE(Prefs::hasKey("isindia5_4testuser"));
            EXPECT_TRUE(reports.empty());
        } else {
            expectUntouched(c, "india5_4hareoreasyword", {"isindia5_4testuser"});
        }
    }
}

TEST_F(NewCelueTest, VideoIconTestHasNoVersionGate) {
    std::vector<GateCase> cases = gateCases(5.5f);
    // Relies on the older install being the last case of gateCases(). The list is a copy, so the
    // change stays within this test.
    cases.back().draws = true; // an older install is drawn too
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.name);
        arrange(c, "is5_5jiliicontestuser");
        strategies().zTest_V5_5_ADicon = c.countries;
        celue.init5_5jiliADIconTest();
        if (c.draws) {
            EXPECT_EQ(Prefs::getInt("is5_5jiliicontestuser"), 1);
            EXPECT_EQ(Prefs::getInt("is5_5jiliicontesttype"), nextDraw(100) % 2);
            EXPECT_EQ(reports, std::vector<std::string>{"jiliIcon5_5Players"});
        } else if (!c.keyStored) {
            // A player from another country is stored as 0, which later starts find as a stored
            // group; the type key stays absent because nothing was drawn.
            EXPECT_EQ(Prefs::getInt("is5_5jiliicontestuser", -1), 0);
            EXPECT_FALSE(Prefs::hasKey("is5_5jiliicontesttype"));
        } else {
            expectUntouched(c, "is5_5jiliicontestuser", {"is5_5jiliicontesttype"});
        }
    }
}

TEST_F(NewCelueTest, ToolPriceTestStoresBothPricesAndAZeroPriceSwitchesItsToolOff) {
    for (const GateCase& c : gateCases(5.2f)) {
        SCOPED_TRACE(c.name);
        arrange(c, "letterhintsprice5_2");
        strategies().Test_Items.Country = c.countries;
        celue.initLHAndLFPrice();
        if (!c.draws) {
            expectUntouched(c, "letterhintsprice5_2", {"letterfrequency5_2", "lfandlhgroup5_2", "testitemsga_number5_2"});
            continue;
        }
        EXPECT_EQ(Prefs::getInt("letterhintsprice5_2"), 40);
        EXPECT_EQ(Prefs::getInt("letterfrequency5_2"), 90);
        // With equal prices in all groups this is the only check that shows which group was drawn,
        // counted from 1.
        EXPECT_EQ(Prefs::getInt("lfandlhgroup5_2"), nextDraw() % 3 + 1);
        EXPECT_EQ(Prefs::getInt("testitemsga_number5_2"), 12);
        // Prices above zero must leave both tool keys alone; these are written only when a price
        // is zero.
        EXPECT_FALSE(Prefs::hasKey("mulhintLV"));
        EXPECT_FALSE(Prefs::hasKey("buykeyyd4_6"));
    }

    // A zero letter-hint price stores -1 in "mulhintLV" and a zero letter-count price stores -1 in
    // "buykeyyd4_6". The tool whose price is not zero keeps the 5 it held before.
    const struct {
        const char* name;
        TestItemsItemBean prices;
        int mulhintLV, buykeyyd;
    } zeroCases[] = {{"NoLetterHint", {0, 45}, -1, 5}, {"NoLetterCount", {60, 0}, 5, -1}, {"NeitherTool", {0, 0}, -1, -1}};
    for (const auto& c : zeroCases) {
        SCOPED_TRACE(c.name);
        arrange(gateCases(5.2f).front(), "");
        Prefs::setInt("mulhintLV", 5);
        Prefs::setInt("buykeyyd4_6", 5);
        strategies().Test_Items.Country = "1";
        // All three groups get the same pair, so the case meets its zero price whatever number is
        // drawn.
        strategies().Test_Items.Type = {c.prices, c.prices, c.prices};
        // Stored before the first call to show that either price key counts as an earlier draw.
        // The key is then deleted so that the second call can draw.
        Prefs::setInt("letterfrequency5_2", 1);
        celue.initLHAndLFPrice();
        EXPECT_FALSE(Prefs::hasKey("letterhintsprice5_2")) << "a stored letter-count price alone blocks the draw";
        Prefs::deleteKey("letterfrequency5_2");
        celue.initLHAndLFPrice();
        EXPECT_EQ(Prefs::getInt("mulhintLV"), c.mulhintLV);
        EXPECT_EQ(Prefs::getInt("buykeyyd4_6"), c.buykeyyd);
    }
}

TEST_F(NewCelueTest, OfferDurationIsDrawnOnceAndAppliedAtEveryStart) {
    for (const GateCase& c : gateCases(5.2f)) {
        SCOPED_TRACE(c.name);
        arrange(c, "specialoffertimecontroltype5_2");
        strategies().SpecialOfferTime_Test.Country = c.countries;
        celue.initSpecialOfferTimeControlTest();
        const bool gateOpen = !c.lbanben || *c.lbanben >= 5.2f;
        if (c.draws) {
            const int group = nextDraw() % 2;
            // The list holds minutes, while the store and the offer seam both receive seconds.
            const int seconds = strategies().SpecialOfferTime_Test.Type.at(static_cast<std::size_t>(group)) * 60;
            EXPECT_EQ(Prefs::getInt("specialoffertimecontrolgroup5_2"), group + 1);
            EXPECT_EQ(Prefs::getInt("specialoffertimega_number5_2"), 13);
            EXPECT_EQ(Prefs::getInt("specialoffertimecontroltype5_2"), seconds);
            EXPECT_EQ(offerTimes, std::vector<int>{seconds});
        } else if (c.keyStored && gateOpen) {
            // The stored 777 reaches the offer as it is. Stored durations are already in seconds,
            // so multiplying again at a later start would make the offer sixty times too long.
            EXPECT_EQ(offerTimes, std::vector<int>{kEarlierGroup}) << "the stored duration was not applied again";
            EXPECT_FALSE(Prefs::hasKey("specialoffertimecontrolgroup5_2"));
        } else {
            expectUntouched(c, "specialoffertimecontroltype5_2", {"specialoffertimecontrolgroup5_2"});
            // expectUntouched() does not look at offerTimes, so this path checks it separately.
            EXPECT_TRUE(offerTimes.empty()) << "an offer length was set without a group";
        }
    }
}

TEST_F(NewCelueTest, FeatureSetGroupFollowsTheDrawsParityAndGroup43SwitchesQuestsAndToolsOff) {
    // Seeds whose first draw is odd (group 43) and even (group 52).
    std::uint32_t oddSeed = 1, evenSeed = 1;
    while (platform::SeededRandom(oddSeed).next(0, 10000) % 2 == 0) ++oddSeed;
    while (platform::SeededRandom(evenSeed).next(0, 10000) % 2 == 1) ++evenSeed;
    const struct {
        const char* name;
        std::uint32_t seed;
        std::optional<int> stored;
        const char* countries;
        int group; // -1: no key
        bool featuresOn;
    } cases[] = {
        {"OddDrawIs43", oddSeed, std::nullopt, "1", 43, false},
        {"EvenDrawIs52", evenSeed, std::nullopt, "1", 52, true},
        {"OtherCountries", oddSeed, std::nullopt, "gb", -1, true},
        {"Stored43", evenSeed, 43, "zz", 43, false},
        {"Stored52", oddSeed, 52, "1", 52, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        arrange(gateCases(5.2f).front(), "");
        // Has to follow arrange(), which sets the seed back to kSeed.
        reseed(c.seed);
        // These flags are static and shared by all cases. They are switched on again here, since
        // group 43 turns them off and the next case would otherwise inherit that.
        ShareClass::isQuest = true;
        ShareClass::isUseLfAndLH52Vs43 = true;
        if (c.stored) Prefs::setInt("country5_2vs4_3ga", *c.stored);
        strategies().zTest_5_2VS4_3 = c.countries;
        celue.initzTest_5_2VS4_3Test();
        EXPECT_EQ(Prefs::getInt("country5_2vs4_3ga", -1), c.group);
        EXPECT_EQ(ShareClass::isQuest, c.featuresOn);
        EXPECT_EQ(ShareClass::isUseLfAndLH52Vs43, c.featuresOn);
    }
}

TEST_F(NewCelueTest, EnglishLevelCapOpensOnFirstStartRisesAndNeverShrinks) {
    // A first start without a configured value falls back to 1915 levels. Raising the cap from
    // 1915 to 2300 records the old 1915 and deletes the notice key, so the new levels can be
    // announced. A lower configured value, 2000 against a stored 2300, changes nothing.
    const struct {
        const char* name;
        std::optional<int> stored;
        int configured;
        int cap;
        std::optional<int> before; // none: not written
        bool noticeKept;
    } cases[] = {
        {"FirstStart", std::nullopt, 2000, 2000, 1915, true},
        {"FirstStartWithoutAValue", std::nullopt, 0, 1915, 1915, true},
        {"Raised", 1915, 2300, 2300, 1915, false},
        {"Lowered", 2300, 2000, 2300, std::nullopt, true},
        {"Unchanged", 2000, 2000, 2000, std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::deleteAll();
        // The notice key is present before every case, so its removal can be told from never
        // having been set.
        Prefs::setInt("NewLevelsNoticed_5_3", 1);
        if (c.stored) Prefs::setInt("MaxEnglishLevels_5_3", *c.stored);
        strategies().Level_English_enable_NEW = c.configured;
        celue.initEnableEnglishLevels();
        EXPECT_EQ(Prefs::getInt("MaxEnglishLevels_5_3"), c.cap);
        EXPECT_EQ(Prefs::hasKey("BeforeExtandMaxEnglishLevels_5_3"), c.before.has_value());
        if (c.before) {
            EXPECT_EQ(Prefs::getInt("BeforeExtandMaxEnglishLevels_5_3"), *c.before);
        }
        EXPECT_EQ(Prefs::hasKey("NewLevelsNoticed_5_3"), c.noticeKept);
    }
}

TEST_F(NewCelueTest, RatingPlanAndCountryFlagsComeFromTheStoredCountry) {
    const struct {
        const char* stored;
        bool contryA, rateA;
        int rtype;
    } cases[] = {{"au", false, true, 0}, {"gb", true, false, 1}, {"fr", false, false, 2}, {"", false, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Prefs::setString("Contry", c.stored);
        // 9 is none of the expected plans, so a plan that is left unwritten fails the check
        // instead of passing by chance.
        celue.Rtype = 9;
        // Only the stored country was changed above, so these calls also have to load it into
        // `contry`, which still holds the previous case's code.
        celue.isContryA();
        celue.initReviewType();
        EXPECT_EQ(celue.contry, c.stored);
        EXPECT_EQ(celue.ContryA, c.contryA);
        EXPECT_EQ(celue.RateA, c.rateA);
        EXPECT_EQ(celue.Rtype, c.rtype);
    }
}

TEST_F(NewCelueTest, ThePayingPlayerFlagPicksTheCoinValues) {
    celue.initUsertype();
    EXPECT_EQ(celue.Usertype.Init_Coins, 100);
    paying = true;
    celue.initUsertype();
    EXPECT_EQ(celue.Usertype.Init_Coins, 500);
    // An empty seam has to count as "not paying". `paying` is still true here, so the 100 can only
    // come from the missing service.
    celueSeams().chelue_usertype = nullptr;
    celue.initUsertype();
    EXPECT_EQ(celue.Usertype.Init_Coins, 100) << "without the daily bookkeeping nobody counts as paying";
}

// ---- the start-up chain -----------------------------------------------------------------------------

TEST_F(NewCelueTest, FirstStartReadsTheCountryRunsTheFirstRunDrawsAndEveryStep) {
    openEveryTest(strategies());
    // The store holds no country, so this counts as a first start: the code is read from the phone
    // and the first-run draws run before the draws of every start.
    celue.init();
    EXPECT_EQ(Prefs::getString("Contry"), "in");
    EXPECT_EQ(testLines, std::vector<std::string>{"contry:in"});
    for (const char* key : {"hintpirce5_0", "fulladsnumber5_0", "videonumber5_0", "hint5_5price", "jili5_5coins",
                            "isindia5_4testuser", "letterhintsprice5_2", "specialoffertimecontroltype5_2",
                            "country5_2vs4_3ga", "MaxEnglishLevels_5_3", "is5_5jiliicontesttype"})
        EXPECT_TRUE(Prefs::hasKey(key)) << key;
    EXPECT_EQ(Prefs::getInt("isnewvideoentrytestusertype"), 1);
    EXPECT_FALSE(Prefs::hasKey("bgmtype5_2")) << "the music test runs only from the test menu";
    EXPECT_EQ(levelListLoads, 1);
    // The order of the reports shows the order of the chain: the two first-run draws report first,
    // then the draws that run at every start.
    EXPECT_EQ(reports, (std::vector<std::string>{"ReportV55FullADSPlayer", "ReportV55HintTestPlayer", "ReportV55JiliPlayers",
                                                 "ReportV54IndiaPlayer", "jiliIcon5_5Players"}));
    std::vector<std::string> checked;
    // The first argument of each recorded call is the package name. The list is compared in order,
    // so moving or dropping a lookup in the chain fails the test.
    for (const platform::RecordedCall& call : phone->calls("isPackageInstalled")) checked.push_back(call.args.at(0));
    EXPECT_EQ(checked, (std::vector<std::string>{"com.duoglyph.tarrock", "com.duoglyph.mossvale", "com.duoglyph.lexidune",
                                                 "com.duoglyph.glyphora"}));
}

TEST_F(NewCelueTest, AnInstallOfAnOlderVersionSkipsEveryGatedTest) {
    openEveryTest(strategies());
    // Only the install version is stored, not a country, so init() still treats this as a first
    // start. The first-run draws therefore run, and what is missing afterwards is missing because
    // of the version gate.
    Prefs::setFloat("lbanben", 2.1f);
    celue.init();
    for (const char* key : {"hint5_5price", "jili5_5coins", "india5_4hareoreasyword", "letterhintsprice5_2",
                            "specialoffertimecontroltype5_2", "country5_2vs4_3ga"})
        EXPECT_FALSE(Prefs::hasKey(key)) << key;
    for (const char* key : {"hintpirce5_0", "fulladsnumber5_0", "videonumber5_0", "is5_5jiliicontestuser"})
        EXPECT_TRUE(Prefs::hasKey(key)) << key << " has no version gate";
    EXPECT_TRUE(offerTimes.empty());
}

TEST_F(NewCelueTest, SecondStartRecomputesOnlyWhatTheStartMustRecompute) {
    strategies().Level_English_enable_NEW = 2500;
    strategies().SpecialOfferTime_Test.Country = "1";
    // A single group makes the duration certain: any number modulo 1 is 0, so the first entry, 20
    // minutes, is taken.
    strategies().SpecialOfferTime_Test.TestType = 1;
    strategies().zTest_5_2VS4_3 = "1";
    // Group 43 is stored before the first start, so both starts have to apply it rather than draw.
    Prefs::setInt("country5_2vs4_3ga", 43);
    celue.init();
    const int seconds = Prefs::getInt("specialoffertimecontroltype5_2");
    // Asserted rather than expected, because the check of the re-applied duration at the end
    // relies on this value.
    ASSERT_EQ(seconds, 20 * 60);

    // The next process: the shared flags start on again, the test panel moved the player to Australia,
    // and a later configuration opens every test and fewer English levels.
    ShareClass::isQuest = true;
    ShareClass::isUseLfAndLH52Vs43 = true;
    Prefs::setString("Contry", "au");
    // The recordings of the first start are dropped, so the checks below see only what the second
    // one did.
    phone->clearCalls();
    offerTimes.clear();
    testLines.clear();
    // A new object stands for the new process and takes over NewCelue::single. The store is not
    // cleared, so it is the only thing carried from one start to the next.
    NewCelue next;
    next.config = quietConfig();
    openEveryTest(next.config->Strategies);
    next.config->Strategies.Level_English_enable_NEW = 2000;
    next.init();

    EXPECT_TRUE(phone->calls("countryCode").empty()) << "the country was read again";
    EXPECT_EQ(testLines, std::vector<std::string>{"contry:au"});
    // All but the start-level test are open to Australia now, so a draw that ran would leave its
    // key. "hint5_5price" is listed because that draw belongs to the first start even though it
    // has a version gate.
    for (const char* key : {"hintpirce5_0", "fulladsnumber5_0", "fulladsstarttype5_0", "videonumber5_0", "hint5_5price"})
        EXPECT_FALSE(Prefs::hasKey(key)) << key << " was drawn after the first start";
    // The first start left this key unset because its list did not match. The later draw proves
    // that such a player can still join the test at any following start.
    EXPECT_TRUE(Prefs::hasKey("jili5_5coins")) << "the draws of every start did not run";
    EXPECT_FALSE(next.ContryA);
    EXPECT_TRUE(next.RateA);
    EXPECT_EQ(next.Rtype, 0);
    EXPECT_EQ(offerTimes, std::vector<int>{seconds}) << "the stored offer length was not re-applied";
    EXPECT_FALSE(ShareClass::isQuest);
    EXPECT_FALSE(ShareClass::isUseLfAndLH52Vs43);
    // The later configuration asks for 2000, but players have already been given 2500 levels and
    // must not lose any.
    EXPECT_EQ(Prefs::getInt("MaxEnglishLevels_5_3"), 2500) << "the English cap shrank";
}

// ---- configurations that cannot be drawn from -------------------------------------------------------

struct BrokenCase {
    const char* name;
    // Changes one thing in an otherwise drawable configuration. It is a plain function pointer, so
    // the lambdas in the table cannot capture anything.
    void (*breakIt)(StrategyBean&);
    // The draw to run, as a pointer to member. It can hold only methods that take no arguments and
    // return nothing.
    void (NewCelue::*step)();
    std::vector<const char*> absent;
    // The name of the test as it must appear in the log line, between "strategy " and the colon.
    const char* logged;
};

TEST_F(NewCelueTest, AGroupListThatCannotBeDrawnFromSkipsTheDrawWithALogLine) {
    // The lists fail in different ways: a TestType of zero, which cannot be used as a divisor; a
    // TestType above the number of groups, such as 3 for two; an empty list; and two hint prices
    // where the draw always picks among three. In each case neither the group nor its companion
    // keys may be stored.
    const std::vector<BrokenCase> cases{
        {"VideoTestTypeZero", [](StrategyBean& s) { s.Test_Video.TestType = 0; }, &NewCelue::initTestVideo,
         {"videonumber5_0", "videocoins5_0"}, "Test_Video"},
        {"VideoTestTypeBeyondItsList", [](StrategyBean& s) { s.Test_Video.TestType = 3; }, &NewCelue::initTestVideo,
         {"videonumber5_0", "videocoins5_0"}, "Test_Video"},
        {"PacingTestTypeZero",
         [](StrategyBean& s) {
             // The second pacing test is closed here because it writes the same "fulladsnumber5_0"
             // and range keys, which would hide whether the first test had skipped its draw.
             s.Test_FullADS.TestType = 0;
             s.Test_55_FullADS.Country = "zz";
         },
         &NewCelue::initTestScreen,
         {"fulladsnumber5_0", "fulladslevelrange5_0"}, "Test_FullADS"},
        {"SecondPacingWithoutGroups", [](StrategyBean& s) { s.Test_55_FullADS.Type.clear(); }, &NewCelue::initTestScreen,
         {"fullads5_5typenumber", "fullads5_5ga_number"}, "Test_55_FullADS"},
        {"ToolPricesTypeZero", [](StrategyBean& s) { s.Test_Items.TestType = 0; }, &NewCelue::initLHAndLFPrice,
         {"letterhintsprice5_2", "lfandlhgroup5_2", "mulhintLV"}, "Test_Items"},
        {"OfferTimeTypeBeyondItsList", [](StrategyBean& s) { s.SpecialOfferTime_Test.TestType = 5; },
         &NewCelue::initSpecialOfferTimeControlTest, {"specialoffertimecontroltype5_2"}, "SpecialOfferTime_Test"},
        {"HintPriceWithTwoPrices", [](StrategyBean& s) { s.Test_HintPirce.Price = {10, 20}; }, &NewCelue::IsTestHintPirce,
         {"hintpirce5_0", "hintpircenumber5_0"}, "Test_HintPirce"},
        {"SecondHintPriceWithoutPrices", [](StrategyBean& s) { s.Test_55_HintPirce.Price.clear(); }, &NewCelue::HintV5_5Test,
         {"hint5_5price", "hint5_5ga_number"}, "Test_55_HintPirce"},
        {"VideoCoinsWithoutGroups", [](StrategyBean& s) { s.Test_55_Video.Type.clear(); }, &NewCelue::jiliV5_5Test,
         {"jili5_5coins", "jili5_5ga_number"}, "Test_55_Video"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The case has no install version, so it passes the gates of all the steps in the table.
        // It also clears the log, so a line found below belongs to this case.
        arrange(gateCases(5.5f).front(), "");
        celue.config = quietConfig();
        // Opening comes before breaking, because one of the changes closes a test again. The fresh
        // configuration above keeps the cases from adding up.
        openEveryTest(strategies());
        c.breakIt(strategies());
        (celue.*c.step)();
        for (const char* key : c.absent) EXPECT_FALSE(Prefs::hasKey(key)) << key;
        EXPECT_TRUE(world.logged("strategy " + std::string(c.logged) + ":")) << "no log line names the test";
        EXPECT_TRUE(offerTimes.empty());
    }
}

TEST_F(NewCelueTest, AConfigurationWithoutRatingPlansKeepsThePlanAndLogs) {
    // Without plans there is no first country list to find "au" in, so RateA stays false and the
    // plan set before, 2, is kept.
    strategies().Review.TypeArr.clear();
    Prefs::setString("Contry", "au");
    celue.Rtype = 2;
    celue.isContryA();
    celue.initReviewType();
    EXPECT_FALSE(celue.RateA);
    EXPECT_EQ(celue.Rtype, 2);
    EXPECT_TRUE(world.logged("Review has no rating plan"));
}

TEST_F(NewCelueTest, MissingServicesAreLoggedAndTheStartGoesOn) {
    // Every seam becomes empty. Each call through one must log the name of the service and go on,
    // so that the draws after it still run.
    celueSeams() = CelueSeams{};
    openEveryTest(strategies());
    celue.init();
    // This key is written by the same chain that calls the missing services, so its presence shows
    // that the start went on past them.
    EXPECT_EQ(Prefs::getInt("isnewvideoentrytestusertype"), 1) << "the chain stopped at a missing service";
    EXPECT_TRUE(world.logged("ReadPuzzle.init is not installed yet"));
    EXPECT_TRUE(world.logged("shangcParent.SpecialOfferTotalTime is not installed yet"));
    EXPECT_TRUE(world.logged("StasticsReporter.ReportV54IndiaPlayer is not installed yet"));
}

// ---- the test menu's re-draw ------------------------------------------------------------------------

TEST_F(NewCelueTest, TheTestMenuDeletesEveryGroupAndDrawsItAgainWithoutReadingTheCountry) {
    StrategyBean& s = strategies();
    openEveryTest(s);
    // One group per test, so every re-draw has a known result whatever the numbers drawn.
    s.Test_HintPirce.Price = {25, 25, 25};
    s.Test_55_HintPirce.Price = {35};
    s.Test_FADStartLevel_Country = "zz";
    // The first pacing test still has two groups, but the second runs after it and overwrites the
    // number, so 9 * 10 = 90 is certain.
    s.Test_55_FullADS.Type.resize(1);
    s.Test_Video.TestType = 1;
    s.Test_55_Video.Type = {45};
    s.Test_Items.TestType = 1;
    s.SpecialOfferTime_Test.TestType = 1;
    // The music test alone is closed to the player, to check that leaving it writes fixed values
    // instead of a draw.
    s.zTest_5_2Music = "zz";
    // A stored group blocks its draw, so the re-draw depends on deleting these keys first. The 1
    // under "hintpirce5_0", for example, would stay and fail the later check for 25.
    const std::vector<std::pair<const char*, int>> earlier{
        {"hintpirce5_0", 1},      {"hint5_5price", 1},   {"fulladsstarttype5_0", 1},      {"jili5_5coins", 1},
        {"videonumber5_0", 1},    {"letterhintsprice5_2", 1}, {"specialoffertimecontroltype5_2", 1},
        {"country5_2vs4_3ga", 1}, {"Music", 0},          {"bgmtype5_2", 3},               {"india5_4hareoreasyword", 1},
        {"isindia5_4testuser", 1}, {"is5_5jiliicontestuser", 0}};
    for (const auto& [key, value] : earlier) Prefs::setInt(key, value);
    // The phone still answers "in", so finding "gb" afterwards shows that the stored choice was
    // used.
    Prefs::setString("Contry", "gb"); // the test panel's choice

    celue.TestMode5_0();

    EXPECT_EQ(celue.contry, "gb");
    EXPECT_TRUE(phone->calls("countryCode").empty());
    EXPECT_EQ(Prefs::getInt("hintpirce5_0"), 25);
    EXPECT_EQ(Prefs::getInt("hint5_5price"), 35);
    EXPECT_FALSE(Prefs::hasKey("fulladsstarttype5_0"));
    EXPECT_EQ(Prefs::getInt("fulladsnumber5_0"), 90);
    EXPECT_EQ(Prefs::getInt("jili5_5coins"), 45);
    EXPECT_EQ(Prefs::getInt("videonumber5_0"), 41);
    // The seam is called once during the re-draw, so the video limits are set up again for the new
    // group.
    EXPECT_EQ(videoLimitRuns, 1);
    EXPECT_EQ(Prefs::getInt("letterhintsprice5_2"), 40);
    EXPECT_EQ(Prefs::getInt("specialoffertimecontroltype5_2"), 20 * 60);
    EXPECT_EQ(offerTimes, std::vector<int>{20 * 60});
    const int group = Prefs::getInt("country5_2vs4_3ga");
    // The feature-set test has no list to cut down to one group, so either result is allowed, and
    // the quest flag must agree with the one drawn.
    EXPECT_TRUE(group == 43 || group == 52) << group;
    EXPECT_EQ(ShareClass::isQuest, group == 52);
    EXPECT_EQ(Prefs::getInt("bgmtype5_2", -1), 0) << "other countries leave the music test";
    EXPECT_EQ(Prefs::getInt("ismusictestuser5_2", -1), 0);
    EXPECT_EQ(Prefs::getInt("Music"), 1) << "leaving the music test turns the music on";
    EXPECT_EQ(Prefs::getInt("isindia5_4testuser"), 1);
    EXPECT_EQ(Prefs::getInt("is5_5jiliicontestuser"), 1);
    EXPECT_EQ(levelListLoads, 1);
}

TEST_F(NewCelueTest, TheMusicTestRecordsTheVolumeAndTheDrawnSwitch) {
    // The clock is fixed so that the recorded first day can be compared as exact text. The value
    // is dereferenced directly because these parts form a valid date.
    platform::DateTime::setClock([] { return platform::DateTime::fromParts(2024, 3, 9, 18, 5, 7)->toTimePoint(); });
    for (const int volume : {0, 7}) {
        SCOPED_TRACE(volume);
        arrange(gateCases(5.2f).front(), "");
        phone->setMusicVolume(volume);
        strategies().zTest_5_2Music = "1";
        celue.initzTest_5_2MusicTest();
        EXPECT_EQ(Prefs::getInt("bgmtype5_2"), nextDraw() % 4);
        // The switch takes the second number, after the one used for the music type, so these two
        // replays cannot change places.
        const int music = nextDraw() % 2;
        EXPECT_EQ(Prefs::getInt("Music"), music);
        EXPECT_EQ(Prefs::getString("bgmfirstday5_2"), "03/09/2024 18:05:07");
        // The state joins the phone's volume and the drawn switch: volume 0 with switch 0 gives
        // "MuteOff", and volume 7 with switch 1 gives "MusicOn".
        EXPECT_EQ(Prefs::getString("bgmfirstdaystates5_2"), std::string(volume == 0 ? "Mute" : "Music") + (music == 1 ? "On" : "Off"));
        EXPECT_EQ(Prefs::getInt("ismusictestuser5_2"), 1);
    }
}

TEST_F(NewCelueTest, TheReDrawOnAnOlderInstallKeepsThePlayersMusicSwitch) {
    // The old version closes the gate, so no new switch is drawn. A re-draw that deleted "Music"
    // along with the groups would have nothing to put back.
    Prefs::setFloat("lbanben", 2.1f);
    Prefs::setString("Contry", kCountry);
    Prefs::setInt("Music", 0);
    strategies().zTest_5_2Music = "1";
    celue.TestMode5_0();
    EXPECT_FALSE(Prefs::hasKey("bgmtype5_2"));
    // The default of -1 tells the player's stored 0 from a deleted key, which would also read as
    // "off" with a default of 0.
    EXPECT_EQ(Prefs::getInt("Music", -1), 0) << "the re-draw lost the player's music switch";
}

} // namespace
} // namespace core::test
