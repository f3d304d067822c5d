/*
 * A started purchase is either answered at once with the preset outcome or parked until answer()
 * picks it out; both ways end in report().
 */
#include "platform/device/FakePurchases.hpp"

#include <algorithm>

namespace platform {

void FakePurchases::startPurchase(std::string_view productId) {
    std::string product(productId);
    record("startPurchase", {product});
    // Tests whether an answer is set, not its value: a preset false still answers at once, as not
    // bought.
    if (autoAnswer_)
        report(std::move(product), *autoAnswer_);
    else
        waiting_.push_back(std::move(product));
}

bool FakePurchases::answer(std::string_view productId, bool bought) {
    const auto found = std::find(waiting_.begin(), waiting_.end(), productId);
    if (found == waiting_.end()) return false;
    // Taken out of the list before the report, and only the first match: with a, b, a waiting,
    // answering a leaves b, a.
    std::string product = std::move(*found);
    waiting_.erase(found);
    report(std::move(product), bought);
    return true;
}

} // namespace platform
