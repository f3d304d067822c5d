#pragma once
// The analytics back end: events with one parameter, attribution events by token, and the
// dependency check that must succeed before any event is sent.

#include <atomic>
#include <functional>
#include <string_view>

namespace platform {

/// The outcome of the back end's dependency check.
enum class DependencyStatus {
    Available,       ///< everything the back end needs is there
    Missing,         ///< a dependency is not installed
    Disabled,        ///< a dependency is switched off
    UpdateRequired,  ///< a dependency is too old
    Failed,          ///< the check itself failed
};

/// The name of a status ("Available", "Missing", ...).
std::string_view dependencyStatusName(DependencyStatus status);

/// The back end. Not ready at first; it becomes ready once, when a dependency check completes
/// with Available, and stays ready. Events logged before that are dropped with a log line and
/// never sent later. Events and attribution are main-thread calls; ready() is safe from any thread.
class Analytics {
public:
    /// Hears the outcome of a dependency check, on the worker thread that completed it.
    using CheckDone = std::function<void(DependencyStatus)>;

    Analytics() = default;
    virtual ~Analytics() = default;
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    /// Starts the dependency check; when it completes (on a worker thread) the ready flag is set
    /// for Available, then onDone hears the status there. The worker touches nothing else.
    void checkDependencies(CheckDone onDone = {});
    /// Whether a dependency check has completed with Available.
    bool ready() const { return ready_.load(std::memory_order_acquire); }
    /// Sends an event with one parameter; before ready, only a log line.
    void logEvent(std::string_view name, std::string_view parameter, std::string_view value);
    /// Records an attribution event by its token (the attribution service needs no readiness).
    virtual void trackAttribution(std::string_view token) = 0;

protected:
    /// Begins a check on the main thread; the implementation calls finish once, from a worker thread, before it is destroyed.
    virtual void beginCheck(std::function<void(DependencyStatus)> finish) = 0;
    /// Sends an event the back end accepted (called only when ready).
    virtual void sendEvent(std::string_view name, std::string_view parameter, std::string_view value) = 0;

private:
    std::atomic<bool> ready_{false};
};

} // namespace platform
