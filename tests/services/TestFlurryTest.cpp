// The game-mode test: its reports go out only for an English player of a stored group, keyed by
// group and level group; the ad report follows the scene's mode; and the launch home's entrance
// switch decides by the start version, then by the group.

#include "services/TestFlurry.hpp"

#include "ReporterTest.hpp"
#include "core/GameCommon.hpp"
#include "core/ShareClass.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/store/Prefs.hpp"
#include "services/FlurryMsg.hpp"
#include "services/ModeTest.hpp"

#include <optional>

namespace services::test {
namespace {

using platform::GameObject;
using platform::Prefs;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Exercises TestFlurry's reports on the recording back end, and ModeTest's choice of home
// entrances from stored values. joinTest() stores the two values that decide whether a report is
// sent, group and language, and reportAll() then makes one call of eight different reports so that
// one list shows them all. The second fixture builds a small home, lets the switch wake over it
// and reads which entrances remain shown. Both parts depend on Prefs, so a test has to set the
// store before the report or the wake.
class TestFlurryTest : public ReporterTest {
protected:
    void joinTest(int group, const std::string& language = "English") {
        Prefs::setInt(TestFlurry::kGameModeIdKey, group);
        Prefs::setString(FlurryMsg::kLanguageKey, language);
    }
    void reportAll() {
        // The arguments differ from one another so that each event in the combined list can be
        // traced to its call.
        TestFlurry::Report_WordFind_LevelPass(0);
        TestFlurry::Report_Duoglyph_LevelPass(1);
        TestFlurry::Report_WordDuoglyph_LevelPass(101);
        TestFlurry::Report_AD("inter");
        TestFlurry::Report_MiniGame_Click("swipe mode");
        TestFlurry::Report_MiniGame_Point(320);
        TestFlurry::Report_MiniGame_Continue(2);
        TestFlurry::ReportDaily(5);
    }
};

TEST_F(TestFlurryTest, OnlyAnEnglishPlayerOfAStoredGroupIsReported) {
    // The first round has neither group nor language stored and the second has a group but German
    // as language. One emptiness check covers both, and only the third round, with group 2 and
    // English, may send.
    reportAll();
    joinTest(2, "German");
    reportAll();
    EXPECT_THAT(sent(), IsEmpty());

    joinTest(2);
    reportAll();
    // The leading 2 of each key is the stored group. Level 101 falls into level group 2, giving
    // "2_group_2". The ad is counted under the Duoglyph event because this scene has no GameCommon
    // to name a mode.
    EXPECT_THAT(sent(), ElementsAre(Sent{"Game_Test_WordFind", "2_group_0", "0"}, Sent{"Game_Test_Duoglyph", "2_group_0", "1"},
                                    Sent{"Game_Test_WordDuoglyph", "2_group_2", "101"}, Sent{"Game_Test_Duoglyph", "2_AD", "inter"},
                                    Sent{"Game_Test_MiniGame", "2_button", "swipe mode"}, Sent{"Game_Test_MiniGame", "2_point", "320"},
                                    Sent{"Game_Test_MiniGame", "2_continue", "2"}, Sent{"Game_Test_Duoglyph", "2_daily", "5"}));
}

TEST_F(TestFlurryTest, ALetterWheelLevelIndexTakesItsGroupOfFifty) {
    joinTest(1);
    // The values sit on both sides of each edge: a level group includes its upper end, so 50 is
    // still in group 0 and 51 starts group 1, just as 100 is in group 1 and 101 in group 2. Index
    // 0 belongs to group 0 as well.
    for (const int guan : {0, 50, 51, 100, 101}) TestFlurry::Report_WordFind_LevelPass(guan);
    EXPECT_THAT(sent(), ElementsAre(Sent{"Game_Test_WordFind", "1_group_0", "0"}, Sent{"Game_Test_WordFind", "1_group_0", "50"},
                                    Sent{"Game_Test_WordFind", "1_group_1", "51"}, Sent{"Game_Test_WordFind", "1_group_1", "100"},
                                    Sent{"Game_Test_WordFind", "1_group_2", "101"}));
}

TEST_F(TestFlurryTest, AnAdIsReportedInTheScenesMode) {
    joinTest(3);
    GameObject* object = world.makeObject("GameCommon");
    core::GameCommon* common = object->addComponent<core::GameCommon>();
    struct Case {
        std::string mode;
        std::optional<std::string> event;
    };
    // The last row is a mode without an event of its own: the report must then send nothing rather
    // than fall back on another mode.
    for (const Case& c : {Case{core::GameCommon::Mode_Duoglyph, "Game_Test_Duoglyph"},
                          Case{core::GameCommon::Mode_WordFind, "Game_Test_WordFind"},
                          Case{core::GameCommon::Mode_WordDuoglyph, "Game_Test_WordDuoglyph"}, Case{"Package", std::nullopt}}) {
        SCOPED_TRACE(c.mode);
        clearSent();
        // The mode is changed on the living component, so each report has to read it anew; a value
        // remembered from the first row would fail the second.
        common->GameMode = c.mode;
        TestFlurry::Report_AD("shop");
        if (c.event)
            EXPECT_THAT(sent(), ElementsAre(Sent{*c.event, "3_AD", "shop"}));
        else
            EXPECT_THAT(sent(), IsEmpty());
    }
}

TEST_F(TestFlurryTest, TheGroupCountHasNoGateAndTheLineNeedsTestMode) {
    // No group or language is stored here, and the event goes out all the same, unlike the reports
    // above.
    TestFlurry::Report_GameModeID(2);
    EXPECT_THAT(sent(), ElementsAre(Sent{"Game_Test", "Count", "2"}));
    // Checked before test mode is switched on, so the line found at the end must come from the
    // second call, whose value is 3.
    EXPECT_FALSE(world.logged("<Game_Test>"));
    core::ShareClass::TestMode = true;
    TestFlurry::Report_GameModeID(3);
    EXPECT_TRUE(world.logged("[FlurryAnalyticsReport] <Game_Test> { Count:3 }"));
}

class ModeTestTest : public ReporterTest {
protected:
    /// Wakes a switch over two shown entrances; returns whether each is shown after.
    std::pair<bool, bool> wake() {
        GameObject* home = world.makeObject("Home");
        // The home stays switched off while it is built, so that ModeTest wakes only after both of
        // its fields hold their objects.
        home->setActive(false);
        GameObject* wordfine = world.makeObject("wordfine", home);
        GameObject* wordtoemoji = world.makeObject("wordtoemoji", home);
        ModeTest* test = home->addComponent<ModeTest>();
        test->wordfine = wordfine;
        test->wordtoemoji = wordtoemoji;
        home->setActive(true);
        // activeSelf() gives each entrance's own switch. It is read before the home is destroyed,
        // since the entrances go with it.
        const std::pair shown{wordfine->activeSelf(), wordtoemoji->activeSelf()};
        // Removed at once, so that the next row builds its home in a scene without the previous
        // one.
        platform::destroyImmediate(home);
        return shown;
    }
};

TEST_F(ModeTestTest, TheStartVersionThenTheGroupDecideTheEntrances) {
    struct Case {
        std::optional<std::string> version;
        std::optional<int> group;
        bool letterWheel, wordToEmoji;
    };
    // Versions 1.9 and 2.1.3 show both entrances whatever the group. For 1.8, an absent version or
    // an unreadable one such as "beta", the group decides: 1 or no group shows the letter wheel
    // only, 2 both, 3 word to emoji only, and 4 neither.
    const std::vector<Case> cases{
        {"1.9", 0, true, true},         {"2.1.3", std::nullopt, true, true}, {"1.8", std::nullopt, true, false},
        {"1.8", 1, true, false},        {"1.8", 2, true, true},              {"1.8", 3, false, true},
        {"1.8", 4, false, false},       {std::nullopt, 3, false, true},      {std::nullopt, std::nullopt, true, false},
        {"beta", std::nullopt, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.version.value_or("absent") << " / " << c.group.value_or(-1));
        // An absent version or group has to mean a missing key, so the previous row's values are
        // wiped before this row's are stored.
        Prefs::deleteAll();
        if (c.version) Prefs::setString(FlurryMsg::kStartVersionKey, *c.version);
        if (c.group) Prefs::setInt(TestFlurry::kGameModeIdKey, *c.group);
        EXPECT_EQ(wake(), std::pair(c.letterWheel, c.wordToEmoji));
    }
    EXPECT_TRUE(world.logged("GameModeID : 4"));
}

} // namespace
} // namespace services::test
