// The UI thread executor and the manual-reset event the ad client hands answers over with.

#include "tests/platform/device/DeviceTest.hpp"

#include "platform/device/Device.hpp"
#include "platform/device/ManualResetEvent.hpp"
#include "platform/device/UiThread.hpp"

#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace platform::test {
namespace {

using UiThreadTest = DeviceTest;

TEST_F(UiThreadTest, TasksRunOneAtATimeInTheOrderPosted) {
    UiThread ui;
    std::vector<int> order; // only the UI thread writes it
    ManualResetEvent done(false);
    // A single thread posts all 50 tasks, which makes the order posted well defined: 0 to 49.
    std::thread other([&] {
        for (int i = 0; i < 50; ++i) ui.post([&order, i] { order.push_back(i); });
    });
    // Joining before the next post puts the done task behind all the others.
    other.join();
    ui.post([&] { done.set(); });
    // Once this returns, the UI thread has no more writes to the vector ahead of it, so the test
    // can read it without a lock.
    done.wait();
    std::vector<int> expected(50);
    for (int i = 0; i < 50; ++i) expected[std::size_t(i)] = i;
    EXPECT_EQ(order, expected);
}

TEST_F(UiThreadTest, StopRunsWhatWasPostedAndRefusesLaterPosts) {
    UiThread ui;
    std::atomic<int> ran{0};
    bool onUi = false;
    ui.post([&] {
        // Keeps the first task busy while stop() is called, so that the second is very likely
        // still queued and stop() has something left to run.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        onUi = UiThread::onAnyUiThread() && ui.isCurrent();
        ++ran;
    });
    ui.post([&] { ++ran; });
    ui.stop();
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(onUi);
    // The answer depends on the calling thread: true inside the task above, false here on the
    // test's thread.
    EXPECT_FALSE(UiThread::onAnyUiThread());
    EXPECT_FALSE(ui.post([&] { ++ran; }));
    EXPECT_TRUE(warned("posted after the thread stopped"));
}

TEST_F(UiThreadTest, AFailingTaskIsLoggedAndTheNextStillRuns) {
    UiThread ui;
    ManualResetEvent done(false);
    ui.post([] { throw std::runtime_error("broken task"); });
    // This runs only if the exception was caught around the first task. One that escaped from a
    // thread's function would end the whole process.
    ui.post([&] { done.set(); });
    // A bounded wait turns a lost task into a failed check instead of a hang.
    EXPECT_TRUE(done.waitFor(5));
    EXPECT_TRUE(warned("broken task"));
}

TEST_F(UiThreadTest, TheDeviceActivityRunsOnOneUiThread) {
    const auto activity = Device::activity();
    // Device must hand out the same activity each time, or callers could end up on different UI
    // threads.
    EXPECT_EQ(activity, Device::activity());
    ManualResetEvent done(false);
    bool onUi = false;
    EXPECT_TRUE(activity->runOnUiThread([&] {
        onUi = activity->onUiThread();
        done.set();
    }));
    done.wait();
    EXPECT_TRUE(onUi);
    EXPECT_FALSE(activity->onUiThread());
}

TEST_F(UiThreadTest, TheEventStaysSetUntilReset) {
    ManualResetEvent event(true);
    EXPECT_TRUE(event.waitFor(0));
    event.reset();
    EXPECT_FALSE(event.waitFor(0.01));
    std::thread setter([&] { event.set(); });
    event.wait();
    setter.join();
    EXPECT_TRUE(event.isSet());
    // The waits before this one did not use up the signal. An auto-reset event would be clear
    // again after the first successful wait.
    EXPECT_TRUE(event.waitFor(0));
}

TEST_F(UiThreadTest, AWaitPastTwoSecondsIsLoggedAndGoesOnWaiting) {
    ManualResetEvent event(false);
    std::thread setter([&] {
        // 200 ms past the two-second mark, which gives the waiting thread time to log its warning
        // before the event is set.
        std::this_thread::sleep_for(std::chrono::milliseconds(2200));
        event.set();
    });
    event.wait();
    setter.join();
    EXPECT_TRUE(warned("a blocking wait has run for more than 2 s"));
}

} // namespace
} // namespace platform::test
