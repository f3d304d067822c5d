// Tweens made for objects: transform and component properties, lifetime, and control by target.

#include "platform/engine/Engine.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Time.hpp"
#include "platform/tween/Tweens.hpp"
#include "tests/support/TestWorld.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

namespace platform::test {
namespace {

/// Stands in for the UI and audio components that carry a colour, a fill amount and a volume.
struct Swatch : Object {
    Color color() const { return paint; }
    void setColor(Color c) { paint = c; }
    float fillAmount() const { return fill; }
    void setFillAmount(float f) { fill = f; }
    float volume() const { return level; }
    void setVolume(float v) { level = v; }

    // The component test counts on these starting values: halfway through a linear tween, red on
    // its way to blue reads 0.5 in both channels, and both the fill (0 to 1) and the level (1 to
    // 0) read 0.5.
    Color paint{1, 0, 0, 1};
    float fill = 0;
    float level = 1;
};

// Stops the build if Swatch no longer meets one of the concepts, or if a concept becomes loose
// enough to accept a type without the property.
static_assert(ColorTarget<Swatch> && FillTarget<Swatch> && VolumeTarget<Swatch>);
static_assert(!ColorTarget<GameObject> && !FillTarget<int>);

class TweensTest : public WorldTest {
protected:
    // A quarter of a second is exact in binary, so a one second tween is sampled at precisely
    // 0.25, 0.5 and 1 without rounding drift.
    static constexpr float kStep = 0.25f;

    void SetUp() override { box = world.makeObject("box"); }
    // Rounds to the nearest whole frame because a quotient can fall just short: 1 / 0.05f is
    // slightly under 20, and truncating it would lose a frame. A time below half a frame runs no
    // step at all.
    void play(double seconds, float frame = kStep) { world.step(int(std::lround(seconds / frame)), frame); }
    float xOf(const GameObject* o) const { return o->transform().localPosition().x; }

