/*
 * Turns the picture family's calls to outside services into lookups of installable functions, each
 * with a fallback for an empty one. Questions go through askSeam, which is handed the answer to
 * give without an owner; actions go through callQuietly, or through callSeam with a log text where
 * the player would notice the loss. The functions come from two sets, this folder's
 * PictureGameSeams and the core's pictureSeams(), and callers need not know which. An owner may
 * install its function late, because the lookup is made again on each call.
 */
#include "picturegame/Seams.hpp"

#include "core/AudioManager.hpp"
#include "core/GameCommon.hpp"
#include "core/MissingService.hpp"
#include "core/PictureSeams.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/store/Prefs.hpp"

#include <string_view>
#include <utility>

namespace picturegame {
namespace {

using core::askSeam;
using core::callQuietly;
using core::callSeam;

// Fetched anew on each use instead of being kept in a static reference, so a reset of the statics
// leaves no stale block behind.
PictureGameSeams& mine() { return PictureGameSeams::get(); }

} // namespace

PictureGameSeams& PictureGameSeams::get() { return platform::staticState<PictureGameSeams>(); }

namespace seam {

bool AdManager_exists() {
    // An installed presence seam decides alone, even when it answers no. Only without it does the
    // presence of the loaded-video seam, not its answer, stand for the facade.
    if (const auto& live = mine().AdManager_exists) return live();
    return bool(mine().AdManager_rewardedAdIsLoaded);
}

bool AdManager_rewardedAdIsLoaded() { return askSeam(mine().AdManager_rewardedAdIsLoaded, false); }

void AdManager_UserChoseToWatchAd(platform::GameObject* asking) {
    callSeam(mine().AdManager_UserChoseToWatchAd, "AdManager_UserChoseToWatchAd", "no rewarded video is shown", asking);
}

void AdManager_RemoveBannerForever() {
    // A true result means the facade took the removal, so the flag is written here only when
    // nobody did. ShoppingPanel::onEnable reads the same key to hide its free button.
    if (callSeam(mine().AdManager_RemoveBannerForever, "AdManager_RemoveBannerForever",
                 "the banner stays up until the next start; the removal is stored"))
        return;
    platform::Prefs::setInt(core::GameCommon::kAdForFreeKey, 1);
}

void FlurryMsg_reportVideoStart(int source) {
    callQuietly(mine().FlurryMsg_OnRewardedAdPlayed, source);
    callQuietly(mine().FlurryMsg_OnRewardedAdTest, source);
    callQuietly(mine().FlurryMsg_OnRewardedAdDailyTest, source);
}

bool FlurryMsg_isWordFind() { return askSeam(mine().FlurryMsg_isWordFind, false); }

bool PanelMask_exists() { return askSeam(mine().PanelMask_exists, false); }

void PanelMask_ClosePanel(bool flag) { callQuietly(mine().PanelMask_ClosePanel, flag); }

void Freepanl_isRate() { callSeam(mine().Freepanl_isRate, "Freepanl_isRate", "no prompt after the shop"); }

bool GameScene_sucflag() { return askSeam(mine().GameScene_sucflag, false); }

bool GameControl_exists() { return askSeam(core::pictureSeams().GameControl_exists, false); }

bool GameControl_isWin() { return GameControl_exists() && askSeam(core::pictureSeams().GameControl_isWin, false); }

int GameControl_globalLevel() {
    // Both numbers count from 1 and a package spans 50 levels: level 7 of package 3 gives 7 + 50 x
    // 2 = 107, and package 1 adds nothing. One missing seam is enough for the answer 0.
    if (!GameControl_exists() || !mine().GameControl_level || !mine().GameControl_package) return 0;
    return mine().GameControl_level() + 50 * (mine().GameControl_package() - 1);
}

void GameControl_SetPause(bool flag) {
    if (GameControl_exists()) callQuietly(mine().GameControl_SetPause, flag);
}

void GameControl_totalcoin(int coins) {
    if (GameControl_exists()) callQuietly(core::pictureSeams().GameControl_totalcoin, coins);
}

bool PackageManager_exists() { return askSeam(core::pictureSeams().PackageManager_exists, false); }

void PackageManager_ShowCoinPanel() { callQuietly(core::pictureSeams().PackageManager_ShowCoinPanel); }

void PackageManager_HideCoinPanel() { callQuietly(core::pictureSeams().PackageManager_HideCoinPanel); }

void StartGame_ShowCoinPanel() { callQuietly(core::pictureSeams().StartGame_ShowCoinPanel); }

void StartGame_HideCoinPanel() { callQuietly(core::pictureSeams().StartGame_HideCoinPanel); }

void UIAnim_PanelIn(platform::GameObject& panel, int scale) {
    callSeam(mine().UIAnim_PanelIn, "UIAnim_PanelIn", "the reward popup shows without its panel-in animation", panel, scale);
}

void Tutorial_Check() { callQuietly(mine().Tutorial_Check); }

bool Title_UpdateTitle(int number) {
    // Tested by hand because the caller needs to learn whether a title took the number.
    if (!mine().Title_UpdateTitle) return false;
    mine().Title_UpdateTitle(number);
    return true;
}

void reportLevelPass(const std::string& language, int level) {
    callQuietly(mine().FlurryMsg_OnLevelPass, language, level);
    callQuietly(mine().TestFlurry_Report_Duoglyph_LevelPass, level);
}

} // namespace seam

void playClick() { core::AudioManager::Click(); }

} // namespace picturegame
