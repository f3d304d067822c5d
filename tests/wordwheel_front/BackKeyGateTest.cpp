// The back-key rule of the front-end screens: ignored while an ad covers the screen or the curtain
// is not at rest, and taken by the current popup before the screen.

#include "wordwheel_front/BackKeyGate.hpp"

#include "FrontTest.hpp"
#include "platform/input/Input.hpp"

namespace wordwheel_front::test {
namespace {

using platform::Input;
using platform::KeyCode;

class BackKeyGateTest : public FrontTest {
protected:
    void coverAndCurtain(bool covering, int curtain) {
        seams.AD_isADcovering = [covering] { return covering; };
        seams.TransitionCtrl_state = [curtain] { return curtain; };
    }
    /// Whether the gate lets the key through in the frame the key goes down.
    bool pressedInTheFrameOfTheKey() {
        Input::injectKey(KeyCode::Escape, true);
        world.step();
        const bool pressed = BackKeyGate::pressed();
        Input::injectKey(KeyCode::Escape, false);
        world.step();
        return pressed;
    }
};

TEST_F(BackKeyGateTest, TheKeyIsIgnoredWhileAnAdCoversOrTheCurtainIsNotAtRest) {
    struct Case {
        bool covering;
        int curtain;
        bool blocked;
    };
    const Case cases[] = {{false, 0, false}, {true, 0, true}, {false, 1, true}, {false, 2, true}, {true, 1, true}};
    for (const Case& c : cases) {
        coverAndCurtain(c.covering, c.curtain);
        EXPECT_EQ(BackKeyGate::blocked(), c.blocked) << "covering " << c.covering << ", curtain " << c.curtain;
        EXPECT_EQ(pressedInTheFrameOfTheKey(), !c.blocked) << "covering " << c.covering << ", curtain " << c.curtain;
    }
}

TEST_F(BackKeyGateTest, WithoutTheAdControllerAndTheCurtainTheKeyWorks) {
    EXPECT_FALSE(BackKeyGate::blocked());
    EXPECT_TRUE(pressedInTheFrameOfTheKey());
}

TEST_F(BackKeyGateTest, ACurrentPopupTakesTheKeyBeforeTheScreen) {
    std::optional<std::string> current = "quit";
    int backs = 0;
    seams.tanchuang_nowPopupName = [&current] { return current; };
    seams.tanchuang_tyback = [&backs] { ++backs; };
    Input::injectKey(KeyCode::Escape, true);
    world.step();
    EXPECT_FALSE(BackKeyGate::forScreen());
    EXPECT_EQ(backs, 1);
    current.reset();
    EXPECT_TRUE(BackKeyGate::forScreen());
    EXPECT_EQ(backs, 1);
}

TEST_F(BackKeyGateTest, OnlyTheFrameTheKeyGoesDownCounts) {
    Input::injectKey(KeyCode::Escape, true);
    world.step();
    world.step(); // still held
    EXPECT_FALSE(BackKeyGate::pressed());
}

} // namespace
} // namespace wordwheel_front::test
