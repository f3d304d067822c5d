/*
 * Runs the coin shop: it shows the balance, starts store purchases, pays completed ones and
 * rewards a watched video. Buying has two halves: a button only starts the purchase, and
 * completePurchase later maps the reported product identifier to an index, then to a price, then
 * to a pack, whether or not a shop exists. The wallet holds the true balance, while the labels may
 * lag behind it during a count-up and are settled by RefreshCoin. Waiting routines can be cut
 * short by hiding the shop, so payment comes before animation and onDisable tidies up what they
 * leave.
 */
#include "picturegame/ShoppingPanel.hpp"

#include "core/CoinAnim.hpp"
#include "core/CoinPanel.hpp"
#include "core/GameCommon.hpp"
#include "core/ShareClass.hpp"
#include "core/Wallet.hpp"
#include "core/scjinbi.hpp"
#include "picturegame/Seams.hpp"
#include "rewards/shangcParent.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/device/Device.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <sstream>

namespace picturegame {
namespace {

// Kept in the resettable statics. awake and onEnable both write it, and readers must handle null,
// since a purchase can complete when no shop exists.
struct ShoppingPanelState {
    platform::Ref<ShoppingPanel> instance;
};

/// The settings that name the store products, by product index.
constexpr std::array<const char*, 4> kProductSettings{"store.products.coins0", "store.products.coins1",
                                                      "store.products.coins2", "store.products.adsRemoval"};

/// What a completed coin pack pays, found by its price. A pack pays what its button sells it as,
/// whether or not a shop is open when the store reports it bought.
struct PackRow {
    // The key of the row, compared with the price table's entry and not with anything the store
    // reports.
    float price;
    int coins; ///< coins credited
    int from;  ///< the pack whose position the coins fly from
};
// A new price in the price table needs a row here too, or its purchase completes without paying
// coins.
constexpr std::array<PackRow, 3> kPacks{{{0.99f, 100, 0}, {4.99f, 600, 1}, {9.99f, 1500, 2}}};

/// The row of a price (within 0.001), or null.
const PackRow* packForPrice(float price) {
    // Compared with a tolerance because the prices are floats; 0.001 is far smaller than the
    // distance between two packs.
    const auto row = std::find_if(kPacks.begin(), kPacks.end(),
                                  [price](const PackRow& r) { return std::fabs(r.price - price) < 0.001f; });
    return row == kPacks.end() ? nullptr : &*row;
}

/// The price of a product index as the log shows it ("0.99").
std::string priceText(float price) {
    // Stream output drops trailing zeros, where std::to_string would give "0.990000".
    std::ostringstream out;
    out << price;
    return out.str();
}

int storedCoins() { return core::Wallet::balance(); }

/// The letter-wheel coin bar's shown number follows a wallet the shop changed, when a bar is there.
void followOnCounter() {
    // Reads the balance at the moment of the call, so it must come after the wallet has changed.
    if (core::scjinbi* counter = core::scjinbi::single().get()) counter->SetJinbinum(storedCoins());
}

/// Raises the host screen's coin bar above the shop: the package screen's, else the shared mode
/// state's, else the home screen's.
void raiseHostBar() {
    // Nothing remembers which bar was raised; lowerHostBar makes the choice again, so both must
    // keep the same order or a raised bar stays up.
    if (seam::PackageManager_exists()) seam::PackageManager_ShowCoinPanel();
    else if (core::GameCommon* common = core::GameCommon::single().get()) common->ShowCoinPanel();
    else seam::StartGame_ShowCoinPanel();
}

/// Puts the host screen's coin bar back, in the same order of preference.
void lowerHostBar() {
    if (seam::PackageManager_exists()) seam::PackageManager_HideCoinPanel();
    else if (core::GameCommon* common = core::GameCommon::single().get()) common->HideCoinPanel();
    else seam::StartGame_HideCoinPanel();
}

} // namespace

platform::Ref<ShoppingPanel>& ShoppingPanel::instance() { return platform::staticState<ShoppingPanelState>().instance; }

void ShoppingPanel::bind(platform::TypeBuilder<ShoppingPanel>& b) {
    // The strings are the names that files use, odd spellings included, so renaming a C++ member
    // must leave its string alone.
    b.field("reward", &ShoppingPanel::reward)
        .field("button", &ShoppingPanel::button)
        .field("text", &ShoppingPanel::text)
        .field("coin1", &ShoppingPanel::coin1)
        .field("coin2", &ShoppingPanel::coin2)
        .field("coinimg", &ShoppingPanel::coinimg)
        .field("coinpanel", &ShoppingPanel::coinpanel)
        .field("cointrans", &ShoppingPanel::cointrans)
        .field("coin", &ShoppingPanel::coin)
        .field("grey_btn", &ShoppingPanel::grey_btn)
        .field("normal_btn", &ShoppingPanel::normal_btn)
        .field("loading", &ShoppingPanel::loading)
        .field("freebtn", &ShoppingPanel::freebtn)
        .field("backtype", &ShoppingPanel::backtype);
    b.method("RefreshCoin", &ShoppingPanel::RefreshCoin)
        .method("ClosePanel", &ShoppingPanel::ClosePanel)
        .method("WacthAds", &ShoppingPanel::WacthAds)
        .method("ButtonInteract", &ShoppingPanel::ButtonInteract)
        .method("ButtonUninteract", &ShoppingPanel::ButtonUninteract)
        .method("ButtonAct", &ShoppingPanel::ButtonAct)
        .method("ButtonUnact", &ShoppingPanel::ButtonUnact)
        .method("RewardPanelIn", &ShoppingPanel::RewardPanelIn)
        .method("BuyComsumable", &ShoppingPanel::BuyComsumable)
        .method("BuySubscription", &ShoppingPanel::BuySubscription)
        .method("AdsFree", &ShoppingPanel::AdsFree)
        .method("ReCharge", &ShoppingPanel::ReCharge);
}

// Links a host screen's coin label and coin object to the shop. The label then follows the balance
// as coin2, and the object becomes the target that flyCoin sends its coins to.
void ShoppingPanel::SetCoinPanel(platform::Text* jinbitext, platform::GameObject* jinbitrans) {
    ShoppingPanel* shop = instance().get();
    if (!shop) {
        platform::Log::warning("ShoppingPanel: SetCoinPanel without an open shop; the coin label is not linked");
        return;
    }
    shop->coin2 = jinbitext;
    shop->coinpanel = jinbitrans;
}

// Gives an empty string both for an index outside the table and for a setting that holds no valid
// identifier; the purchase starters take empty as nothing to buy.
std::string ShoppingPanel::productId(int index) {
    if (index < 0 || index >= int(kProductSettings.size())) return {};
    const char* key = kProductSettings[std::size_t(index)];
    std::string id = platform::Settings::getString(key);
    if (!platform::Purchases::isProductId(id)) {
        platform::Log::warning(std::string("ShoppingPanel: setting \"") + key + "\" holds no usable product identifier");
        return {};
    }
    return id;
}

std::optional<int> ShoppingPanel::productIndex(const std::string& id) {
    for (int i = 0; i < int(kProductSettings.size()); ++i) {
        // The empty check matters because productId also returns empty for an unusable setting,
        // which an empty id would otherwise match. If two settings hold the same identifier, the
        // lower index wins.
        if (!id.empty() && productId(i) == id) return i;
    }
    return std::nullopt;
}

// Entry point for a purchase the store reports as complete. With a shop the work goes to its
// AdsFree or ReCharge, which can animate; without one the same grant is made directly on the
// wallet or the ad seam, with no labels to update.
void ShoppingPanel::completePurchase(const std::string& id) {
    const std::optional<int> index = productIndex(id);
    if (!index) {
        platform::Log::info("ShoppingPanel: purchase of \"" + id + "\" is none of the shop's products");
        return;
    }
    if (ShoppingPanel* shop = instance().get()) {
        if (*index == kAdsRemoval) shop->AdsFree();
        else shop->ReCharge(*index);
        return;
    }
    if (*index == kAdsRemoval) {
        platform::Log::info("Ads Free");
        seam::AdManager_RemoveBannerForever();
        return;
    }
    // Only coin packs get here. A table price of 4.99, for example, finds the second row and pays
    // 600 coins.
    const float price = kPriceTable[std::size_t(*index)];
    playClick();
    platform::Log::info("recharge " + priceText(price));
    if (const PackRow* pack = packForPrice(price)) core::Wallet::gain(pack->coins);
}

void ShoppingPanel::awake() { instance() = this; }

void ShoppingPanel::onEnable() {
    const std::string& adFree = core::GameCommon::kAdForFreeKey;
    // The button is only ever hidden here, not shown again, and a missing key leaves it as the
    // scene set it.
    if (freebtn && platform::Prefs::hasKey(adFree) && platform::Prefs::getInt(adFree) == 1) freebtn->setActive(false);
    seam::GameControl_SetPause(true);
    if (seam::PackageManager_exists()) seam::PackageManager_HideCoinPanel();
    // Claimed again on each showing, since another shop may have woken after this one.
    instance() = this;
    const int coins = storedCoins();
    if (coin1) coin1->setText(std::to_string(coins));
    // The button goes grey only when a facade is live and has no video loaded; with no facade at
    // all it counts as ready.
    if (!seam::AdManager_exists() || seam::AdManager_rewardedAdIsLoaded()) ButtonInteract();
    else ButtonUninteract();
    if (coin2) coin2->setText(std::to_string(coins));
}

void ShoppingPanel::onDisable() {
    // Hiding may stop countUp halfway, so the labels are set to the stored balance here.
    RefreshCoin();
    if (core::GameCommon* common = core::GameCommon::single().get()) {
        common->SetPause(false);
        // coinReward may be stopped before it lowers the bar it raised. The bars of all the
        // possible hosts are therefore lowered, not just the preferred one.
        common->HideCoinPanel();
    }
    if (seam::PackageManager_exists()) seam::PackageManager_HideCoinPanel();
    seam::StartGame_HideCoinPanel();
    tanchuang::onDisable();
}

// Writes the stored balance to both labels and passes it to the picture controller. Without coin2
// it ends after coin1, and the controller is not told.
void ShoppingPanel::RefreshCoin() {
    const int coins = storedCoins();
    if (coin1) coin1->setText(std::to_string(coins));
    if (!coin2) return;
    coin2->setText(std::to_string(coins));
    seam::GameControl_totalcoin(coins);
}

// Closes through the panel mask when there is one. Otherwise the shop closes itself, and backtype
// must be 1 before backAction so that callback runs the after-shop prompt.
void ShoppingPanel::ClosePanel() {
    RefreshCoin();
    playClick();
    if (seam::PanelMask_exists()) {
        seam::PanelMask_ClosePanel(false);
        return;
    }
    backtype = 1;
    backAction(gameObject(), 0);
}

void ShoppingPanel::callback() {
    // Read before hiding: hiding a shop made from its template destroys it.
    const bool askAfterShop = backtype == 1;
    // The shop may be gone after this line, so what follows uses only the local and calls that
    // need no member.
    gameObject().setActive(false);
    rewards::shangcParent::shopClosed();
    if (askAfterShop) seam::Freepanl_isRate();
}

void ShoppingPanel::WacthAds() {
    playClick();
    seam::AdManager_UserChoseToWatchAd(&gameObject());
    // Greyed straight after the request so that a second tap cannot ask again; ButtonInteract or
    // ButtonAct makes it usable once more.
    ButtonUnact();
    seam::FlurryMsg_reportVideoStart(3);
}

// Switches the free-video button between ready and waiting: the loading sign shows exactly when
// the button cannot be tapped. Each part is optional, and an unset sprite leaves the current
// picture.
void ShoppingPanel::setFreeButton(bool ready) {
    if (loading) loading->setActive(!ready);
    if (!button) return;
    const platform::SpriteRef& look = ready ? normal_btn : grey_btn;
    if (platform::Image* image = button->getComponent<platform::Image>(); image && look) image->setSprite(look);
    if (platform::Button* tap = button->getComponent<platform::Button>()) tap->setInteractable(ready);
}

// Acts only when reward, text and button are all set, although text itself is not changed.
// ButtonAct asks for none of them but needs the shop to be visible.
void ShoppingPanel::ButtonInteract() {
    if (!reward) {
        platform::Log::info("reward is null");
        return;
    }
    if (text && button) setFreeButton(true);
}

void ShoppingPanel::ButtonUninteract() {
    if (!reward) {
        platform::Log::info("reward is null");
        return;
    }
    if (text && button) setFreeButton(false);
}

void ShoppingPanel::ButtonAct() {
    if (!gameObject().activeInHierarchy()) return;
    // An exception from the widgets is logged here instead of reaching the caller.
    try {
        setFreeButton(true);
    } catch (const std::exception& error) {
        platform::Log::error(std::string("ButtonAct Error ") + error.what());
    }
}

void ShoppingPanel::ButtonUnact() { setFreeButton(false); }

void ShoppingPanel::RewardPanelIn() {
    // The wallet is paid before any animation, so that a shop closed mid-flight loses nothing.
    const int before = storedCoins();
    // The balances before and after the payment become the start and end of the count-up, so the
    // old one has to be read first.
    const int after = core::Wallet::gain(kVideoCoins);
    followOnCounter();
    if (!isActiveAndEnabled()) {
        platform::Log::info("ShoppingPanel: video reward paid while the shop is hidden; no coin animation");
        RefreshCoin();
        return;
    }
    // Both routines run side by side: the coins leave over the first 0.9 seconds, and the labels
    // start counting after 0.66.
    startRoutine(countUp(before, after));
    startRoutine(coinReward());
}

platform::Routine ShoppingPanel::coinReward() {
    raiseHostBar();
    const bool canFly = coinimg && coinpanel && cointrans;
    if (!canFly) platform::Log::warning("ShoppingPanel: no coin template or coin target; the reward shows without flying coins");
    // Six coins, 0.15 seconds apart. cointrans is tested again each round because it is
    // dereferenced after a wait, during which the object may have gone; flyCoin does the same for
    // the template and the target.
    for (int k = 0; k < 6; ++k) {
        raiseHostBar();
        if (canFly && cointrans) flyCoin(*cointrans);
        co_await platform::waitSeconds(0.15);
    }
    lowerHostBar();
    // The bar is lowered once after the last coin and again 1.2 seconds later, about 2.1 seconds
    // after the start and just after countUp has finished.
    co_await platform::waitSeconds(1.2);
    lowerHostBar();
}

void ShoppingPanel::flyCoin(platform::GameObject& from) {
    if (!coinimg || !coinpanel) return;
    // Built under the shop's parent, not the shop itself, so the coin is a sibling of the shop.
    platform::GameObject* flying = platform::instantiate(*coinimg, gameObject().parent());
    if (!flying) {
        platform::Log::warning("ShoppingPanel: the coin template does not build; the coin is not shown");
        return;
    }
    flying->transform().setLocalScale({1.4f, 1.4f, 1.4f});
    const platform::Vec3 start = from.transform().position();
    flying->transform().setPosition(start);
    core::CoinAnim* anim = flying->getComponent<core::CoinAnim>();
    if (!anim) {
        platform::Log::warning("ShoppingPanel: the coin template carries no CoinAnim; the coin stays put");
        return;
    }
    // The path has to be set before the coin is released to move. It ends where the target stands
    // now; a target that moves later is not followed.
    anim->SetPath(start, coinpanel->transform().position());
    anim->SetCanMove();
}

platform::Routine ShoppingPanel::countUp(int from, int to) {
    co_await platform::waitSeconds(0.66);
    // The same curve as the coin panel's count-up, sixteen values from t = 0 to 1.
    for (int step = 0; step <= core::CoinPanel::kCountSteps; ++step) {
        showOnLabels(core::CoinPanel::countValue(float(step) / core::CoinPanel::kCountSteps, from, to));
        co_await platform::waitRealtime(0.08);
    }
    co_await platform::waitSeconds(0.1);
    // Ends on the stored balance instead of the end value, so coins credited during the count are
    // shown too.
    RefreshCoin();
}

// Changes the display only; the number may be a passing one from the count-up, so neither the
// wallet nor the controller is touched.
void ShoppingPanel::showOnLabels(int coins) const {
    if (coin1) coin1->setText(std::to_string(coins));
    if (coin2) coin2->setText(std::to_string(coins));
}

void ShoppingPanel::BuyComsumable(int i) {
    // The upper limit keeps a coin button from starting the ads-removal purchase, which has its
    // own method. Nothing is credited here; that waits for completePurchase.
    if (i < 0 || i >= kAdsRemoval) {
        platform::Log::warning("ShoppingPanel: no coin pack " + std::to_string(i));
        return;
    }
    const std::string id = productId(i);
    if (!id.empty()) platform::Device::purchases().startPurchase(id);
}

void ShoppingPanel::BuySubscription() {
    const std::string id = productId(kAdsRemoval);
    if (!id.empty()) platform::Device::purchases().startPurchase(id);
}

// The granting half of the ads removal, called by completePurchase when a shop exists;
// BuySubscription is the half that starts it.
void ShoppingPanel::AdsFree() {
    playClick();
    platform::Log::info("Ads Free");
    seam::AdManager_RemoveBannerForever();
}

// Pays a completed pack with the coins flying from its place in the shop. An index without a price
// is logged and pays nothing.
void ShoppingPanel::ReCharge(int id) {
    if (id < 0 || id >= int(kPriceTable.size())) {
        platform::Log::warning("ShoppingPanel: no price for product " + std::to_string(id));
        return;
    }
    const float price = kPriceTable[std::size_t(id)];
    playClick();
    platform::Log::info("recharge " + priceText(price));
    const PackRow* pack = packForPrice(price);
    if (!pack) return;
    // A missing or empty coin entry falls back to the shop object, so the coins have a starting
    // point in either case.
    platform::GameObject* from = std::size_t(pack->from) < coin.size() ? coin[std::size_t(pack->from)].get() : nullptr;
    creditPack(pack->coins, from ? from : &gameObject());
}

void ShoppingPanel::creditPack(int coins, platform::GameObject* from) {
    if (core::CoinPanel* panel = core::CoinPanel::single().get()) {
        panel->AddCoin(from, coins, coin1.get(), 0, false);
    } else {
        // A paid pack is never lost: without the scene's coin panel it goes straight into the wallet.
        core::Wallet::gain(coins);
        platform::Log::warning("ShoppingPanel: no coin panel in this scene; " + std::to_string(coins) +
                               " coins stored straight into \"" + core::Wallet::kKey + "\"");
        RefreshCoin();
    }
    // Comes last in both cases, because the counter shows whatever balance is stored at this
    // moment.
    followOnCounter();
}

} // namespace picturegame
