#pragma once
// What the letter-wheel coin counter calls of classes that live above the core: the board's swipe
// selection, the coin shop and the scatter-and-collect coin. Each owner installs its member from
// its folder's install function; an empty member gives the safe answer (no swipe, no link, the
// coin removed) and a dropped action the player would see is logged once.

#include "platform/engine/Statics.hpp"

#include <functional>

namespace platform {
class GameObject;
class Text;
} // namespace platform

namespace core {

/// The outside operations of the coin counter, one member per class and operation.
struct CounterSeams {
    /// KeyParent.keys is not empty: a swipe holds letter keys; the letter-wheel board installs it.
    std::function<bool()> KeyParent_swiping;
    /// ShoppingPanel.SetCoinPanel(label, icon): the open shop's purchases show on the label and fly to the icon; the shop installs it.
    std::function<void(platform::Text* label, platform::GameObject* icon)> ShoppingPanel_SetCoinPanel;
    /// Theme_CoinAnim.Scatter() on a coin copy, then its delay := flight and target := target; the scatter coin installs it.
    std::function<void(platform::GameObject& coin, float flight, platform::GameObject* target)> Theme_CoinAnim_Scatter;
};

/// The installed counter seams (reset with the other statics).
inline CounterSeams& counterSeams() { return platform::staticState<CounterSeams>(); }

} // namespace core
