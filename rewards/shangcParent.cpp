#include "rewards/shangcParent.hpp"

#include "core/ShareClass.hpp"
#include "core/scjinbi.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Statics.hpp"
#include "rewards/Seams.hpp"

namespace rewards {
namespace {

struct ShopState {
    bool closeZhenpanel = true;
    int SpecialOfferTotalTime = 3600;
};

ShopState& state() { return platform::staticState<ShopState>(); }

} // namespace

void shangcParent::shangcbtn(int) {
    // Until the letter-wheel shop has screens of its own, the coin bar's shop serves.
    if (core::scjinbi* bar = core::scjinbi::single().get()) bar->scbtn();
    else platform::Log::warning("shangcParent: no coin bar on this screen; the coin shop does not open");
}

bool& shangcParent::closeZhenpanel() { return state().closeZhenpanel; }

void shangcParent::shopClosed() {
    // A screen that opened the shop over its own popup keeps the dim panel, and so the popup.
    bool& hideDimPanel = state().closeZhenpanel;
    if (hideDimPanel) core::ShareClass::zhepanlset(false);
    else callQuietly(seams().finishparent_ShowDownFinishPs);
    hideDimPanel = true;
}

int& shangcParent::SpecialOfferTotalTime() { return state().SpecialOfferTotalTime; }

} // namespace rewards