    // A plain pointer that does not keep the object alive. DiesWithTarget destroys the object, so
    // box must not be used after that.
    GameObject* box = nullptr;
};

struct KillCase {
    const char* name;
    bool complete;
    float delay;     // of the box's move
    float expectedX; // right after the kill
    int completes;
    friend void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }
};

class KillByTarget : public TweensTest, public ::testing::WithParamInterface<KillCase> {};

// Box carries two tweens and the other object one, so the count returned by kill and the later
// position of the other object show that the target alone decides what stops.
TEST_P(KillByTarget, StopsEveryTweenOfThatObjectOnly) {
    const KillCase& c = GetParam();
    GameObject* other = world.makeObject("other");
    TweenRef move = Tweens::localMoveX(*box, 100, 1);
    move->setDelay(c.delay);
    int completes = 0, kills = 0;
    // The two counters are separate because onKill must fire once in every case, while onComplete
    // fires only when the kill is asked to complete.
    move->onComplete([&] { ++completes; }).onKill([&] { ++kills; });
    Tweens::scale(*box, 2, 1);
    Tweens::localMoveX(*other, 100, 1);
    play(kStep);

    // Both the move and the scale count, even when the move is still waiting in its delay.
    EXPECT_EQ(Tweens::kill(box, c.complete), 2);
    EXPECT_FLOAT_EQ(xOf(box), c.expectedX);
    EXPECT_EQ(completes, c.completes);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(move->isActive());
    EXPECT_FALSE(Tweens::isTweening(box));
    EXPECT_TRUE(Tweens::isTweening(other));
    // The scale tween has no delay, so in every case it has run for 0.25 s: 1 + (1 - 0.75 * 0.75)
    // = 1.4375, or the full 2 when completed.
    EXPECT_EQ(box->transform().localScale().x, c.complete ? 2 : 1.4375f);

    // One more frame shows that the killed tweens no longer write to the box. The other object is
    // now halfway in time, which the default ease turns into 1 - 0.5 * 0.5 = 0.75 of 100.
    play(kStep);
    EXPECT_FLOAT_EQ(xOf(box), c.expectedX);
    EXPECT_FLOAT_EQ(xOf(other), 75); // untouched, still running
    EXPECT_EQ(Tweens::kill(box, c.complete), 0);
}

// The default ease slows towards the end: after 0.25 of the time it has covered 1 - 0.75 * 0.75 =
// 0.4375, hence 43.75 of 100. With a delay of 5 the move has not begun, so a plain kill leaves x
// at 0, while completing skips the rest of the delay and still lands on 100.
INSTANTIATE_TEST_SUITE_P(Cases, KillByTarget, ::testing::Values(
    KillCase{"KillLeavesTheValue", false, 0, 43.75f, 0},
    KillCase{"CompleteJumpsToTheEnd", true, 0, 100, 1},
    KillCase{"KillDuringTheDelayTouchesNothing", false, 5, 0, 0},
    KillCase{"CompleteDuringTheDelayStillEnds", true, 5, 100, 1}),
    [](const auto& test) { return std::string(test.param.name); });

// No frame is stepped, so complete has to apply the end value and run the callback by itself,
// within the call.
TEST_F(TweensTest, CompleteByTargetCallsOnComplete) {
    int completes = 0;
    Tweens::anchorMove(*box, {10, 20}, 1)->onComplete([&] { ++completes; });
    EXPECT_EQ(Tweens::complete(box), 1);
    EXPECT_EQ(box->transform().anchoredPosition(), Vec2(10, 20));
    EXPECT_EQ(completes, 1);
}

struct DestroyCase {
    const char* name;
    bool immediate;
    friend void PrintTo(const DestroyCase& c, std::ostream* os) { *os << c.name; }
};

// Runs the same checks for an object destroyed at once and for one destroyed at the end of the
// frame.
class DiesWithTarget : public TweensTest, public ::testing::WithParamInterface<DestroyCase> {};

TEST_P(DiesWithTarget, WithoutAnyCallback) {
    TweenRef t = Tweens::localMoveX(*box, 100, 1);
    int callbacks = 0;
    play(kStep);
    // The callbacks are attached after the first frame, so the update that already happened is not
    // counted. All three share one counter, since none of them may run once the target is gone.
    t->onComplete([&] { ++callbacks; }).onKill([&] { ++callbacks; }).onUpdate([&] { ++callbacks; });
    if (GetParam().immediate) {
        destroyImmediate(box);
    } else {
        destroy(box);
        play(kStep); // the destroy lands at the end of this frame
        // The tween may still update during the frame in which the destroy is pending, so counting
        // starts again after it. The immediate case has no such frame and keeps its count from the
        // destroy onwards.
        callbacks = 0;
    }
    play(2);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(t->isActive());
    // Losing the target is not the same as finishing: the tween is inactive, yet must not report
    // itself complete.
    EXPECT_FALSE(t->isComplete());
    EXPECT_EQ(Tweens::activeCount(), 0);
    t->kill(true); // a control on the dead tween does nothing
    EXPECT_EQ(callbacks, 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, DiesWithTarget,
                         ::testing::Values(DestroyCase{"Immediate", true}, DestroyCase{"EndOfFrame", false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(TweensTest, PunchAndShakeEndExactlyWhereTheyStarted) {
    // A fixed seed makes the shake repeat from run to run, so the minimum swings checked below do
    // not depend on luck.
    Random::setSeed(7);
    box->transform().setLocalScale({1, 1, 1});
    box->transform().setLocalEulerAngles({0, 0, 30});
    Tweens::punchScale(*box, {0.5f, 0.5f, 0}, 1, 6, 0.5f);
    Tweens::shakeRotation(*box, 1, {0, 0, 20});
    float widestScale = 0, widestTurn = 0;
    // Twenty frames of 0.05 s cover the whole second. The widest swing is gathered on the way,
    // because the end values alone would also pass if nothing had moved.
    for (int i = 0; i < 20; ++i) {
        world.step(1, 0.05f);
        widestScale = std::max(widestScale, std::abs(box->transform().localScale().x - 1));
        widestTurn = std::max(widestTurn, std::abs(box->transform().localEulerAngles().z - 30));
    }
    EXPECT_GT(widestScale, 0.25f);
    EXPECT_GT(widestTurn, 2.0f);
    EXPECT_EQ(Tweens::activeCount(), 0);
    // Compared exactly, not within a tolerance: the last frame has to restore the start value
    // itself rather than leave a small remainder of the swing.
    EXPECT_EQ(box->transform().localScale(), Vec3(1, 1, 1));
    EXPECT_EQ(box->transform().localEulerAngles(), Vec3(0, 0, 30));
}

/// A transform property that a shake moves.
struct ShakeCase {
    const char* name;
    // Plain function and member pointers let one test body drive any of the three shakes and read
    // or write the matching property.
    TweenRef (*shake)(GameObject&, float, Vec3, int, float);
    Vec3 (RectTransform::*read)() const;
    void (RectTransform::*write)(Vec3);
    Vec3 start;
    friend void PrintTo(const ShakeCase& c, std::ostream* os) { *os << c.name; }
};

class Shake : public TweensTest, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(Shake, StaysWithinItsStrengthOnItsOwnPropertyAndEndsWhereItStarted) {
    const ShakeCase& c = GetParam();
    Random::setSeed(11);
    // The axes differ on purpose. X has to swing past 0.5 while y may not exceed 0.5, so mixed up
    // axes would fail, and the zero strength on z must leave z exactly still.
    const Vec3 strength{3, 0.5f, 0};
    (box->transform().*c.write)(c.start);
    // Taken after the start value is written, so that the snapshots hold the state the shake
    // begins from.
    const Vec3 position = box->transform().localPosition();
    const Vec3 scale = box->transform().localScale();
    const Vec3 turn = box->transform().localEulerAngles();
    c.shake(*box, 1.5f, strength, 10, 90);
    Vec3 widest{};
    // 30 frames of 0.05 s add up to the 1.5 s of the shake.
    for (int i = 0; i < 30; ++i) {
        world.step(1, 0.05f);
        const Vec3 now = (box->transform().*c.read)();
        widest = {std::max(widest.x, std::abs(now.x - c.start.x)), std::max(widest.y, std::abs(now.y - c.start.y)),
                  std::max(widest.z, std::abs(now.z - c.start.z))};
    }
    EXPECT_GT(widest.x, 0.5f);
    EXPECT_LE(widest.x, strength.x + 1e-4f);
    EXPECT_GT(widest.y, 0.05f);
    EXPECT_LE(widest.y, strength.y + 1e-4f);
    EXPECT_EQ(widest.z, 0);
    EXPECT_EQ(Tweens::activeCount(), 0);
    EXPECT_EQ((box->transform().*c.read)(), c.start);
    // The other properties never moved.
    const std::pair<Vec3 (RectTransform::*)() const, Vec3> before[] = {
        {&RectTransform::localPosition, position}, {&RectTransform::localScale, scale},
        {&RectTransform::localEulerAngles, turn}};
    for (const auto& [read, value] : before) {
        // Comparing the member pointers skips the shaken property, whose return to its start was
        // checked above.
        if (read != c.read) {
            EXPECT_EQ((box->transform().*read)(), value);
        }
    }
}

// The start values are deliberately not the defaults, so a shake that ended at zero or at unit
// scale instead of where it began would fail.
INSTANTIATE_TEST_SUITE_P(
    Properties, Shake,
    ::testing::Values(ShakeCase{"Rotation", &Tweens::shakeRotation, &RectTransform::localEulerAngles,
                                &RectTransform::setLocalEulerAngles, {0, 0, 30}},
                      ShakeCase{"Scale", &Tweens::shakeScale, &RectTransform::localScale, &RectTransform::setLocalScale,
                                {0.2f, 0.2f, 1}},
                      ShakeCase{"Position", &Tweens::shakePosition, &RectTransform::localPosition,
                                &RectTransform::setLocalPosition, {-250, 450, 0}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(TweensTest, ScaleAndPositionShakesRunTogetherWithoutFighting) {
    Random::setSeed(5);
    box->transform().setLocalScale({0.2f, 0.2f, 0.2f});
    box->transform().setLocalPosition({10, 20, 0});
    Tweens::shakeScale(*box, 1.5f, {0.03f, 0.03f, 0.03f}, 10, 90);
    Tweens::shakePosition(*box, 1.5f, {3, 3, 3}, 10, 90);
    bool bothMoved = false;
    for (int i = 0; i < 30; ++i) {
        world.step(1, 0.05f);
        // Both must be off their start in the same frame; one shake overwriting or holding back
        // the other would otherwise go unnoticed.
        bothMoved = bothMoved || (box->transform().localScale().x != 0.2f && box->transform().localPosition().x != 10);
    }
    EXPECT_TRUE(bothMoved);
    EXPECT_EQ(box->transform().localScale(), Vec3(0.2f, 0.2f, 0.2f));
    EXPECT_EQ(box->transform().localPosition(), Vec3(10, 20, 0));
}

struct RotateCase {
    const char* name;
    RotateMode mode;
    float from, to;
    float quarter, half, end; // z at a quarter, half and all of the time
    friend void PrintTo(const RotateCase& c, std::ostream* os) { *os << c.name; }
};

class Rotation : public TweensTest, public ::testing::WithParamInterface<RotateCase> {};

// Linear easing makes the angle follow time directly, so the samples at 0.25, 0.5 and 1 s reveal
// the direction of the turn as well as its end.
TEST_P(Rotation, TurnsTheWayItsModeSays) {
    const RotateCase& c = GetParam();
    box->transform().setLocalEulerAngles({0, 0, c.from});
    Tweens::rotate(*box, {0, 0, c.to}, 1, c.mode)->setEase(Ease::Linear);
    play(0.25);
    EXPECT_NEAR(box->transform().localEulerAngles().z, c.quarter, 1e-3);
    play(0.25);
    EXPECT_NEAR(box->transform().localEulerAngles().z, c.half, 1e-3);
    play(0.5);
    EXPECT_NEAR(box->transform().localEulerAngles().z, c.end, 1e-3);
}

// From 10 to 350, Fast goes the short way, by -20 degrees: 5 at a quarter, 0 at half and -10 at
// the end, which is read back unwrapped. FastBeyond360 covers the full 340 upwards: 95, 180, 350.
// From 0 to 360 the short way is no turn at all.
INSTANTIATE_TEST_SUITE_P(Modes, Rotation, ::testing::Values(
    RotateCase{"Beyond360SpinsAFullTurn", RotateMode::FastBeyond360, 0, 360, 90, 180, 360},
    RotateCase{"FastTakesNoTurnFor360", RotateMode::Fast, 0, 360, 0, 0, 0},
    RotateCase{"FastTakesTheShortWay", RotateMode::Fast, 10, 350, 5, 0, -10},
    RotateCase{"Beyond360TakesTheLongWay", RotateMode::FastBeyond360, 10, 350, 95, 180, 350}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(TweensTest, ComponentPropertiesTweenWhileTheirObjectLives) {
    Swatch painted;
    auto faded = std::make_unique<Swatch>();
    Tweens::color(painted, {0, 0, 1, 1}, 1)->setEase(Ease::Linear);
    Tweens::fade(*faded, 0, 1)->setEase(Ease::Linear);
    Tweens::fillAmount(*faded, 1, 1)->setEase(Ease::Linear);
    Tweens::volume(*faded, 0, 1)->setEase(Ease::Linear);
    play(0.5);
    EXPECT_EQ(painted.paint, (Color{0.5f, 0, 0.5f, 1}));
    EXPECT_EQ(faded->paint, (Color{1, 0, 0, 0.5f})); // only the alpha moved
    EXPECT_FLOAT_EQ(faded->fill, 0.5f);
    EXPECT_FLOAT_EQ(faded->level, 0.5f);
    EXPECT_TRUE(Tweens::isTweening(faded.get()));

    // Destroying the component ends its three tweens at once, without a frame in between. Only the
    // colour tween on the other component is left, and it still runs to its end.
    faded.reset();
    EXPECT_EQ(Tweens::activeCount(), 1);
    play(0.5);
    EXPECT_EQ(painted.paint, (Color{0, 0, 1, 1}));
}

TEST_F(TweensTest, FindsTweensByIdAndTarget) {
    Tweens::localMoveX(*box, 1, 1)->setId("slide");
    Tweens::scaleY(*box, 2, 1)->setId("slide");
    // A delayed call has no target object, so it counts as active but does not make the box look
    // busy once the "slide" tweens are gone.
    Tweens::delayedCall(1, [] {})->setId("other");
    EXPECT_EQ(Tweens::activeCount(), 3);
    EXPECT_TRUE(Tweens::isTweening(box));
    EXPECT_EQ(Tweens::killById(""), 0);
    EXPECT_EQ(Tweens::killById("none"), 0);
    EXPECT_EQ(Tweens::killById("slide"), 2);
    EXPECT_FALSE(Tweens::isTweening(box));
    EXPECT_EQ(Tweens::activeCount(), 1);
    EXPECT_EQ(Tweens::killAll(), 1);
    EXPECT_EQ(Tweens::activeCount(), 0);
}

// X and y are tweened at the same time on one position. If either tween wrote back a whole vector
// remembered from its start, it would undo the other's axis.
TEST_F(TweensTest, AxisTweensLeaveTheOtherAxesFree) {
    Tweens::moveX(*box, 10, 1)->setEase(Ease::Linear);
    Tweens::moveY(*box, 20, 1)->setEase(Ease::Linear);
    Tweens::scaleX(*box, 3, 1)->setEase(Ease::Linear);
    play(0.5);
    EXPECT_EQ(box->transform().position(), Vec3(5, 10, 0));
    EXPECT_EQ(box->transform().localScale(), Vec3(2, 1, 1));
}

TEST_F(TweensTest, TheTweenTimeScaleSpeedsUpEveryTweenButNotTheGamesClock) {
    Tweens::moveX(*box, 10, 4)->setEase(Ease::Linear);
    float unscaled = 0;
    // Unscaled does not exempt a tween from the tween time scale: this one is expected to speed up
    // just like the move.
    Tweens::to<float>(nullptr, [&] { return unscaled; }, [&](float n) { unscaled = n; }, 4, 4)
        ->setEase(Ease::Linear)
        .setUnscaled(true);
    bool called = false;
    Tweens::delayedCall(2, [&] { called = true; });
    Tweens::setTimeScale(5);
    const float before = Time::time();
    // Half a second at scale 5 is 2.5 s of tween time: the move reaches 10 * 2.5 / 4 = 6.25, the
    // value 2.5 of 4, and the call due at 2 s has fired.
    play(0.5);
    EXPECT_FLOAT_EQ(Time::time() - before, 0.5f) << "the game's own time runs as before";
    EXPECT_FLOAT_EQ(xOf(box), 6.25f);
    EXPECT_FLOAT_EQ(unscaled, 2.5f);
    EXPECT_TRUE(called);
    Tweens::setTimeScale(1);
    // Back at scale 1 the progress made so far is kept: 2.5 + 0.5 = 3 s of 4 gives 7.5.
    play(0.5);
    EXPECT_FLOAT_EQ(xOf(box), 7.5f);
}

TEST_F(TweensTest, ANegativeTweenTimeScaleStopsTweensInsteadOfRunningThemBack) {
    Tweens::moveX(*box, 10, 1)->setEase(Ease::Linear);
    Tweens::setTimeScale(-2);
    // The negative scale is stored as 0, so tweens stand still.
    EXPECT_EQ(Tweens::timeScale(), 0);
    play(0.5);
    EXPECT_EQ(xOf(box), 0);
}

TEST_F(TweensTest, ResetStaticsDropsEveryTween) {
    float v = 0;
    // With no target, this tween cannot end through an object's destruction; the reset itself has
    // to drop it.
    Tweens::to<float>(nullptr, [&] { return v; }, [&](float n) { v = n; }, 5, 1);
    EXPECT_EQ(Tweens::activeCount(), 1);
    Tweens::setTimeScale(3);
    resetStatics();
    EXPECT_EQ(Tweens::activeCount(), 0);
    EXPECT_EQ(Tweens::timeScale(), 1);
}

} // namespace
} // namespace platform::test
