// The mole-attack game on its scene: the first-play guide on the misspelled mole, the right and
// wrong hits, the fifth mole's entrance, the two ways of losing (only a wrong hit reports), the
// continue, the pause under a popup and a word list that cannot deal a round.

#include "MiniGamesTest.hpp"
#include "RisingWords.hpp"
#include "core/tanchuang.hpp"
#include "minigames/DataManager.hpp"
#include "minigames/MiniContinue.hpp"
#include "minigames/MiniFinish.hpp"
#include "minigames/MiniGamePause.hpp"
#include "minigames/MoleAttackControl.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Scene.hpp"

#include <gmock/gmock.h>

#include <set>

namespace minigames::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives the real mole-attack scene from frame to frame and checks it through the running
// control's public state. A test calls open(), which loads the scene and keeps the running control
// in game; hit() then waits for a round that takes hits, clicks one of its moles and steps a
// frame. Saved settings, the seed and the word list must be set before the open() they are meant
// for. Finish reports, sounds and scene changes land in lists that the tests read afterwards.
class MoleAttackTest : public MiniGamesTest {
protected:
    MoleAttackTest() {
        platform::Random::setSeed(3);
        MiniGameSeams& s = MiniGameSeams::get();
        s.FlurryMsg_OnMiniFinish = [this](int index, int continues, int points) {
            finishes.push_back(std::to_string(index) + " " + std::to_string(continues) + " " + std::to_string(points));
        };
        // The list is read from the member at call time, so a test can replace words as long as it
        // does so before open().
        s.Generalfunction_readZipTxt = [this](const std::string&) { return words; };
    }

    /// Opens the scene, with the guide done unless asked for.
    void open(bool guide = false) {
        // The stored 1 marks the guide as done. With guide true nothing is written, so the guide
        // shows only while the setting is still unset.
        if (!guide) platform::Prefs::setInt("MoleAttackGuide", 1);
        platform::SceneManager::load("MoleAttack");
        world.step(2);
        // The cast gives null when no game runs or another kind does. The assertion below then
        // leaves only this helper, not the calling test.
        game = dynamic_cast<MoleAttackControl*>(MiniGameCtrl::Running());
        ASSERT_NE(game, nullptr);
    }
    /// The moles in play this round.
    std::vector<MoleCtrl*> moles() const {
        std::vector<MoleCtrl*> playing;
        // Empty slots and inactive moles are skipped, so the count is four before the fifth mole
        // enters and five after.
        for (const auto& mole : game->MoleList)
            if (mole && mole->gameObject().activeInHierarchy()) playing.push_back(mole.get());
        return playing;
    }
    /// The round's mole with the misspelled word, or one with a listed word.
    MoleCtrl* mole(bool misspelled) const {
        for (MoleCtrl* m : moles())
            if (m->isWrong == misspelled) return m;
        return nullptr;
    }
    /// Waits until the round takes a hit (its moles are up).
    void waitForRound() {
        // The path stays empty while the round takes no hits. The 600-frame limit turns a round
        // that never opens into a failure instead of an endless loop.
        for (int i = 0; i < 600 && game->RightAnswerPath().empty(); ++i) world.step();
        ASSERT_FALSE(game->RightAnswerPath().empty());
    }
    /// Hits the misspelled mole or a listed one once the round is open.
    void hit(bool right) {
        waitForRound();
        // A right hit is one on the misspelled mole, so right passes straight through as
        // misspelled.
        mole(right)->OnMoleBtnClick();
        world.step();
    }
    float bar() const { return game->TimeBar->fillAmount(); }

    std::string words = moleWords();
    MoleAttackControl* game = nullptr;
    std::vector<std::string> finishes;
};

