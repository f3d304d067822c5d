/*
 * Connects the picture game to the other modules. One function registers its component types under
 * string names; the other fills tables of callbacks through which the core, the services, the
 * mini-games and this folder's own panels reach the level controller, the package screen, the
 * tutorial and the shop. Most callbacks that need a live object look up its current instance when
 * called, and do nothing or give a neutral answer when there is none. They can therefore be
 * installed before any such object exists and stay valid when a scene change replaces it.
 */
#include "picturegame/PictureTypes.hpp"

#include "core/CounterSeams.hpp"
#include "core/PanelMask.hpp"
#include "core/UIAnim.hpp"
#include "core/tanchuang.hpp"
#include "minigames/Seams.hpp"
#include "picturegame/AdSeams.hpp"
#include "picturegame/AnimController.hpp"
#include "picturegame/BoxAnim.hpp"
#include "picturegame/Bravo.hpp"
#include "picturegame/CoinBox.hpp"
#include "picturegame/DailyPanel.hpp"
#include "picturegame/Firework.hpp"
#include "picturegame/GameControl.hpp"
#include "picturegame/HintShower.hpp"
#include "picturegame/KeyBack.hpp"
#include "picturegame/Letter.hpp"
#include "picturegame/Package.hpp"
#include "picturegame/PackageManager.hpp"
#include "picturegame/Panel.hpp"
#include "picturegame/PausePanel.hpp"
#include "picturegame/PicSize.hpp"
#include "picturegame/PictrueClick.hpp"
#include "picturegame/ShowerClick.hpp"
#include "picturegame/SuccessPanel.hpp"
#include "picturegame/Tips.hpp"
#include "picturegame/Tutorial.hpp"
#include "picturegame/hand.hpp"
#include "picturegame/PictureScriptCommands.hpp"
#include "picturegame/Seams.hpp"
#include "picturegame/Shooter.hpp"
#include "picturegame/ValueBack.hpp"
#include "picturegame/ShoppingPanel.hpp"
#include "picturegame/WacthAds.hpp"
#include "picturegame/WebPResources.hpp"
#include "picturegame/rewardpanel.hpp"
#include "platform/device/Device.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "core/CutAnim.hpp"
#include "core/PictureSeams.hpp"
#include "services/FlurryMsg.hpp"
#include "services/Seams.hpp"
#include "services/TestFlurry.hpp"

#include <optional>
#include <string>

