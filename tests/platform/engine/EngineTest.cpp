// The frame loop's services: the main-thread queue, phase hooks and the reset of static state.

#include "platform/engine/Engine.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Time.hpp"
#include "tests/support/TestWorld.hpp"

#include <thread>

namespace platform::test {
namespace {

TEST_F(WorldTest, WorkPostedFromOtherThreadsRunsOnTheMainThreadInArrivalOrder) {
    std::vector<int> ran;
    std::vector<std::thread::id> threads;
    std::thread poster([&] {
        for (int i = 0; i < 100; ++i)
            Engine::post([&ran, &threads, i] {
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

TEST_F(WorldTest, HooksRunInPhaseOrderEveryFrame) {
    std::vector<std::string> order;
    Engine::addHook(FramePhase::Flush, [&] { order.push_back("flush"); });
    Engine::addHook(FramePhase::Input, [&] { order.push_back("input"); });
    Engine::addHook(FramePhase::Render, [&] { order.push_back("render"); });
    world.step(2);
    EXPECT_EQ(order, (std::vector<std::string>{"input", "render", "flush", "input", "render", "flush"}));
}

struct Counter {
    int value = 7;
};

TEST(StaticsTest, ResetBringsBackProcessStartValues) {
    staticState<Counter>().value = 42;
    Time::setTimeScale(0.5f);
    Time::beginFrame(1.0f / 60);
    resetStatics();
    EXPECT_EQ(staticState<Counter>().value, 7);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Time::frameCount(), 0);
}

} // namespace
} // namespace platform::test
