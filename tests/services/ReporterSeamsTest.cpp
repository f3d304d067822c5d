// The folders that report fill their reporter seams when they install their hooks: what the
// board, the mini-games, the picture family's shop and the reward popups report reaches the
// analytics reporters and the sink.

#include "ReporterTest.hpp"
#include "core/GameData.hpp"
#include "core/PictureSeams.hpp"
#include "core/ShareClass.hpp"
#include "minigames/MiniGameTypes.hpp"
#include "minigames/Seams.hpp"
#include "picturegame/PictureTypes.hpp"
#include "picturegame/Seams.hpp"
#include "platform/store/Prefs.hpp"
#include "rewards/RewardsModule.hpp"
#include "rewards/Seams.hpp"
#include "services/FlurryMsg.hpp"
#include "services/ServicesModule.hpp"
#include "services/StasticsReporter.hpp"
#include "services/TestFlurry.hpp"
#include "wordwheel/Seams.hpp"
#include "wordwheel/WordWheelModule.hpp"

namespace services::test {
namespace {

using platform::Prefs;
using ::testing::ElementsAre;

// Installs the hooks of four reporting folders over the recording back end, then calls their seams
// as a screen would and compares what comes out at the sink. The base fixture's constructor runs
// first, so the back end is ready before a test sends anything. Each test reads sent(), which
// keeps events in order of arrival, so an assertion checks the order of the calls as well as their
// texts. The language and group stored by the constructor are what lets TestFlurry's reports
// through.
class ReporterSeamsTest : public ReporterTest {
protected:
    ReporterSeamsTest() {
        wordwheel::installWordWheelHooks();
        minigames::installMiniGameHooks();
        picturegame::installPictureHooks();
        rewards::installRewardHooks();
        // This seam belongs to a test family and not to a usage event, so a marker takes its
        // place; the board's hint report shows in sent() only through it.
        mark(seams().StasticsReporter_reportLevelHint, "reportLevelHint");
        // Level index 0 is why the level-complete event below reads "1_500" with value "1": the
        // value sent is the index plus one.
        core::ShareClass::guan = 0;
        Prefs::setString(FlurryMsg::kLanguageKey, "English");
        // Group 1 becomes the prefix of the TestFlurry keys, as in "1_group_0" and "1_button".
        Prefs::setInt(TestFlurry::kGameModeIdKey, 1);
    }
};

TEST_F(ReporterSeamsTest, TheBoardsReportsReachTheReporters) {
    wordwheel::seam::FlurryMsg_isWordFind(true);
    EXPECT_TRUE(FlurryMsg::isWordFind);
    wordwheel::seam::StasticsReporter_levelComplete();
    wordwheel::seam::FlurryMsg_OnWordFindPass();
    wordwheel::seam::TestFlurry_Report_WordFind_LevelPass(0);
    wordwheel::seam::FlurryMsg_OnHintbtnUsed();
    wordwheel::seam::FlurryMsg_OnNumbtnUsed();
    wordwheel::seam::StasticsReporter_SkipLevelStateReport(1);
    wordwheel::seam::StasticsReporter_reportLevelHint();
    // The skip report ends in "0_0" because this test makes no strategy interpreter to supply a
    // skip time and price. The space at the end of "TestSkipLevelTap " is part of the event name.
    EXPECT_THAT(sent(), ElementsAre(Sent{"English", "1_500", "1"}, Sent{"Clevel_English", "group1", "1"},
                                    Sent{"Game_Test_WordFind", "1_group_0", "0"}, Sent{"CUseBoostHint", "type", ""},
                                    Sent{"CUseBoostNum", "type", ""}, Sent{"TestSkipLevelTap ", "group", "0_0"},
                                    marker("reportLevelHint")));
    wordwheel::seam::FlurryMsg_isWordFind(false);
    EXPECT_FALSE(FlurryMsg::isWordFind);
}

TEST_F(ReporterSeamsTest, TheMiniGamesAndThePictureShopReportToTheirReporter) {
    FlurryMsg::SetMode(2);
    minigames::seam::FlurryMsg_isMiniGame(true);
    EXPECT_TRUE(FlurryMsg::isMiniGame);
    minigames::seam::FlurryMsg_ReportEnterTimes(0);
    minigames::seam::FlurryMsg_OnSelectMode("swipe mode");
    minigames::seam::FlurryMsg_ReportMiniJili("continue");
    minigames::seam::TestFlurry_Report_MiniGame_Click("swipe mode");
    // The flag is written straight to the static and read back through the picture family's seam,
    // so the seam has to look at the live value.
    FlurryMsg::isWordFind = true;
    EXPECT_TRUE(picturegame::seam::FlurryMsg_isWordFind());
    picturegame::seam::FlurryMsg_reportVideoStart(2);
    EXPECT_THAT(sent(), ElementsAre(Sent{"Swape_Mode", "player_mul_0", "1"}, Sent{"PlayMiniGame", "Which", "swipe mode"},
                                    Sent{"Mole_Mode", "RewardedAd", "continue"}, Sent{"Game_Test_MiniGame", "1_button", "swipe mode"},
                                    Sent{"CRewardedAd", "src", "Icon"}));
}

TEST_F(ReporterSeamsTest, TheRewardPopupsReportVideosAndSignIns) {
    const rewards::RewardsSeams& s = rewards::seams();
    s.StasticsReporter_reportVideo(0);
    s.StasticsReporter_reportDailyContinuousLogin();
    // The sign-in sends no event, so the video's is the only one here and the sign-in is seen in
    // its stored counter alone.
    EXPECT_THAT(sent(), ElementsAre(Sent{"Video", "VideoType", "Click"}));
    EXPECT_EQ(Prefs::getInt(StasticsReporter::kVideoClickKey), 1);
    EXPECT_EQ(Prefs::getInt(StasticsReporter::kSerialDayKey), 1);
}

TEST_F(ReporterSeamsTest, TheHomesMiniGameEntranceAndTheQuizFlagReachTheReporters) {
    // The fixture's constructor installs no service hooks; this test adds them before it goes
    // through core's picture seams and the quiz flag's seam.
    installServiceHooks();
    core::pictureSeams().FlurryMsg_OnClickEnter();
    core::pictureSeams().TestFlurry_Report_MiniGame_Click("Entrance");
    EXPECT_THAT(sent(), ElementsAre(Sent{"PlayMiniGame", "nums", "1"}, Sent{"Game_Test_MiniGame", "1_button", "Entrance"}));
    // Both values are tried, so a seam that gives a fixed answer fails one of the rounds.
    for (const bool quiz : {true, false}) {
        core::GameData::isModeMultiEmoji = quiz;
        EXPECT_EQ(seams().GameData_isModeMultiEmoji(), quiz);
    }
}

} // namespace
} // namespace services::test