TEST_F(MoleAttackTest, AFirstPlayGuidesToTheMisspelledMoleAndItsHitEndsTheGuide) {
    open(true);
    platform::GameObject* overlay = platform::GameObject::find("Canvas/Guide");
    ASSERT_TRUE(overlay->activeSelf());
    MoleCtrl* guided = mole(true);
    platform::GameObject* home = platform::GameObject::find("Canvas/Moles");
    // The guided mole's place in MoleList is also its expected sibling index under Moles, so it
    // can be checked after the guide hands the mole back.
    int sibling = 0;
    while (game->MoleList[std::size_t(sibling)] != guided) ++sibling;
    EXPECT_EQ(guided->gameObject().parent(), overlay);
    world.stepSeconds(12); // longer than a bar: the guide holds it and the clock
    EXPECT_EQ(bar(), 1);
    EXPECT_EQ(game->Time, 0);
    EXPECT_EQ(game->HeartsLeft(), 3);
    EXPECT_TRUE(guided->Hammer->activeSelf()) << "the hammer points at the mole";
    // The pause button still opens the pause popup; closing it leaves the guide holding.
    game->OnSettingBtnClick();
    world.step();
    ASSERT_TRUE(core::ShareClass::zhepanlShown());
    core::tanchuang::routeBackKey();
    world.stepSeconds(3);
    EXPECT_FALSE(core::ShareClass::zhepanlShown());
    EXPECT_EQ(bar(), 1);

    guided->OnMoleBtnClick();
    world.step();
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_EQ(guided->gameObject().parent(), home);
    // Returning to the right parent is not enough: the mole must also get its old place among its
    // siblings back.
    EXPECT_EQ(guided->gameObject().siblingIndex(), sibling);
    EXPECT_EQ(platform::Prefs::getInt("MoleAttackGuide"), 1);
    EXPECT_EQ(game->score, 10);
    EXPECT_EQ(game->ScoreText->text(), "SCORE:10");
    EXPECT_THAT(sounds, ::testing::Contains(5));
    world.stepSeconds(3);
    EXPECT_LT(bar(), 1) << "the next round's bar runs";
    EXPECT_GT(game->Time, 0);
}

TEST_F(MoleAttackTest, TheFifthRightHitBringsTheFifthMoleOnceAndLongerWords) {
    open();
    platform::GameObject* fifth = &game->MoleList[4]->gameObject();
    std::set<std::size_t> lengths;
    // These rounds are dealt at levels 0 to 4, so each has four moles. The fifth right hit raises
    // the level to 5, and the next round is the first with five.
    for (int i = 0; i < 5; ++i) {
        waitForRound();
        EXPECT_EQ(moles().size(), 4u);
        for (MoleCtrl* m : moles()) lengths.insert(m->Word.size());
        hit(true);
    }
    EXPECT_EQ(lengths, (std::set<std::size_t>{4, 5}));
    waitForRound();
    EXPECT_TRUE(fifth->activeSelf());
    EXPECT_EQ(fifth->transform().localScale(), platform::Vec3(1, 1, 1));
    EXPECT_EQ(game->MoleList[0]->gameObject().transform().anchoredPosition(), platform::Vec2(-250, 450));
    EXPECT_EQ(game->MoleList[3]->gameObject().transform().anchoredPosition(), platform::Vec2(250, -225));
    EXPECT_THAT(sounds, ::testing::Contains(6));

    // A continue keeps the level and the five moles; the entrance never comes again.
    game->ReStart();
    lengths.clear();
    sounds.clear();
    // Five hits before the continue and twelve after give level 17 and, at 10 points each, a score
    // of 170. Both totals hold only if the continue resets neither.
    for (int i = 0; i < 12; ++i) {
        waitForRound();
        ASSERT_EQ(moles().size(), 5u);
        for (MoleCtrl* m : moles()) lengths.insert(m->Word.size());
        hit(true);
    }
    EXPECT_EQ(game->level, 17);
    EXPECT_EQ(game->score, 170);
    EXPECT_EQ(lengths, (std::set<std::size_t>{4, 5, 6, 7}));
    // The sounds were cleared after the entrance, so a 6 here could only come from a second one.
    EXPECT_THAT(sounds, ::testing::Not(::testing::Contains(6)));
}

