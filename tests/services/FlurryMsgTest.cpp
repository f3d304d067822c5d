// The picture-family, booster and mini-game reporter on the recording back end: event names by
// mode, the level groups at their edges, the start-version gate, the variants of the stored test
// groups and their order around the plain events, the mini-game entry buckets, and an index past
// the mini-game table logged without a report.

#include "services/FlurryMsg.hpp"

#include "ReporterTest.hpp"
#include "core/ShareClass.hpp"
#include "platform/store/Prefs.hpp"

#include <functional>
#include <optional>

namespace services::test {
namespace {

using platform::Prefs;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The tests call static reporters and compare the recorded events, in exact order, with what the
// current state should produce. That state comes from the quiz flag behind a seam, the static
// isWordFind, core::ShareClass::guan and the stored preferences holding language, start version
// and test groups. Since all of it outlives a single call, table-driven tests clear the recorded
// events before each case, and also the preferences where an absent key matters. Several tests
// check the log as well, which shows why an event was held back.
class FlurryMsgTest : public ReporterTest {
protected:
    FlurryMsgTest() {
        // The lambda reads the field at each call, so a test can switch the quiz on or off between
        // two reports without installing the seam again.
        seams().GameData_isModeMultiEmoji = [this] { return quiz; };
    }

    bool quiz = false;
};

TEST_F(FlurryMsgTest, AVideoTapIsNamedByTheModeAndCarriesItsSource) {
    struct Case {
        bool quiz;
        bool wordFind;
        int source;
        Sent event;
    };
    // The quiz is checked before the letter wheel: with both flags set the name is N_RewardAd. A
    // source outside 0 to 3, on either side, still sends the event but with an empty value.
    const std::vector<Case> cases{
        {false, false, 0, {"VedioSource", "src", "Daily"}},  {false, false, 3, {"VedioSource", "src", "Shop"}},
        {false, true, 1, {"CRewardedAd", "src", "LevelPass"}}, {true, true, 2, {"N_RewardAd", "src", "Icon"}},
        {false, false, 7, {"VedioSource", "src", ""}},       {false, false, -1, {"VedioSource", "src", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        clearSent();
        quiz = c.quiz;
        FlurryMsg::isWordFind = c.wordFind;
        FlurryMsg::OnRewardedAdPlayed(c.source);
        EXPECT_THAT(sent(), ElementsAre(c.event));
    }
    // This line comes from the second case; clearSent empties the recorded events but not the log.
    EXPECT_TRUE(world.logged("[FlurryAnalyticsReport] <VedioSource> { src:Shop }"));
}

TEST_F(FlurryMsgTest, AVideoTapAddsTheLevelAndPriceTestsOfTheStoredGroups) {
    Prefs::setInt(FlurryMsg::kTestIdKey, 2);
    // Group 0 is a real group and not the same as an absent key: it produces the price event with
    // "group_0". The level test instead carries its group in the key, "RewardAd_2", and the price
    // test writes the source in lower case.
    Prefs::setInt(FlurryMsg::kPriceIdKey, 0);
    FlurryMsg::OnRewardedAdPlayed(1);
    EXPECT_THAT(sent(), ElementsAre(Sent{"VedioSource", "src", "LevelPass"}, Sent{"Level_Test", "RewardAd_2", "LevelPass"},
                                    Sent{"PriceTest_RewardedAD_Source", "group_0", "levelpass"}));
}

TEST_F(FlurryMsgTest, TheInterstitialAndDailyTestsReportVideoTapsOnlyForTheirGroups) {
    struct Case {
        std::optional<int> interGroup;
        std::string language;
        bool sends;
    };
    // Groups 3 to 5 take part, so 3 and 5 send while their neighbours 2 and 6 do not. Group 4 lies
    // inside the range and is stopped by English alone, and a missing group sends nothing.
    for (const Case& c : {Case{3, "Spanish", true}, Case{5, "Spanish", true}, Case{2, "Spanish", false}, Case{6, "Spanish", false},
                          Case{4, "English", false}, Case{std::nullopt, "Spanish", false}}) {
        // The -1 only labels the absent group in the failure trace; it is never stored.
        SCOPED_TRACE(testing::Message() << c.interGroup.value_or(-1) << " " << c.language);
        clearSent();
        Prefs::deleteAll();
        if (c.interGroup) Prefs::setInt(FlurryMsg::kInterTestIdKey, *c.interGroup);
        Prefs::setString(FlurryMsg::kLanguageKey, c.language);
        FlurryMsg::OnRewardedAdTest(3);
        if (c.sends)
            EXPECT_THAT(sent(), ElementsAre(Sent{"InterTest_RewardedAD_Source", "group_" + std::to_string(*c.interGroup), "shop"}));
        else
            EXPECT_THAT(sent(), IsEmpty());
    }
    clearSent();
    // The last case left only a language stored, so the daily test has no group and stays silent.
    // Storing group 1 is enough to make the same call report, with the language still Spanish.
    FlurryMsg::OnRewardedAdDailyTest(0);
    EXPECT_THAT(sent(), IsEmpty());
    Prefs::setInt(FlurryMsg::kDailyTestIdKey, 1);
    FlurryMsg::OnRewardedAdDailyTest(0);
    EXPECT_THAT(sent(), ElementsAre(Sent{"DailyTest_RewardedAD_Source", "group_1", "daily"}));
}

TEST_F(FlurryMsgTest, AnEnglishLevelSendsNewLevelLevelPriceAndLevelTestInOrder) {
    // The lowest start version that lets NewLevel_EN out, so this level produces all four events.
    Prefs::setString(FlurryMsg::kStartVersionKey, "1.6");
    Prefs::setInt(FlurryMsg::kPriceIdKey, 1);
    Prefs::setInt(FlurryMsg::kTestIdKey, 2);
    FlurryMsg::OnLevelPass("English", 1);
    // The two level events number their groups differently: level 1 is "group_0" in NewLevel_EN,
    // counted from zero, and "group1" in level_en, counted from one and without an underscore.
    EXPECT_THAT(sent(), ElementsAre(Sent{"NewLevel_EN", "group_0", "1"}, Sent{"level_en", "group1", "1"},
                                    Sent{"PriceTest_Level", "group_1", "1"}, Sent{"Level_Test", "level_2", "1"}));
    EXPECT_TRUE(world.logged("[FlurryAnalyticsReport] PriceTest_Level:level-1"));
    EXPECT_TRUE(world.logged("[FlurryAnalyticsReport] <level_en> { group1:1 }"));
}

TEST_F(FlurryMsgTest, LevelGroupsTurnAfter50And95AndLanguagesKeepTheirCodes) {
    Prefs::setString(FlurryMsg::kStartVersionKey, "2.0");
    struct Case {
        std::string language;
        int level;
        Sent newLevel;
        Sent levelEvent;
    };
    // NewLevel groups hold 50 levels counted from zero: (50-1)/50 = 0, (51-1)/50 = 1, (101-1)/50 =
    // 2. The other event's groups hold 95 counted from one: (95-1)/95+1 = 1, (96-1)/95+1 = 2.
    // Spanish and Swedish have short codes, Japanese goes out under its full name, and only the
    // English level event starts in lower case.
    const std::vector<Case> cases{
        {"English", 50, {"NewLevel_EN", "group_0", "50"}, {"level_en", "group1", "50"}},
        {"English", 51, {"NewLevel_EN", "group_1", "51"}, {"level_en", "group1", "51"}},
        {"English", 95, {"NewLevel_EN", "group_1", "95"}, {"level_en", "group1", "95"}},
        {"English", 96, {"NewLevel_EN", "group_1", "96"}, {"level_en", "group2", "96"}},
        {"Spanish", 101, {"NewLevel_ES", "group_2", "101"}, {"Level_ES", "group2", "101"}},
        {"Swedish", 1, {"NewLevel_SD", "group_0", "1"}, {"Level_SD", "group1", "1"}},
        {"Japanese", 1, {"NewLevel_Japanese", "group_0", "1"}, {"Level_Japanese", "group1", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelEvent);
        clearSent();
        FlurryMsg::OnLevelPass(c.language, c.level);
        // No price or level test group is stored, so these two events are the whole output.
        EXPECT_THAT(sent(), ElementsAre(c.newLevel, c.levelEvent));
    }
}

TEST_F(FlurryMsgTest, OnlyAStartVersionOf16OrLaterReportsNewLevels) {
    struct Case {
        std::optional<std::string> version;
        bool reports;
    };
    // The version is compared as a decimal number: 1.59 is below 1.6 and is refused, although 59
    // is greater than 6 as a minor number. A third part, a missing minor part and a leading space
    // are accepted; an empty text, a leading letter and an absent key are not.
    for (const Case& c : {Case{"1.6", true}, Case{"1.6.2", true}, Case{"2", true}, Case{" 10.0", true}, Case{"1.59", false},
                          Case{"1.5", false}, Case{"", false}, Case{"v1.7", false}, Case{std::nullopt, false}}) {
        SCOPED_TRACE(c.version.value_or("absent"));
        clearSent();
        Prefs::deleteAll();
        if (c.version) Prefs::setString(FlurryMsg::kStartVersionKey, *c.version);
        FlurryMsg::OnLevelPass("English", 7);
        // The plain level event goes out whatever the version; only the NewLevel event depends on
        // it, hence two events or one.
        EXPECT_EQ(sent().size(), c.reports ? 2u : 1u);
    }
    EXPECT_TRUE(world.logged("the stored start version \"v1.7\" is not a version"));
}

TEST_F(FlurryMsgTest, TheQuizReportsOnlyItsOwnLevel) {
    quiz = true;
    // An open version gate and a price group would each add an event to a normal level, so their
    // absence below is due to the quiz.
    Prefs::setString(FlurryMsg::kStartVersionKey, "2.0");
    Prefs::setInt(FlurryMsg::kPriceIdKey, 1);
    Prefs::setInt(FlurryMsg::kQuizLevelKey, 96);
    // The level passed in is ignored: the event carries the stored quiz level 96, which falls in
    // group 2 by the 95-level rule, (96-1)/95+1.
    FlurryMsg::OnLevelPass("English", 3);
    EXPECT_THAT(sent(), ElementsAre(Sent{"N_Level", "group_2", "96"}));
}

TEST_F(FlurryMsgTest, BoostersSendTheirPriceVariantBeforeOrAfterThePlainEvent) {
    struct Case {
        std::function<void()> use;
        bool quiz;
        std::vector<std::string> names;
    };
    // Hint and left send the plain event first, delete and right send the price variant first, and
    // the list keeps that order. The quiz renames only the plain event; the variant keeps its
    // name.
    const std::vector<Case> cases{
        {FlurryMsg::OnHintUsed, false, {"UseBoostHint", "PriceTest_UseBoostHint_1"}},
        {FlurryMsg::OnHintUsed, true, {"N_Hint", "PriceTest_UseBoostHint_1"}},
        {FlurryMsg::OnDeleteUsed, false, {"PriceTest_UseBoostDelete_1", "UseBoostDelete"}},
        {FlurryMsg::OnDeleteUsed, true, {"PriceTest_UseBoostDelete_1", "N_Delete"}},
        {FlurryMsg::OnLeftUsed, false, {"UseBoostShow1", "PriceTest_UseBoostShow1_1"}},
        {FlurryMsg::OnRightUsed, false, {"PriceTest_UseBoostShow2_1", "UseBoostShow2"}},
    };
    // The group number becomes the suffix of the variant's name, here _1.
    Prefs::setInt(FlurryMsg::kPriceIdKey, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.back());
        clearSent();
        quiz = c.quiz;
        c.use();
        std::vector<Sent> expected;
        for (const std::string& name : c.names) expected.push_back({name, "type", ""});
        EXPECT_THAT(sent(), ElementsAreArray(expected));
    }
    EXPECT_TRUE(world.logged("[FlurryAnalyticsReport] PriceTest_UseBoostShow2_1"));

    clearSent();
    quiz = false;
    Prefs::deleteKey(FlurryMsg::kPriceIdKey);
    FlurryMsg::OnRightUsed();
    EXPECT_THAT(sent(), ElementsAre(Sent{"UseBoostShow2", "type", ""})) << "no price group, no variant";
}

TEST_F(FlurryMsgTest, BoosterLevelReportsAreSilentOnTheLetterWheelAndInTheQuiz) {
    // Groups of 50 counted from zero again: level 50 gives 0, 51 gives 1, and 150 gives (150-1)/50
    // = 2.
    FlurryMsg::OnBoostSearchUsed(50);
    FlurryMsg::UseBoostDelete(51);
    FlurryMsg::UseBoostShow1(1);
    FlurryMsg::UseBoostShow2(150);
    EXPECT_THAT(sent(), ElementsAre(Sent{"BoostSearch", "group_0", "50"}, Sent{"BoostDelete", "group_1", "51"},
                                    Sent{"BoostShow1", "group_0", "1"}, Sent{"BoostShow2", "group_2", "150"}));
    clearSent();
    FlurryMsg::isWordFind = true;
    FlurryMsg::OnBoostSearchUsed(5);
    // Cleared before the quiz is turned on, so that each mode is shown to silence a report by
    // itself.
    FlurryMsg::isWordFind = false;
    quiz = true;
    FlurryMsg::UseBoostShow2(5);
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(FlurryMsgTest, TheCalendarsCloseIsCodedByTheDoubleButtonsState) {
    struct Case {
        bool doubled, active, interactable;
        std::string code;
    };
    Prefs::setInt(FlurryMsg::kDailyTestIdKey, 4);
    // An inactive button gives "2" whatever the other two flags say. An active one gives "1" if it
    // can be pressed; if it cannot, "0" when the reward was doubled and "3" when it was not.
    for (const Case& c : {Case{true, false, true, "2"}, Case{false, false, false, "2"}, Case{false, true, true, "1"},
                          Case{true, true, false, "0"}, Case{false, true, false, "3"}}) {
        SCOPED_TRACE(c.code);
        clearSent();
        FlurryMsg::OnDailyClose(c.doubled, c.active, c.interactable);
        // The stored daily group adds a second event with the same code, after the plain one.
        EXPECT_THAT(sent(), ElementsAre(Sent{"Daily", "daily", c.code}, Sent{"DailyTest", "group_4", c.code}));
    }
}

TEST_F(FlurryMsgTest, LetterWheelReportsGoOutOnlyWhileTheNormalLevelsAreOnScreen) {
    Prefs::setString(FlurryMsg::kLanguageKey, "English");
    // The reported level is guan + 1. So 94 is sent as level 95, the last of group1, and 95 as
    // level 96, the first of group2.
    core::ShareClass::guan = 94;
    FlurryMsg::OnWordFindPass();
    FlurryMsg::OnHintbtnUsed();
    FlurryMsg::OnNumbtnUsed();
    // The language and level are already in place, so only the unset isWordFind holds these three
    // calls back.
    EXPECT_THAT(sent(), IsEmpty());

    FlurryMsg::isWordFind = true;
    FlurryMsg::OnWordFindPass();
    core::ShareClass::guan = 95;
    FlurryMsg::OnWordFindPass();
    FlurryMsg::OnHintbtnUsed();
    FlurryMsg::OnNumbtnUsed();
    EXPECT_THAT(sent(), ElementsAre(Sent{"Clevel_English", "group1", "95"}, Sent{"Clevel_English", "group2", "96"},
                                    Sent{"CUseBoostHint", "type", ""}, Sent{"CUseBoostNum", "type", ""}));
}

TEST_F(FlurryMsgTest, ALevelFinishedBeforeTheFamilyStoredItsLanguageNamesTheDefault) {
    FlurryMsg::isWordFind = true;
    core::ShareClass::guan = 0;
    // Without a stored language the event name falls back to English; once Spanish is stored, the
    // next call uses it at once.
    FlurryMsg::OnWordFindPass();
    Prefs::setString(FlurryMsg::kLanguageKey, "Spanish");
    FlurryMsg::OnWordFindPass();
    EXPECT_THAT(sent(), ElementsAre(Sent{"Clevel_English", "group1", "1"}, Sent{"Clevel_Spanish", "group1", "1"}));
}

TEST_F(FlurryMsgTest, AMiniGamesEventsCarryItsModeName) {
    FlurryMsg::SetMode(1);
    FlurryMsg::ReportMiniJili("continue");
    // The finish takes its name from its own index 0, Swape_Mode, and leaves the mode set above
    // untouched. It sends three events: the continue count, the points, and the points again under
    // a key built from the count, "Mul_2".
    FlurryMsg::OnMiniFinish(0, 2, 150);
    FlurryMsg::OnSelectMode("mole mode");
    FlurryMsg::OnClickEnter();
    EXPECT_THAT(sent(), ElementsAre(Sent{"Picture_Mode", "RewardedAd", "continue"}, Sent{"Swape_Mode", "continue", "2"},
                                    Sent{"Swape_Mode", "points", "150"}, Sent{"Swape_Mode", "Mul_2", "150"},
                                    Sent{"PlayMiniGame", "Which", "mole mode"}, Sent{"PlayMiniGame", "nums", "1"}));
    EXPECT_EQ(FlurryMsg::mode, "Picture_Mode");
    EXPECT_EQ(FlurryMsg::minicontinue_count, 2);
    EXPECT_EQ(FlurryMsg::points, 150);
}

TEST_F(FlurryMsgTest, EntriesAreCountedAndBucketedByThirty) {
    struct Case {
        int game;
        std::optional<int> stored;
        Sent event;
        int count;
    };
    // The entry is added and stored first, and the bucket comes from the new count: 29 becomes 30
    // and stays in bucket (30-1)/30 = 0, 30 becomes 31 and opens bucket 1, and 61 becomes 62 in
    // bucket 2. An absent count starts at 1.
    const std::vector<Case> cases{
        {0, std::nullopt, {"Swape_Mode", "player_mul_0", "1"}, 1}, {0, 3, {"Swape_Mode", "player_mul_0", "4"}, 4},
        {1, 29, {"Picture_Mode", "player_mul_0", "30"}, 30},      {2, 30, {"Mole_Mode", "player_mul_1", "31"}, 31},
        {2, 61, {"Mole_Mode", "player_mul_2", "62"}, 62},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        clearSent();
        Prefs::deleteAll();
        // Every mini-game counts its entries under a key of its own, taken from the table by
        // index.
        const std::string key(FlurryMsg::kEnterTimesKeys[std::size_t(c.game)]);
        if (c.stored) Prefs::setInt(key, *c.stored);
        FlurryMsg::ReportEnterTimes(c.game);
        EXPECT_THAT(sent(), ElementsAre(c.event));
        EXPECT_EQ(Prefs::getInt(key), c.count);
    }
}

TEST_F(FlurryMsgTest, AMiniGameIndexPastTheTableIsLoggedWithoutAReport) {
    FlurryMsg::SetMode(2);
    FlurryMsg::SetMode(3);
    FlurryMsg::OnMiniFinish(-1, 1, 10);
    FlurryMsg::ReportEnterTimes(3);
    // The refused index 3 leaves the mode chosen just before it in place, and the refused finish
    // does not store its 10 points.
    EXPECT_EQ(FlurryMsg::mode, "Mole_Mode");
    EXPECT_EQ(FlurryMsg::points, 0);
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_TRUE(world.logged("FlurryMsg.SetMode: 3 is past"));
    EXPECT_TRUE(world.logged("FlurryMsg.OnMiniFinish: -1 is past"));
    EXPECT_TRUE(world.logged("FlurryMsg.ReportEnterTimes: 3 is past"));
}

TEST_F(FlurryMsgTest, AVideoOfNoMiniGameHasNoNameAndIsDropped) {
    // No SetMode call comes first, so the event would have an empty name; it is logged and dropped
    // instead of being sent.
    FlurryMsg::ReportMiniJili("double");
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_TRUE(world.logged("an event without a name is dropped"));
}

TEST_F(FlurryMsgTest, TheOperationsWithoutCallerSendWhatTheyName) {
    FlurryMsg::isWordFind = true;
    FlurryMsg::OnBuyProduct("coins_1");
    FlurryMsg::isWordFind = false;
    FlurryMsg::OnBuyProduct("coins_2");
    FlurryMsg::OnGetInterTestID(4);
    FlurryMsg::OnGetDailyTestID(1);
    // Sends nothing, because no interstitial group is stored yet; the identical call after group 4
    // is stored does report.
    FlurryMsg::OnInterAdLevelPass("Spanish", 12);
    Prefs::setInt(FlurryMsg::kInterTestIdKey, 4);
    FlurryMsg::OnInterAdLevelPass("Spanish", 12);
    FlurryMsg::OnInterAdTestOpen("Spanish", 12);
    // English is outside the interstitial test, so this call adds no event even with a valid group
    // stored.
    FlurryMsg::OnInterAdTestOpen("English", 12);
    FlurryMsg::LogEventWithParameters("Any", "k", "v");
    EXPECT_THAT(sent(), ElementsAre(Sent{"CPurchaseItem", "item", "coins_1"}, Sent{"PurchaseItem", "item", "coins_2"},
                                    Sent{"InterTest_PlayerCounts", "num", "4"}, Sent{"DailyTest_Counts", "group", "1"},
                                    Sent{"InterTest_Levelpassed", "group_4", "12"}, Sent{"InterTest_AdCount", "group", "4"},
                                    Sent{"Any", "k", "v"}));
    EXPECT_TRUE(world.logged("[FlurryAnalyticsReport] <PurchaseItem> { item:coins_1 }"));
    EXPECT_TRUE(world.logged("not report"));
}

} // namespace
} // namespace services::test
