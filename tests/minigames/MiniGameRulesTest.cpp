// The rules every timed mini-game shares: the score texts and best score, the hearts, the
// game-over step (continue popup or report and result, once per set of hearts), the continue's
// bookkeeping, where the back key goes, and the script commands that read the running game.

#include "MiniGamesTest.hpp"
#include "core/CutAnim.hpp"
#include "core/tanchuang.hpp"
#include "minigames/MiniContinue.hpp"
#include "minigames/MiniFinish.hpp"
#include "minigames/MiniGamePause.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Template.hpp"
#include "platform/input/Input.hpp"
#include "platform/script/ScriptRunner.hpp"

#include <gmock/gmock.h>

namespace minigames::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A game with three hearts and the three popup templates, as a scene sets it up.
class HeartsGame : public MiniGameCtrl {
public:
    using MiniGameCtrl::AddScore;
    using MiniGameCtrl::BeginScores;
    using MiniGameCtrl::GameOver;
    using MiniGameCtrl::TakeHeart;
    /// Continues the game's own step saw.
    int restarts = 0;
    // The base restart runs first, so the count goes up only after hearts and continues have been
    // reset by it.
    void ReStart() override {
        MiniGameCtrl::ReStart();
        ++restarts;
    }
};

// Builds a template with one component of the given type, which is enough for the popup to open
// and be counted.
platform::TemplateRef popupTemplate(const std::string& type) {
    return platform::Template::parse(R"({"name": ")" + type + R"(", "components": [{"type": ")" + type + R"("}]})",
                                     "test " + type);
}

// Runs a small game with three hearts through the shared rules. Its type is left at the default
// unless a test sets it, so reports carry index 0 and the best score goes under the Swipe key.
class MiniGameRulesTest : public MiniGamesTest {
protected:
    MiniGameRulesTest() {
        platform::registerType<HeartsGame, MiniGameCtrl>("HeartsGame");
        // The replaced reports write into one list, so a test can check their order as well as
        // their values.
        s().FlurryMsg_SetMode = [this](int index) { reports.push_back("mode " + std::to_string(index)); };
        s().FlurryMsg_OnMiniFinish = [this](int index, int continues, int points) {
            reports.push_back("finish " + std::to_string(index) + " " + std::to_string(continues) + " " + std::to_string(points));
        };
        s().TestFlurry_Report_MiniGame_Point = [this](int points) { reports.push_back("point " + std::to_string(points)); };
        s().TestFlurry_Report_MiniGame_Continue = [this](int count) { reports.push_back("continue " + std::to_string(count)); };
        platform::GameObject* object = world.makeObject("Game");
        game = object->addComponent<HeartsGame>();
        for (int i = 0; i < 3; ++i) game->HeartArr.emplace_back(world.makeObject("Heart" + std::to_string(i), object));
        game->ScoreText = world.makeObject("Score", object)->addComponent<platform::Text>();
        game->BestScoreText = world.makeObject("Best", object)->addComponent<platform::Text>();
        game->miniContinue = popupTemplate("MiniContinue");
        game->miniFinish = popupTemplate("MiniFinish");
        game->miniGamePause = popupTemplate("MiniGamePause");
        world.step(); // the game's start
    }
    // The loading flag is static and would stay set for the next test if this one stopped halfway
    // through a curtain case.
    ~MiniGameRulesTest() override { core::CutAnim::isLoading = false; }

    static MiniGameSeams& s() { return MiniGameSeams::get(); }
    /// Takes every heart left and runs the game-over step.
    void loseEveryHeart(bool report = true) {
        // TakeHeart returns true for the last heart, which ends the loop. At least one heart must
        // be left on entry.
        while (!game->TakeHeart()) {}
        game->GameOver(report);
        world.step();
    }
    // The key is held for one frame and released in the next, so a second call counts as a new
    // press.
    void pressBack() {
        platform::Input::injectKey(platform::KeyCode::Escape, true);
        world.step();
        platform::Input::injectKey(platform::KeyCode::Escape, false);
        world.step();
    }
    /// Takes every popup away, as if each had closed.
    void closeEveryPopup() {
        // Goes from the last child to the first, because removing a child would shift the
        // positions of those after it. The popup lists are static and are emptied separately, so
        // no entry for a destroyed popup stays behind.
        for (int i = dimPanel->childCount() - 1; i >= 0; --i) platform::destroyImmediate(dimPanel->child(i));
        core::tanchuang::nowList.clear();
        core::tanchuang::tcNamelist.clear();
    }
    int heartsShown() const {
        int shown = 0;
        for (const auto& heart : game->HeartArr) shown += heart->activeSelf() ? 1 : 0;
        return shown;
    }

