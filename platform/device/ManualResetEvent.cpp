#include "platform/device/ManualResetEvent.hpp"

#include "platform/engine/Log.hpp"

#include <chrono>

namespace platform {

ManualResetEvent::ManualResetEvent(bool initiallySet) : set_(initiallySet) {}

// Notified under the lock: a waiter that sees the flag may destroy the event as soon as it
// returns, and it cannot return before the lock is let go.
void ManualResetEvent::set() {
    std::lock_guard lock(mutex_);
    set_ = true;
    changed_.notify_all();
}

void ManualResetEvent::reset() {
    std::lock_guard lock(mutex_);
    set_ = false;
}

bool ManualResetEvent::isSet() const {
    std::lock_guard lock(mutex_);
    return set_;
}

void ManualResetEvent::wait() const {
    if (waitFor(kSlowWaitSeconds)) return;
    Log::warning("a blocking wait has run for more than 2 s and goes on waiting");
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return set_; });
}

bool ManualResetEvent::waitFor(double seconds) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return set_; });
}

} // namespace platform