TEST_F(MoleAttackTest, EveryRoundsBobSpansTheWholeWayHoweverOftenItRestarts) {
    open();
    platform::GameObject* bob = game->MoleList[0]->MoleMaskRt.get();
    const float rest = bob->transform().anchoredPosition().y;
    for (int i = 0; i < 4; ++i) {
        hit(true);
        world.stepSeconds(0.37); // restarts fall anywhere in a bob
    }
    waitForRound();
    // Each bound starts at the opposite end of the way, so the samples must pull both across. A
    // mole that stood still at rest would leave low at rest and fail.
    float low = rest, high = MoleCtrl::kBobY;
    for (int i = 0; i < 80; ++i) {
        world.step();
        const float y = bob->transform().anchoredPosition().y;
        low = std::min(low, y);
        high = std::max(high, y);
    }
    EXPECT_NEAR(low, MoleCtrl::kBobY, 1);
    EXPECT_NEAR(high, rest, 1);
}

TEST_F(MoleAttackTest, OnlyTheFirstHitOfARoundCounts) {
    open();
    waitForRound();
    // Both moles are picked before any click, and no frame runs between the clicks, so all three
    // land in the same round.
    MoleCtrl* wrong = mole(false);
    MoleCtrl* right = mole(true);
    wrong->OnMoleBtnClick();
    right->OnMoleBtnClick();
    right->OnMoleBtnClick();
    world.step();
    EXPECT_EQ(game->score, 0);
    EXPECT_EQ(game->HeartsLeft(), 2);
    EXPECT_EQ(game->level, 0);
}

TEST_F(MoleAttackTest, ABarThatRunsOutWithHeartsLeftDealsAtOnceAndAWrongHitAfterASecond) {
    open();
    const auto moleY = [this] { return game->MoleList[0]->MoleRt->transform().anchoredPosition().y; };
    // Nothing is hit here, so the heart can only go to the empty bar. The frame limit ends the
    // wait if it never does.
    for (int i = 0; i < 1000 && game->HeartsLeft() == 3; ++i) world.step();
    ASSERT_EQ(game->HeartsLeft(), 2) << "the first bar ran out";
    world.step();
    EXPECT_LT(moleY(), MoleCtrl::kUpY) << "dropping at once";
    EXPECT_GT(bar(), 0.95f) << "a new bar";
    hit(false);
    // 0.9 seconds falls just short of the one-second wait after a wrong hit; the further 0.4 below
    // carries the round past it and into the drop.
    world.stepSeconds(0.9);
    EXPECT_NEAR(moleY(), MoleCtrl::kUpY, 1) << "still up";
    world.stepSeconds(0.4);
    EXPECT_LT(moleY(), MoleCtrl::kUpY - 10);
    EXPECT_EQ(game->HeartsLeft(), 1);
}

struct LossCase {
    const char* name;
    bool byHits;       // the last heart goes to a wrong hit, else to the bar
    bool videoLoaded;  // a continue is offered
    bool report;       // the finish report goes out
};

// A loss with a video on offer opens the continue popup instead of the finish popup and sends no
// report, even when a wrong hit took the last heart.
TEST_F(MoleAttackTest, OnlyALossOnAWrongHitSendsTheFinishReport) {
    const LossCase cases[] = {
        {"wrong hits, no video", true, false, true},
        {"the bar, no video", false, false, false},
        {"wrong hits, a video", true, true, false},
    };
    for (const LossCase& c : cases) {
        SCOPED_TRACE(c.name);
        finishes.clear();
        videoLoaded = c.videoLoaded;
        // The best score goes back to 0, so the 10 expected below must be written by this case's
        // own game.
        platform::Prefs::setInt("MoleAttackBestScore", 0);
        open();
        hit(true);
        for (int heart = 0; heart < 3; ++heart) {
            if (c.byHits) hit(false);
            else {
                waitForRound();
                // The bar lasts 8 seconds at this level, so 8.2 seconds empties it once and costs
                // exactly one heart per pass.
                world.stepSeconds(8.2);
            }
        }
        world.stepSeconds(1.5);
        EXPECT_EQ(game->HeartsLeft(), 0);
        EXPECT_EQ(platform::Prefs::getInt("MoleAttackBestScore"), 10);
        EXPECT_EQ(MiniContinue::MGC() == game, c.videoLoaded);
        EXPECT_EQ(MiniFinish::MGC() == game, !c.videoLoaded);
        if (c.report) {
            // The text reads index 2, no continues, 10 points, the points coming from the single
            // right hit.
            EXPECT_THAT(finishes, ElementsAre("2 0 10"));
        } else {
            EXPECT_THAT(finishes, IsEmpty());
        }
        // The popups hold their game statically, so it is cleared before the next case loads the
        // scene again.
        MiniContinue::SetMGC(nullptr);
        MiniFinish::SetMGC(nullptr);
    }
}

