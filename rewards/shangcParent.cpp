#include "rewards/shangcParent.hpp"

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

void shangcParent::shangcbtn(int) { openPopupByName(kTemplate); }

bool& shangcParent::closeZhenpanel() { return state().closeZhenpanel; }

int& shangcParent::SpecialOfferTotalTime() { return state().SpecialOfferTotalTime; }

} // namespace rewards
