// Routines and delayed calls, counted in frames of the manual clock.

#include "Recorder.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Time.hpp"
#include "tests/support/TestWorld.hpp"

namespace platform::test {
namespace {

/// Runs routines for the tests and notes when each step happened (in frames).
class Runner : public Component {
public:
    // Entries have the form "what@frame", so one comparison checks both the order of the steps and
    // their timing.
    std::vector<std::string> steps;
    void note(const std::string& what) { steps.push_back(what + "@" + std::to_string(Time::frameCount())); }
};

/// Holds a flag that its destructor clears: a routine's local whose clean-up must run.
struct Guard {
    // Points at a flag owned by the test, which outlives the routine and can still be read after
    // the routine's locals are gone.
    bool* alive;
    explicit Guard(bool* flag) : alive(flag) { *alive = true; }
    ~Guard() { *alive = false; }
};

class RoutineTest : public WorldTest {
protected:
    void SetUp() override {
        registerTestTypes();
        runner = world.makeObject("R")->addComponent<Runner>();
    }
    Runner* runner = nullptr;
};

// Goes through each kind of wait in turn and notes the frame in which it resumed, so an error in
// one wait shifts the entries after it.
Routine waits(Runner& r) {
    r.note("begin");
    co_await nextFrame();
    r.note("next");
    co_await waitSeconds(0.1);  // 6 frames of 1/60 s
    r.note("seconds");
    co_await endOfFrame();
    r.note("end");
    // 0.05 s is 3 frames of 1/60 s, so a wait begun in frame 8 ends in frame 11.
    co_await waitRealtime(0.05);
    r.note("realtime");
}

TEST_F(RoutineTest, WaitsAreCountedInFrameTime) {
    // Moves the clock to frame 1 before the start. The routine runs up to its first wait inside
    // startRoutine, hence "begin@1".
    world.step();  // frame 1
    runner->startRoutine(waits(*runner));
    world.step(20);
    // Started in frame 1: next frame is 2; 0.1 s after frame 2 is frame 8 (a hair of float
    // rounding aside, 6 frames of 1/60 s sum to 0.1); the end of that same frame; 0.05 s real after it.
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"begin@1", "next@2", "seconds@8", "end@8", "realtime@11"}));
}

TEST_F(RoutineTest, ScaledWaitsStallWhileTimeIsStoppedButRealtimeDoesNot) {
    Time::setTimeScale(0);
    // The runner is passed as a parameter rather than captured: a coroutine keeps its parameters,
    // but captures live in the lambda object, which here is a temporary gone at the end of the
    // statement.
    runner->startRoutine([](Runner& r) -> Routine { co_await waitSeconds(0.01); r.note("scaled"); }(*runner));
    runner->startRoutine([](Runner& r) -> Routine { co_await waitRealtime(0.01); r.note("real"); }(*runner));
    world.step(5);
    // 0.01 s is shorter than one frame, so the real-time wait ends in frame 1, while the scaled
    // one makes no progress in five frames.
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"real@1"}));
}

TEST_F(RoutineTest, WaitUntilAndAwaitingAnotherRoutine) {
    bool ready = false;
    auto child = [](Runner& r, bool& flag) -> Routine {
        co_await waitUntil([&flag] { return flag; });
        r.note("child");
    };
    // This lambda does capture, so it must stay a named local: the running routine reads child
    // through it on resuming.
    auto parent = [&child](Runner& r, bool& flag) -> Routine {
        co_await child(r, flag);
        r.note("parent");
    };
    runner->startRoutine(parent(*runner, ready));
    world.step(3);
    EXPECT_TRUE(runner->steps.empty());
    ready = true;
    world.step();
    // The awaiting routine goes on in the same frame in which the inner one ends; nesting costs no
    // extra frame.
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"child@4", "parent@4"}));
}

TEST_F(RoutineTest, StoppingRunsTheCleanUpOfLocals) {
    bool guardAlive = false;
    // The loop never finishes, so the guard's destructor can run only when the suspended routine
    // itself is destroyed.
    auto holds = [](bool* flag) -> Routine {
        Guard guard(flag);
        for (;;) co_await nextFrame();
    };
    RoutineHandle handle = runner->startRoutine(holds(&guardAlive));
    world.step(2);
    EXPECT_TRUE(guardAlive);
    runner->stopRoutine(handle);
    // No step lies between the stop and this check: the locals are cleaned up inside stopRoutine.
    EXPECT_FALSE(guardAlive);
    EXPECT_TRUE(handle.done());
}

