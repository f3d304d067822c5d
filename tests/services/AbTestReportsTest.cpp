// The A/B-test families on the recording back end: each family sends its events, names and maps
// letter for letter, only while its stored keys and install version say the player is in it; the
// level reports keep their caps and the English rule; the entry test's codes map to their values;
// the design and test lines follow; and once installed the reporter's fan-outs and the strategy
// interpreter's draws reach them.

#include "services/AbTestReports.hpp"

#include "ReporterTest.hpp"
#include "core/CelueSeams.hpp"
#include "core/ShareClass.hpp"
#include "platform/store/Prefs.hpp"
#include "services/StasticsReporter.hpp"
#include "services/testEvent.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

namespace services::test {
namespace {

using core::ShareClass;
using platform::Prefs;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

/// One report of a family and what it sends for the family's player.
struct Report {
    // Names the report in failure messages and lets tests pick out the "levels" and "players"
    // reports.
    std::string label;
    std::function<void()> call;
    // Event, parameter and value in the order sent. Spaces are part of the strings, such as the
    // one at the end of "zTest_V5.5_Hint_3_FullScreenADS " or at the start of " LP_VideoSkip", and
    // must not be tidied away.
    std::vector<Sent> events;
};

/// A family: its group keys, its version gate and every report it has.
struct Family {
    std::string name;
    // The integer keys that put a player into the group. The tests below remove them one at a
    // time.
    std::map<std::string, int> keys;
    // The lowest install version that still sends; none when the family ignores the version.
    std::optional<float> gate;
    std::vector<Report> reports;
};

/// The families, each for a player of one group finishing English level 10.
std::vector<Family> families() {
    // The same action code does not mean the same in each table. For videos 0, 1 and 2 are Click,
    // Watch and Skip. For full-screen ads 0 is Watch and 1 is Skip, except in the entry test,
    // where 0 is Click. The pacing family's players event says "FADS" while its other events say
    // "FAD"; both spellings are expected as they stand.
    return {
        {"word difficulty",
         {{"isindia5_4testuser", 1}, {"india5_4hareoreasyword", 1}},
         5.5f,
         {{"players", [] { AbTestReports::ReportV54IndiaPlayer(); }, {{"zTest-V5.5-Words-Players", "PlayerType", "Easy"}}},
          {"levels", [] { AbTestReports::ReportV54IndiaLevelsPlay(); }, {{"zTest-V5.5-Words-LevelsPlay", "Easy", "10"}}},
          {"video", [] { AbTestReports::ReportV54IndiaJiliAd(1); }, {{"zTest-V5.5-Words-Video", "Easy", "Watch"}}},
          {"full screen", [] { AbTestReports::ReportV54IndiaFullScreen(0); }, {{"zTest-V5.5-Words-FullScreenAds", "Easy", "Watch"}}}}},
        {"ad icon",
         {{"is5_5jiliicontesttype", 1}},
         std::nullopt,
         {{"players", [] { AbTestReports::jiliIcon5_5Players(); }, {{"zTest_V5.5_ADicon_Players", "IconType", "ADicon"}}},
          {"video", [] { AbTestReports::ReportV55AdIconJiliAd(0); }, {{"zTest_V5.5_ADicon_Video", "ADicon", "Click"}}},
          {"full screen", [] { AbTestReports::ReportV55AdIconFullScreen(1); }, {{"zTest_V5.5_ADicon_FullADS", "ADicon", "Skip"}}}}},
        {"hint price",
         {{"hint5_5ga_number", 3}, {"hint5_5price", 15}},
         5.5f,
         {{"players", [] { AbTestReports::ReportV55HintTestPlayer(); }, {{"zTest_V5.5_Hint_3_Players", "HintPrice", "15"}}},
          {"levels",
           [] { AbTestReports::ReportV55HintLevels(); },
           {{"zTest_V5.5_Hint_3_Levels", "HintPrice", "15"}, {"zTest_V5.5_Hint_3_Levels", "ClearLevel", "10"}}},
          {"video",
           [] { AbTestReports::ReportV55HintjiliADS(2); },
           {{"zTest_V5.5_Hint_3_Videos", "HintPrice", "15"}, {"zTest_V5.5_Hint_3_Videos", "VideosType", "Skip"}}},
          {"full screen shown",
           [] { AbTestReports::ReportV55HintFullScreenADS(0); },
           {{"zTest_V5.5_Hint_3_FullScreenADS", "HintPrice", "15"}, {"zTest_V5.5_Hint_3_FullScreenADS", "FullScreenADSType", "Watch"}}},
          {"full screen clicked",
           [] { AbTestReports::ReportV55HintFullScreenADS(1); },
           {{"zTest_V5.5_Hint_3_FullScreenADS ", "HintPrice", "15"}, {"zTest_V5.5_Hint_3_FullScreenADS ", "FullScreenADSType", "Skip"}}}}},
        {"video coins",
         {{"jili5_5ga_number", 2}, {"jili5_5coins", 25}},
         5.5f,
         {{"players", [] { AbTestReports::ReportV55JiliPlayers(); }, {{"zTest_V5.5_Video_2_Players", "Coins", "25"}}},
          {"levels",
           [] { AbTestReports::ReportV55JiliLevels(); },
           {{"zTest_V5.5_Video_2_Levels", "Coins", "25"}, {"zTest_V5.5_Video_2_Levels", "ClearLevel", "10"}}},
          {"video",
           [] { AbTestReports::ReportV55JilijiliADS(1); },
           {{"zTest_V5.5_Video_2_Videos", "Coins", "25"}, {"zTest_V5.5_Video_2_Videos", "VideosType", "Watch"}}},
          {"full screen clicked",
           [] { AbTestReports::ReportV55JiliFullScreenADS(1); },
           {{"zTest_V5.5_Video_2_FullScreenADS", "Coins", "25"}, {"zTest_V5.5_Video_2_FullScreenADS", "FullScreenADSType", "Skip"}}}}},
        {"interstitial pacing",
         {{"fullads5_5ga_number", 4}, {"fullads5_5typenumber", 2}},
         5.5f,
         {{"players", [] { AbTestReports::ReportV55FullADSPlayer(); }, {{"zTest_V5.5_FADS_4_Players", "PlayerType", "2"}}},
          {"levels",
           [] { AbTestReports::ReportV55FullADSLevels(); },
           {{"zTest_V5.5_FAD_4_Levels", "PlayerType", "2"}, {"zTest_V5.5_FAD_4_Levels", "ClearLevel", "10"}}},
          {"video",
           [] { AbTestReports::ReportV55FullADSjiliADS(0); },
           {{"zTest_V5.5_FAD_4_Videos", "PlayerType", "2"}, {"zTest_V5.5_FAD_4_Videos", "VideosType", "Click"}}},
          {"full screen",
           [] { AbTestReports::ReportV55FullADSFullScreenADS(0); },
           {{"zTest_V5.5_FAD_4_FullScreenADS", "PlayerType", "2"}, {"zTest_V5.5_FAD_4_FullScreenADS", "FullScreenADSType", "Watch"}}}}},
        {"mini-game",
         {{"MiniGameUser", 1}, {"MiniGameGA_Number", 2}},
         6.1f,
         {{"levels", [] { AbTestReports::MiniGameUserLevelPassReport(); }, {{"zTest_MiniGame_2_Levels", "1", "10"}}},
          {"video", [] { AbTestReports::MiniGameUserRewardReport(1); }, {{"zTest_MiniGame_2_Videos", "1", "Watch"}}},
          {"full screen", [] { AbTestReports::MiniGameUserFullScreenADSReport(1); }, {{"zTest_MiniGame_2_FullScreenADS", "1", "Skip"}}}}},
        {"reward-video entry",
         {{"isnewvideoentrytestusertype", 1}},
         std::nullopt,
         {{"video", [] { AbTestReports::ReportNewRewardVideoEntryJiliAdReport(1); }, {{"zTest_V1.2_Video_VideoWatch", "Test", "Watch"}}},
          {"full screen", [] { AbTestReports::ReportNewRewardVideoEntryFullAdReport(0); }, {{"zTest_V1.2_Video_FullADs", "Test", "Click"}}},
          {"levels", [] { AbTestReports::ReportNewRewardVideoEntryLevelcomplet(); }, {{"zTest_V1.2_Video_Levels:Test", "1_500", "10"}}},
          {"others", [] { AbTestReports::ReportNewRewardVideoEntryOthersReport(0); }, {{"zTest_V1.2_TestVideo", "Others", "Other_Click"}}},
          {"level pass", [] { AbTestReports::ReportNewRewardVideoEntryLevelPassReport(6); }, {{"zTest_V1.2_TestVideo", "LevelPass", " LP_VideoSkip"}}},
          {"daily challenge",
           [] { AbTestReports::ReportNewRewardVideoEntryDailyChallengeReport(2); },
           {{"zTest_V1.2_TestVideo", "DailyChallenge", "DC_Double"}}},
          {"bonus word",
           [] { AbTestReports::ReportNewRewardVideoEntryBonusWordReport(1); },
           {{"zTest_V1.2_TestVideo", "BonusWord", " BW_VideoClick"}}}}},
    };
}

// Holds an English player at level 10 and the two helpers the tests share: store() makes the
// player a member of exactly one family, and run() isolates what a single report sends. Tests that
// need several families at once write the keys themselves, because store() wipes everything first.
class AbTestReportsTest : public ReporterTest {
protected:
    AbTestReportsTest() {
        ShareClass::languenow = 0;
        ShareClass::guan = 9;
    }

