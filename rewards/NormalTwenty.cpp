/*
 * Requests the popup when the checks in due pass one after another; the first that fails ends the
 * decision.
 */
#include "rewards/NormalTwenty.hpp"

#include "platform/store/Prefs.hpp"
#include "rewards/Seams.hpp"

namespace rewards {
namespace {

using platform::Prefs;

bool due() {
    // The fallback 0 keeps the offer closed.
    if (askSeam(seams().chelue_dayanz, 0) <= 10) return false;
    if (Prefs::getInt("hsales") != 0) return false;
    const int visits = Prefs::getInt("specoallevel5_1");
    return visits == 3 || visits == 20;
}

} // namespace

bool NormalTwenty::Open() { return due() && openPopupByName(kTemplate); }

} // namespace rewards
