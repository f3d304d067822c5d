// One tween's clock: the default ease, delays, loops, controls and callbacks.

#include "platform/engine/Time.hpp"
#include "platform/tween/Tweens.hpp"
#include "tests/support/TestWorld.hpp"

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace platform::test {
namespace {

/// Counts what a tween reported.
struct Calls {
    // The callbacks set by watch() write here through a captured pointer, so a Calls must outlive
    // any frame in which its tween can still report.
    int completes = 0, steps = 0, updates = 0, kills = 0;

    void watch(Tween& t) {
        t.onComplete([this] { ++completes; })
            .onStepComplete([this] { ++steps; })
            .onUpdate([this] { ++updates; })
            .onKill([this] { ++kills; });
    }
};

class TweenTest : public WorldTest {
protected:
    static constexpr float kStep = 0.25f;

    // Runs before each test body, so every test starts with a new box of its own.
    void SetUp() override { box = world.makeObject("box"); }
    /// Runs frames of kStep seconds until `seconds` more have passed.
    void play(double seconds, float frame = kStep) { world.step(int(std::lround(seconds / frame)), frame); }
    float x() const { return box->transform().localPosition().x; }
    float y() const { return box->transform().localPosition().y; }
    /// A linear move of the box's local x, so that values are easy to check.
    TweenRef slideX(float to, float seconds) {
        // The default ease is OutQuad, which would give 43.75 instead of 25 after a quarter of a
        // move to 100.
        TweenRef t = Tweens::localMoveX(*box, to, seconds);
        t->setEase(Ease::Linear);
        return t;
    }

    GameObject* box = nullptr;
};

TEST_F(TweenTest, MoveFollowsTheDefaultEaseFrameByFrame) {
    TweenRef t = Tweens::move(*box, {100, -40, 0}, 1);
    Calls calls;
    calls.watch(*t);
    // OutQuad: 1 - (1 - t)^2.
    for (float expected : {43.75f, 75.0f, 93.75f}) {
        play(kStep);
        EXPECT_FLOAT_EQ(box->transform().position().x, expected);
        EXPECT_FALSE(t->isComplete());
    }
    play(kStep);
    // Exact comparison: the last frame must land on the end itself and not on a rounded neighbour.
    EXPECT_EQ(box->transform().position(), Vec3(100, -40, 0));
    EXPECT_TRUE(t->isComplete());
    EXPECT_FALSE(t->isActive());
    EXPECT_EQ(calls.completes, 1);
    // A tween that plays once still reports one step, at its only loop end.
    EXPECT_EQ(calls.steps, 1);
    EXPECT_EQ(calls.updates, 4);
    // Kill is also reported after a natural completion, not only after a call to kill().
    EXPECT_EQ(calls.kills, 1);
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(TweenTest, TweenMadeDuringAFrameWaitsForTheNext) {
    TweenRef made;
    // A zero delay fires in the first frame played, so slideX() runs while the tweens are being
    // advanced.
    Tweens::delayedCall(0, [&] { made = slideX(100, 1); });
    play(kStep);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->elapsed(), 0);
    // Nothing was read yet, so a value set now is where the tween starts.
    box->transform().setLocalPosition({20, 0, 0});
    play(kStep);
    // A quarter of the way from 20 to 100: 20 + 0.25 * 80 = 40. Had the start been read on
    // creation, this would be 25.
    EXPECT_FLOAT_EQ(x(), 40);
    EXPECT_FLOAT_EQ(made->elapsed(), kStep);
}

TEST_F(TweenTest, ZeroDurationCompletesAtItsFirstAdvanceEvenWithTimeStopped) {
    Time::setTimeScale(0);
    Calls calls;
    calls.watch(*Tweens::localMoveX(*box, 7, 0));
    // Nothing is applied on creation. The value arrives with the next frame, even though the time
    // scale of 0 gives that frame no scaled time.
    EXPECT_EQ(x(), 0);
    play(kStep);
    EXPECT_EQ(x(), 7);
    EXPECT_EQ(calls.completes, 1);
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(TweenTest, DelayTakesTheStartValueWhenPlayingBegins) {
    TweenRef t = slideX(100, 1);
    t->setDelay(0.5f);
    play(kStep);
    // Moved while the delay is still running, so the tween must start from 60 and not from 0.
    box->transform().setLocalPosition({60, 0, 0});
    play(kStep);
    EXPECT_FLOAT_EQ(x(), 60);
    play(0.5);
    // Halfway from 60 to 100 is 80. The elapsed time below is 0.5 because the delay is not
    // counted.
    EXPECT_FLOAT_EQ(x(), 80);
    EXPECT_FLOAT_EQ(t->elapsed(), 0.5f);
}

TEST_F(TweenTest, TimePastTheDelayCarriesIntoThePlay) {
    slideX(100, 1)->setDelay(0.5f);
    play(0.6, 0.3f); // the second frame ends 0.1 s into the play
    EXPECT_NEAR(x(), 10, 1e-3);
}

TEST_F(TweenTest, TweensQueuedOnOnePropertyChain) {
    slideX(10, 1);
    // At 1 s the first tween ends in the same frame as this delay, and the start has to be read as
    // 10. Reading 7.5, the value of the frame before, would give 18.75 at 1.5 s.
    slideX(30, 1)->setDelay(1);
    play(1.5);
    EXPECT_FLOAT_EQ(x(), 20); // the second started from where the first ended
    play(0.5);
    EXPECT_FLOAT_EQ(x(), 30);
}

struct LoopCase {
    const char* name;
    // Also the total length in seconds, because each loop lasts 1 s. Must be positive here.
    int loops;
    LoopType type;
    // 0.3 never lands on the loop end at 1 s, so the time left over must carry into the next loop:
    // four frames make 1.2 s, which is x = 2.
    float frame;
    std::vector<std::pair<double, float>> samples; // (seconds since start, x)
    // Depends on type and count: an even number of Yoyo loops ends at 0, and three Incremental
    // loops end at 3 * 10 = 30.
    float endX;
    friend void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }
};

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, PositionsFollowTheLoopType) {
    const LoopCase& c = GetParam();
    TweenRef t = slideX(10, 1);
    t->setLoops(c.loops, c.type);
    Calls calls;
    calls.watch(*t);
    double now = 0;
    for (const auto& [at, expected] : c.samples) {
        play(at - now, c.frame);
        now = at;
        EXPECT_NEAR(x(), expected, 1e-4) << "at " << at;
        EXPECT_EQ(calls.completes, 0) << "at " << at;
    }
    // Plays the rest and up to a frame more, so rounding cannot stop it short. With 0.3 s frames,
    // 2 - 1.8 + 0.3 = 0.5 rounds to two frames and ends at 2.4 s.
    play(double(c.loops) - now + c.frame, c.frame);
    EXPECT_FLOAT_EQ(x(), c.endX);
    EXPECT_EQ(calls.steps, c.loops);
    EXPECT_EQ(calls.completes, 1);
    // Elapsed time stops at the total length, although the frames ran past it.
    EXPECT_FLOAT_EQ(t->elapsed(), float(c.loops));
}

INSTANTIATE_TEST_SUITE_P(Types, TweenLoops, ::testing::Values(
    LoopCase{"Restart", 3, LoopType::Restart, 0.25f, {{0.5, 5}, {1.25, 2.5f}, {2.5, 5}}, 10},
    LoopCase{"Yoyo", 3, LoopType::Yoyo, 0.25f, {{0.5, 5}, {1.25, 7.5f}, {2.5, 5}}, 10},
    LoopCase{"YoyoEvenEndsAtTheStart", 2, LoopType::Yoyo, 0.25f, {{0.5, 5}, {1.75, 2.5f}}, 0},
    LoopCase{"Incremental", 3, LoopType::Incremental, 0.25f, {{0.5, 5}, {1.25, 12.5f}, {2.5, 25}}, 30},
    LoopCase{"RestartCarriesOvershoot", 2, LoopType::Restart, 0.3f, {{1.2, 2}, {1.8, 8}}, 10}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    TweenRef t = slideX(10, 1);
    t->setLoops(-1, LoopType::Yoyo);
    Calls calls;
    calls.watch(*t);
    play(100);
    EXPECT_TRUE(t->isActive());
    EXPECT_FALSE(t->isComplete());
    EXPECT_EQ(calls.completes, 0);
    EXPECT_EQ(calls.steps, 100);
    // After 100 loops, an even number, Yoyo is back at its start.
    EXPECT_NEAR(x(), 0, 1e-4);
    // The plain duration counts all loops, while passing false gives the length of one.
    EXPECT_EQ(t->duration(), std::numeric_limits<float>::infinity());
    EXPECT_EQ(t->duration(false), 1);
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
    TweenRef t = slideX(100, 1);
    play(kStep);
    t->pause();
    play(0.5);
    EXPECT_FLOAT_EQ(x(), 25);
    // A paused tween is still active, just not playing, so it remains under the control of Tweens.
    EXPECT_TRUE(t->isActive());
    EXPECT_FALSE(t->isPlaying());
    t->play();
    play(kStep);
    EXPECT_FLOAT_EQ(x(), 50);
    // The paused half second does not count: only the two played frames do.
    EXPECT_FLOAT_EQ(t->elapsed(), 0.5f);
}

TEST_F(TweenTest, GoToJumpsWithoutStepCallbacksAndCompletesAtTheEnd) {
    TweenRef t = slideX(100, 1);
    t->setLoops(2, LoopType::Yoyo);
    Calls calls;
    calls.watch(*t);
    t->goTo(1.5f);
    EXPECT_FLOAT_EQ(x(), 50); // half way back
    EXPECT_FLOAT_EQ(t->elapsed(), 1.5f);
    // The jump passed the loop end at 1 s without reporting a step.
    EXPECT_EQ(calls.steps, 0);
    t->goTo(0.25f);
    EXPECT_FLOAT_EQ(x(), 25);
    // Beyond the total of 2 s, so the tween ends there. Two Yoyo loops finish at the start, hence
    // x = 0.
    t->goTo(5);
    EXPECT_FLOAT_EQ(x(), 0);
    EXPECT_EQ(calls.completes, 1);
    EXPECT_FALSE(t->isActive());
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    box->transform().setLocalPosition({30, 0, 0});
    slideX(20, 1)->setRelative(true);
    play(1);
    // 30 + 20. An absolute end would have given 20.
    EXPECT_FLOAT_EQ(x(), 50);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeIsStopped) {
    Time::setTimeScale(0);
    slideX(100, 1);
    Tweens::localMoveY(*box, 100, 1)->setEase(Ease::Linear).setUnscaled(true);
    bool scaledCall = false, unscaledCall = false;
    Tweens::delayedCall(0.5f, [&] { scaledCall = true; });
    // The last argument makes the call run on unscaled time. The call above leaves it out and
    // waits for scaled time, which stands still here.
    Tweens::delayedCall(0.5f, [&] { unscaledCall = true; }, true);
    play(0.5);
    EXPECT_EQ(x(), 0);
    EXPECT_FLOAT_EQ(y(), 50);
    EXPECT_FALSE(scaledCall);
    EXPECT_TRUE(unscaledCall);
}

TEST_F(TweenTest, CallbacksMayKillAndMakeTweens) {
    TweenRef killer = slideX(100, 0.5f);
    TweenRef victim = Tweens::localMoveY(*box, 100, 1);
    Calls victimCalls;
    victimCalls.watch(*victim);
    TweenRef made;
    // Runs in the first frame, before the victim's turn, because the victim was made later. It
    // runs again in the second frame on a tween that is already dead.
    killer->onUpdate([&] { victim->kill(); });
    killer->onComplete([&] {
        // Kills everything from inside a completion callback. The tween made on the next line must
        // survive this and wait for the following frame.
        Tweens::killAll();
        made = Tweens::scale(*box, 3, kStep);
    });
    play(0.5);
    EXPECT_EQ(y(), 0); // killed before it ever advanced
    EXPECT_EQ(victimCalls.updates, 0);
    // Reported once, although kill() was called in both frames and killAll() came after.
    EXPECT_EQ(victimCalls.kills, 1);
    EXPECT_FLOAT_EQ(x(), 100);
    ASSERT_TRUE(made);
    EXPECT_EQ(Tweens::activeCount(), 1);
    EXPECT_EQ(box->transform().localScale(), Vec3(1, 1, 1));
    play(kStep);
    EXPECT_EQ(box->transform().localScale(), Vec3(3, 3, 3));
}

TEST_F(TweenTest, DelayedCallFiresOnceAfterItsDelay) {
    int calls = 0;
    Tweens::delayedCall(0.5f, [&] { ++calls; });
    play(kStep);
    EXPECT_EQ(calls, 0);
    play(kStep);
    EXPECT_EQ(calls, 1);
    play(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, BadInputIsLoggedAndHarmless) {
    // The setter is missing, so the result is a dead tween and not an empty reference. The
    // controls chained on it below therefore still have something to work on.
    TweenRef noSetter = Tweens::to<float>(nullptr, [] { return 0.0f; }, nullptr, 1, 1);
    EXPECT_FALSE(noSetter->isActive());
    EXPECT_TRUE(world.logged("getter and a setter"));
    noSetter->setDelay(1).goTo(0.5f); // a dead tween ignores its controls

    float v = 0;
    // The length of -1 is logged and taken as 0, and the loop count of 0 is logged and taken as 1,
    // so the tween still delivers its end value on the first frame.
    Tweens::to<float>(nullptr, [&] { return v; }, [&](float n) { v = n; }, 5, -1)->setLoops(0);
    EXPECT_TRUE(world.logged("invalid duration"));
    EXPECT_TRUE(world.logged("loop count of 0"));
    play(kStep);
    EXPECT_EQ(v, 5); // zero length, one play
    EXPECT_EQ(Tweens::activeCount(), 0);
}

} // namespace
} // namespace platform::test
