#pragma once
// Static state of the process that tests reset to its process-start values.

#include <functional>

namespace platform {

/// Registers a function that puts one piece of static state back to its process-start value.
void registerReset(std::function<void()> reset);

/// Runs every registered reset, so that a test starts from process-start static state.
void resetStatics();

/// The one instance of a plain state struct T, value-initialised on first use and reset by resetStatics().
template <class T>
T& staticState() {
    static T* value = [] {
        static T storage{};
        registerReset([] { storage = T{}; });
        return &storage;
    }();
    return *value;
}

} // namespace platform
