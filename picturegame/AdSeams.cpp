/*
 * Links the picture panels and the ad facade in both directions through tables of replaceable
 * functions. Calls towards the facade go through the picture and core seams, and the lambdas there
 * look up the AdManager at each call. The facade's own seams get payPanel, closePanel and
 * videoLoaded, which find the panels on the object passed in or through their instances.
 */
#include "picturegame/AdSeams.hpp"

#include "picturegame/DailyPanel.hpp"
#include "picturegame/GameControl.hpp"
#include "picturegame/Seams.hpp"
#include "picturegame/ShoppingPanel.hpp"
#include "picturegame/SuccessPanel.hpp"
#include "picturegame/WacthAds.hpp"

#include "core/GameCommon.hpp"
#include "core/MissingService.hpp"
#include "core/PictureSeams.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/store/Prefs.hpp"
#include "services/AdManager.hpp"
#include "services/Seams.hpp"
#include "services/TestFlurry.hpp"

#include <string>

namespace picturegame {
namespace {

using services::AdManager;

/// Pays the panel of that kind on the object, with its ad report; false when it carries none.
template <class Panel>
bool pays(platform::GameObject& object, const std::string& source) {
    // The result tells payPanel whether to try the next kind; the reward comes before the report,
    // and an object without this panel triggers neither.
    Panel* panel = object.getComponent<Panel>();
    if (!panel) return false;
    panel->RewardPanelIn();
    services::TestFlurry::Report_AD(source);
    return true;
}

/// Doubles the sign-in calendar's reward on the object; false when it carries none.
bool doublesDaily(platform::GameObject& object) {
    // Unlike pays, this sends no ad report.
    DailyPanel* calendar = object.getComponent<DailyPanel>();
    if (calendar) calendar->DoubleDailyReward();
    return calendar != nullptr;
}

// The first kind found pays, in this order.
bool payPanel(platform::GameObject& object) {
    // The chain stops at the first match, so one call pays at most once: an object with both a
    // ShoppingPanel and a SuccessPanel is paid and reported as "shop" only.
    return pays<ShoppingPanel>(object, "shop") || pays<WacthAds>(object, "icon") || pays<SuccessPanel>(object, "levelpass") ||
           doublesDaily(object);
}

// These steps are independent, unlike in payPanel: each panel found is closed. The shop is reached
// through its instance, whichever object was passed.
void closePanel(platform::GameObject& object) {
    if (SuccessPanel* panel = object.getComponent<SuccessPanel>()) panel->ChangeBtn();
    if (DailyPanel* calendar = object.getComponent<DailyPanel>()) calendar->CloseAds();
    if (ShoppingPanel* shop = ShoppingPanel::instance().get()) shop->ButtonUnact();
}

// No object is passed here, so the level and the shop are looked up, and either may be absent.
void videoLoaded() {
    if (GameControl* level = GameControl::instance()) level->ButtonAct();
    if (ShoppingPanel* shop = ShoppingPanel::instance().get()) shop->ButtonAct();
}

void installFacadeCalls() {
    PictureGameSeams& mine = PictureGameSeams::get();
    mine.AdManager_exists = [] { return AdManager::instance() != nullptr; };
    mine.AdManager_rewardedAdIsLoaded = &AdManager::liveRewardedAdIsLoaded;
    // With no facade the request ends in a warning, and the asking panel is not called back from
    // here.
    mine.AdManager_UserChoseToWatchAd = [](platform::GameObject* asking) {
        if (AdManager* facade = AdManager::instance()) facade->UserChoseToWatchAd(asking, 0);
        else platform::Log::warning("AdManager: there is no ad facade; the panel's video is not shown");
    };
    // Without a facade the ad-free flag is stored directly, so the removal is still recorded.
    mine.AdManager_RemoveBannerForever = [] {
        if (AdManager* facade = AdManager::instance()) facade->RemoveBannerForever();
        else platform::Prefs::setInt(core::GameCommon::kAdForFreeKey, 1);
    };
    // Reports no ad as loaded while there is no facade.
    core::pictureSeams().AdManager_interAdIsLoaded = [] {
        AdManager* facade = AdManager::instance();
        return facade && facade->interAdIsLoaded();
    };
    core::pictureSeams().AdManager_ShowInterAd = &AdManager::liveShowInterAd;
}

} // namespace

void installAdSeams() {
    installFacadeCalls();
    services::seams().AdManager_payPanel = &payPanel;
    services::seams().AdManager_closePanel = &closePanel;
    services::seams().AdManager_videoLoaded = &videoLoaded;
}

} // namespace picturegame
