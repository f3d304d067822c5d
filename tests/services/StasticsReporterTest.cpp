// The letter-wheel reporter on the recording back end: the fan-outs call every A/B-test family
// and the usage event in their order, the level-complete set sends the language event among its
// families, the usage events and their test lines go out letter for letter, the counters count
// (also before the back end is ready), and a code past a table is logged and changes nothing.

#include "services/StasticsReporter.hpp"

#include "ReporterTest.hpp"
#include "core/NewCelue.hpp"
#include "core/ShareClass.hpp"
#include "platform/store/Prefs.hpp"
#include "services/reportBuy.hpp"
#include "services/testEvent.hpp"

#include <functional>
#include <optional>

namespace services::test {
namespace {

using core::ShareClass;
using platform::Prefs;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Checks the reporter's events, stored counters and test lines by calling it directly and
// comparing complete ordered lists. The constructor replaces the families' seams with markers that
// go through the same sink as the real usage events, so sent() shows where a usage event falls
// among the family reports. Three outputs are observed: sent() for events, Prefs for counters, and
// testEvent::strlist for the lines written in test mode. Tests that loop over a table clear what
// an earlier row left before they compare lists.
class StasticsReporterTest : public ReporterTest {
protected:
    StasticsReporterTest() {
        ServiceSeams& s = seams();
        // mark() is overloaded on the seam's type: a seam that takes a code sends that code as its
        // value, one without argument sends an empty value. The expected markers must be built the
        // same way, with or without a code.
        mark(s.StasticsReporter_ReportV54IndiaJiliAd, "V54IndiaJiliAd");
        mark(s.StasticsReporter_ReportV55AdIconJiliAd, "V55AdIconJiliAd");
        mark(s.StasticsReporter_ReportV55HintjiliADS, "V55HintjiliADS");
        mark(s.StasticsReporter_ReportV55JilijiliADS, "V55JilijiliADS");
        mark(s.StasticsReporter_ReportV55FullADSjiliADS, "V55FullADSjiliADS");
        mark(s.StasticsReporter_ReportNewRewardVideoEntryJiliAdReport, "EntryJiliAd");
        mark(s.StasticsReporter_MiniGameUserRewardReport, "MiniGameReward");
        mark(s.StasticsReporter_ReportNewRewardVideoEntryOthersReport, "EntryOthers");
        mark(s.StasticsReporter_ReportNewRewardVideoEntryLevelPassReport, "EntryLevelPass");
        mark(s.StasticsReporter_ReportV54IndiaFullScreen, "V54IndiaFullScreen");
        mark(s.StasticsReporter_ReportV55AdIconFullScreen, "V55AdIconFullScreen");
        mark(s.StasticsReporter_ReportV55HintFullScreenADS, "V55HintFullScreenADS");
        mark(s.StasticsReporter_ReportV55JiliFullScreenADS, "V55JiliFullScreenADS");
        mark(s.StasticsReporter_ReportV55FullADSFullScreenADS, "V55FullADSFullScreenADS");
        mark(s.StasticsReporter_ReportNewRewardVideoEntryFullAdReport, "EntryFullAd");
        mark(s.StasticsReporter_MiniGameUserFullScreenADSReport, "MiniGameFullScreen");
        // From here to the end of the list the seams take no argument, so the level-complete test
        // expects their markers with an empty code.
        mark(s.StasticsReporter_reportLevelcomplete, "reportLevelcomplete");
        mark(s.StasticsReporter_ReportNewRewardVideoEntryLevelcomplet, "EntryLevelcomplet");
        mark(s.StasticsReporter_ReportV54IndiaLevelsPlay, "V54IndiaLevelsPlay");
        mark(s.StasticsReporter_ReportV55HintLevels, "V55HintLevels");
        mark(s.StasticsReporter_ReportV55JiliLevels, "V55JiliLevels");
        mark(s.StasticsReporter_ReportV55FullADSLevels, "V55FullADSLevels");
        mark(s.StasticsReporter_MiniGameUserLevelPassReport, "MiniGameLevelPass");
    }

