/*
 * Keeps a process-wide, mutex-guarded list of reset functions and runs them in registration order
 * on request.
 */
#include "platform/engine/Statics.hpp"

#include <mutex>
#include <vector>

namespace platform {
namespace {

struct ResetRegistry {
    std::mutex mutex;
    std::vector<std::function<void()>> resets;
};

ResetRegistry& registry() {
    static ResetRegistry r;
    return r;
}

} // namespace

void registerReset(std::function<void()> reset) {
    std::lock_guard lock(registry().mutex);
    registry().resets.push_back(std::move(reset));
}

void resetStatics() {
    std::vector<std::function<void()>> resets;
    {
        std::lock_guard lock(registry().mutex);
        // Running a copy after the lock is released lets a reset call registerReset without
        // deadlocking.
        resets = registry().resets;
    }
    for (auto& reset : resets) reset();
}

} // namespace platform
