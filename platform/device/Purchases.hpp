#pragma once
// In-app purchases: the game starts one by product identifier and hears the outcome later.

#include "platform/engine/Event.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// The purchase service. A purchase is started on the main thread and its outcome is always
/// raised on the main thread in a later frame (through Engine::post), never inside startPurchase.
class Purchases {
public:
    /// The outcome listeners: product identifier and whether it was bought.
    using Finished = Event<std::string, bool>;

    Purchases();
    virtual ~Purchases() = default;
    Purchases(const Purchases&) = delete;
    Purchases& operator=(const Purchases&) = delete;

    /// Starts buying the product; the outcome arrives through finished().
    virtual void startPurchase(std::string_view productId) = 0;
    /// Raised once per started purchase, on the main thread, in a frame after the start.
    Finished& finished() { return *finished_; }

    /// Whether a product identifier is usable: 1..150 characters of letters, digits, '.', '_' and '-'.
    static bool isProductId(std::string_view productId);

protected:
    /// Queues the outcome for the main thread; safe from any thread, and after this service is replaced.
    void report(std::string productId, bool success) const;
    /// A function that does what report does, for work that outlives this call.
    std::function<void(std::string, bool)> reporter() const;

private:
    // Shared with the queued outcomes, so that an outcome still pending when the service is
    // replaced reaches the listeners instead of a destroyed object.
    std::shared_ptr<Finished> finished_;
};

} // namespace platform
