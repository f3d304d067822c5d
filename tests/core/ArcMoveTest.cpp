// The arc flight of one image: the curve's control point rising and falling, the 0.5 s move to
// the target, the pop to the wanted height, and the image removed on arrival or when switched off.

#include "core/ArcMove.hpp"

#include "core/CoreTypes.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"
#include "platform/ui/UiModule.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

namespace core::test {
namespace {

using platform::GameObject;
using platform::Vec2;

class ArcMoveTest : public platform::test::WorldTest {
protected:
    ArcMoveTest() {
        platform::registerUiTypes();
        registerCoreTypes();
    }
    ArcMove* launch(Vec2 from, Vec2 to) {
        GameObject* image = world.makeObject("Leaf");
        image->transform().setSizeDelta({40, 40});
        image->transform().setPosition({from.x, from.y, 0});
        auto* arc = image->addComponent<ArcMove>();
        arc->end = to;
        return arc;
    }
};

TEST_F(ArcMoveTest, RisingItLeavesVerticallyAndFallingHorizontally) {
    struct Case {
        Vec2 from, to, control;
    };
    for (const Case& c : {Case{{0, 0}, {100, 300}, {0, 300}}, Case{{0, 300}, {100, 0}, {100, 300}}}) {
        const Vec2 control = ArcMove::controlPoint(c.from, c.to);
        EXPECT_FLOAT_EQ(control.x, c.control.x);
        EXPECT_FLOAT_EQ(control.y, c.control.y);
    }
}

TEST_F(ArcMoveTest, TheMoveTakesHalfASecondAlongTheCurveAndRemovesTheImage) {
    ArcMove* arc = launch({0, 0}, {100, 300});
    platform::Ref<GameObject> image(&arc->gameObject());
    world.stepSeconds(0.25);
    ASSERT_TRUE(image);
    // Half-way on the curve through (0, 300): (25, 225) at t = 0.5, give or take a frame.
    const Vec2 expected = arc->pointAt(arc->time);
    EXPECT_NEAR(arc->time, 0.5f, 0.04f);
    EXPECT_NEAR(image->transform().position().x, expected.x, 0.01f);
    EXPECT_NEAR(image->transform().position().y, expected.y, 0.01f);
    EXPECT_NEAR(arc->pointAt(0.5f).x, 25, 0.01f);
    EXPECT_NEAR(arc->pointAt(0.5f).y, 225, 0.01f);
    world.stepSeconds(0.3);
    EXPECT_FALSE(image) << "removed on arrival";
}

TEST_F(ArcMoveTest, ABigImagePopsToItsWantedHeight) {
    ArcMove* arc = launch({0, 0}, {0, 600});
    arc->isbig = true;
    arc->size = 80;
    arc->speed = 0.25f; // a two-second move, long enough for the pop
    world.stepSeconds(0.5);
    EXPECT_FLOAT_EQ(arc->scal, 2);
    EXPECT_NEAR(arc->transform().localScale().x, 2, 0.1f);
    world.stepSeconds(0.6);
    EXPECT_NEAR(arc->transform().localScale().x, 1, 0.1f);
}

TEST_F(ArcMoveTest, SwitchingTheImageOffRemovesIt) {
    ArcMove* arc = launch({0, 0}, {0, 600});
    platform::Ref<GameObject> image(&arc->gameObject());
    world.step();
    image->setActive(false);
    world.step();
    EXPECT_FALSE(image);
}

} // namespace
} // namespace core::test
