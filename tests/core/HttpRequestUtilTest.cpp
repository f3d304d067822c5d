// The configuration download's wait against loopback servers: its verdict, its time-out in
// frame time, and the request freed however the wait ends.

#include "core/HttpRequestUtil.hpp"

#include "platform/engine/Component.hpp"
#include "platform/engine/Time.hpp"
#include "tests/platform/net/NetTest.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace core::test {
namespace {

using platform::WebRequest;

class HttpRequestUtilTest : public platform::test::NetTest {
protected:
    // Frames here are long on purpose; the engine would otherwise count each as a third of a second.
    HttpRequestUtilTest() { platform::Time::setMaximumDeltaTime(60); }

    /// Starts the wait on a fresh object; the verdict lands in `verdict`.
    void wait(std::shared_ptr<WebRequest> request) {
        owner = world.makeObject("Splash")->addComponent<platform::Component>();
        owner->startRoutine(HttpRequestUtil::DoHttpRequest(owner, std::move(request), [this](bool ok) { verdict = ok; }));
    }

    /// Steps frames of the given length until the verdict is in (at most the patience).
    void stepUntilVerdict(float frame = platform::test::TestWorld::kFrame) {
        stepUntil([&] {
            world.step(1, frame);
            return verdict.has_value();
        });
    }

    platform::Component* owner = nullptr;
    std::optional<bool> verdict;
    platform::test::LoopbackServer server;
};

TEST_F(HttpRequestUtilTest, TheVerdictOfEachKindOfEnd) {
    platform::test::LoopbackSocket refusing(false);
    struct Case {
        const char* name;
        std::string url;
        bool ok;
    };
    const std::vector<Case> cases{
        {"an answer", server.url("/text"), true},
        {"a server error", server.url("/status/404"), false},
        {"a refused connection", refusing.url("/WordServer/nimbo2_config.json"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        verdict.reset();
        wait(WebRequest::get(c.url, 30));
        stepUntilVerdict();
        ASSERT_TRUE(verdict.has_value());
        EXPECT_EQ(*verdict, c.ok);
        EXPECT_TRUE(world.logged("request end"));
    }
}

TEST_F(HttpRequestUtilTest, ASilentServerFailsOnceMoreThanFourSecondsOfFrameTimeHavePassed) {
    platform::test::LoopbackSocket silent(true);
    const auto request = WebRequest::get(silent.url("/WordServer/nimbo2_config.json"), 30);
    wait(request);
    // Frames of one second: four checks pass with 0, 1, 2, 3 s waited, the fifth sees 4 (not more).
    for (int frame = 0; frame < 5; ++frame) world.step(1, 1.0f);
    EXPECT_FALSE(verdict.has_value());
    world.step(1, 1.0f);
    ASSERT_TRUE(verdict.has_value());
    EXPECT_FALSE(*verdict);
    EXPECT_TRUE(request->isDone()); // disposed: the transfer is cancelled, not left running
}

TEST_F(HttpRequestUtilTest, ARequestDoneAtTheCheckSucceedsHoweverLongItTook) {
    const auto request = WebRequest::get(server.url("/text"), 30);
    wait(request);
    world.step(1, 10.0f); // one long frame: ten seconds waited, the request still running
    ASSERT_FALSE(verdict.has_value());
    // The transfer ends between two checks of the wait (the network layer pumped on its own)...
    const auto end = std::chrono::steady_clock::now() + kPatience;
    while (!request->isDone() && std::chrono::steady_clock::now() < end) {
        platform::WebRequests::update();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(request->succeeded());
    // ...so the next check finds it done: a success, though far more than four seconds have passed.
    world.step();
    ASSERT_TRUE(verdict.has_value());
    EXPECT_TRUE(*verdict);
}

TEST_F(HttpRequestUtilTest, StoppingTheWaitEarlyFreesTheRequest) {
    platform::test::LoopbackSocket silent(true);
    const auto request = WebRequest::get(silent.url("/"), 30);
    wait(request);
    world.step();
    owner->stopAllRoutines();
    world.step();
    EXPECT_TRUE(request->isDone());
    EXPECT_FALSE(verdict.has_value());
}

} // namespace
} // namespace core::test
