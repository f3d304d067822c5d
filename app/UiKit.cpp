/*
 * Pays 15 coins through the scene's coin panel, looked up at each press, so a scene without one
 * gets a warning instead of a null call.
 */
#include "app/UiKit.hpp"

#include "core/CoinPanel.hpp"
#include "platform/engine/Log.hpp"

namespace app {

void UiKit::bind(platform::TypeBuilder<UiKit>& t) {
    t.field("coinSource", &UiKit::coinSource).method("addCoins", &UiKit::addCoins);
}

void UiKit::addCoins() {
    core::CoinPanel* panel = core::CoinPanel::single().get();
    if (!panel) {
        platform::Log::warning("ui kit: the scene has no coin panel");
        return;
    }
    panel->AddCoin(coinSource.get(), 15, nullptr, 0, false);
}

} // namespace app
