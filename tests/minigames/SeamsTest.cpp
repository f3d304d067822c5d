// The mini-games' fallbacks while the ad services and the curtain are not installed: no coin is
// lost, a closing popup still ends, a dropped action is logged once.

#include "minigames/MiniContinue.hpp"
#include "minigames/Seams.hpp"

#include "MiniGamesTest.hpp"
#include "platform/store/Prefs.hpp"

namespace minigames::test {
namespace {

using platform::Prefs;

class SeamsTest : public MiniGamesTest {
protected:
    SeamsTest() { MiniGameSeams::get() = MiniGameSeams{}; }

    int linesAbout(const std::string& text) const {
        int lines = 0;
        for (const auto& line : world.logLines())
            if (line.text.find(text) != std::string::npos) ++lines;
        return lines;
    }
};

TEST_F(SeamsTest, WithNoSeamInstalledAContinueStillEndsAfterItsDelayAndScaleOut) {
    CountingGame* game = makeGame(MiniGameType::LetterSwap, 30);
    auto* popup = world.makeObject("MiniContinue")->addComponent<MiniContinue>();
    MiniContinue::SetMGC(game);
    popup->OnReward();
    world.stepSeconds(2.2);
    EXPECT_EQ(game->restarts, 0);
    world.stepSeconds(0.2);
    EXPECT_EQ(game->restarts, 1);
    EXPECT_EQ(Prefs::getInt("Total Coin"), 5);
}

TEST_F(SeamsTest, ADroppedActionIsLoggedOnceAndTheSafeAnswersHold) {
    seam::CutAnim_LoadScene("Swipe", 0);
    seam::CutAnim_LoadScene("Start", 0);
    seam::AdManager_UserChoseToWatchAd(this);
    seam::AdManager_UserChoseToWatchAd(this);
    EXPECT_EQ(linesAbout("CutAnim_LoadScene"), 1);
    EXPECT_EQ(linesAbout("AdManager_UserChoseToWatchAd"), 1);
    EXPECT_FALSE(seam::AdManager_rewardedAdIsLoaded());
    // Reports and listeners without their owners are silent.
    seam::FlurryMsg_ReportMiniJili("double");
    seam::rewardListener_addOnFinishWithReward(this, [] {});
    EXPECT_EQ(linesAbout("FlurryMsg"), 0);
}

} // namespace
} // namespace minigames::test
