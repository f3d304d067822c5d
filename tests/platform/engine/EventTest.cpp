// The static multicast event.

#include "platform/engine/Event.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace platform {
namespace {

// Adds, raises and removes handlers on an Event, with the address of a local variable as the owner
// key. The single-threaded tests cover order, repeated removal and removal from inside a handler.
// The last one races a raising thread against add and remove.
TEST(EventTest, RaisingWithoutHandlersDoesNothing) {
    Event<> e;
    Event<bool> withArgument;
    e.raise();
    withArgument.raise(true);
    EXPECT_TRUE(e.empty());
}

TEST(EventTest, HandlersRunInOrderAndRemoveByOwner) {
    Event<int> e;
    std::vector<std::string> heard;
    int a = 0, b = 0;
    e.add(&a, [&](int v) { heard.push_back("a" + std::to_string(v)); });
    e.add(&b, [&](int v) { heard.push_back("b" + std::to_string(v)); });
    e.raise(1);
    e.remove(&a);
    e.raise(2);
    e.remove(&a);  // removing twice is harmless
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "b2"}));
    EXPECT_EQ(e.size(), 1u);
}

TEST(EventTest, HandlerRemovedDuringARaiseIsNotCalledLater) {
    Event<> e;
    int first = 0, second = 0;
    int calls = 0;
    // The first handler removes itself and its successor while the raise is still going. The
    // successor must be skipped in this raise, and the second raise finds no handlers, so the
    // count stays at 1.
    e.add(&first, [&] { e.remove(&first); e.remove(&second); ++calls; });
    e.add(&second, [&] { ++calls; });
    e.raise();
    e.raise();
    EXPECT_EQ(calls, 1);
}

TEST(EventTest, NoCallAfterRemoveReturnsWhileAnotherThreadRaises) {
    Event<> e;
    std::atomic<bool> stop{false};
    std::atomic<int> lateCalls{0};
    std::thread raiser([&] {
        while (!stop) e.raise();
    });
    for (int round = 0; round < 2000; ++round) {
        // Shared with the handler, so the flag stays valid for as long as the raising thread may
        // still hold that handler.
        auto removed = std::make_shared<std::atomic<bool>>(false);
        int owner = 0;
        e.add(&owner, [removed, &lateCalls] {
            if (*removed) ++lateCalls;
        });
        // The flag goes up right after this returns. A handler that reads it as true was therefore
        // still running, or was started, after its removal.
        e.remove(&owner);
        *removed = true;
    }
    // The raiser loops until it sees this, so it must come before the join.
    stop = true;
    raiser.join();
    EXPECT_EQ(lateCalls, 0);
    EXPECT_TRUE(e.empty());
}

} // namespace
} // namespace platform
