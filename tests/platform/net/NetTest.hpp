#pragma once
// The fixture of the network tests: the headless world with the request service hooked into its
// frames, a loopback server, and a bounded way to wait for a request.

#include "platform/net/WebRequest.hpp"
#include "platform/net/WebRequests.hpp"
#include "tests/platform/net/LoopbackServer.hpp"
#include "tests/support/TestWorld.hpp"

#include <chrono>
#include <thread>

namespace platform::test {

/// A world whose frames drive the web requests, with a fresh loopback server.
class NetTest : public WorldTest {
protected:
    /// Longest real time any wait in these tests may take.
    static constexpr std::chrono::seconds kPatience{5};

    NetTest() { WebRequests::installHooks(); }

    /// Steps frames (5 ms of real time apart) until the request is done or the patience runs out;
    /// the number of frames stepped.
    int stepUntilDone(const WebRequest& request, std::chrono::seconds patience = kPatience) {
        return stepUntil([&] { return request.isDone(); }, patience);
    }

    /// Steps frames until the condition holds or the patience runs out; the number of frames stepped.
    template <class Condition>
    int stepUntil(Condition condition, std::chrono::seconds patience = kPatience) {
        const auto end = std::chrono::steady_clock::now() + patience;
        int frames = 0;
        while (!condition() && std::chrono::steady_clock::now() < end) {
            world.step();
            ++frames;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return frames;
    }

    /// Steps frames, 5 ms of real time apart, for about the given time.
    void stepFor(std::chrono::milliseconds time) {
        const auto end = std::chrono::steady_clock::now() + time;
        stepUntil([&] { return std::chrono::steady_clock::now() >= end; });
    }

    LoopbackServer server;
};

} // namespace platform::test
