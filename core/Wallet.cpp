/*
 * Reads the balance from Prefs at each call and keeps no copy in memory. gain and pay check the
 * amount, then hand the new total to store, which clamps and writes it; change picks between the
 * two by sign. A refused amount is logged and leaves the stored value untouched.
 */
#include "core/Wallet.hpp"

#include "platform/engine/Log.hpp"
#include "platform/store/Prefs.hpp"

#include <algorithm>
#include <limits>

namespace core {

using platform::Log;
using platform::Prefs;

int Wallet::balance() { return std::max(Prefs::getInt(kKey), 0); }

bool Wallet::exists() { return Prefs::hasKey(kKey); }

void Wallet::open() {
    if (!exists()) Prefs::setInt(kKey, 0);
}

bool Wallet::covers(int price) { return balance() >= price; }

void Wallet::store(long long value) {
    const int stored = Prefs::getInt(kKey);
    // Only the old faults of a stale copy could have left a negative wallet: it counts as empty.
    if (stored < 0) Log::warning("Wallet: the stored \"" + kKey + "\" held " + std::to_string(stored) + "; counted as 0");
    // The total arrives as long long, so it cannot overflow before the clamp: 2147483000 plus 1000
    // is stored as 2147483647.
    Prefs::setInt(kKey, int(std::clamp<long long>(value, 0, std::numeric_limits<int>::max())));
}

int Wallet::gain(int coins) {
    if (coins < 0) {
        Log::warning("Wallet: a gain of " + std::to_string(coins) + " coins is refused; the wallet stays at " +
                     std::to_string(balance()));
        return balance();
    }
    // A zero gain writes nothing, so it does not make exists() true on a first launch.
    if (coins > 0) store((long long)balance() + coins);
    return balance();
}

bool Wallet::pay(int price, std::string_view what) {
    // One read serves the check, the log line and the subtraction.
    const int before = balance();
    if (price < 0 || price > before) {
        Log::warning("Wallet: " + std::string(what) + " costs " + std::to_string(price) + " coins but the wallet holds " +
                     std::to_string(before) + "; refused, nothing paid");
        return false;
    }
    if (price > 0) store((long long)before - price);
    return true;
}

bool Wallet::change(int coins, std::string_view what) {
    if (coins >= 0) {
        gain(coins);
        return true;
    }
    // The lowest int has no positive counterpart; no wallet can cover it anyway.
    return pay(coins == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -coins, what);
}

} // namespace core