TEST_F(RoutineTest, RoutinesStopWhenTheirObjectIsDeactivatedOrDestroyed) {
    bool first = false, second = false;
    auto holds = [](bool* flag) -> Routine {
        Guard guard(flag);
        for (;;) co_await nextFrame();
    };
    runner->startRoutine(holds(&first));
    runner->gameObject().setActive(false);
    // Deactivating ends the routine at once, while the destroyed object below is checked after a
    // further step.
    EXPECT_FALSE(first);

    runner->gameObject().setActive(true);
    runner->startRoutine(holds(&second));
    destroy(&runner->gameObject());
    world.step();
    EXPECT_FALSE(second);
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObjectEndsCleanly) {
    bool alive = false;
    auto selfStop = [](Runner& r, bool* flag) -> Routine {
        Guard guard(flag);
        co_await nextFrame();
        // The call comes from inside the routine it ends, whose frame is still executing, so the
        // clean-up has to wait until the routine suspends again. That lets "after" be noted but
        // not "never".
        r.gameObject().setActive(false);
        r.note("after");  // still runs to the next wait, like any code after a call
        co_await nextFrame();
        r.note("never");
    };
    runner->startRoutine(selfStop(*runner, &alive));
    world.step(3);
    EXPECT_FALSE(alive);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"after@1"}));
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectDoesNotRun) {
    runner->gameObject().setActive(false);
    bool ran = false;
    auto r = [](bool* flag) -> Routine { *flag = true; co_return; };
    // The returned handle tests false and the body does not run at all, not even up to a first
    // wait.
    EXPECT_FALSE(runner->startRoutine(r(&ran)));
    EXPECT_FALSE(ran);
    EXPECT_TRUE(world.logged("inactive"));
}

class DelayedCallTest : public WorldTest {
protected:
    void SetUp() override {
        registerTestTypes();
        journal().clear();
        recorder = world.makeObject("O")->addComponent<Recorder>();
        recorder->label = "r";
    }
    // Counts only pings under the label "r"; other hooks in the journal do not matter.
    int pings() const { return int(std::count(journal().begin(), journal().end(), "r.ping")); }
    Recorder* recorder = nullptr;
};

TEST_F(DelayedCallTest, InvokeCallsByNameOnceAfterTheDelay) {
    recorder->invoke("Ping", 0.25f);
    EXPECT_TRUE(recorder->isInvoking("Ping"));
    // The two steps stop at 0.2 s and 0.3 s, on either side of the 0.25 s delay.
    world.stepSeconds(0.2);
    EXPECT_EQ(pings(), 0);
    world.stepSeconds(0.1);
    EXPECT_EQ(pings(), 1);
    EXPECT_FALSE(recorder->isInvoking());
    world.stepSeconds(1);
    EXPECT_EQ(pings(), 1);
}

TEST_F(DelayedCallTest, RepeatingCallsUntilCancelled) {
    recorder->invokeRepeating("Ping", 0.1f, 0.2f);
    // The first number is the delay to the first call and the second the gap between calls, so
    // 0.55 s ends before the fourth call, due at 0.7 s.
    world.stepSeconds(0.55);  // at 0.1, 0.3, 0.5
    EXPECT_EQ(pings(), 3);
    recorder->cancelInvoke("Ping");
    world.stepSeconds(1);
    EXPECT_EQ(pings(), 3);
}

TEST_F(DelayedCallTest, CancelledByDestroyAndUnknownNamesAreLogged) {
    recorder->invoke("Ping", 0.1f);
    recorder->invoke("Missing", 0.1f);
    world.stepSeconds(0.15);
    EXPECT_TRUE(world.logged("no method \"Missing\""));
    recorder->invoke("Ping", 0.1f);
    destroy(recorder);
    world.stepSeconds(0.5);
    // The single ping comes from the first invoke; the one scheduled before destroy was still
    // pending and never fires.
    EXPECT_EQ(pings(), 1);
}

} // namespace
} // namespace platform::test
