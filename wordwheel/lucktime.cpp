/*
 * Keeps the badge object active on waking only if the lucky day is on and its closed key is
 * stored.
 */
#include "wordwheel/lucktime.hpp"

#include "platform/store/Prefs.hpp"
#include "wordwheel/Discount.hpp"

namespace wordwheel {

void lucktime::bind(platform::TypeBuilder<lucktime>& t) { t.field("time", &lucktime::time).field("hintc", &lucktime::hintc); }

bool lucktime::shows() { return Discount::isluckday() && platform::Prefs::hasKey(kClosedKey); }

void lucktime::awake() {
    single = this;
    if (!shows()) gameObject().setActive(false);
}

void lucktime::onDestroy() {
    // Leaves the slot alone if another badge has claimed it.
    if (single.get() == this) single.reset();
}

} // namespace wordwheel
