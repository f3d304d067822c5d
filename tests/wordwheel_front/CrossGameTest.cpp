// The crossword clock: reset with the statics, and stored when the board goes so the next level
// start knows the time already spent.

#include "wordwheel_front/CrossGame.hpp"

#include "FrontTest.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/store/Prefs.hpp"

namespace wordwheel_front::test {
namespace {

using CrossGameTest = FrontTest;

TEST_F(CrossGameTest, TheBoardStoresTheClockWhenItIsDestroyed) {
    EXPECT_EQ(CrossGame::LevelTime, 0);
    platform::GameObject* board = world.makeObject("Board");
    board->addComponent<CrossGame>();
    world.step();
    CrossGame::LevelTime = 73;
    EXPECT_FALSE(platform::Prefs::hasKey("NewSkipTimeLevelRecordCross"));

    platform::destroyImmediate(board);
    EXPECT_EQ(platform::Prefs::getInt("NewSkipTimeLevelRecordCross", -1), 73);
}

} // namespace
} // namespace wordwheel_front::test
