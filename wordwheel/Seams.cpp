#include "wordwheel/Seams.hpp"

#include "core/MissingService.hpp"
#include "core/PlaySound.hpp"
#include "wordwheel_front/Seams.hpp"

namespace wordwheel::seam {

xsTextP* GameScene_xText() { return seams().GameScene_xText ? seams().GameScene_xText() : nullptr; }

bool GameScene_sucflag() { return seams().GameScene_sucflag && seams().GameScene_sucflag(); }

void tishi_oncomplete() {
    if (seams().tishi_oncomplete) seams().tishi_oncomplete();
}

void BonusRewardManager_AddFoundBonus() {
    if (seams().BonusRewardManager_AddFoundBonus) seams().BonusRewardManager_AddFoundBonus();
    else core::reportMissingService("BonusRewardManager_AddFoundBonus", "bonus word not counted for the bonus stages");
}

void playsound(int index) {
    if (core::PlaySound* player = core::PlaySound::Psound.get()) player->playsound(index);
}

bool AD_isADcovering() { return wordwheel_front::seam::AD_isADcovering(); }

} // namespace wordwheel::seam
