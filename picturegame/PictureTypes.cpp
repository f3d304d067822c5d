#include "picturegame/PictureTypes.hpp"

#include "core/CounterSeams.hpp"
#include "core/PanelMask.hpp"
#include "core/UIAnim.hpp"
#include "core/tanchuang.hpp"
#include "picturegame/Seams.hpp"
#include "picturegame/ShoppingPanel.hpp"
#include "picturegame/WacthAds.hpp"
#include "picturegame/rewardpanel.hpp"
#include "platform/device/Device.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "services/FlurryMsg.hpp"

#include <string>

namespace picturegame {
namespace {

/// The owner key of the purchase handler on the purchase service.
const int kPurchaseOwner = 0;

/// The shop's and the video icon's reports go to the analytics reporter.
void installReporterSeams() {
    PictureGameSeams& s = PictureGameSeams::get();
    s.FlurryMsg_OnRewardedAdPlayed = &services::FlurryMsg::OnRewardedAdPlayed;
    s.FlurryMsg_OnRewardedAdTest = &services::FlurryMsg::OnRewardedAdTest;
    s.FlurryMsg_OnRewardedAdDailyTest = &services::FlurryMsg::OnRewardedAdDailyTest;
    s.FlurryMsg_isWordFind = [] { return services::FlurryMsg::isWordFind; };
}

/// The shop and the video icon open and close their panels through the core's mask and pop-ins.
void installPanelSeams() {
    PictureGameSeams& s = PictureGameSeams::get();
    s.PanelMask_exists = [] { return core::PanelMask::instance() != nullptr; };
    s.PanelMask_ClosePanel = [](bool flag) {
        if (core::PanelMask* mask = core::PanelMask::instance()) mask->ClosePanel(flag);
    };
    s.UIAnim_PanelIn = [](platform::GameObject& panel, int scale) { core::UIAnim::PanelIn(panel, float(scale)); };
}

} // namespace

void registerPictureTypes() {
    platform::registerType<ShoppingPanel, core::tanchuang>("ShoppingPanel");
    platform::registerType<rewardpanel, core::tanchuang>("rewardpanel");
    platform::registerType<WacthAds>("WacthAds");
}

void installPictureHooks() {
    installReporterSeams();
    core::counterSeams().ShoppingPanel_SetCoinPanel = &ShoppingPanel::SetCoinPanel;
    installPanelSeams();
    platform::Purchases::Finished& finished = platform::Device::purchases().finished();
    finished.remove(&kPurchaseOwner);
    // The purchase service raises its outcomes on the main thread, where the shop may be touched.
    finished.add(&kPurchaseOwner, [](const std::string& productId, bool bought) {
        if (!bought) {
            platform::Log::info("ShoppingPanel: purchase of \"" + productId + "\" not completed");
            return;
        }
        ShoppingPanel::completePurchase(productId);
    });
}

} // namespace picturegame