    static void store(const Family& family) {
        // Also removes a stored install version, so each family starts with the version absent.
        Prefs::deleteAll();
        for (const auto& [key, value] : family.keys) Prefs::setInt(key, value);
    }

    /// Runs one report alone and gives what it sent.
    std::vector<Sent> run(const Report& report) {
        // Clearing first means that the result holds this report's events alone, whatever ran
        // before.
        clearSent();
        report.call();
        return sent();
    }
};

// Runs each report of each family under three install versions. The keys are stored anew for every
// gate, so a version written for one case cannot leak into the next.
TEST_F(AbTestReportsTest, EachFamilySendsItsExactEventsOnlyWhileItsGatePasses) {
    struct Gate {
        std::string label;
        /// The install version stored, as an offset from the family's gate; none for no version.
        std::optional<float> offset;
        // Whether a family that has a version gate sends in this case.
        bool passes;
    };
    // For a gate of 5.5 the cases are no version, 5.4 and 5.5: an absent version passes, 5.4 does
    // not, and the gate itself is included.
    const std::vector<Gate> gates{{"version absent", std::nullopt, true}, {"version below", -0.1f, false}, {"version at", 0.0f, true}};
    for (const Family& family : families()) {
        for (const Gate& gate : gates) {
            store(family);
            // A family without a gate takes 1.0 as its base, so it is tried with 0.9 and 1.0 and
            // must send on both.
            if (gate.offset) Prefs::setFloat("lbanben", family.gate.value_or(1.0f) + *gate.offset);
            // A family without a version gate sends on any install version.
            const bool passes = gate.passes || !family.gate;
            for (const Report& report : family.reports) {
                SCOPED_TRACE(family.name + ", " + gate.label + ": " + report.label);
                // The whole list is compared, so a missing, extra or reordered event fails as well
                // as a misspelt one.
                EXPECT_EQ(run(report), passes ? report.events : std::vector<Sent>{});
            }
        }
    }
}

TEST_F(AbTestReportsTest, AFamilyWithAGroupKeyMissingSendsNothing) {
    for (const Family& family : families()) {
        for (const auto& [missing, value] : family.keys) {
            // Stores the full set again before each removal, so just one key is missing at a time.
            store(family);
            Prefs::deleteKey(missing);
            for (const Report& report : family.reports) {
                SCOPED_TRACE(family.name + ", without " + missing + ": " + report.label);
                // The word test's group report needs only its players' key; their words read 0, hard.
                const bool groupReportOfWordPlayer = missing == "india5_4hareoreasyword" && report.label == "players";
                // Apart from this one report, a single missing key silences the family completely.
                const std::vector<Sent> expected =
                    groupReportOfWordPlayer ? std::vector<Sent>{{"zTest-V5.5-Words-Players", "PlayerType", "Hard"}} : std::vector<Sent>{};
                EXPECT_EQ(run(report), expected);
            }
        }
    }
}

TEST_F(AbTestReportsTest, AnInstallVersionThatIsNoNumberCountsAsAbsentAndIsLoggedOnce) {
    // A family with a version gate is needed here, as the test depends on the stored version being
    // looked at.
    const Family hint = families()[2];
    store(hint);
    Prefs::setString("lbanben", "five");
    // Two different reports are sent with the unreadable version in place. Both must pass as if it
    // were absent, while the log line appears once and not once per report.
    EXPECT_EQ(run(hint.reports[0]), hint.reports[0].events);
    EXPECT_EQ(run(hint.reports[2]), hint.reports[2].events);
    const auto lines = world.logLines();
    EXPECT_EQ(std::ranges::count_if(lines, [](const platform::test::LogLine& l) { return l.text.find("\"lbanben\" is not a number") != std::string::npos; }), 1);
}

TEST_F(AbTestReportsTest, TheLevelReportsKeepTheirCapsAndAreEnglishOnly) {
    struct Case {
        // The level just finished, one more than the guan stored for it.
        int level;
        std::string expectedWordLevel; // empty: the report sends nothing
        bool hint;
        bool videoCoins;
        bool pacing;
        // The range of levels that the entry test puts in the parameter's place.
        std::string entryBucket;
    };
    // The rows sit on both sides of each cap. The word test keeps sending after 200 but repeats
    // "200". Hint price and pacing stop after 200, video coins after 300. The mini-game and entry
    // tests go on with the real level, and at 1001 the entry test names another range.
    const std::vector<Case> cases{
        {200, "200", true, true, true, "1_500"},
        {201, "200", false, true, false, "1_500"},
        {250, "200", false, true, false, "1_500"},
        {300, "200", false, true, false, "1_500"},
        {301, "200", false, false, false, "1_500"},
        {1001, "200", false, false, false, "1001_1500"},
    };
    const auto all = families();
    // Finds a family's level report by its label. The ad icon family has none and would get a
    // Report with an empty call, which throws when run, so its index 1 must not be asked for.
    const auto levelReport = [&all](std::size_t family) {
        for (const Report& r : all[family].reports)
            if (r.label == "levels") return r;
        return Report{};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        Prefs::deleteAll();
        // The player is put into every family at once. store() cannot do this, since it deletes
        // the keys of the family before.
        for (const Family& family : all)
            for (const auto& [key, value] : family.keys) Prefs::setInt(key, value);
        // The reports send guan plus one, so level 200 is stored as 199.
        ShareClass::guan = c.level - 1;
        const std::string level = std::to_string(c.level);
        EXPECT_EQ(run(levelReport(0)), (std::vector<Sent>{{"zTest-V5.5-Words-LevelsPlay", "Easy", c.expectedWordLevel}}));
        EXPECT_EQ(run(levelReport(2)).size(), c.hint ? 2u : 0u);
        EXPECT_EQ(run(levelReport(3)).size(), c.videoCoins ? 2u : 0u);
        EXPECT_EQ(run(levelReport(4)).size(), c.pacing ? 2u : 0u);
        EXPECT_EQ(run(levelReport(5)), (std::vector<Sent>{{"zTest_MiniGame_2_Levels", "1", level}}));
        EXPECT_EQ(run(levelReport(6)), (std::vector<Sent>{{"zTest_V1.2_Video_Levels:Test", c.entryBucket, level}}));

        ShareClass::languenow = 1;
        // The same player and level in another language: even the reports without a cap must stay
        // silent.
        for (const std::size_t family : {0u, 2u, 3u, 4u, 5u, 6u}) EXPECT_THAT(run(levelReport(family)), IsEmpty()) << all[family].name;
        // Back to English, or the next level's reports would send nothing.
        ShareClass::languenow = 0;
    }
}

TEST_F(AbTestReportsTest, TheMiniGameTestReportsOnlyInEnglish) {
    const Family miniGame = families()[5];
    store(miniGame);
    ShareClass::languenow = 3;
    // Unlike the language check in the level test, this covers the family's video and full-screen
    // reports too.
    for (const Report& report : miniGame.reports) EXPECT_THAT(run(report), IsEmpty()) << report.label;
}

TEST_F(AbTestReportsTest, TheTwoSidedTestsNameTheirSideByTheStoredKey) {
    // One stored side of a test, with the event expected from its group report and the one from
    // its video report. They are kept apart because the two reports read the same key differently.
    struct Case {
        std::string key;
        int value;
        std::function<void()> players;
        std::function<void()> video;
        Sent group;
        Sent action;
    };
    // With 0 both reports name the same side, Hard or icon. With 2 they disagree: the group report
    // accepts just 1 as the test side and says Hard or icon, while the video report takes it as
    // Easy or ADicon.
    const std::vector<Case> cases{
        {"india5_4hareoreasyword", 0, &AbTestReports::ReportV54IndiaPlayer, [] { AbTestReports::ReportV54IndiaJiliAd(0); },
         {"zTest-V5.5-Words-Players", "PlayerType", "Hard"}, {"zTest-V5.5-Words-Video", "Hard", "Click"}},
        // Only 1 is drawn; another value is easy in the action reports but not in the group report.
        {"india5_4hareoreasyword", 2, &AbTestReports::ReportV54IndiaPlayer, [] { AbTestReports::ReportV54IndiaJiliAd(0); },
         {"zTest-V5.5-Words-Players", "PlayerType", "Hard"}, {"zTest-V5.5-Words-Video", "Easy", "Click"}},
        {"is5_5jiliicontesttype", 0, &AbTestReports::jiliIcon5_5Players, [] { AbTestReports::ReportV55AdIconJiliAd(2); },
         {"zTest_V5.5_ADicon_Players", "IconType", "icon"}, {"zTest_V5.5_ADicon_Video", "icon", "Skip"}},
        {"is5_5jiliicontesttype", 2, &AbTestReports::jiliIcon5_5Players, [] { AbTestReports::ReportV55AdIconJiliAd(2); },
         {"zTest_V5.5_ADicon_Players", "IconType", "icon"}, {"zTest_V5.5_ADicon_Video", "ADicon", "Skip"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " = " + std::to_string(c.value));
        Prefs::deleteAll();
        // The word test's reports need this key besides the side. The ad icon rows do not depend
        // on it.
        Prefs::setInt("isindia5_4testuser", 1);
        Prefs::setInt(c.key, c.value);
        // Wraps the bare function in a Report without label or events, so that run() can clear,
        // call and collect.
        EXPECT_EQ(run({"", c.players, {}}), std::vector<Sent>{c.group});
        EXPECT_EQ(run({"", c.video, {}}), std::vector<Sent>{c.action});
    }
}

TEST_F(AbTestReportsTest, TheEntryTestMapsEachCodeAndSendsNormalPlayersOnlyTheirWatchAndInterstitialReports) {
    struct Case {
        std::function<void(int)> report;
        std::string parameter;
        // The last entry is not a code of its own but the expected answer for the first code past
        // the table, and it also stands for -1.
        std::vector<std::string> values; // by code from 0
    };
    const std::vector<Case> cases{
        {&AbTestReports::ReportNewRewardVideoEntryOthersReport, "Others", {"Other_Click", "Other_Watch", "Other_VideoSkip", "Other_Click"}},
        {&AbTestReports::ReportNewRewardVideoEntryLevelPassReport,
         "LevelPass",
         {"LP_NEXT", " LP_HintDiscountClick", "LP_HintDiscountWatch", "LP_HintDiscountSkip", "LP_VideoClick", "LP_VideoWatch",
          " LP_VideoSkip", "LP_NEXT"}},
        {&AbTestReports::ReportNewRewardVideoEntryDailyChallengeReport, "DailyChallenge", {"DC_NEXT", "DC_Click", "DC_Double", "DC_Triple", "DC_NEXT"}},
        {&AbTestReports::ReportNewRewardVideoEntryBonusWordReport,
         "BonusWord",
         {"BW_NEXT", " BW_VideoClick", "BW_VideoWatch", "BW_VideoSkip", "BW_NEXT"}},
    };
    Prefs::setInt("isnewvideoentrytestusertype", 1);
    for (const Case& c : cases) {
        // The size is cast to int because -1 compared with an unsigned size would become a huge
        // number and the loop would never start. For "Others", with four entries, the codes run
        // from -1 to 3.
        for (int code = -1; code < int(c.values.size()); ++code) {
            SCOPED_TRACE(c.parameter + " " + std::to_string(code));
            // Codes -1 and 3 of "Others" both expect the last entry, "Other_Click", the same text
            // as code 0: an unknown code falls back instead of being dropped.
            const std::string& value = c.values[std::size_t(code < 0 ? c.values.size() - 1 : code)];
            EXPECT_EQ(run({"", [&] { c.report(code); }, {}}), (std::vector<Sent>{{"zTest_V1.2_TestVideo", c.parameter, value}}));
        }
    }

    Prefs::setInt("isnewvideoentrytestusertype", 0);
    clearSent();
    // For a normal player these four reports must add nothing. The three calls after them account
    // for the whole list expected below.
    for (const Case& c : cases) c.report(1);
    AbTestReports::ReportNewRewardVideoEntryJiliAdReport(2);
    AbTestReports::ReportNewRewardVideoEntryFullAdReport(1);
    AbTestReports::ReportNewRewardVideoEntryLevelcomplet();
    EXPECT_THAT(sent(), ElementsAre(Sent{"zTest_V1.2_Video_VideoWatch", "Normal", "Skip"}, Sent{"zTest_V1.2_Video_FullADs", "Normal", "Skip"},
                                    Sent{"zTest_V1.2_Video_Levels:Normal", "1_500", "10"}));
}

TEST_F(AbTestReportsTest, TheDesignAndTestLinesNameGroupValueAndAction) {
    // Test mode is what makes the lines appear in testEvent::strlist, the list compared here in
    // place of the sent events.
    ShareClass::TestMode = true;
    Prefs::setInt("isindia5_4testuser", 1);
    Prefs::setInt("india5_4hareoreasyword", 0);
    Prefs::setInt("is5_5jiliicontesttype", 1);
    Prefs::setInt("hint5_5ga_number", 3);
    Prefs::setInt("hint5_5price", 15);
    Prefs::setInt("fullads5_5ga_number", 4);
    Prefs::setInt("fullads5_5typenumber", 2);
    Prefs::setInt("MiniGameUser", 1);
    Prefs::setInt("MiniGameGA_Number", 2);
    Prefs::setInt("isnewvideoentrytestusertype", 1);
    // Level 601 tells the rules apart: the word test caps it to 200, the mini-game sends 601, and
    // the entry test places it in the range 501-1000.
    ShareClass::guan = 600;
    AbTestReports::ReportV54IndiaPlayer();
    AbTestReports::ReportV54IndiaLevelsPlay();
    AbTestReports::ReportV55AdIconFullScreen(0);
    AbTestReports::ReportV55HintFullScreenADS(1);
    AbTestReports::ReportV55FullADSPlayer();
    AbTestReports::MiniGameUserLevelPassReport();
    AbTestReports::ReportNewRewardVideoEntryJiliAdReport(0);
    AbTestReports::ReportNewRewardVideoEntryLevelcomplet();
    AbTestReports::ReportNewRewardVideoEntryBonusWordReport(2);
    // The lines follow the order of the calls. Most read as event, group value and action joined
    // by colons; the entry test's lines start with "Flurry:" and write the range as
    // "Level501-1000", unlike the "1_500" form of the sent event.
    EXPECT_THAT(testEvent::strlist,
                ElementsAre("zTest-V5.5-Words-Players:Hard", "zTest-V5.5-Words-LevelsPlay:Hard:200", "zTest_V5.5_ADicon_FullADS:ADicon:Watch",
                            "zTest_V5.5_Hint_3_FullScreenADS:15:Skip", "zTest_V5.5_FADS_4_Players:2", "zTest_MiniGame_2_Levels:1:601",
                            "Flurry:zTest_V1.2_Video_VideoWatch:Test:Click", "Flurry:zTest_V1.2_Video_Levels:Test:Level501-1000:601",
                            "Flurry:zTest_V1.2_TestVideo:BonusWord:BW_VideoWatch"));

    // Design lines are not written for players marked rubbish; the entry test's plain test lines are.
    testEvent::strlist.clear();
    // The same pacing report that wrote a line above now writes none, while the entry test's video
    // report still does.
    Prefs::setInt(StasticsReporter::kRubbishUserKey, 1);
    AbTestReports::ReportV55FullADSPlayer();
    AbTestReports::ReportNewRewardVideoEntryJiliAdReport(1);
    EXPECT_THAT(testEvent::strlist, ElementsAre("Flurry:zTest_V1.2_Video_VideoWatch:Test:Watch"));
}

TEST_F(AbTestReportsTest, AnActionPastItsTableIsLoggedAndSendsNothing) {
    // The player belongs to all families, so the silence below comes from the action code and not
    // from a closed gate.
    for (const Family& family : families())
        for (const auto& [key, value] : family.keys) Prefs::setInt(key, value);
    // The video table ends at 2 and the full-screen table at 1, so 3 and 2 are the first codes
    // past them; -1 is refused as well. This differs from the entry test's mapped reports, where
    // an unknown code falls back to a value.
    AbTestReports::ReportV55HintjiliADS(3);
    AbTestReports::ReportV54IndiaFullScreen(2);
    AbTestReports::ReportNewRewardVideoEntryFullAdReport(-1);
    AbTestReports::MiniGameUserRewardReport(-1);
    EXPECT_THAT(sent(), IsEmpty());
    // The log names the reporter's class, not AbTestReports, so the text searched for must keep
    // that prefix.
    EXPECT_TRUE(world.logged("StasticsReporter.ReportV55HintjiliADS: 3 is past"));
    EXPECT_TRUE(world.logged("StasticsReporter.ReportV54IndiaFullScreen: 2 is past"));
    EXPECT_TRUE(world.logged("StasticsReporter.ReportNewRewardVideoEntryFullAdReport: -1 is past"));
    EXPECT_TRUE(world.logged("StasticsReporter.MiniGameUserRewardReport: -1 is past"));
}

// Goes through StasticsReporter and the strategy seams instead of calling the families directly.
// Only the ad icon, hint price and entry tests have their keys stored, so the other families are
// reached but stay silent.
TEST_F(AbTestReportsTest, OnceInstalledTheFanOutsAndTheGroupDrawsReachTheFamilies) {
    AbTestReports::install();
    Prefs::setInt("is5_5jiliicontesttype", 1);
    Prefs::setInt("hint5_5ga_number", 3);
    Prefs::setInt("hint5_5price", 15);
    Prefs::setInt("isnewvideoentrytestusertype", 1);
    // With this start type the watched video is also reported under the entry test's "LevelPass"
    // parameter.
    ShareClass::jiliADStartType = 3;
    StasticsReporter::reportVideo(1);
    // The order is part of the check: ad icon and hint price come before the reporter's own
    // "Video" event, and the entry test's two events after it.
    EXPECT_THAT(sent(), ElementsAre(Sent{"zTest_V5.5_ADicon_Video", "ADicon", "Watch"}, Sent{"zTest_V5.5_Hint_3_Videos", "HintPrice", "15"},
                                    Sent{"zTest_V5.5_Hint_3_Videos", "VideosType", "Watch"}, Sent{"Video", "VideoType", "Watch"},
                                    Sent{"zTest_V1.2_Video_VideoWatch", "Test", "Watch"}, Sent{"zTest_V1.2_TestVideo", "LevelPass", "LP_VideoWatch"}));

    clearSent();
    StasticsReporter::reportFullscreenAdsSkip(0);
    StasticsReporter::levelComplete();
    // The full-screen part again has the reporter's own event between the families. On a finished
    // level the "English" event goes first, then the entry test, then hint price.
    EXPECT_THAT(sent(), ElementsAre(Sent{"zTest_V5.5_ADicon_FullADS", "ADicon", "Skip"}, Sent{"zTest_V5.5_Hint_3_FullScreenADS ", "HintPrice", "15"},
                                    Sent{"zTest_V5.5_Hint_3_FullScreenADS ", "FullScreenADSType", "Skip"},
                                    Sent{"FullScreen", "FullScreenType", "Skip"}, Sent{"zTest_V1.2_Video_FullADs", "Test", "Skip"},
                                    Sent{"English", "1_500", "10"}, Sent{"zTest_V1.2_Video_Levels:Test", "1_500", "10"},
                                    Sent{"zTest_V5.5_Hint_3_Levels", "HintPrice", "15"}, Sent{"zTest_V5.5_Hint_3_Levels", "ClearLevel", "10"}));

    clearSent();
    StasticsReporter::ReportNewRewardVideoEntryDailyChallengeReport(3);
    StasticsReporter::ReportNewRewardVideoEntryBonusWordReport(0);
    const core::CelueSeams& draws = core::celueSeams();
    // Five group draws are called but two send: the word, video coins and pacing tests have no
    // keys stored for this player.
    draws.StasticsReporter_jiliIcon5_5Players();
    draws.StasticsReporter_ReportV55HintTestPlayer();
    draws.StasticsReporter_ReportV54IndiaPlayer();
    draws.StasticsReporter_ReportV55JiliPlayers();
    draws.StasticsReporter_ReportV55FullADSPlayer();
    EXPECT_THAT(sent(), ElementsAre(Sent{"zTest_V1.2_TestVideo", "DailyChallenge", "DC_Triple"}, Sent{"zTest_V1.2_TestVideo", "BonusWord", "BW_NEXT"},
                                    Sent{"zTest_V5.5_ADicon_Players", "IconType", "ADicon"}, Sent{"zTest_V5.5_Hint_3_Players", "HintPrice", "15"}));
}

} // namespace
} // namespace services::test
