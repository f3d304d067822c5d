/*
 * Shows the finished game's result, pays its coins once and leads back to "Start". start() fills
 * the texts and picks the button group; after that each paying or leaving button, the back key and
 * the reward must pass collect(), which lets only the first through. The amount is not stored but
 * worked out again from the game's score at payment, so the game must still exist with the same
 * score. Without a game the score counts as 0 and nothing is paid.
 */
#include "minigames/MiniFinish.hpp"

#include "core/ShareClass.hpp"
#include "core/scjinbi.hpp"
#include "minigames/RewardedPopup.hpp"
#include "minigames/Seams.hpp"
#include "platform/device/Device.hpp"
#include "platform/engine/Log.hpp"
#include "platform/tween/Tweens.hpp"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace minigames {
namespace {

constexpr std::size_t kDefaultGroup = 0, kVideoGroup = 1, kNoCoinGroup = 2;
/// The pulse of the coin text when the video paid: down to this scale and back, in all this long.
constexpr float kPulseScale = 0.2f, kPulseSeconds = 0.7f;
/// Seconds between the payment and the way home.
constexpr float kLeaveDelay = 2.5f;

void setText(const platform::Ref<platform::Text>& text, std::string value) {
    if (platform::Text* t = text.get()) t->setText(std::move(value));
}

std::string coinText(int coins) { return "x " + std::to_string(coins); }

/// Play time as "{0:00}:{1:00}": whole minutes, then seconds.
std::string playTime(int seconds) {
    // 75 seconds give "01:15". Hours are not split off, so 3725 seconds give "62:05".
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", seconds / 60, seconds % 60);
    return buffer;
}

} // namespace

MiniGameCtrl* MiniFinish::MGC() { return state().MGC.get(); }

void MiniFinish::SetMGC(MiniGameCtrl* game) { state().MGC = game; }

int MiniFinish::scoPerCoin() {
    const MiniGameCtrl* game = MGC();
    return game && game->Type == MiniGameType::Swipe ? 20 : 10;
}

// Whole-number division, then one more: 45 points at 10 per coin give 4 + 1 = 5, and even a single
// point gives 1.
int MiniFinish::plainCoins(int points) { return points > 0 ? points / scoPerCoin() + 1 : 0; }

// Dividing before doubling keeps this exactly twice plainCoins: 45 points give 4 x 2 + 2 = 10,
// while doubling first would give 9 + 2 = 11.
int MiniFinish::doubledCoins(int points) { return points > 0 ? points / scoPerCoin() * 2 + 2 : 0; }

int MiniFinish::score() {
    const MiniGameCtrl* game = MGC();
    return game ? game->score : 0;
}

void MiniFinish::Open(MiniGameCtrl* game) {
    CreatPopupForName(kTemplate, 0, true);
    SetMGC(game);
}

void MiniFinish::onEnable() {
    nowPopup(this);
    reward_.listen(*this, [this] { OnReward(); });
}

void MiniFinish::start() {
    const MiniGameCtrl* game = MGC();
    if (!game) platform::Log::warning("result popup: no finished game; it shows a score of 0");
    const int points = score();
    setText(SubheadText, "You have scored " + std::to_string(points) + " points!");
    setText(CoinText, coinText(plainCoins(points)));
    setText(ScoreText, std::to_string(points));
    // The game's best may not include this round yet: a best of 80 with 95 points shows 95.
    setText(BestText, std::to_string(std::max(game ? game->bestscore : 0, points)));
    setText(TimeText, playTime(game ? game->Time : 0));
    seam::PlaySound_playsound(3);
    // With points but no loaded video neither branch runs, so the default group keeps the state it
    // has in the template.
    if (points <= 0) {
        showGroup(kDefaultGroup, false);
        showGroup(kNoCoinGroup, true);
    } else if (seam::AdManager_rewardedAdIsLoaded()) {
        showGroup(kDefaultGroup, false);
        showGroup(kVideoGroup, true);
    }
    if (platform::Device::android().isAndroid()) seam::AdManager_ShowInterAd();
}

void MiniFinish::showGroup(std::size_t index, bool shown) {
    platform::GameObject* group = index < BtnGo.size() ? BtnGo[index].get() : nullptr;
    if (!group) {
        platform::Log::warning("result popup: no button group " + std::to_string(index));
        return;
    }
    group->setActive(shown);
}

