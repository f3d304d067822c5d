/*
 * Checks input state that changes once per frame. The tests inject pointer, key and mouse events,
 * call world.step() to run a frame, and then read the touches, keys and buttons that the frame
 * produced. Injected events wait for the next step, so reading straight after injecting still
 * shows the old state. A pointer appears both as a touch and as mouse button 0. While a grab is
 * set, presses go to its callback and not to the game.
 */
#include "platform/input/Input.hpp"

#include "platform/engine/Engine.hpp"
#include "tests/support/TestWorld.hpp"

namespace platform::test {
namespace {

class InputTest : public WorldTest {
protected:
    // GoogleTest builds a new fixture for each test, so the hooks are installed again every time,
    // after the base class has set up its world.
    InputTest() { Input::installHooks(); }
};

TEST_F(InputTest, TouchGoesThroughItsPhasesOnePerFrame) {
    Input::injectPointerDown(3, {10, 20});
    EXPECT_EQ(Input::touchCount(), 0); // nothing changes before the next frame
    world.step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::getTouch(0).fingerId, 3);
    EXPECT_TRUE(Input::getMouseButtonDown(0));

    // A frame without events still moves the state on: Began turns into Stationary, and the button
    // counts as just pressed for one frame only.
    world.step();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
    EXPECT_TRUE(Input::getMouseButton(0));
    EXPECT_FALSE(Input::getMouseButtonDown(0));

    // Measured from the press at (10, 20), the two moves add 5 and then 15 to x, and 0 and then 5
    // to y, which gives the delta of (20, 5).
    Input::injectPointerMove(3, {15, 20});
    Input::injectPointerMove(3, {30, 25});
    world.step();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::getTouch(0).deltaPosition, (Vec2{20, 5})); // moves within a frame add up
    EXPECT_EQ(Input::mousePosition(), (Vec2{30, 25}));

    Input::injectPointerUp(3, {31, 25});
    // The ended touch is still listed for this one frame, so its last phase can be read; the next
    // step removes it.
    world.step();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    world.step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::getMouseButton(0));
}

TEST_F(InputTest, PressAndReleaseInOneFrameAreSeenInTwo) {
    Input::injectPointerDown(0, {5, 5});
    Input::injectPointerUp(0, {5, 5});
    Input::injectKey(KeyCode::Escape, true);
    Input::injectKey(KeyCode::Escape, false);
    // The first step handles only the presses and leaves the releases for the next one. If both
    // were applied at once, code that looks once per frame would miss a quick tap.
    world.step();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::getKey(KeyCode::Escape));
    world.step();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::getKeyUp(KeyCode::Escape));
    // In the frame of the release the key already counts as not held.
    EXPECT_FALSE(Input::getKey(KeyCode::Escape));
    world.step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::getKeyUp(KeyCode::Escape));
}

TEST_F(InputTest, MultitouchOffKeepsOnlyTheFirstFinger) {
    Input::injectPointerDown(0, {1, 1});
    Input::injectPointerDown(1, {2, 2});
    world.step();
    EXPECT_EQ(Input::touchCount(), 2);
    // This works at once, without a step: the second finger is gone by the next line.
    Input::setMultiTouchEnabled(false);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).fingerId, 0);
    // Finger 0 is still down, so this press and its move are ignored.
    Input::injectPointerDown(2, {3, 3});
    Input::injectPointerMove(2, {4, 4});
    world.step();
    EXPECT_EQ(Input::touchCount(), 1);

    // Once the first finger is gone, a new one counts.
    Input::injectPointerUp(0, {1, 1});
    // The first step shows the touch as ended and the second removes it, which makes room for a
    // new finger.
    world.step(2);
    Input::injectPointerDown(5, {7, 7});
    world.step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).fingerId, 5);
}

TEST_F(InputTest, CancelledTouchEndsWithoutItsPosition) {
    Input::injectPointerDown(0, {1, 1});
    world.step();
    Input::injectPointerCancel(0);
    world.step();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Canceled);
    // A cancel carries no position, so the touch keeps the last one it had.
    EXPECT_EQ(Input::getTouch(0).position, (Vec2{1, 1}));
}

