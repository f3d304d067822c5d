/*
 * Turns the give-up button, the back key or the video's reward into one recorded decision and acts
 * on it after the popup has closed. Both OnGiveUpBtnClick and OnReward go through decide(), which
 * stores BackType, and then Close(); callback() reads BackType at the end to restart the game or
 * open the result. The game is held in static state and handed on to MiniFinish.
 */
#include "minigames/MiniContinue.hpp"

#include "core/ShareClass.hpp"
#include "core/scjinbi.hpp"
#include "minigames/MiniFinish.hpp"
#include "minigames/Seams.hpp"
#include "platform/engine/Log.hpp"

namespace minigames {

MiniGameCtrl* MiniContinue::MGC() { return state().MGC.get(); }

void MiniContinue::SetMGC(MiniGameCtrl* game) { state().MGC = game; }

void MiniContinue::Open(MiniGameCtrl* game) {
    CreatPopupForName(kTemplate, 0, true);
    // Set only once the popup has been created, so onEnable must not count on MGC() being this
    // game.
    SetMGC(game);
}

void MiniContinue::onEnable() {
    nowPopup(this);
    reward_.listen(*this, [this] { OnReward(); });
    RewardedPopup::playButton(RewardBtn.get());
}

void MiniContinue::onDestroy() { RewardedPopup::stopListening(*this); }

void MiniContinue::OnContinueBtnClick() {
    seam::PlaySound_playsound(0);
    if (platform::Button* button = RewardBtn.get()) button->setInteractable(false);
    core::ShareClass::RewardType = core::RewardType::MiniGame;
    seam::FlurryMsg_ReportMiniJili("continue");
    reward_.watch(*this);
    RewardedPopup::stopButton(RewardBtn.get(), 0);
}

bool MiniContinue::decide(int backType) {
    // A reward that arrives after give-up finds BackType 1, so decide(2) returns false and no
    // coins are paid.
    if (BackType != 0) {
        platform::Log::warning("continue popup: already closing (" + std::to_string(BackType) + "); ignored");
        return false;
    }
    BackType = backType;
    return true;
}

void MiniContinue::OnGiveUpBtnClick() {
    if (decide(kBackGiveUp)) Close(0);
}

void MiniContinue::tyback() { OnGiveUpBtnClick(); }

void MiniContinue::OnReward() {
    // Marked before the close starts, so that the close's end continues the game however soon it comes.
    if (!decide(kBackVideoWatched)) return;
    seam::testEvent_Gaevent("Reward Over");
    core::scjinbi::arcGain(kContinueCoins, &gameObject(), 0);
    Close(kRewardCloseDelay);
}

void MiniContinue::Close(float delay) {
    seam::PlaySound_playsound(0);
    backAction(gameObject(), delay);
}

void MiniContinue::callback() {
    // Read before the dim panel hides: hiding it takes this popup away.
    MiniGameCtrl* game = MGC();
    const int backType = BackType;
    core::ShareClass::zhepanlset(false);
    if (backType == kBackGiveUp) {
        openResult();
        return;
    }
    // Close is also bound for files and can run without a decision; BackType is then 0 and nothing
    // follows the hidden dim panel.
    if (backType != kBackVideoWatched) return;
    if (game) game->ReStart();
    else platform::Log::warning("continue popup: the game to continue is gone");
}

void MiniContinue::openResult() {
    MiniGameCtrl* game = MGC();
    if (!CreatPopupForName(miniFinish, 0, true)) {
        platform::Log::error("continue popup: the result popup cannot open; back to \"Start\" without coins");
        seam::CutAnim_LoadScene("Start", 0);
    }
    // MiniFinish reads its game in start(), not in onEnable, so the game has to be set before
    // start() runs.
    MiniFinish::SetMGC(game);
}

void MiniContinue::bind(platform::TypeBuilder<MiniContinue>& b) {
    b.field("RewardBtn", &MiniContinue::RewardBtn)
        .field("miniFinish", &MiniContinue::miniFinish)
        .method("OnContinueBtnClick", &MiniContinue::OnContinueBtnClick)
        .method("OnGiveUpBtnClick", &MiniContinue::OnGiveUpBtnClick)
        .method("Close", &MiniContinue::Close)
        .method("callback", &MiniContinue::callback);
}

} // namespace minigames
