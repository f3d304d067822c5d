#include "minigames/Wallet.hpp"

#include "platform/store/Prefs.hpp"

namespace minigames {

void Wallet::add(int coins) { platform::Prefs::setInt(kKey, platform::Prefs::getInt(kKey) + coins); }

} // namespace minigames
