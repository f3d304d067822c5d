#include "rewards/shangcParent.hpp"

#include "core/scjinbi.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Statics.hpp"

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

int& shangcParent::SpecialOfferTotalTime() { return state().SpecialOfferTotalTime; }

} // namespace rewards