    /// The video fan-out's reports for an action, before any entry report.
    static std::vector<Sent> videoFanOut(int action, const std::string& type) {
        const std::string code = std::to_string(action);
        // The usage event stands sixth, after five families and before two more. Its place is part
        // of the expectation, so moving the call inside the reporter breaks the tests that use
        // this list.
        return {marker("V54IndiaJiliAd", code),   marker("V55AdIconJiliAd", code), marker("V55HintjiliADS", code),
                marker("V55JilijiliADS", code),   marker("V55FullADSjiliADS", code), {"Video", "VideoType", type},
                marker("EntryJiliAd", code),      marker("MiniGameReward", code)};
    }
    /// The interstitial fan-out's eight reports for a code.
    static std::vector<Sent> fullScreenFanOut(int code, const std::string& type) {
        const std::string c = std::to_string(code);
        // Built like the video list: five families, the usage event, then two families, all seven
        // markers with the same code.
        return {marker("V54IndiaFullScreen", c),   marker("V55AdIconFullScreen", c), marker("V55HintFullScreenADS", c),
                marker("V55JiliFullScreenADS", c), marker("V55FullADSFullScreenADS", c), {"FullScreen", "FullScreenType", type},
                marker("EntryFullAd", c),          marker("MiniGameFullScreen", c)};
    }
    // The order is click, watch, skip, and the counter triples in the tests follow it: {0, 1, 0}
    // means one watched video.
    static std::vector<int> counters() {
        return {Prefs::getInt(StasticsReporter::kVideoClickKey), Prefs::getInt(StasticsReporter::kVideoWatchKey),
                Prefs::getInt(StasticsReporter::kVideoSkipKey)};
    }
};

TEST_F(StasticsReporterTest, TheVideoFanOutReportsEveryFamilyThenTheEntryAndRaisesItsCounter) {
    struct Case {
        int action;
        int entry;
        std::string type;
        // Empty when the action and entry together give no entry report; otherwise the one marker
        // expected after the fan-out.
        std::optional<Sent> entryReport;
        std::vector<int> counters;
    };
    // Clicks from entries 0 and 5 go to the family for other entries with code 0. Entries 2, 3 and
    // 4 go to the level-pass family, where entry 3 has its own codes: a watch is 2 from entry 2 or
    // 4 but 5 from entry 3, and a click from entry 3 is 4. Action 2 reports no entry, whichever
    // entry the row names.
    const std::vector<Case> cases{
        {0, 0, "Click", marker("EntryOthers", "0"), {1, 0, 0}},
        {0, 5, "Click", marker("EntryOthers", "0"), {1, 0, 0}},
        {0, 1, "Click", std::nullopt, {1, 0, 0}}, // the daily challenge's video has its own report
        {1, 2, "Watch", marker("EntryLevelPass", "2"), {0, 1, 0}},
        {1, 4, "Watch", marker("EntryLevelPass", "2"), {0, 1, 0}},
        {1, 3, "Watch", marker("EntryLevelPass", "5"), {0, 1, 0}},
        {0, 3, "Click", marker("EntryLevelPass", "4"), {1, 0, 0}},
        {2, 0, "Skip", std::nullopt, {0, 0, 1}}, // a click inside the video reports no entry
        {2, 3, "Skip", std::nullopt, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << c.action << ", entry " << c.entry);
        clearSent();
        // The counters live in Prefs and would add up from row to row; wiping the store lets each
        // row expect exactly one raised counter.
        Prefs::deleteAll();
        // The entry is not an argument: reportVideo() takes it from this static, so it has to be
        // set before the call.
        ShareClass::jiliADStartType = c.entry;
        StasticsReporter::reportVideo(c.action);
        std::vector<Sent> expected = videoFanOut(c.action, c.type);
        // The entry report is appended last, since the reporter sends it only after the whole
        // fan-out.
        if (c.entryReport) expected.push_back(*c.entryReport);
        EXPECT_THAT(sent(), ElementsAreArray(expected));
        EXPECT_EQ(counters(), c.counters);
    }
}

TEST_F(StasticsReporterTest, TheDailyWatchCounterCountsOnlyWatchedVideosOfTheDailyTest) {
    // Without the stored video number the player is not in the daily test, so this watch must not
    // even create the daily key.
    StasticsReporter::reportVideo(1);
    EXPECT_FALSE(Prefs::hasKey(StasticsReporter::kVideoWatchDailyKey));
    // From here the number is stored. Of the four reports that follow only the two watches count,
    // so the counter ends at 2; the watch made before it was stored is not added afterwards.
    Prefs::setInt(StasticsReporter::kVideoNumberKey, 12);
    StasticsReporter::reportVideo(0);
    StasticsReporter::reportVideo(2);
    StasticsReporter::reportVideo(1);
    StasticsReporter::reportVideo(1);
    EXPECT_EQ(Prefs::getInt(StasticsReporter::kVideoWatchDailyKey), 2);
}

TEST_F(StasticsReporterTest, TheInterstitialFanOutsSendTheirEightReportsWithTheDesignLineInPlace) {
    ShareClass::TestMode = true;
    // The argument has no effect on the reports: 7 goes in, yet the families receive code 0 from
    // this call and code 1 from the skip call below.
    StasticsReporter::reportFullscreenAds(7);
    EXPECT_THAT(sent(), ElementsAreArray(fullScreenFanOut(0, "Click")));
    // The two calls place their design line differently: here it follows the Flurry line, while in
    // the skip call it comes before it.
    EXPECT_THAT(testEvent::strlist, ElementsAre("Flurry:FullScreen:Click", "Full_screen_ADS"));
    EXPECT_EQ(Prefs::getInt(StasticsReporter::kFullScreenKey), 1);

    clearSent();
    // Both recordings are emptied so that the second half compares the skip's output alone. The
    // stored counter is left as it is on purpose, to show that a skip does not raise it.
    testEvent::strlist.clear();
    StasticsReporter::reportFullscreenAdsSkip(7);
    EXPECT_THAT(sent(), ElementsAreArray(fullScreenFanOut(1, "Skip")));
    EXPECT_THAT(testEvent::strlist, ElementsAre("FullScreen_Skip", "Flurry:FullScreen:Skip"));
    EXPECT_EQ(Prefs::getInt(StasticsReporter::kFullScreenKey), 1) << "a click is no interstitial shown";
}

TEST_F(StasticsReporterTest, TheLevelCompleteSetSendsTheLanguageEventSecondByLevelBucket) {
    struct Case {
        int language;
        int guan;
        Sent event;
    };
    // The level index counts from 0 and the event sends index plus one, in buckets of 500. Index
    // 499 is sent as 500 and still belongs to "1_500", while 500 is sent as 501 and opens
    // "501_1000". The language number picks the event name: 0 is English, 1 German and 16
    // Thailand.
    const std::vector<Case> cases{
        {0, 0, {"English", "1_500", "1"}},     {0, 499, {"English", "1_500", "500"}},
        {0, 500, {"English", "501_1000", "501"}}, {1, 1000, {"German", "1001_1500", "1001"}},
        {16, 1499, {"Thailand", "1001_1500", "1500"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        clearSent();
        ShareClass::languenow = c.language;
        ShareClass::guan = c.guan;
        StasticsReporter::levelComplete();
        // The language event comes second, between the first family's marker and the other six, so
        // it is checked in place and not just for being present.
        EXPECT_THAT(sent(), ElementsAre(marker("reportLevelcomplete"), c.event, marker("EntryLevelcomplet"),
                                        marker("V54IndiaLevelsPlay"), marker("V55HintLevels"), marker("V55JiliLevels"),
                                        marker("V55FullADSLevels"), marker("MiniGameLevelPass")));
    }
}

TEST_F(StasticsReporterTest, WithoutTheTestFamiliesOnlyTheUsageEventsGoOut) {
    // Replaces the constructor's markers with empty seams. Calling an empty std::function throws,
    // so the reporter has to skip a family that is not installed and still send its own events.
    seams() = {};
    ShareClass::guan = 0;
    StasticsReporter::levelComplete();
    StasticsReporter::reportVideo(1);
    StasticsReporter::reportFullscreenAds(0);
    EXPECT_THAT(sent(), ElementsAre(Sent{"English", "1_500", "1"}, Sent{"Video", "VideoType", "Watch"},
                                    Sent{"FullScreen", "FullScreenType", "Click"}));
}

TEST_F(StasticsReporterTest, TheUsageEventsGoOutLetterForLetter) {
    // The reporter is never handed this interpreter, yet its time and price appear as "30_50" in
    // the skip events. It has to stay alive until the loop below has finished.
    core::NewCelue interpreter;
    interpreter.skipTime = 30;
    interpreter.skipPrice = 50;
    // Language 2 supplies the key "French" in the two game-mode events.
    ShareClass::languenow = 2;
    struct Case {
        // A callable and not a finished call, so that the report runs inside the loop, after the
        // previous row's events were cleared.
        std::function<void()> report;
        Sent event;
    };
    // Covers the codes of the small tables: game mode 0 is "connect" and 1 is "cross", claim code
    // 0 is "Claim" and 1 is "Watch". The trailing spaces in the three skip event names are sent as
    // they are, and the mini-game code goes out as plain digits without a table.
    const std::vector<Case> cases{
        {[] { StasticsReporter::AdsClick(0); }, {"AdsClick", "glyphora", "glyphora"}},
        {[] { StasticsReporter::AdsClick(3); }, {"AdsClick", "mossvale", "mossvale"}},
        {[] { StasticsReporter::ModeChoiceReport(0); }, {"GameModeTap", "French", "connect"}},
        {[] { StasticsReporter::PassModeReport(1); }, {"GameModePassed", "French", "cross"}},
        {[] { StasticsReporter::IncentiveRewardClaimOrWatchReport(0); }, {"ClaimButtonTap", "which", "Claim"}},
        {[] { StasticsReporter::IncentiveRewardClaimOrWatchReport(1); }, {"ClaimButtonTap", "which", "Watch"}},
        {[] { StasticsReporter::SkipLevelStateReport(0); }, {"TestSkipLevelShow ", "group", "30_50"}},
        {[] { StasticsReporter::SkipLevelStateReport(1); }, {"TestSkipLevelTap ", "group", "30_50"}},
        {[] { StasticsReporter::SkipLevelStateReport(2); }, {"TestSkipLevelBuy ", "group", "30_50"}},
        {[] { StasticsReporter::MiniGameClickReport(2); }, {"PlayMiniGames", "which", "2"}},
        {[] { StasticsReporter::EventReport("TapWordListButton"); }, {"TapWordListButton", "type", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        clearSent();
        c.report();
        EXPECT_THAT(sent(), ElementsAre(c.event));
    }
}

TEST_F(StasticsReporterTest, ACodePastItsTableIsLoggedAndChangesNothing) {
    struct Case {
        std::function<void()> report;
        std::string line;
    };
    // The codes sit just outside the tables: 3 is refused for videos and skip states, 4 for ad
    // clicks, 2 for mode choice and claim. Negative codes are tried as well, because the parameter
    // is signed and a check of the upper end alone would let -1 through.
    const std::vector<Case> cases{
        {[] { StasticsReporter::reportVideo(3); }, "StasticsReporter.reportVideo: 3 is past"},
        {[] { StasticsReporter::reportVideo(-1); }, "StasticsReporter.reportVideo: -1 is past"},
        {[] { StasticsReporter::AdsClick(4); }, "StasticsReporter.AdsClick: 4 is past"},
        {[] { StasticsReporter::AdsClick(-1); }, "StasticsReporter.AdsClick: -1 is past"},
        {[] { StasticsReporter::ModeChoiceReport(2); }, "StasticsReporter.ModeChoiceReport: 2 is past"},
        {[] { StasticsReporter::PassModeReport(-1); }, "StasticsReporter.PassModeReport: -1 is past"},
        {[] { StasticsReporter::IncentiveRewardClaimOrWatchReport(2); }, "StasticsReporter.IncentiveRewardClaimOrWatchReport: 2 is past"},
        {[] { StasticsReporter::SkipLevelStateReport(3); }, "StasticsReporter.SkipLevelStateReport: 3 is past"},
    };
    // Test mode and the stored video number are switched on so that a refused code has every
    // chance to leave a trace. With them off, the empty test lines and the absent daily key
    // checked at the end would prove little.
    ShareClass::TestMode = true;
    Prefs::setInt(StasticsReporter::kVideoNumberKey, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        c.report();
        EXPECT_TRUE(world.logged(c.line));
    }
    // Nothing is cleared between the rows, so these checks cover all the refused calls together.
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_THAT(testEvent::strlist, IsEmpty());
    EXPECT_EQ(counters(), (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(Prefs::hasKey(StasticsReporter::kVideoWatchDailyKey));
}

TEST_F(StasticsReporterTest, TestLinesNeedTestModeAndDesignLinesAlsoAPlayerNotMarkedRubbish) {
    const auto reportAll = [] {
        // Fixes the level so that the level line is the same in each round: index 0 gives
        // "English1_500:1".
        ShareClass::guan = 0;
        StasticsReporter::FlurryreportLevelcomplet();
        StasticsReporter::reportVideo(1);
        StasticsReporter::AdsClick(1);
        StasticsReporter::ModeChoiceReport(1);
        StasticsReporter::PassModeReport(0);
        StasticsReporter::IncentiveRewardClaimOrWatchReport(1);
        StasticsReporter::SkipLevelStateReport(0);
        StasticsReporter::MiniGameClickReport(1);
    };
    // The same eight reports run three times: with test mode off, with it on, and with it on for a
    // player marked rubbish.
    reportAll();
    EXPECT_THAT(testEvent::strlist, IsEmpty()) << "test mode is off";

    ShareClass::TestMode = true;
    reportAll();
    // One line for each of the eight reports, in the order of the calls. Without an interpreter
    // the skip line ends in "0_0".
    EXPECT_THAT(testEvent::strlist,
                ElementsAre("Flurry:English:English1_500:1", "Flurry:Video:Watch", "AdsClick:lexidune", "GameModeTap:English-cross",
                            "GameModePassed:English-connect", "Flurry:ClaimButtonTap:type:Watch", "TestSkipLevelShow :group:0_0",
                            "PlayMiniGames_which:1"));

    testEvent::strlist.clear();
    // The mark silences the design lines only: the ad click, the mode choice and the passed mode
    // disappear, and the other five lines stay in the same order.
    Prefs::setInt(StasticsReporter::kRubbishUserKey, 1);
    reportAll();
    EXPECT_THAT(testEvent::strlist, ElementsAre("Flurry:English:English1_500:1", "Flurry:Video:Watch", "Flurry:ClaimButtonTap:type:Watch",
                                                "TestSkipLevelShow :group:0_0", "PlayMiniGames_which:1"));
}

TEST_F(StasticsReporterTest, TheCountersCountEvenBeforeTheBackEndIsReady) {
    // Takes the place of the ready back end from the fixture. No check is completed on this one,
    // so events are turned away while the counters must go on counting.
    platform::Device::installAnalytics(std::make_shared<platform::FakeAnalytics>());
    StasticsReporter::reportVideo(0);
    StasticsReporter::reportFullscreenAds(0);
    StasticsReporter::reportAskFriendsTimes();
    StasticsReporter::reportAskFriendsTimes();
    StasticsReporter::reportDailyContinuousLogin();
    EXPECT_EQ(counters(), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(Prefs::getInt(StasticsReporter::kFullScreenKey), 1);
    // The two calls above add up to 2, so the counter is raised by each call and not merely set.
    EXPECT_EQ(Prefs::getInt(StasticsReporter::kAskFriendsKey), 2);
    EXPECT_EQ(Prefs::getInt(StasticsReporter::kSerialDayKey), 1);
    EXPECT_TRUE(world.logged("Firebase not initialized"));
}

TEST_F(StasticsReporterTest, TheTestFamiliesOtherScreensCallReachTheirSeams) {
    // These fakes write to a local list and not to the sink, so their order is checked among
    // themselves, apart from the markers in sent().
    std::vector<std::string> calls;
    ServiceSeams& s = seams();
    s.StasticsReporter_ReportNewRewardVideoEntryDailyChallengeReport = [&](int code) { calls.push_back("daily " + std::to_string(code)); };
    s.StasticsReporter_ReportNewRewardVideoEntryBonusWordReport = [&](int code) { calls.push_back("bonus " + std::to_string(code)); };
    s.StasticsReporter_reportLevelHint = [&] { calls.push_back("hint"); };
    s.StasticsReporter_reportDicWord = [&](const std::string& word, int type, int count) {
        calls.push_back("dic " + word + " " + std::to_string(type) + " " + std::to_string(count));
    };
    // This seam still has the marker from the constructor, which is why it turns up in sent() and
    // not in the local list.
    StasticsReporter::ReportNewRewardVideoEntryLevelPassReport(0);
    StasticsReporter::ReportNewRewardVideoEntryDailyChallengeReport(3);
    StasticsReporter::ReportNewRewardVideoEntryBonusWordReport(0);
    StasticsReporter::reportLevelHint();
    // The word, type and count must reach the seam in this order, giving "dic TREE 1 4".
    StasticsReporter::reportDicWord("TREE", 1, 4);
    EXPECT_THAT(sent(), ElementsAre(marker("EntryLevelPass", "0")));
    EXPECT_THAT(calls, ElementsAre("daily 3", "bonus 0", "hint", "dic TREE 1 4"));
}

TEST_F(StasticsReporterTest, APurchaseButtonMarksItsKindOfItem) {
    reportBuy* button = world.makeObject("Buy")->addComponent<reportBuy>();
    button->str = "hint";
    // Pressing the button only stores the flag and the item's text in the reporter's statics; no
    // event goes out at this point.
    button->button();
    EXPECT_TRUE(StasticsReporter::buy);
    EXPECT_EQ(StasticsReporter::buytype, "hint");
    EXPECT_THAT(sent(), IsEmpty());
}

} // namespace
} // namespace services::test
