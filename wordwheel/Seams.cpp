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

xsTextP* GameScene_xText() { return askSeam(seams().GameScene_xText, static_cast<xsTextP*>(nullptr)); }

bool GameScene_sucflag() { return askSeam(seams().GameScene_sucflag, false); }

void playsound(int index) {
    if (core::PlaySound* player = core::PlaySound::Psound.get()) player->playsound(index);
}

bool AD_isADcovering() { return wordwheel_front::seam::AD_isADcovering(); }

void Skiplevel_isopen() { callQuietly(seams().Skiplevel_isopen); }

void Skiplevel_init(int letters, int words) { callQuietly(seams().Skiplevel_init, letters, words); }

bool huaciYd_syd() { return askSeam(seams().huaciYd_syd, false); }

void huaciYd_Open() { callSeam(seams().huaciYd_Open, "huaciYd_Open", "swipe tutorial not shown"); }

void hintyd_yd(int step) { callSeam(seams().hintyd_yd, "hintyd_yd", "hint tutorial not shown", step); }

void Mulhint_init(bool creature) { callQuietly(seams().Mulhint_init, creature); }

bool Mulhint_isyd() { return askSeam(seams().Mulhint_isyd, false); }

void FrogAndUFO_WordFinish() { callQuietly(seams().FrogAndUFO_WordFinish); }

void FrogAndUFO_DontPlay() { callQuietly(seams().FrogAndUFO_DontPlay); }

void FrogAndUFO_report() { callQuietly(seams().FrogAndUFO_report); }

void FrogAndUFO_hint() { callQuietly(seams().FrogAndUFO_hint); }

void NewSkipLevel_isopen() { callSeam(seams().NewSkipLevel_isopen, "NewSkipLevel_isopen", "timed skip popup not shown"); }

void StasticsReporter_SkipLevelStateReport(int state) { callQuietly(seams().StasticsReporter_SkipLevelStateReport, state); }

std::string LevelDictionaryPanel_currentBuyword() { return askSeam(seams().LevelDictionaryPanel_currentBuyword, std::string()); }

void Title_UpdateTitle(int number) { callSeam(seams().Title_UpdateTitle, "Title_UpdateTitle", "level number not shown", number); }

void FrogAndUFO_place(const platform::TemplateRef& prefab, ValueParent* cell, float size) {
    callSeam(seams().FrogAndUFO_place, "FrogAndUFO_place", "coin creature not placed", prefab, cell, size);
}

void FrogAndUFO_cellShown(ValueParent* cell, float size) { callQuietly(seams().FrogAndUFO_cellShown, cell, size); }

void Frogyd_Open() { callSeam(seams().Frogyd_Open, "Frogyd_Open", "coin-creature tutorial not shown"); }

void buyKeyYd_startYd() { callSeam(seams().buyKeyYd_startYd, "buyKeyYd_startYd", "letter-count purchase guide not shown"); }

bool buyKeyYd_flag() { return askSeam(seams().buyKeyYd_flag, false); }

void buyKeyYd_btnbuy() { callSeam(seams().buyKeyYd_btnbuy, "buyKeyYd_btnbuy", "the guided letter counts do not show"); }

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

bool LevelDictionaryPanel_exists() { return bool(seams().LevelDictionaryPanel_Open); }

void LevelDictionaryPanel_Open() {
    callSeam(seams().LevelDictionaryPanel_Open, "LevelDictionaryPanel_Open", "the level's definitions do not open");
}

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

void AdManager_UserChoseToWatchAd(platform::GameObject* asking) { picturegame::seam::AdManager_UserChoseToWatchAd(asking); }

bool AD_exists() { return bool(rewards::seams().AD_jili); }

bool AD_Hascash(bool span) { return askSeam(rewards::seams().AD_Hascash, false, span); }

void AD_jili() { callSeam(rewards::seams().AD_jili, "AD_jili", "the level-complete video does not start"); }

void rewardListener_addOnFinishWithReward(const void* owner, std::function<void()> handler) {
    callQuietly(seams().rewardListener_addOnFinishWithReward, owner, std::move(handler));
}

void rewardListener_removeOnFinishWithReward(const void* owner) { callQuietly(seams().rewardListener_removeOnFinishWithReward, owner); }

void rewardListener_addOnDismiss(const void* owner, std::function<void()> handler) {
    callQuietly(seams().rewardListener_addOnDismiss, owner, std::move(handler));
}

void rewardListener_removeOnDismiss(const void* owner) { callQuietly(seams().rewardListener_removeOnDismiss, owner); }

void stopListeningToRewardedVideo(const void* owner) {
    rewardListener_removeOnFinishWithReward(owner);
    rewardListener_removeOnDismiss(owner);
}

} // namespace wordwheel::seam
