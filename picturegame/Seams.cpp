#include "picturegame/Seams.hpp"

#include "core/AudioManager.hpp"
#include "core/GameCommon.hpp"
#include "core/MissingService.hpp"
#include "core/PictureSeams.hpp"
#include "minigames/Wallet.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/store/Prefs.hpp"

#include <string_view>
#include <utility>

namespace picturegame {
namespace {

/// The seam's answer, or false while it is empty.
template <class Seam>
bool ask(const Seam& seam) {
    return seam && seam();
}

/// Calls the seam when it is installed; for calls whose absence changes nothing on screen.
template <class Seam, class... A>
void quietly(const Seam& seam, A&&... args) {
    if (seam) seam(std::forward<A>(args)...);
}

/// Calls the seam; while it is empty logs once that the player misses what it would have done.
template <class Seam, class... A>
bool orReport(const Seam& seam, std::string_view name, std::string_view dropped, A&&... args) {
    if (!seam) {
        core::reportMissingService(name, dropped);
        return false;
    }
    seam(std::forward<A>(args)...);
    return true;
}

PictureGameSeams& mine() { return PictureGameSeams::get(); }

} // namespace

PictureGameSeams& PictureGameSeams::get() { return platform::staticState<PictureGameSeams>(); }

namespace seam {

bool AdManager_exists() { return bool(mine().AdManager_rewardedAdIsLoaded); }

bool AdManager_rewardedAdIsLoaded() { return ask(mine().AdManager_rewardedAdIsLoaded); }

void AdManager_UserChoseToWatchAd(platform::GameObject* asking) {
    orReport(mine().AdManager_UserChoseToWatchAd, "AdManager_UserChoseToWatchAd", "no rewarded video is shown", asking);
}

void AdManager_RemoveBannerForever() {
    if (orReport(mine().AdManager_RemoveBannerForever, "AdManager_RemoveBannerForever",
                 "the banner stays up until the next start; the removal is stored"))
        return;
    platform::Prefs::setInt(core::GameCommon::kAdForFreeKey, 1);
}

void FlurryMsg_reportVideoStart(int source) {
    quietly(mine().FlurryMsg_OnRewardedAdPlayed, source);
    quietly(mine().FlurryMsg_OnRewardedAdTest, source);
    quietly(mine().FlurryMsg_OnRewardedAdDailyTest, source);
}

bool FlurryMsg_isWordFind() { return ask(mine().FlurryMsg_isWordFind); }

bool PanelMask_exists() { return ask(mine().PanelMask_exists); }

void PanelMask_ClosePanel(bool flag) { quietly(mine().PanelMask_ClosePanel, flag); }

void Freepanl_isRate() { orReport(mine().Freepanl_isRate, "Freepanl_isRate", "no prompt after the shop"); }

void scjinbi_SetJinbinum(int coin) {
    if (ask(mine().scjinbi_exists)) quietly(mine().scjinbi_SetJinbinum, coin);
}

void scjinbi_addcoin(int num, platform::GameObject* from, float delay) {
    if (orReport(mine().scjinbi_addcoin, "scjinbi_addcoin", "coins go straight into the wallet, without the flight", num,
                 from, delay))
        return;
    minigames::Wallet::add(num);
}

bool GameScene_sucflag() { return ask(mine().GameScene_sucflag); }

bool GameControl_exists() { return ask(core::pictureSeams().GameControl_exists); }

bool GameControl_isWin() { return GameControl_exists() && ask(core::pictureSeams().GameControl_isWin); }

int GameControl_globalLevel() {
    if (!GameControl_exists() || !mine().GameControl_level || !mine().GameControl_package) return 0;
    return mine().GameControl_level() + 50 * (mine().GameControl_package() - 1);
}

void GameControl_SetPause(bool flag) {
    if (GameControl_exists()) quietly(mine().GameControl_SetPause, flag);
}

void GameControl_totalcoin(int coins) {
    if (GameControl_exists()) quietly(core::pictureSeams().GameControl_totalcoin, coins);
}

bool PackageManager_exists() { return ask(core::pictureSeams().PackageManager_exists); }

void PackageManager_ShowCoinPanel() { quietly(core::pictureSeams().PackageManager_ShowCoinPanel); }

void PackageManager_HideCoinPanel() { quietly(core::pictureSeams().PackageManager_HideCoinPanel); }

void StartGame_ShowCoinPanel() { quietly(core::pictureSeams().StartGame_ShowCoinPanel); }

void StartGame_HideCoinPanel() { quietly(core::pictureSeams().StartGame_HideCoinPanel); }

void UIAnim_PanelIn(platform::GameObject& panel, int kind) {
    orReport(mine().UIAnim_PanelIn, "UIAnim_PanelIn", "the reward popup shows without its panel-in animation", panel, kind);
}

} // namespace seam

void playClick() {
    if (core::AudioManager* audio = core::AudioManager::instance()) audio->PlayClick();
}

} // namespace picturegame
