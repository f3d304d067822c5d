#pragma once
// Delayed and repeating calls of registered methods by name.

#include <string>
#include <string_view>

namespace platform {

class Component;

/// The engine's queue of invoke and invokeRepeating calls.
class DelayedCalls {
public:
    /// Calls the method after delay scaled seconds, then every rate seconds when rate > 0.
    static void add(Component& owner, std::string method, float delay, float rate);
    /// Cancels the owner's calls of a method (every call when method is empty).
    static void cancel(const Component& owner, std::string_view method = {});
    /// Whether the owner has a pending call of the method (of any method when empty).
    static bool pending(const Component& owner, std::string_view method = {});
    /// Makes the calls that are due.
    static void run();
};

} // namespace platform
