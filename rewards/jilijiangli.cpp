/*
 * Pays the coins of a watched video once and lets the player leave or go on to another video.
 * getjilicoin pays with a coin flight and schedules back, while claimAndwatch closes at once and
 * starts the next video. iscollect guards the payment and beginClose guards the exit, so the two
 * can happen in either order without paying or closing twice.
 */
#include "rewards/jilijiangli.hpp"

#include "core/ShareClass.hpp"
#include "core/chelue.hpp"
#include "core/scjinbi.hpp"
#include "platform/formats/TextFormat.hpp"
#include "rewards/Seams.hpp"

#include <cstdint>
#include <utility>

namespace rewards {
namespace {

using core::ShareClass;

/// The report's choices.
constexpr int kClaimReport = 0, kWatchReport = 1;

// A button that is not set counts as one that takes no taps.
bool takesTaps(const platform::Ref<platform::Button>& button) { return button && button->interactable(); }

void finishCount() {
    if (core::scjinbi* counter = core::scjinbi::single().get()) counter->AddFast();
}

} // namespace

void jilijiangli::bind(platform::TypeBuilder<jilijiangli>& t) {
    t.field("cointext", &jilijiangli::cointext)
        .field("btn", &jilijiangli::btn)
        .field("claimAndWatch", &jilijiangli::claimAndWatch)
        .field("lizi", &jilijiangli::lizi)
        .field("coinPos", &jilijiangli::coinPos)
        .method("getjilicoin", &jilijiangli::getjilicoin)
        .method("claimAndwatch", &jilijiangli::claimAndwatch)
        .method("backbtn", &jilijiangli::backbtn)
        .method("back", &jilijiangli::back);
}

void jilijiangli::Open() { openPopupByName(kTemplate); }

void jilijiangli::start() {
    // The watch button may start disabled because no video is loaded; this event enables it later.
    // The handler captures the popup, so onDestroy removes it.
    ShareClass::RewardVideoOnSccessEvent.add(this, [this] {
        if (claimAndWatch) claimAndWatch->setInteractable(true);
    });
    if (platform::Text* text = cointext.get()) text->setText(platform::TextFormat::toText(std::int64_t(core::chelue::freecoin)));
    if (claimAndWatch) claimAndWatch->setInteractable(askSeam(seams().AD_isRewardLoaded, false));
}

void jilijiangli::onDestroy() { ShareClass::RewardVideoOnSccessEvent.remove(this); }

bool jilijiangli::bothEnabled() const { return takesTaps(btn) && takesTaps(claimAndWatch); }

void jilijiangli::getjilicoin() {
    if (iscollect || isClosing()) return;
    // Reported before the claim button is disabled below, because bothEnabled would be false
    // afterwards. The choice is reported only when the player really had both.
    if (bothEnabled()) callQuietly(seams().StasticsReporter_IncentiveRewardClaimOrWatchReport, kClaimReport);
    iscollect = true;
    playsound(0);
    if (btn) btn->setInteractable(false);
    core::scjinbi::scatterGain(core::chelue::freecoin, coinPos.get(), 0);
    // The delay leaves time for the coins to fly. If claimAndwatch closes the popup first, this
    // late call finishes the count and then stops at beginClose.
    invoke("back", kCloseAfterClaim);
}

void jilijiangli::claimAndwatch() {
    // A popup already on its way out takes no second tap: one more video would start.
    if (!beginClose()) return;
    if (bothEnabled()) callQuietly(seams().StasticsReporter_IncentiveRewardClaimOrWatchReport, kWatchReport);
    playsound(0);
    // Coins already claimed are not added again; only their running count is finished. Otherwise
    // they are added directly, with no flight, because the popup is leaving.
    if (iscollect) {
        finishCount();
    } else {
        iscollect = true;
        core::scjinbi::bucAddcoin(core::chelue::freecoin);
    }
    ShareClass::zhepanlset(false);
    callQuietly(seams().StasticsReporter_reportVideo, 0);
    callSeam(seams().AD_jili, "AD_jili", "the next free-coins video does not start");
}

void jilijiangli::backbtn() {
    playsound(0);
    back();
    if (platform::GameObject* particles = lizi.get()) particles->setActive(false);
}

void jilijiangli::back() {
    // Runs before the close check, so the counter is completed even when the popup is already
    // closing.
    finishCount();
    if (!beginClose()) return;
    backAction(gameObject(), 0);
}

} // namespace rewards
