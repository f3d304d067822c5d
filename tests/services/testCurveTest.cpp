// The curved-move demo on the manual clock: from its start to the origin along the curve through
// the point below the start, in 1 / num seconds, and again from the start after stmove.

#include "services/testCurve.hpp"

#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

namespace services::test {
namespace {

using platform::Vec3;

using testCurveTest = platform::test::WorldTest;

TEST_F(testCurveTest, TheCurveRunsFromTheStartThroughTheControlPointToTheOrigin) {
    const Vec3 from{300, 400, 0}, control{300, 0, 0};
    EXPECT_EQ(testCurve::curvePoint(from, control, 0), from);
    EXPECT_EQ(testCurve::curvePoint(from, control, 1), (Vec3{0, 0, 0}));
    EXPECT_EQ(testCurve::curvePoint(from, control, 0.5f), (Vec3{225, 100, 0}));
}

TEST_F(testCurveTest, TheMoveEndsAtTheOriginAndStmoveRunsItAgain) {
    platform::GameObject* object = world.makeObject("Mover");
    object->transform().setLocalPosition({300, 400, 0});
    auto* mover = object->addComponent<testCurve>();
    mover->num = 2;
    world.step(); // starts
    world.stepSeconds(0.25);
    EXPECT_GT(mover->time, 0.4f);
    EXPECT_LT(mover->time, 0.6f);
    world.stepSeconds(0.5);
    EXPECT_EQ(mover->time, 1);
    EXPECT_EQ(object->transform().localPosition(), (Vec3{0, 0, 0}));
    mover->stmove();
    world.step();
    EXPECT_LT(mover->time, 0.1f);
    EXPECT_GT(object->transform().localPosition().y, 300) << "back near the start";
}

} // namespace
} // namespace services::test
