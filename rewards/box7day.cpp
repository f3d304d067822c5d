/*
 * Pays one gift a day from a seven-step table and can pay it a second time for a video. start
 * fixes the day and subscribes to the shared video events; sign pays, then either offers the
 * double button or schedules the close button, and counts the login. waitingVideo_ ties the shared
 * events to the video this box started, and each path after it leads to AfterSign so that the
 * player can leave.
 */
#include "rewards/box7day.hpp"

#include "core/ShareClass.hpp"
#include "core/scjinbi.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/tween/Tweens.hpp"
#include "rewards/Seams.hpp"

namespace rewards {

using core::ShareClass;
using platform::Prefs;
using platform::Tweens;

void box7day::bind(platform::TypeBuilder<box7day>& b) {
    b.field("imspr", &box7day::imspr)
        .field("guanbtn", &box7day::guanbtn)
        .field("giftboxIm", &box7day::giftboxIm)
        .field("signbtn", &box7day::signbtn)
        .field("DoubleRewardVideoBtn", &box7day::DoubleRewardVideoBtn)
        .method("sign", &box7day::sign)
        .method("watchRewardVideo", &box7day::watchRewardVideo)
        .method("AfterSign", &box7day::AfterSign);
}

void box7day::start() {
    days = Prefs::getInt(kSerialDayKey);
    // A count of 9 gives 2, which pays 50. A count of -3 leaves remainder -3, and adding 7 gives
    // 4, which pays 70.
    num = (days % 7 + 7) % 7; // a damaged negative count still lands on a day
    coins = arr[std::size_t(num)];
    if (guanbtn) guanbtn->setActive(false);
    if (DoubleRewardVideoBtn) DoubleRewardVideoBtn->gameObject().setActive(false);
    ShareClass::RewardVideoEvent.add(this, [this] { bonusVideoSuccess(); });
    ShareClass::RewardVideoDismissEvent.add(this, [this] { bonusVideoDismiss(); });
}

void box7day::onDisable() {
    // The handlers capture this object, so they are removed before it can go away.
    ShareClass::RewardVideoEvent.remove(this);
    ShareClass::RewardVideoDismissEvent.remove(this);
}

void box7day::sign() {
    // Guards the payment itself, so a repeated call pays nothing even if the button did not get
    // disabled.
    if (signtype == 1) return;
    playsound(0);
    if (signbtn) signbtn->setInteractable(false);
    if (giftboxIm && imspr.size() > 1) giftboxIm->setSprite(imspr[1]);
    signtype = 1;
    // Kept in a field because pay reads it both now and after the video.
    doubleBonusCoins = arr[std::size_t(num)];
    pay(0.3f);
    if (askSeam(seams().AD_Hascash, false, false))
        offerDoubleReward();
    else
        invoke("AfterSign", 2.8f);
    // num was fixed in start, so raising the stored count here does not change today's gift.
    countLogin();
}

void box7day::watchRewardVideo() {
    RewardsSeams& s = seams();
    if (core::scjinbi* counter = core::scjinbi::single().get()) counter->AddFast();
    if (DoubleRewardVideoBtn) DoubleRewardVideoBtn->setInteractable(false);
    if (waitingVideo_) return;
    // Without a video the double button only greys out; the close button lets the player leave.
    if (!askSeam(s.AD_Hascash, false, false)) {
        AfterSign();
        return;
    }
    ShareClass::resetRewardVideoType();
    ShareClass::RewardType = core::RewardType::DailySignIn;
    // Set before the ad call, so an event raised during that call is already recognised as this
    // box's own.
    waitingVideo_ = true;
    if (callSeam(s.AD_jili, "AD_jili", "the double-reward video does not start")) return;
    // The video did not start, so the shared reward type and the flag are undone before the close
    // button is shown.
    ShareClass::resetRewardVideoType();
    waitingVideo_ = false;
    AfterSign();
}

void box7day::AfterSign() {
    if (guanbtn) guanbtn->setActive(true);
}

void box7day::bonusVideoSuccess() {
    // Other screens' videos raise the same event; only the video this box started pays, once.
    if (!waitingVideo_) return;
    // Cleared before paying, so a repeated success event stops at the check above.
    waitingVideo_ = false;
    pay(0.1f);
    invoke("AfterSign", 2.2f);
}

void box7day::bonusVideoDismiss() {
    // After a success the flag is already clear, and a later dismissal schedules nothing more.
    if (waitingVideo_) invoke("AfterSign", 2.2f);
}

void box7day::pay(float delay) {
    core::scjinbi::scatterGain(doubleBonusCoins, giftboxIm ? &giftboxIm->gameObject() : &gameObject(), delay);
}

void box7day::countLogin() {
    RewardsSeams& s = seams();
    if (s.StasticsReporter_reportDailyContinuousLogin) {
        s.StasticsReporter_reportDailyContinuousLogin();
        return;
    }
    // The reporter keeps the login count; without it the count still grows, or the cycle would stall.
    Prefs::setInt(kSerialDayKey, Prefs::getInt(kSerialDayKey) + 1);
}

void box7day::offerDoubleReward() {
    if (!signbtn) {
        showDoubleReward();
        return;
    }
    // The open button shrinks away first, from 0.2 s to 0.5 s, and the double button appears only
    // when that ends.
    Tweens::scale(signbtn->gameObject(), 0.0f, 0.3f)->setDelay(0.2f).onComplete([this] { showDoubleReward(); });
}

void box7day::showDoubleReward() {
    if (!DoubleRewardVideoBtn) return;
    platform::GameObject& button = DoubleRewardVideoBtn->gameObject();
    // Set to zero before activation, so the button grows in without flashing at its old size.
    button.transform().setLocalScale({0, 0, 0});
    button.setActive(true);
    DoubleRewardVideoBtn->setInteractable(true);
    Tweens::scale(button, 1.0f, 0.3f);
    // The open button returns to full size but stays disabled, since sign switched it off.
    if (signbtn) Tweens::scale(signbtn->gameObject(), 1.0f, 0.3f);
}

} // namespace rewards
