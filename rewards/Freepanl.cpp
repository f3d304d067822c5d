#include "rewards/Freepanl.hpp"

#include "core/NewCelue.hpp"
#include "core/ShareClass.hpp"
#include "core/scjinbi.hpp"
#include "platform/store/Prefs.hpp"
#include "rewards/Seams.hpp"
#include "rewards/VideoWatch.hpp"

namespace rewards {
namespace {

using core::ShareClass;
using platform::Prefs;

/// The rate popup is not for this player: too few levels, rated already, or a country not asked.
bool notAsked() {
    const core::NewCelue* celue = core::NewCelue::single;
    return Prefs::getInt(ShareClass::FINISHNUM(), 0) < Freepanl::kLevelsToAsk || Prefs::hasKey(Freepanl::kRatedKey) ||
           (celue && celue->RateA);
}

} // namespace

void Freepanl::bind(platform::TypeBuilder<Freepanl>& t) {
    t.method("ratebtn", &Freepanl::ratebtn).method("backbtn", &Freepanl::backbtn).method("back", &Freepanl::back);
}

void Freepanl::isRate() {
    if (notAsked()) {
        VideoWatch::Open();
        return;
    }
    const int shown = Prefs::getInt(kShownKey, 0);
    if (shown >= kMostShowings) {
        VideoWatch::Open();
        return;
    }
    Prefs::setInt(kShownKey, shown + 1);
    chuangj();
}

void Freepanl::chuangj() { openPopupByName(kTemplate); }

void Freepanl::ratebtn() {
    // The core's rate action plays the click and stores "rted" before the store page.
    ShareClass::rate();
    core::scjinbi::bucAddcoin(kRateCoins);
    Prefs::setInt(kGivenKey, Prefs::getInt(kGivenKey, 0) + kRateCoins);
    closeWithSound();
}

} // namespace rewards
