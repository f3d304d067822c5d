#pragma once
// Purchases on the desktop: a simulated store sheet with Buy and Cancel, or a scripted answer.

#include "platform/device/Purchases.hpp"

#include <functional>
#include <optional>

namespace platform {

/// The desktop stand-in. When a window exists (SDL video is up) and "device.purchaseAnswer" is not
/// set, a message box with "Buy" and "Cancel" asks the player, shown from the main-thread queue
/// so that startPurchase returns at once. Headless, or when "device.purchaseAnswer" is "buy" or
/// "cancel", that setting answers (default "cancel"). Either way the outcome is posted.
class DesktopPurchases final : public Purchases {
public:
    /// Asks the player about one product: true buy, false cancel, nullopt when it could not ask.
    using StoreSheet = std::function<std::optional<bool>(const std::string& productId)>;

    /// With the SDL message box as the store sheet, or another one (tests).
    explicit DesktopPurchases(StoreSheet sheet = {});

    /// Answers from the setting or the store sheet; a malformed identifier fails (logged).
    void startPurchase(std::string_view productId) override;

private:
    StoreSheet sheet_;
};

} // namespace platform
