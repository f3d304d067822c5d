// The frame loop's services: the main-thread queue, phase hooks, the main thread, the log's handler
// slot beside the test capture, and the reset of static state.

#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Time.hpp"
#include "tests/support/TestWorld.hpp"

#include <thread>

namespace platform::test {
namespace {

// Drives the runtime one frame at a time and checks what runs when, and on which thread. Work
// posted from elsewhere waits in a queue until a step runs it on the main thread, and hooks run by
// phase within each frame. Other tests cover the log's single handler slot and the return of
// static state to its starting values.
TEST_F(WorldTest, WorkPostedFromOtherThreadsRunsOnTheMainThreadInArrivalOrder) {
    std::vector<int> ran;
    std::vector<std::thread::id> threads;
    std::thread poster([&] {
        for (int i = 0; i < 100; ++i)
            Engine::post([&ran, &threads, i] {
                // Neither vector needs a lock: the poster thread only queues these tasks, and they
                // run later on the thread that steps the frame.
                ran.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
    });
    poster.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs outside a frame";
    world.step();
    ASSERT_EQ(ran.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(ran[std::size_t(i)], i);
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(WorldTest, TheMainThreadIsTheOneThatStartedTheRuntime) {
    EXPECT_TRUE(Engine::onMainThread()) << "before the first frame too";
    bool elsewhere = true;
    std::vector<std::string> ran;
    std::thread other([&] {
        elsewhere = Engine::onMainThread();
        Engine::runOnMainThread([&ran] { ran.push_back("from the other thread"); });
    });
    other.join();
    // On the main thread the work runs at once, inside the call. So this line is heard first,
    // although the other thread handed its work in earlier.
    Engine::runOnMainThread([&ran] { ran.push_back("from the main thread"); });
    EXPECT_FALSE(elsewhere);
    EXPECT_EQ(ran, std::vector<std::string>{"from the main thread"}) << "work from elsewhere waits for a frame";
    world.step();
    EXPECT_EQ(ran, (std::vector<std::string>{"from the main thread", "from the other thread"}));
}

TEST_F(WorldTest, TheHandlerSlotAndTheTestCaptureBothHearEveryLine) {
    std::vector<std::string> handled;
    Log::setHandler([&handled](LogLevel, std::string_view text) { handled.emplace_back(text); });
    Log::info("first line");
    // An empty function clears the slot. The handler writes to a local of this test, so it must
    // not stay installed after the test ends.
    Log::setHandler({});
    Log::info("second line");
    EXPECT_EQ(handled, std::vector<std::string>{"first line"});
    EXPECT_TRUE(world.logged("first line"));
    EXPECT_TRUE(world.logged("second line")) << "clearing the slot leaves the capture";
}

TEST_F(WorldTest, HooksRunInPhaseOrderEveryFrame) {
    std::vector<std::string> order;
    // Added as flush, input, render, so a loop that followed the order of adding would give a
    // different result from the one expected.
    Engine::addHook(FramePhase::Flush, [&] { order.push_back("flush"); });
    Engine::addHook(FramePhase::Input, [&] { order.push_back("input"); });
    Engine::addHook(FramePhase::Render, [&] { order.push_back("render"); });
    world.step(2);
    EXPECT_EQ(order, (std::vector<std::string>{"input", "render", "flush", "input", "render", "flush"}));
}

// A sample state type. Its default member value, 7, is what a reset has to bring back after the
// test has written 42.
struct Counter {
    int value = 7;
};

TEST(StaticsTest, ResetBringsBackProcessStartValues) {
    staticState<Counter>().value = 42;
    Time::setTimeScale(0.5f);
    // This test has no world to step frames, so it moves the clock by hand before the reset.
    Time::beginFrame(1.0f / 60);
    resetStatics();
    EXPECT_EQ(staticState<Counter>().value, 7);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Time::frameCount(), 0);
}

} // namespace
} // namespace platform::test
