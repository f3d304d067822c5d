/*
 * Forwards the boards' outside calls to handlers that other modules install, so a board can run
 * while some of them are absent. Many calls read this module's own seams, while the interstitial
 * calls read the picture seams, the video controller calls read the reward seams, and a few hand
 * over to another module's wrappers. Queries go through askSeam with a fallback value, reports
 * through callQuietly, and calls such as opening a popup through callSeam, which also takes the
 * seam's name and the consequence as text. Each seam is looked up at the moment of the call, so a
 * handler installed later is picked up by the next call.
 */
#include "wordwheel/Seams.hpp"

#include "core/MissingService.hpp"
#include "core/PictureSeams.hpp"
#include "core/PlaySound.hpp"
#include "picturegame/Seams.hpp"
#include "rewards/Seams.hpp"
#include "wordwheel_front/Seams.hpp"

namespace wordwheel::seam {
namespace {

using core::askSeam;
using core::callQuietly;
using core::callSeam;

} // namespace

// The cast gives the fallback the seam's own return type, since a bare nullptr has a type of its
// own.
xsTextP* GameScene_xText() { return askSeam(seams().GameScene_xText, static_cast<xsTextP*>(nullptr)); }

bool GameScene_sucflag() { return askSeam(seams().GameScene_sucflag, false); }

void playsound(int index) {
    // The player is fetched anew for each sound, and with none present the sound is dropped.
    if (core::PlaySound* player = core::PlaySound::Psound.get()) player->playsound(index);
}

bool AD_isADcovering() { return wordwheel_front::seam::AD_isADcovering(); }

void StasticsReporter_SkipLevelStateReport(int state) { callQuietly(seams().StasticsReporter_SkipLevelStateReport, state); }

void Title_UpdateTitle(int number) { callSeam(seams().Title_UpdateTitle, "Title_UpdateTitle", "level number not shown", number); }

void NormalTwenty_Open() { callSeam(seams().NormalTwenty_Open, "NormalTwenty_Open", "special pack not offered"); }

void FlurryMsg_isWordFind(bool on) { callQuietly(seams().FlurryMsg_isWordFind, on); }

void FlurryMsg_OnWordFindPass() { callQuietly(seams().FlurryMsg_OnWordFindPass); }

void FlurryMsg_OnHintbtnUsed() { callQuietly(seams().FlurryMsg_OnHintbtnUsed); }

void FlurryMsg_OnNumbtnUsed() { callQuietly(seams().FlurryMsg_OnNumbtnUsed); }

void TestFlurry_Report_WordFind_LevelPass(int level) { callQuietly(seams().TestFlurry_Report_WordFind_LevelPass, level); }

void StasticsReporter_levelComplete() { callQuietly(seams().StasticsReporter_levelComplete); }

void StasticsReporter_reportLevelHint() { callQuietly(seams().StasticsReporter_reportLevelHint); }

bool AdManager_interAdIsLoaded() { return askSeam(core::pictureSeams().AdManager_interAdIsLoaded, false); }

void AdManager_ShowInterAd() { callQuietly(core::pictureSeams().AdManager_ShowInterAd); }

void finishparent_Open() { callSeam(seams().finishparent_Open, "finishparent_Open", "level-complete popup not shown"); }

void StasticsReporter_ReportNewRewardVideoEntryLevelPassReport(int code) {
    callQuietly(seams().StasticsReporter_ReportNewRewardVideoEntryLevelPassReport, code);
}

void StasticsReporter_PassModeReport(int mode) { callQuietly(seams().StasticsReporter_PassModeReport, mode); }

void StasticsReporter_reportVideo(int action) { callQuietly(seams().StasticsReporter_reportVideo, action); }

void StasticsReporter_ReportNewRewardVideoEntryBonusWordReport(int code) {
    callQuietly(seams().StasticsReporter_ReportNewRewardVideoEntryBonusWordReport, code);
}

bool AdManager_exists() { return picturegame::seam::AdManager_exists(); }

bool AdManager_rewardedAdIsLoaded() { return picturegame::seam::AdManager_rewardedAdIsLoaded(); }

void AdManager_UserChoseToWatchAd(const void* owner) {
    callSeam(seams().AdManager_UserChoseToWatchAd, "AdManager_UserChoseToWatchAd", "no rewarded video is shown", owner);
}

// Tests whether the seam is filled without calling it. This one seam stands for the whole
// controller, so filling AD_Hascash alone still reads as no controller.
bool AD_exists() { return bool(rewards::seams().AD_jili); }

// The false is the fallback, and span is what the seam receives.
bool AD_Hascash(bool span) { return askSeam(rewards::seams().AD_Hascash, false, span); }

void AD_jili() { callSeam(rewards::seams().AD_jili, "AD_jili", "the level-complete video does not start"); }

// The owner's address identifies the subscription, so the matching remove call needs the same
// address. The handler is moved onwards to spare a copy of its captures.
void rewardListener_addOnFinishWithReward(const void* owner, std::function<void()> handler) {
    callQuietly(seams().rewardListener_addOnFinishWithReward, owner, std::move(handler));
}

void rewardListener_removeOnFinishWithReward(const void* owner) { callQuietly(seams().rewardListener_removeOnFinishWithReward, owner); }

void rewardListener_addOnDismiss(const void* owner, std::function<void()> handler) {
    callQuietly(seams().rewardListener_addOnDismiss, owner, std::move(handler));
}

void rewardListener_removeOnDismiss(const void* owner) { callQuietly(seams().rewardListener_removeOnDismiss, owner); }

void stopListeningToRewardedVideo(const void* owner) {
    // Both events are dropped together, mirroring listenToRewardedVideo, which adds both under one
    // owner.
    rewardListener_removeOnFinishWithReward(owner);
    rewardListener_removeOnDismiss(owner);
}

} // namespace wordwheel::seam
