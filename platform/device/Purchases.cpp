/*
 * Carries purchase outcomes to the listeners by way of the engine's queue. report() simply calls a
 * fresh reporter(), so immediate and long-running work share one path, and each call of the
 * function posts one event.
 */
#include "platform/device/Purchases.hpp"

#include "platform/engine/Engine.hpp"

#include <algorithm>

namespace platform {
namespace {

constexpr std::size_t kMaxProductIdLength = 150;

bool isProductChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
}

} // namespace

Purchases::Purchases() : finished_(std::make_shared<Finished>()) {}

bool Purchases::isProductId(std::string_view productId) {
    return !productId.empty() && productId.size() <= kMaxProductIdLength &&
           std::all_of(productId.begin(), productId.end(), isProductChar);
}

void Purchases::report(std::string productId, bool success) const { reporter()(std::move(productId), success); }

std::function<void(std::string, bool)> Purchases::reporter() const {
    // Captures the shared event and not this, so the function stays usable after the service is
    // destroyed. The posted task holds its own reference, which keeps the listeners alive until
    // the outcome is raised.
    return [event = finished_](std::string productId, bool success) {
        Engine::post([event, productId = std::move(productId), success] { event->raise(productId, success); });
    };
}

} // namespace platform
