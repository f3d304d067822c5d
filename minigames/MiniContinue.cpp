#include "minigames/MiniContinue.hpp"

#include "core/ShareClass.hpp"
#include "core/scjinbi.hpp"
#include "minigames/RewardedPopup.hpp"
#include "minigames/Seams.hpp"
#include "platform/engine/Log.hpp"

namespace minigames {

MiniGameCtrl* MiniContinue::MGC() { return state().MGC.get(); }

void MiniContinue::SetMGC(MiniGameCtrl* game) { state().MGC = game; }

void MiniContinue::onEnable() {
    RewardedPopup::listen(*this, [this] { OnReward(); });
    RewardedPopup::playButton(RewardBtn.get());
}

void MiniContinue::onDestroy() { RewardedPopup::stopListening(*this); }

void MiniContinue::OnContinueBtnClick() {
    seam::PlaySound_playsound(0);
    if (platform::Button* button = RewardBtn.get()) button->setInteractable(false);
    core::ShareClass::RewardType = core::RewardType::MiniGame;
    seam::FlurryMsg_ReportMiniJili("continue");
    RewardedPopup::watch(*this);
    RewardedPopup::stopButton(RewardBtn.get(), 0);
}

void MiniContinue::OnReward() {
    // One video continues once: a repeated report must neither pay again nor close twice.
    if (BackType == kBackVideoWatched) {
        platform::Log::warning("continue popup: a second reward for the same video is ignored");
        return;
    }
    seam::testEvent_Gaevent("Reward Over");
    // Marked before the close starts, so that the close's end continues the game however soon it comes.
    BackType = kBackVideoWatched;
    core::scjinbi::arcGain(kContinueCoins, &gameObject(), 0);
    Close(2);
}

void MiniContinue::Close(float delay) {
    seam::PlaySound_playsound(0);
    seam::tanchuang_backAction(*this, delay);
}

void MiniContinue::callback() {
    core::ShareClass::zhepanlset(false);
    // Giving up (BackType 1) leads to the result popup; that way comes with the popup's buttons.
    if (BackType != kBackVideoWatched) return;
    if (MiniGameCtrl* game = MGC()) game->ReStart();
    else platform::Log::warning("continue popup: the game to continue is gone");
}

void MiniContinue::bind(platform::TypeBuilder<MiniContinue>& b) {
    b.field("RewardBtn", &MiniContinue::RewardBtn)
        .method("OnContinueBtnClick", &MiniContinue::OnContinueBtnClick)
        .method("Close", &MiniContinue::Close)
        .method("callback", &MiniContinue::callback);
}

} // namespace minigames
