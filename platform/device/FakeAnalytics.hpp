#pragma once
// A scriptable, recording stand-in for the analytics back end, for tests.

#include "platform/device/Analytics.hpp"
#include "platform/device/CallRecorder.hpp"

#include <functional>

namespace platform {

/// Records "checkDependencies", "logEvent"(name, parameter, value) for the events the back end
/// accepted (only once ready), and "trackAttribution"(token). A started check waits until the
/// test completes it, which then happens on a worker thread like the real one's.
class FakeAnalytics final : public Analytics, public CallRecorder {
public:
    /// Completes the waiting check with the status on a new worker thread and waits for that
    /// thread; false when no check waits.
    bool completeCheck(DependencyStatus status);

    /// Recorded as "trackAttribution"(token).
    void trackAttribution(std::string_view token) override;

protected:
    /// Recorded as "checkDependencies"; keeps the check waiting.
    void beginCheck(std::function<void(DependencyStatus)> finish) override;
    /// Recorded as "logEvent"(name, parameter, value).
    void sendEvent(std::string_view name, std::string_view parameter, std::string_view value) override;

private:
    std::function<void(DependencyStatus)> waiting_;
};

} // namespace platform
