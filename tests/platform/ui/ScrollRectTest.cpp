/*
 * Drives a ScrollRect through injected pointer input, one frame per movement, and reads back the
 * anchored position of its content. Every test calls build first, which makes the view, the
 * content and the scroll component that the helpers use. Input and velocity are handled frame by
 * frame, so the order of injecting and stepping is part of what is tested.
 */
#include "UiTest.hpp"

#include "platform/ui/ScrollRect.hpp"

namespace platform::test {
namespace {

// A 400 x 400 view over a 400 x contentHeight column whose top starts at the view's top.
class ScrollRectTest : public UiTest {
protected:
    void build(MovementType movement, float contentHeight) {
        GameObject* canvas = makeCanvas("Canvas");
        view = makeImage("View", canvas, {0, 0}, {400, 400});
        scroll = view->addComponent<ScrollRect>();
        content = world.makeObject("Content", view);
        RectTransform& t = content->transform();
        // Anchor and pivot both sit at the top centre, so an anchored y of 0 means the top is
        // showing. Scrolling down raises it to at most contentHeight - 400.
        t.setAnchorMin({0.5f, 1});
        t.setAnchorMax({0.5f, 1});
        t.setPivot({0.5f, 1});
        t.setSizeDelta({400, contentHeight});
        scroll->setContent(content);
        scroll->setHorizontal(false);
        scroll->setMovementType(movement);
        world.step();
    }

    /// Drags from the view's centre by dy pixels in equal steps, one per frame, then releases.
    void drag(float dy, int steps) {
        const Vec2 start = screenAt({0, 0});
        Input::injectPointerDown(0, start);
        world.step();
        for (int i = 1; i <= steps; ++i) {
            // The point is computed from the start each time instead of adding up steps, so the
            // last move lands on the full distance and the release doesn't move the pointer
            // further.
            Input::injectPointerMove(0, start + Vec2{0, dy * float(i) / float(steps)});
            world.step();
        }
        Input::injectPointerUp(0, start + Vec2{0, dy});
        world.step();
    }

    float y() const { return content->transform().anchoredPosition().y; }

    GameObject* view = nullptr;
    GameObject* content = nullptr;
    ScrollRect* scroll = nullptr;
};

// The content can travel 1200 - 400 = 800. Both drags go well past the ends, and the normalized
// position runs from 1 at the top to 0 at the bottom.
TEST_F(ScrollRectTest, ClampedContentNeverLeavesTheView) {
    build(MovementType::Clamped, 1200);
    scroll->setInertia(false);
    EXPECT_NEAR(scroll->normalizedPosition().y, 1, 1e-4); // at the top
    drag(2000, 10);
    EXPECT_NEAR(y(), 800, 1e-3);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-4);
    drag(-3000, 10);
    EXPECT_NEAR(y(), 0, 1e-3);
    EXPECT_FALSE(scroll->dragging());
}

TEST_F(ScrollRectTest, InertiaCarriesOnThenSettles) {
    // A travel of 19600 keeps the flick from reaching the end, where clamping would stop it early.
    build(MovementType::Clamped, 20000);
    drag(300, 5); // a quick flick upwards
    const float released = y();
    const float speed = scroll->velocity().y;
    EXPECT_GT(speed, 1000);
    world.stepSeconds(1);
    EXPECT_GT(y(), released + 100);
    EXPECT_NEAR(scroll->velocity().y, speed * 0.135f, speed * 0.135f * 0.1f); // the deceleration rate per second
    world.stepSeconds(10);
    const float settled = y();
    // Slowing by a factor never gives an exact zero within these seconds, so this needs the speed
    // to be cut to 0 once it is small.
    EXPECT_EQ(scroll->velocity().y, 0);
    world.step(10);
    EXPECT_EQ(y(), settled);
}

// The drag is written out instead of calling drag, because the stretch has to be read while the
// finger is still down.
TEST_F(ScrollRectTest, ElasticStretchesLessThanTheDragAndSpringsBack) {
    build(MovementType::Elastic, 1200);
    const Vec2 start = screenAt({0, 0});
    Input::injectPointerDown(0, start);
    world.step();
    for (int i = 1; i <= 10; ++i) {
        Input::injectPointerMove(0, start - Vec2{0, 30.0f * float(i)});
        world.step();
    }
    const float stretched = y();
    EXPECT_LT(stretched, 0);
    EXPECT_GT(stretched, -300); // rubber band: less than the 300 px dragged
    Input::injectPointerUp(0, start - Vec2{0, 300});
    world.step();
    world.stepSeconds(2);
    EXPECT_NEAR(y(), 0, 0.5f);
}

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContent) {
    build(MovementType::Clamped, 1200);
    scroll->setNormalizedPosition({0, 0.25f});
    // A quarter from the bottom is (1 - 0.25) x 800 = 600, and it is read without a frame in
    // between.
    EXPECT_NEAR(y(), 600, 1e-3);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.25f, 1e-4);
}

TEST_F(ScrollRectTest, DisabledViewDoesNotScroll) {
    build(MovementType::Clamped, 1200);
    scroll->setEnabled(false);
    drag(200, 5);
    EXPECT_EQ(y(), 0);
}

} // namespace
} // namespace platform::test
