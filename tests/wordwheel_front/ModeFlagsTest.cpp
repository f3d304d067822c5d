// The mode flags the play buttons set before the board loads.

#include "wordwheel_front/ModeFlags.hpp"

#include "FrontTest.hpp"

namespace wordwheel_front::test {
namespace {

using ModeFlagsTest = FrontTest;

TEST_F(ModeFlagsTest, EachPlayButtonLeavesExactlyItsOwnModeSet) {
    struct Case {
        void (*button)();
        bool cross, daily;
    };
    const Case cases[] = {{&ModeFlags::play, false, false}, {&ModeFlags::playCross, true, false},
                          {&ModeFlags::playDaily, false, true}};
    for (const Case& c : cases) {
        // Start from the other modes both set, as after an earlier visit.
        core::ShareClass::isCrossGame = !c.cross;
        core::ShareClass::isDayGame = !c.daily;
        c.button();
        EXPECT_EQ(core::ShareClass::isCrossGame, c.cross);
        EXPECT_EQ(core::ShareClass::isDayGame, c.daily);
    }
}

} // namespace
} // namespace wordwheel_front::test
