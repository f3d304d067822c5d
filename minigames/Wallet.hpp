#pragma once
// The coin wallet that both game families share, for the rare payment that cannot go through the
// coin counter (the counter not built yet, or the screen going away mid-payment).

#include <string>

namespace minigames {

/// The stored wallet "Total Coin".
class Wallet {
public:
    /// The stored key of the wallet.
    static inline const std::string kKey = "Total Coin";

    /// Adds coins to the stored wallet at once, without counter or flight.
    static void add(int coins);
};

} // namespace minigames
