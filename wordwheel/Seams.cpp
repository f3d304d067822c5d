#include "wordwheel/Seams.hpp"

#include "core/MissingService.hpp"
#include "core/PictureSeams.hpp"
#include "core/PlaySound.hpp"
#include "wordwheel_front/Seams.hpp"

namespace wordwheel::seam {
namespace {

// The seam's answer, or the fallback while it is empty.
template <class R, class... P, class... A>
R ask(const std::function<R(P...)>& seam, R fallback, A&&... args) {
    return seam ? seam(std::forward<A>(args)...) : fallback;
}

// Calls the seam when it is installed; for calls the player does not see.
template <class... P, class... A>
void quietly(const std::function<void(P...)>& seam, A&&... args) {
    if (seam) seam(std::forward<A>(args)...);
}

// Calls the seam; while it is empty logs once what the player does not see.
template <class... P, class... A>
void visibly(const std::function<void(P...)>& seam, std::string_view name, std::string_view dropped, A&&... args) {
    if (seam) seam(std::forward<A>(args)...);
    else core::reportMissingService(name, dropped);
}

} // namespace

xsTextP* GameScene_xText() { return ask(seams().GameScene_xText, static_cast<xsTextP*>(nullptr)); }

bool GameScene_sucflag() { return ask(seams().GameScene_sucflag, false); }

void tishi_oncomplete() { quietly(seams().tishi_oncomplete); }

void BonusRewardManager_AddFoundBonus() {
    visibly(seams().BonusRewardManager_AddFoundBonus, "BonusRewardManager_AddFoundBonus", "bonus word not counted for the bonus stages");
}

void playsound(int index) {
    if (core::PlaySound* player = core::PlaySound::Psound.get()) player->playsound(index);
}

bool AD_isADcovering() { return wordwheel_front::seam::AD_isADcovering(); }

bool BonusRewardManager_isLastStage() { return ask(seams().BonusRewardManager_isLastStage, false); }

void tishi_setText(int n) { visibly(seams().tishi_setText, "tishi_setText", "word toast not shown", n); }

void guli_guliAction() { visibly(seams().guli_guliAction, "guli_guliAction", "correct-word praise not shown"); }

void guli_bonusguli() { visibly(seams().guli_bonusguli, "guli_bonusguli", "bonus-word praise not shown"); }

int Epanl_containtype(const std::string& word) {
    if (!seams().Epanl_containtype) core::reportMissingService("Epanl_containtype", "bonus words are not recognised");
    return ask(seams().Epanl_containtype, 0, word);
}

void Epanl_init() { quietly(seams().Epanl_init); }

void Epanl_clear() { quietly(seams().Epanl_clear); }

void Skiplevel_isopen() { quietly(seams().Skiplevel_isopen); }

void Skiplevel_init(int letters, int words) { quietly(seams().Skiplevel_init, letters, words); }

bool huaciYd_syd() { return ask(seams().huaciYd_syd, false); }

void huaciYd_Open() { visibly(seams().huaciYd_Open, "huaciYd_Open", "swipe tutorial not shown"); }

void hintyd_yd(int step) { visibly(seams().hintyd_yd, "hintyd_yd", "hint tutorial not shown", step); }

void Mulhint_fhKuang() { quietly(seams().Mulhint_fhKuang); }

void Mulhint_init(bool creature) { quietly(seams().Mulhint_init, creature); }

bool Mulhint_isyd() { return ask(seams().Mulhint_isyd, false); }

void FrogAndUFO_WordFinish() { quietly(seams().FrogAndUFO_WordFinish); }

void FrogAndUFO_DontPlay() { quietly(seams().FrogAndUFO_DontPlay); }

void FrogAndUFO_report() { quietly(seams().FrogAndUFO_report); }

void NewSkipLevel_isopen() { visibly(seams().NewSkipLevel_isopen, "NewSkipLevel_isopen", "timed skip popup not shown"); }

void StasticsReporter_SkipLevelStateReport(int state) { quietly(seams().StasticsReporter_SkipLevelStateReport, state); }

std::string LevelDictionaryPanel_currentBuyword() { return ask(seams().LevelDictionaryPanel_currentBuyword, std::string()); }

void Title_UpdateTitle(int number) { visibly(seams().Title_UpdateTitle, "Title_UpdateTitle", "level number not shown", number); }

void FrogAndUFO_place(const platform::TemplateRef& prefab, ValueParent* cell, float size) {
    visibly(seams().FrogAndUFO_place, "FrogAndUFO_place", "coin creature not placed", prefab, cell, size);
}

void FrogAndUFO_cellShown(ValueParent* cell, float size) { quietly(seams().FrogAndUFO_cellShown, cell, size); }

void Frogyd_Open() { visibly(seams().Frogyd_Open, "Frogyd_Open", "coin-creature tutorial not shown"); }

void buyKeyYd_startYd() { visibly(seams().buyKeyYd_startYd, "buyKeyYd_startYd", "letter-count purchase guide not shown"); }

bool buyKeyYd_flag() { return ask(seams().buyKeyYd_flag, false); }

void NormalTwenty_Open() { visibly(seams().NormalTwenty_Open, "NormalTwenty_Open", "special pack not offered"); }

void themeHint_size(float size) { quietly(seams().themeHint_size, size); }

void FlurryMsg_isWordFind(bool on) { quietly(seams().FlurryMsg_isWordFind, on); }

void FlurryMsg_OnWordFindPass() { quietly(seams().FlurryMsg_OnWordFindPass); }

void FlurryMsg_OnHintbtnUsed() { quietly(seams().FlurryMsg_OnHintbtnUsed); }

void FlurryMsg_OnNumbtnUsed() { quietly(seams().FlurryMsg_OnNumbtnUsed); }

void TestFlurry_Report_WordFind_LevelPass(int level) { quietly(seams().TestFlurry_Report_WordFind_LevelPass, level); }

void StasticsReporter_levelComplete() { quietly(seams().StasticsReporter_levelComplete); }

void StasticsReporter_reportLevelHint() { quietly(seams().StasticsReporter_reportLevelHint); }

bool AdManager_interAdIsLoaded() { return ask(core::pictureSeams().AdManager_interAdIsLoaded, false); }

void AdManager_ShowInterAd() { quietly(core::pictureSeams().AdManager_ShowInterAd); }

void finishparent_Open() { visibly(seams().finishparent_Open, "finishparent_Open", "level-complete step not shown"); }

} // namespace wordwheel::seam
