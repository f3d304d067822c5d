#pragma once
// A scriptable, recording stand-in for the ad SDK, for tests: every call with its client and
// thread, scripted start-up answers and delays, fills, refusals and show outcomes, on a virtual
// clock whose due callbacks a test delivers on the fake's SDK thread.

#include "platform/device/AdSdk.hpp"
#include "platform/device/CallRecorder.hpp"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// One call the fake received.
struct FakeAdCall {
    std::string client;  ///< the channel's client name
    RecordedCall call;   ///< the call and its arguments as text
    std::string thread;  ///< "main", "ui" (a UI thread executor), "sdk" (the fake's callbacks) or "other"
};

/// What a shown ad's callbacks do after its onShow.
enum class FakeAdOutcome {
    Watch,         ///< reward (videos), then dismiss
    Close,         ///< dismiss only
    Click,         ///< click, reward (videos), dismiss
    DismissFirst,  ///< dismiss, then reward (videos): an order fault
    NoDismiss,     ///< reward (videos) and nothing after it
    NoCallbacks,   ///< not even onShow
};

/// The recording fake. Scripting and queries are safe from any thread.
class FakeAdSdk final : public AdSdk {
public:
    FakeAdSdk();
    ~FakeAdSdk() override;

    /// checkConfigUD's answer (false at first).
    void setConfigUpdate(bool announced);
    /// When the configuration centre reports after its listener is set; nullopt: never (the default).
    void setConfigCenterDelay(std::optional<double> seconds);
    /// When mediation reports after its listener is set; nullopt: never (0 s at first).
    void setMediationDelay(std::optional<double> seconds);
    /// Makes every later call of that name throw.
    void throwOn(std::string callName);
    /// Whether loads of a kind ("banner", "inter", "reward", "native") fill (all fill at first).
    void setFill(const std::string& kind, bool fills);
    /// How long a load takes on the virtual clock (0 at first).
    void setLoadDelay(double seconds);
    /// Whether a show of a loaded ad is accepted (true at first).
    void setShowAccepted(bool accepted);
    /// What a shown ad's callbacks do (Watch at first).
    void setOutcome(FakeAdOutcome outcome);
    /// The texts a loaded native ad answers with.
    void setNativeData(NativeAdData data);

    /// Moves the virtual clock on.
    void advance(double seconds);
    /// Runs the callbacks due on the virtual clock on the fake's SDK thread, in time order, and
    /// waits for them; callbacks they schedule for now run too. Returns how many ran.
    int deliverDue();

    /// Every call so far, in order.
    std::vector<FakeAdCall> calls() const;
    /// The calls of one name, in order.
    std::vector<FakeAdCall> calls(std::string_view name) const;
    /// How many calls of the name were made.
    std::size_t count(std::string_view name) const;
    /// Forgets the recorded calls.
    void clearCalls();

    /// Opens a channel, recorded as "getInstance".
    std::unique_ptr<AdChannel> getInstance(std::string_view clientName) override;

    struct State; ///< shared with the channels and their objects

private:
    std::shared_ptr<State> state_;
};

} // namespace platform