// Call this before paying or leaving and stop when it returns false; the flag is never cleared
// here.
bool MiniFinish::collect() {
    if (isCollected) {
        platform::Log::info("result popup: the coins are already paid; nothing more");
        return false;
    }
    isCollected = true;
    return true;
}

void MiniFinish::payPlain() {
    seam::PlaySound_playsound(0);
    if (const int coins = plainCoins(score()); coins > 0) core::scjinbi::scatterGain(coins, CoinRt.get(), 0);
}

void MiniFinish::OnCollectBtnClick() {
    if (!collect()) return;
    payPlain();
    // Called by name, so renaming CutTo also means changing this string, the one in OnReward and
    // the one in bind.
    invoke("CutTo", kLeaveDelay);
}

void MiniFinish::OnNoCoinBtnClick() {
    if (collect()) CutTo();
}

void MiniFinish::tyback() {
    // During the wait after a collect or a reward the back key stops here, so it cannot leave
    // early or pay again.
    if (!collect()) return;
    payPlain();
    CutTo();
    Close();
}

void MiniFinish::Close() { backAction(gameObject(), 0); }

void MiniFinish::callback() { core::ShareClass::zhepanlset(false); }

void MiniFinish::OnRewardBtnClick() {
    // Only tests the flag and does not take it, since no reward has come yet. The player can still
    // collect the plain coins, and a reward arriving after that is refused by collect().
    if (isCollected) return;
    seam::PlaySound_playsound(0);
    if (platform::Button* button = RewardBtn.get()) button->setInteractable(false);
    core::ShareClass::RewardType = core::RewardType::MiniGame;
    seam::FlurryMsg_ReportMiniJili("double");
    RewardedPopup::stopButton(RewardBtn.get(), 1);
    reward_.watch(*this);
}

void MiniFinish::OnReward() {
    if (!collect()) return;
    // Stored now, so that leaving mid-pulse loses nothing; the coins fly once the pulse is over.
    const int coins = doubledCoins(score());
    if (coins > 0) core::scjinbi::scatterGain(coins, CoinRt.get(), kPulseSeconds);
    pulseCoinText(coins);
    // Counted from the reward: 0.7 s of pulse plus 2.5 s makes 3.2 s.
    invoke("CutTo", kPulseSeconds + kLeaveDelay);
}

void MiniFinish::pulseCoinText(int coins) {
    platform::Text* text = CoinText.get();
    if (!text) return;
    const std::string shown = coinText(coins);
    // The tween's callback may run after the popup is gone, so it holds a reference it can test
    // instead of a bare `this`.
    const platform::Ref<MiniFinish> self(this);
    // Two loops of 0.35 s: down to 0.2, then back. The new amount is set when a loop ends, first
    // at the smallest size; setting it again later changes nothing.
    platform::Tweens::scale(text->gameObject(), kPulseScale, kPulseSeconds / 2)
        ->setLoops(2, platform::LoopType::Yoyo)
        .onStepComplete([self, shown] {
            if (self) setText(self->CoinText, shown);
        });
}

void MiniFinish::CutTo() {
    seam::FlurryMsg_isMiniGame(false);
    seam::CutAnim_LoadScene("Start", 0);
}

void MiniFinish::onDestroy() { RewardedPopup::stopListening(*this); }

void MiniFinish::bind(platform::TypeBuilder<MiniFinish>& b) {
    b.field("ScoreText", &MiniFinish::ScoreText)
        .field("BestText", &MiniFinish::BestText)
        .field("TimeText", &MiniFinish::TimeText)
        .field("SubheadText", &MiniFinish::SubheadText)
        .field("CoinText", &MiniFinish::CoinText)
        .field("CoinRt", &MiniFinish::CoinRt)
        .field("BtnGo", &MiniFinish::BtnGo)
        .field("RewardBtn", &MiniFinish::RewardBtn)
        .method("OnCollectBtnClick", &MiniFinish::OnCollectBtnClick)
        .method("OnRewardBtnClick", &MiniFinish::OnRewardBtnClick)
        .method("OnNoCoinBtnClick", &MiniFinish::OnNoCoinBtnClick)
        .method("Close", &MiniFinish::Close)
        .method("callback", &MiniFinish::callback)
        .method("CutTo", &MiniFinish::CutTo);
}

} // namespace minigames
