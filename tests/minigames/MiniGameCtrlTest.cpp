// The mini-game base: the play clock counts game seconds only while the game is not paused, the
// shared dim panel pauses it, and each game has its own stored keys and analytics index.

#include "minigames/MiniGameCtrl.hpp"
#include "minigames/Seams.hpp"

#include "core/ShareClass.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace minigames::test {
namespace {

using core::ShareClass;

// Runs the base class itself as a component, without one of the real games, so only the shared
// clock, pause and key handling are under test.
class MiniGameCtrlTest : public platform::test::WorldTest {
protected:
    MiniGameCtrlTest() {
        // Scene loads are recorded instead of carried out. The function holds a pointer to this
        // fixture.
        MiniGameSeams::get().CutAnim_LoadScene = [this](const std::string& scene, float) { scenes.push_back(scene); };
        platform::GameObject* canvas = world.makeObject("Canvas");
        panel = world.makeObject("zhepanl", canvas);
        // The panel starts hidden, so the game begins unpaused.
        panel->setActive(false);
        game = world.makeObject("Game")->addComponent<MiniGameCtrl>();
        world.step(); // the game's start
        game->TimeStart();
    }
    // The seams outlive the fixture. Without this reset the recorder would stay installed and
    // point to a destroyed object.
    ~MiniGameCtrlTest() override { MiniGameSeams::get() = MiniGameSeams{}; }

    platform::GameObject* panel = nullptr;
    MiniGameCtrl* game = nullptr;
    std::vector<std::string> scenes;
};

// Fractions carry over between waits: 0.9 + 2.2 = 3.1 s reads 3. The 5 paused seconds add nothing,
// and 2 more seconds of play make 5.1 s, read as 5.
TEST_F(MiniGameCtrlTest, TheClockCountsWholeSecondsOfPlay) {
    world.stepSeconds(0.9);
    EXPECT_EQ(game->Time, 0);
    world.stepSeconds(2.2);
    EXPECT_EQ(game->Time, 3);
    game->TimePause();
    world.stepSeconds(5);
    EXPECT_EQ(game->Time, 3);
    game->TimePlay();
    world.stepSeconds(2);
    EXPECT_EQ(game->Time, 5);
}

TEST_F(MiniGameCtrlTest, ThirtySecondsUnderTheDimPanelAddNothing) {
    // The extra 0.05 s keeps the checks away from the moment a second is counted: 2.05 s reads 2,
    // and 3 s after the pause 5.05 s reads 5.
    world.stepSeconds(2.05);
    ShareClass::zhepanlset(true);
    EXPECT_TRUE(game->isPause);
    world.stepSeconds(30);
    EXPECT_EQ(game->Time, 2);
    ShareClass::zhepanlset(false);
    EXPECT_FALSE(game->isPause);
    world.stepSeconds(3);
    EXPECT_EQ(game->Time, 5);
}

TEST_F(MiniGameCtrlTest, AGoneGameNoLongerHearsTheDimPanel) {
    platform::destroy(&game->gameObject());
    // destroy takes effect with the next frame, and only then must the game have left the event.
    world.step();
    ShareClass::zhepanlset(true); // would reach a destroyed game if it were still subscribed
    ShareClass::zhepanlset(false);
    EXPECT_TRUE(ShareClass::zhepanlEvent.empty());
}

TEST_F(MiniGameCtrlTest, AGameWithoutWordsGoesBackToTheLaunchHome) {
    // The type is set so that the log line names the right game.
    game->Type = MiniGameType::MoleAttack;
    game->LeaveWithoutWords();
    EXPECT_EQ(scenes, (std::vector<std::string>{"Start"}));
    EXPECT_TRUE(world.logged("the MoleAttack game has no word to play"));
}

TEST(MiniGameKeys, EachGameHasItsKeysAndAnalyticsIndex) {
    struct Case {
        MiniGameType type;
        const char* best;
        const char* guide;
        int analytics;
    };
    // The analytics index is not the order of the rows: LetterSwap is 1 and MoleAttack 2. The
    // strings are the names under which scores and guide flags are stored, so changing one would
    // leave a player's saved value unread.
    const Case cases[] = {
        {MiniGameType::Swipe, "SwipeBestScore", "SwipeGuide", 0},
        {MiniGameType::MoleAttack, "MoleAttackBestScore", "MoleAttackGuide", 2},
        {MiniGameType::LetterSwap, "LetterSwapBestScore", "LetterSwapGuide", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MiniGameCtrl::BestScoreKey(c.type), c.best);
        EXPECT_EQ(MiniGameCtrl::GuideKey(c.type), c.guide);
        EXPECT_EQ(MiniGameCtrl::AnalyticsIndex(c.type), c.analytics);
    }
}

} // namespace
} // namespace minigames::test
