#pragma once
// A scriptable, recording stand-in for the purchase service, for tests.

#include "platform/device/CallRecorder.hpp"
#include "platform/device/Purchases.hpp"

#include <optional>
#include <vector>

namespace platform {

/// Records "startPurchase"(id). A purchase waits until the test answers it, unless an automatic
/// answer is set; either way the outcome is posted, as the real service's is.
class FakePurchases final : public Purchases, public CallRecorder {
public:
    /// Answers every later purchase at once with this outcome (nullopt: wait for answer()).
    void setAutoAnswer(std::optional<bool> bought) { autoAnswer_ = bought; }
    /// Answers the oldest waiting purchase of the product; false when none waits.
    bool answer(std::string_view productId, bool bought);
    /// The products of the purchases waiting for an answer, oldest first.
    const std::vector<std::string>& waiting() const { return waiting_; }

    /// Recorded; answered automatically or kept waiting.
    void startPurchase(std::string_view productId) override;

private:
    std::optional<bool> autoAnswer_;
    std::vector<std::string> waiting_;
};

} // namespace platform
