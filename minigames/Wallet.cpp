/*
 * Reads the stored total, lets GameCommon::coinsAfter work out the new one and writes it back.
 */
#include "minigames/Wallet.hpp"

#include "core/GameCommon.hpp"
#include "platform/store/Prefs.hpp"

namespace minigames {

void Wallet::add(int coins) {
    platform::Prefs::setInt(kKey, core::GameCommon::coinsAfter(platform::Prefs::getInt(kKey), coins));
}

} // namespace minigames