    HeartsGame* game = nullptr;
};

TEST_F(MiniGameRulesTest, AGameStartsWithItsModeReportedAndBothScoresShown) {
    // The best score lies under the MoleAttack key, so reading 70 also shows that the type was set
    // before the score was loaded.
    platform::Prefs::setInt("MoleAttackBestScore", 70);
    game->BeginScores(MiniGameType::MoleAttack);
    EXPECT_THAT(reports, ElementsAre("mode 2"));
    EXPECT_EQ(game->ScoreText->text(), "SCORE:0");
    EXPECT_EQ(game->BestScoreText->text(), "BestScore:70");
    // Each correct answer is worth 10 points, so two make 20.
    game->AddScore();
    game->AddScore();
    EXPECT_EQ(game->score, 20);
    EXPECT_EQ(game->ScoreText->text(), "SCORE:20");
    EXPECT_EQ(game->BestScoreText->text(), "BestScore:70") << "the best shown stays until the next game";
}

TEST_F(MiniGameRulesTest, EachHeartGoesInTurnAndTheLastOneEndsTheSet) {
    EXPECT_FALSE(game->TakeHeart());
    EXPECT_FALSE(game->TakeHeart());
    EXPECT_EQ(heartsShown(), 1);
    EXPECT_EQ(game->HeartsLeft(), 1);
    EXPECT_TRUE(game->TakeHeart());
    EXPECT_EQ(heartsShown(), 0);
    // HeartIndex counts the hearts taken and HeartsLeft the rest: after two losses 3 - 2 = 1,
    // after the third the index is 3.
    EXPECT_EQ(game->HeartIndex, 3);
}

