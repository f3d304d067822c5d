#pragma once
// The cross-promotion icon of a letter-wheel screen. So far: hidden for players who bought
// anything, and hidden as soon as the letter-wheel ad controller reports a purchase.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace rewards {

/// The cross-promotion icon.
class brimletIcon : public platform::Component {
public:
    /// A purchase was made: the icon hides.
    void OnPurchase();

    /// Declares the methods files use.
    static void bind(platform::TypeBuilder<brimletIcon>& b);

protected:
    void awake() override;
    void onDisable() override;
};

} // namespace rewards