namespace picturegame {
namespace {

/// The owner key of the purchase handler on the purchase service.
const int kPurchaseOwner = 0;

/// The shop's and the video icon's reports go to the analytics reporter.
void installReporterSeams() {
    // Most entries are plain function addresses. The isWordFind flag goes through a lambda
    // instead, so that its value is read at each call and a later change is seen; copying it here
    // would freeze it.
    PictureGameSeams& s = PictureGameSeams::get();
    s.FlurryMsg_OnRewardedAdPlayed = &services::FlurryMsg::OnRewardedAdPlayed;
    s.FlurryMsg_OnRewardedAdTest = &services::FlurryMsg::OnRewardedAdTest;
    s.FlurryMsg_OnRewardedAdDailyTest = &services::FlurryMsg::OnRewardedAdDailyTest;
    s.FlurryMsg_isWordFind = [] { return services::FlurryMsg::isWordFind; };
    s.FlurryMsg_OnLevelPass = &services::FlurryMsg::OnLevelPass;
    s.TestFlurry_Report_Duoglyph_LevelPass = &services::TestFlurry::Report_Duoglyph_LevelPass;
}

/// What the core and this folder ask of the level controller, and the home's two entrances.
void installControllerSeams() {
    // No controller pointer is captured by these callbacks, since one would dangle once its scene
    // is gone. Without a controller isWin answers false and a new coin total is dropped.
    core::PictureSeams& core = core::pictureSeams();
    core.GameControl_exists = [] { return GameControl::instance() != nullptr; };
    core.GameControl_isWin = [] { return GameControl::instance() && GameControl::instance()->isWin(); };
    core.GameControl_totalcoin = [](int coins) {
        if (GameControl* control = GameControl::instance()) control->totalcoin = coins;
    };
    // The two scene loads need no controller, so they also work from a screen that has none, such
    // as the home.
    core.GameControl_LoadMainGame = [] { core::CutAnim::Load(GameControl::kMainScene); };
    core.GameControl_LoadGame3 = [] { core::CutAnim::Load(GameControl::kQuizScene); };
    core.CoinBox_PanelIn = [] { CoinBox::PanelIn(); };
    core.DailyPanel_GetReward = &DailyPanel::askScene;
    core.DailyPanel_PanelIn = [] { DailyPanel::popInScene(); };
    PictureGameSeams& s = PictureGameSeams::get();
    // Level and package read as 0 without a controller, so a caller must take 0 as no board rather
    // than as a playable position: levels and packages count from 1.
    s.GameControl_level = [] { return GameControl::instance() ? GameControl::instance()->level : 0; };
    s.GameControl_package = [] { return GameControl::instance() ? GameControl::instance()->package : 0; };
    s.GameControl_SetPause = [](bool flag) {
        if (GameControl* control = GameControl::instance()) control->SetPause(flag);
    };
    s.Tutorial_Check = [] {
        if (Tutorial* tutorial = Tutorial::instance()) tutorial->Check();
    };
    // The cross-promotion strip sits just below the level-complete panel while it is up.
    services::seams().GameControl_successPanelHeight = []() -> std::optional<float> {
        // A height is given only while the panel is really visible. A missing controller, an unset
        // panel and a panel hidden by itself or by a parent all give nullopt, which the caller can
        // tell apart from a height of zero.
        const GameControl* control = GameControl::instance();
        const platform::GameObject* panel = control ? control->successpanel.get() : nullptr;
        if (!panel || !panel->activeInHierarchy()) return std::nullopt;
        return panel->transform().sizeDelta().y;
    };
}

/// What the core and the shop ask of the package screen, and the home's entrance to it.
void installPackageSeams() {
    // The show and hide requests are ignored when no package screen is up. Load is bound directly,
    // because it has to work before that screen exists.
    core::PictureSeams& core = core::pictureSeams();
    core.PackageManager_exists = [] { return PackageManager::instance() != nullptr; };
    core.PackageManager_ShowCoinPanel = [] {
        if (PackageManager* list = PackageManager::instance()) list->ShowCoinPanel();
    };
    core.PackageManager_HideCoinPanel = [] {
        if (PackageManager* list = PackageManager::instance()) list->HideCoinPanel();
    };
    core.PackageManager_Load = &PackageManager::Load;
}

/// The shop and the video icon open and close their panels through the core's mask and pop-ins.
void installPanelSeams() {
    // Closing through the mask does nothing when no mask is present; callers that need to know
    // first can ask PanelMask_exists.
    PictureGameSeams& s = PictureGameSeams::get();
    s.PanelMask_exists = [] { return core::PanelMask::instance() != nullptr; };
    s.PanelMask_ClosePanel = [](bool flag) {
        if (core::PanelMask* mask = core::PanelMask::instance()) mask->ClosePanel(flag);
    };
    // The callback takes a whole-number scale, while PanelIn is handed a float, hence the
    // conversion.
    s.UIAnim_PanelIn = [](platform::GameObject& panel, int scale) { core::UIAnim::PanelIn(panel, float(scale)); };
}

} // namespace

// The strings are separate from the class names: renaming a class leaves its string as it was, and
// changing a string changes the name the type is registered under. They repeat the class spelling
// exactly, unusual spellings and lower-case initials included. The two panels that pass
// core::tanchuang as a second type must keep it when their lines are edited.
void registerPictureTypes() {
    platform::registerType<ShoppingPanel, core::tanchuang>("ShoppingPanel");
    platform::registerType<rewardpanel, core::tanchuang>("rewardpanel");
    platform::registerType<WacthAds>("WacthAds");
    platform::registerType<GameControl>("GameControl");
    platform::registerType<AnimController>("AnimController");
    platform::registerType<HintShower>("HintShower");
    platform::registerType<Letter>("Letter");
    platform::registerType<KeyBack>("KeyBack");
    platform::registerType<ValueBack>("ValueBack");
    platform::registerType<Panel>("Panel");
    platform::registerType<PicSize>("PicSize");
    platform::registerType<PictrueClick>("PictrueClick");
    platform::registerType<ShowerClick>("ShowerClick");
    platform::registerType<PausePanel>("PausePanel");
    platform::registerType<BoxAnim>("BoxAnim");
    platform::registerType<CoinBox>("CoinBox");
    platform::registerType<DailyPanel>("DailyPanel");
    platform::registerType<SuccessPanel>("SuccessPanel");
    platform::registerType<PackageManager>("PackageManager");
    platform::registerType<Package>("Package");
    platform::registerType<Bravo>("Bravo");
    platform::registerType<Shooter>("Shooter");
    platform::registerType<Firework>("Firework");
    platform::registerType<Tutorial>("Tutorial");
    platform::registerType<Tips>("Tips");
    platform::registerType<hand>("hand");
}

// Fills every table this folder provides, then adds the script commands and the purchase handler.
// The table entries are plain assignments, so running this again overwrites them with the same
// callbacks.
void installPictureHooks() {
    installReporterSeams();
    core::counterSeams().ShoppingPanel_SetCoinPanel = &ShoppingPanel::SetCoinPanel;
    installPanelSeams();
    installControllerSeams();
    installPackageSeams();
    installAdSeams();
    minigames::MiniGameSeams::get().WebPResources_GetEmoji = [](const std::string& name) { return WebPResources::GetEmoji(name); };
    addPictureScriptCommands();
    // Held by reference, because the handler has to be added to the service's own list and not to
    // a copy.
    platform::Purchases::Finished& finished = platform::Device::purchases().finished();
    // The handler is identified by the address of kPurchaseOwner; its value plays no part.
    // Removing the old entry before adding the new one keeps a repeated install from leaving two
    // handlers, which would complete one purchase twice.
    finished.remove(&kPurchaseOwner);
    // The purchase service raises its outcomes on the main thread, where the shop may be touched.
    finished.add(&kPurchaseOwner, [](const std::string& productId, bool bought) {
        // An outcome that was not bought ends here with a log entry, so the shop completes a
        // product only after a successful purchase.
        if (!bought) {
            platform::Log::info("ShoppingPanel: purchase of \"" + productId + "\" not completed");
            return;
        }
        ShoppingPanel::completePurchase(productId);
    });
}

} // namespace picturegame
