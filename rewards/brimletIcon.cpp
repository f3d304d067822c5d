/*
 * Hides an icon for good reason of a purchase, either stored earlier or reported while it is on
 * screen. awake checks the stored value first and listens for the event only if the icon stays
 * visible.
 */
#include "rewards/brimletIcon.hpp"

#include "platform/engine/Log.hpp"
#include "platform/store/Prefs.hpp"
#include "rewards/Seams.hpp"

namespace rewards {
namespace {

/// The letter-wheel ad controller's purchase event, or null while there is none.
core::DelSendMsg* purchaseEvent() { return askSeam<core::DelSendMsg*>(seams().AD_OnPurchase, nullptr); }

} // namespace

void brimletIcon::bind(platform::TypeBuilder<brimletIcon>& b) { b.method("OnPurchase", &brimletIcon::OnPurchase); }

void brimletIcon::awake() {
    if (platform::Prefs::getInt("hsales") > 0) {
        gameObject().setActive(false);
        return;
    }
    if (core::DelSendMsg* event = purchaseEvent()) event->add(this, [this] { OnPurchase(); });
}

void brimletIcon::onDisable() {
    // The event is asked for again because the controller may be absent; then there is nothing to
    // remove.
    if (core::DelSendMsg* event = purchaseEvent()) event->remove(this);
}

void brimletIcon::OnPurchase() {
    platform::Log::info("remove");
    gameObject().setActive(false);
}

} // namespace rewards
