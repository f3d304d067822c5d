/*
 * Offers the first-run chest on the home and ties its two static events to the panel. Claim
 * subscribes first and then opens the chest; when the chest announces its opening the panel
 * supplies the payout, and when it announces its end the panel closes.
 */
#include "picturegame/CoinBox.hpp"

#include "core/GameCommon.hpp"
#include "core/PanelMask.hpp"
#include "core/StartGame.hpp"
#include "core/UIAnim.hpp"
#include "core/Wallet.hpp"
#include "picturegame/BoxAnim.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Button.hpp"

namespace picturegame {
namespace {

void setHomeEscape(bool on) {
    if (core::StartGame* home = core::StartGame::instance()) home->escape = on;
}

} // namespace

void CoinBox::bind(platform::TypeBuilder<CoinBox>& t) {
    t.field("claim", &CoinBox::claim).field("boxanim", &CoinBox::boxanim).field("cointxt", &CoinBox::cointxt);
    t.method("OnClaimBtnClick", &CoinBox::OnClaimBtnClick);
}

bool CoinBox::PanelIn() {
    // Both the panel and the home's mask are looked up before anything is shown, so a failure
    // leaves the scene as it was.
    platform::GameObject* panel = platform::SceneManager::activeScene().find(kPath);
    const core::StartGame* home = core::StartGame::instance();
    platform::GameObject* mask = home ? home->panelMask.get() : nullptr;
    if (!panel || !mask) {
        platform::Log::error("CoinBox: the home has no first-run panel or mask; the first-run chest is not offered");
        return false;
    }
    core::UIAnim::PanelIn(*panel, *mask);
    return true;
}

void CoinBox::onEnable() { setHomeEscape(false); }

void CoinBox::onDisable() {
    if (cointxt) cointxt->setText(std::to_string(core::Wallet::balance()));
    setHomeEscape(true);
}

void CoinBox::onDestroy() {
    // The events are static and outlive the panel, and their listeners hold its address, so they
    // must go with it.
    BoxAnim::onBoxOpened().remove(this);
    BoxAnim::onAnimEnd().remove(this);
}

void CoinBox::OnClaimBtnClick() {
    BoxAnim::onAnimEnd().add(this, [this] { Close(); });
    BoxAnim::onBoxOpened().add(this, [this] { AddCoin(); });
    // Stored before the chest has paid, so leaving midway does not bring the offer back.
    platform::Prefs::setInt(core::StartGame::kFirstTimeKey, 1);
    if (boxanim) boxanim->OpenBoxAndReturnTime();
    if (platform::Button* button = claim ? claim->getComponent<platform::Button>() : nullptr) button->setInteractable(false);
}

void CoinBox::AddCoin() {
    if (core::StartGame* home = core::StartGame::instance()) home->ShowCoinPanel();
    // The chest reads this amount right after raising onBoxOpened, so it has to be set inside that
    // listener.
    BoxAnim::coincount() = kCoins;
}

void CoinBox::Close() {
    if (core::GameCommon* common = core::GameCommon::single().get()) common->HideCoinPanel();
    else if (core::StartGame* home = core::StartGame::instance()) home->HideCoinPanel();
    if (core::PanelMask* mask = core::PanelMask::instance()) {
        mask->SetTarget(&gameObject());
        mask->ClosePanel(false);
    }
    // Repeats what onDisable does, so the home's flag is also restored when there is no mask to
    // close the panel.
    setHomeEscape(true);
}

} // namespace picturegame
