/*
 * Runs the popup shown after a video has unlocked a definition. Enabling it registers it as the
 * current popup and rearms its buttons; the first press then either hands over to the definition
 * panel or closes the popup.
 */
#include "rewards/AfterVideoWatchGetJieShi.hpp"

#include "core/ShareClass.hpp"
#include "rewards/Seams.hpp"

#include <utility>

namespace rewards {
namespace {

constexpr int kClickSound = 0;

} // namespace

void AfterVideoWatchGetJieShi::bind(platform::TypeBuilder<AfterVideoWatchGetJieShi>& t) {
    t.method("view", &AfterVideoWatchGetJieShi::view).method("guan", &AfterVideoWatchGetJieShi::guan);
}

void AfterVideoWatchGetJieShi::Open() { openPopupByName(kTemplate); }

void AfterVideoWatchGetJieShi::onEnable() {
    nowPopup(this);
    closing_ = false;
}

void AfterVideoWatchGetJieShi::view() {
    // The exchange sets the flag and returns its old value, so a second press of either button, or
    // the back key through tyback, stops here.
    if (std::exchange(closing_, true)) return;
    playsound(kClickSound);
    core::ShareClass::zhepanlset(false);
    callSeam(seams().DictionaryBuy_OpenDicPanel, "DictionaryBuy_OpenDicPanel", "the unlocked definition is not shown");
}

void AfterVideoWatchGetJieShi::guan() {
    if (std::exchange(closing_, true)) return;
    playsound(kClickSound);
    backAction(gameObject(), 0);
}

void AfterVideoWatchGetJieShi::callback() { core::ShareClass::zhepanlset(false); }

} // namespace rewards