TEST_F(MoleAttackTest, AWatchedContinuePaysFiveAndPlaysOnWithFullHeartsAndTheSameMoles) {
    videoLoaded = true;
    open();
    // Five right hits reach level 5 with 50 points and bring in the fifth mole, which gives the
    // continue something to keep.
    for (int i = 0; i < 5; ++i) hit(true);
    for (int heart = 0; heart < 3; ++heart) hit(false);
    world.stepSeconds(1.5);
    ASSERT_EQ(MiniContinue::MGC(), game);
    MiniContinue* popup = nullptr;
    for (int i = 0; i < core::ShareClass::zhepanl()->childCount() && !popup; ++i)
        popup = core::ShareClass::zhepanl()->child(i)->getComponent<MiniContinue>();
    ASSERT_NE(popup, nullptr);
    const int wallet = coins();
    popup->OnContinueBtnClick();
    finishVideoOnTheAdThread();
    // The reward is raised on another thread, so the main loop needs frames to pay it, close the
    // popup and restart the round.
    world.stepSeconds(2.5);
    EXPECT_EQ(coins(), wallet + MiniContinue::kContinueCoins);
    EXPECT_EQ(game->RewardNum, 1);
    EXPECT_EQ(game->HeartsLeft(), 3);
    // With an 8-second bar, more than 0.8 means at most 1.6 seconds have run off it, so it was
    // refilled.
    EXPECT_GT(bar(), 0.8f);
    waitForRound();
    EXPECT_EQ(moles().size(), 5u);
    EXPECT_EQ(game->level, 5);
    hit(true);
    // 50 points from before the continue plus 10 for this hit.
    EXPECT_EQ(game->score, 60);
}

TEST_F(MoleAttackTest, TheBarAndClockStopUnderTheDimPanel) {
    open();
    waitForRound();
    world.stepSeconds(2);
    const float fill = bar();
    const int seconds = game->Time;
    core::ShareClass::zhepanlset(true);
    // Thirty seconds would empty an 8-second bar more than three times, so a bar that kept running
    // would show in the hearts as well.
    world.stepSeconds(30);
    EXPECT_EQ(bar(), fill);
    EXPECT_EQ(game->Time, seconds);
    EXPECT_EQ(game->HeartsLeft(), 3);
    core::ShareClass::zhepanlset(false);
    world.stepSeconds(2);
    EXPECT_LT(bar(), fill);
    EXPECT_GT(game->Time, seconds);
}

TEST_F(MoleAttackTest, AListThatCannotDealGoesBackToTheLaunchHome) {
    // Reordering a word made of one repeated letter gives the same word, so neither length open to
    // level 0 can yield a misspelling.
    words = "AAAA\nBBBBB\n";
    open();
    // The scene change is only recorded here, so the mole scene stays loaded and its control can
    // still be checked below.
    EXPECT_THAT(scenes, ElementsAre("Start"));
    EXPECT_TRUE(world.logged("no round can be dealt"));
    world.stepSeconds(20);
    EXPECT_EQ(game->HeartsLeft(), 3) << "nothing runs on";
}

} // namespace
} // namespace minigames::test
