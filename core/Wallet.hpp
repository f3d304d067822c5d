#pragma once
// The coin wallet "Total Coin", the one coin balance both game families share, and the only code
// that writes it. Every change is stored at the call, so a player who leaves mid-animation keeps
// the coins; every payment reads the stored balance, never a screen's copy of it.

#include <string>
#include <string_view>

namespace core {

/// The stored coin wallet. Main thread only.
class Wallet {
public:
    Wallet() = delete;

    /// The stored key of the wallet.
    static inline const std::string kKey = "Total Coin";

    /// The stored balance, read afresh: 0 while none is stored, and 0 for a damaged negative value.
    static int balance();
    /// Whether a wallet is stored at all; none means a first launch.
    static bool exists();
    /// Stores the empty wallet of a first launch; a stored balance stays as it is.
    static void open();
    /// Whether the stored balance covers a price.
    static bool covers(int price);
    /// Adds coins at once, stopping at the int maximum; a negative gain is refused (logged). The new balance.
    static int gain(int coins);
    /// Takes a price at once; a payment the balance cannot cover is refused and logged, nothing stored.
    static bool pay(int price, std::string_view what);
    /// A gain (coins above 0) or a payment (below 0) in one call; false when a payment was refused.
    static bool change(int coins, std::string_view what);

private:
    static void store(long long balance);
};

} // namespace core