TEST_F(MiniGameRulesTest, TheGameOverStepOffersAContinueOnlyWithAVideoAndContinuesLeft) {
    struct Case {
        const char* name;
        bool loaded;
        int continuesUsed;
        bool continueOffered;
    };
    // Three continues are the limit: with two used one more is offered, with three used the result
    // comes even though a video is ready.
    const Case cases[] = {
        {"a video and none used", true, 0, true},
        {"a video and two used", true, 2, true},
        {"a video but all three used", true, 3, false},
        {"no video", false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reports.clear();
        videoLoaded = c.loaded;
        game->RewardNum = c.continuesUsed;
        game->score = 40;
        loseEveryHeart();
        EXPECT_EQ(popupsOpen<MiniContinue>().size(), c.continueOffered ? 1u : 0u);
        EXPECT_EQ(popupsOpen<MiniFinish>().size(), c.continueOffered ? 0u : 1u);
        EXPECT_EQ(c.continueOffered ? MiniContinue::MGC() : MiniFinish::MGC(), game);
        const std::string used = std::to_string(c.continuesUsed);
        // Nothing is reported while a continue is on offer, since the game may still go on. When
        // the result comes, the finish report goes first with index, continues and points, then
        // points and continues singly.
        if (c.continueOffered) EXPECT_THAT(reports, IsEmpty());
        else EXPECT_THAT(reports, ElementsAre("finish 0 " + used + " 40", "point 40", "continue " + used));
        closeEveryPopup();
        // Fills the hearts and arms the game-over step for the next row. It also raises RewardNum,
        // which that row sets again before use.
        game->ReStart();
    }
}

TEST_F(MiniGameRulesTest, TheBestScoreIsStoredOnlyWhenBeaten) {
    // No video is ready here, so both losses go straight to the result. With a best of 50 a score
    // of 40 writes no key at all, and 60 is then stored.
    game->bestscore = 50;
    game->score = 40;
    loseEveryHeart();
    EXPECT_FALSE(platform::Prefs::hasKey("SwipeBestScore"));
    // Needed because the game-over step runs only once per set of hearts; without it the second
    // loss would store nothing.
    game->ReStart();
    game->score = 60;
    loseEveryHeart();
    EXPECT_EQ(platform::Prefs::getInt("SwipeBestScore"), 60);
}

TEST_F(MiniGameRulesTest, TheStepRunsOncePerSetOfHeartsAndAContinueArmsItAgain) {
    videoLoaded = true;
    loseEveryHeart();
    game->GameOver(); // a second end of the same hearts
    world.step();
    EXPECT_EQ(popupsOpen<MiniContinue>().size(), 1u);

    // The restart is called while the first continue popup is still open. That is why two popups
    // are counted at the end.
    game->ReStart();
    EXPECT_EQ(game->RewardNum, 1);
    EXPECT_EQ(game->HeartIndex, 0);
    EXPECT_EQ(heartsShown(), 3);
    EXPECT_EQ(game->restarts, 1);
    loseEveryHeart();
    EXPECT_EQ(popupsOpen<MiniContinue>().size(), 2u) << "the next set of hearts ends again";
}

TEST_F(MiniGameRulesTest, ALossThatSkipsTheReportStillShowsTheResult) {
    game->score = 30;
    // The argument turns off only the reports; the result popup opens all the same.
    loseEveryHeart(false);
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_EQ(popupsOpen<MiniFinish>().size(), 1u);
}

TEST_F(MiniGameRulesTest, AResultThatCannotOpenGoesBackToTheLaunchHome) {
    // With no template to open, the player would be left in a finished game, so the launch home is
    // loaded instead.
    game->miniFinish = nullptr;
    loseEveryHeart();
    EXPECT_THAT(scenes, ElementsAre("Start"));
    EXPECT_TRUE(world.logged("the result popup cannot open"));
}

TEST_F(MiniGameRulesTest, TheBackKeyGoesToTheCurtainTheGuideThePopupOrThePausePopup) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::size_t pausePopups;
        bool continueClosing;
    };
    // Each row prepares its state, presses the key once, and then counts pause popups. In the last
    // row the key goes to the continue popup, where it means giving up.
    const Case cases[] = {
        {"nothing open: the pause popup", [] {}, 1, false},
        {"during a curtain change: nothing", [] { core::CutAnim::isLoading = true; }, 0, false},
        {"while the guide runs: nothing", [this] { game->isGuide = true; }, 0, false},
        {"a finger on the screen: nothing", [] { platform::Input::injectPointerDown(0, {5, 5}); }, 0, false},
        {"a popup open: its own back action",
         [this] {
             // A continue popup needs a ready video and a set of lost hearts. The hearts are not
             // given back after this row, so a later row that needs them would first have to
             // restart the game.
             videoLoaded = true;
             loseEveryHeart();
         },
         0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // Lets the prepared state take hold for a frame before the key comes.
        world.step();
        pressBack();
        EXPECT_EQ(popupsOpen<MiniGamePause>().size(), c.pausePopups);
        const auto continues = popupsOpen<MiniContinue>();
        // The empty check comes first, because continues[0] exists only in the last row.
        EXPECT_EQ(!continues.empty() && continues[0]->BackType == MiniContinue::kBackGiveUp, c.continueClosing);
        // Undoes every preparation after each row, whether or not that row used it, so no state
        // blocks the key in the next.
        platform::Input::injectPointerUp(0, {5, 5});
        closeEveryPopup();
        core::CutAnim::isLoading = false;
        game->isGuide = false;
        world.step();
    }
}

TEST_F(MiniGameRulesTest, TheScriptCheckReadsScoreHeartsAndContinuesOfTheRunningGame) {
    game->score = 30;
    game->TakeHeart();
    game->RewardNum = 2;
    // The three numbers are score, hearts left and continues used. One heart of three has been
    // taken, so 2 is right.
    platform::ScriptRunner::startText("expect-mini 30 2 2\n");
    world.stepSeconds(0.2);
    ASSERT_TRUE(platform::ScriptRunner::finished());
    EXPECT_EQ(platform::ScriptRunner::exitCode(), 0) << platform::ScriptRunner::failure();

    platform::ScriptRunner::startText("expect-mini 30 3 2\n");
    // The wrong heart count needs more time than the passing check before it is reported, and the
    // message then gives the values found beside those expected.
    world.stepSeconds(3);
    ASSERT_TRUE(platform::ScriptRunner::finished());
    EXPECT_THAT(platform::ScriptRunner::failure(), ::testing::HasSubstr("are 30 2 2, expected 30 3 2"));
}

TEST_F(MiniGameRulesTest, APlayCommandFailsWhenTheGameTakesNoAnswer) {
    platform::ScriptRunner::startText("mini-miss\n");
    // The command does not fail at once, so the test waits long enough for it to give up. This
    // plain game offers nothing to answer.
    world.stepSeconds(21);
    ASSERT_TRUE(platform::ScriptRunner::finished());
    EXPECT_THAT(platform::ScriptRunner::failure(), ::testing::HasSubstr("the mini-game takes no answer now"));
}

} // namespace
} // namespace minigames::test