TEST_F(InputTest, StrayAndRepeatedEventsChangeNothing) {
    Input::injectPointerUp(9, {1, 1});     // never pressed
    Input::injectKey(KeyCode::A, false);   // never held
    Input::injectKey(KeyCode::None, true); // not a key
    Input::injectMouseButton(0, true);     // button 0 is the pointer path
    world.step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::anyKey());
    EXPECT_EQ(Input::getTouch(4).fingerId, 0); // out of range: a default touch

    Input::injectKey(KeyCode::A, true);
    world.step();
    // A repeated press of a held key is not a new press, so the key stays held without counting as
    // just pressed.
    Input::injectKey(KeyCode::A, true); // auto-repeat
    world.step();
    EXPECT_TRUE(Input::getKey(KeyCode::A));
    EXPECT_FALSE(Input::getKeyDown(KeyCode::A));
    EXPECT_FALSE(Input::anyKeyDown()); // held since the frame before
}

TEST_F(InputTest, AnyKeyDownOnlyInTheFrameOfThePress) {
    Input::injectKey(KeyCode::A, true);
    world.step();
    EXPECT_TRUE(Input::anyKeyDown());
    world.step();
    EXPECT_FALSE(Input::anyKeyDown());
    Input::injectPointerDown(0, {5, 5});
    world.step();
    EXPECT_TRUE(Input::anyKeyDown()); // the pointer stands for mouse button 0
    world.step();
    EXPECT_FALSE(Input::anyKeyDown());
}

TEST_F(InputTest, MouseButtonsAndHoverMoves) {
    // The move updates the mouse position but creates no touch, because no pointer is down. Button
    // 1 has its own inject call and creates none either.
    Input::injectPointerMove(0, {40, 50}); // hovering, nothing pressed
    Input::injectMouseButton(1, true);
    world.step();
    EXPECT_EQ(Input::mousePosition(), (Vec2{40, 50}));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::getMouseButtonDown(1));
    EXPECT_TRUE(Input::anyKey());
}

TEST_F(InputTest, InstallingTwiceStepsOnce) {
    // If this added a second hook, each frame would step the input twice, and the touch would be
    // past Began before the test could look.
    Input::installHooks();
    Input::injectPointerDown(0, {1, 1});
    world.step();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
}

TEST_F(InputTest, AGrabTakesThePressesAndCancelsTheGamesFingers) {
    Input::injectPointerDown(3, {5, 5});
    world.step();
    std::vector<std::pair<Vec2, bool>> grabbed;
    // The callback refers to a local variable, so the grab must be cleared before the test ends.
    Input::setGrab([&grabbed](Vec2 position, bool down) { grabbed.emplace_back(position, down); });
    Input::injectPointerMove(3, {6, 6});
    Input::injectPointerDown(1, {20, 30});
    Input::injectKey(KeyCode::Escape, true);
    world.step();
    // Only finger 3, pressed before the grab, is listed, and it is cancelled. Pointer 1 went to
    // the callback, and the key press is withheld from the game as well.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Canceled) << "the held finger ends without a click";
    EXPECT_FALSE(Input::getKeyDown(KeyCode::Escape));
    Input::injectPointerUp(1, {21, 31});
    world.step();
    EXPECT_EQ(Input::touchCount(), 0);
    // One press and one release of pointer 1. The move of finger 3 is not passed to the callback.
    ASSERT_EQ(grabbed.size(), 2u);
    EXPECT_TRUE(grabbed[0].second);
    EXPECT_FALSE(grabbed[1].second);
    EXPECT_EQ(grabbed[1].first.x, 21);
    // An empty function ends the grab: the next press becomes a touch again and the recorded list
    // stops growing.
    Input::setGrab({});
    Input::injectPointerDown(1, {20, 30});
    world.step();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(grabbed.size(), 2u);
}

} // namespace
} // namespace platform::test
