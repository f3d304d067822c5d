#pragma once
// A manual-reset event: set stays set until reset, and every waiter passes while it is set.

#include <condition_variable>
#include <mutex>

namespace platform {

/// One flag that threads wait on. Safe from any thread.
class ManualResetEvent {
public:
    /// How long a wait runs before it says so in the log (it keeps waiting).
    static constexpr double kSlowWaitSeconds = 2.0;

    /// Starts set or clear.
    explicit ManualResetEvent(bool initiallySet);

    /// Sets the flag and wakes every waiter.
    void set();
    /// Clears the flag.
    void reset();
    /// Whether the flag is set.
    bool isSet() const;
    /// Waits until the flag is set, without a time-out; a wait past kSlowWaitSeconds is logged once.
    void wait() const;
    /// Waits at most the seconds given; whether the flag was set.
    bool waitFor(double seconds) const;

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool set_;
};

} // namespace platform
