#pragma once
// The coin shop every screen opens when coins run short or the coin bar is tapped: the balance,
// three coin packs sold through the purchase service, the ad-removal offer and a free-coins button
// that plays a rewarded video worth 15 coins. In the picture family it is a panel of the scene
// shown and closed through the panel mask; the letter-wheel coin counter opens it from a template.

#include "core/tanchuang.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Sprite.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Text;
} // namespace platform

namespace picturegame {

/// The coin shop popup. Main thread only, purchase completions included.
class ShoppingPanel : public core::tanchuang {
public:
    /// Product index of the ad removal; 0..2 are the coin packs.
    static constexpr int kAdsRemoval = 3;
    /// Coins the free video pays.
    static constexpr int kVideoCoins = 15;
    /// Prices by product index; only the first three belong to products.
    static constexpr std::array<float, 5> kPriceTable{0.99f, 4.99f, 9.99f, 19.99f, 29.99f};

    /// The free-coins area; the free-coins button keeps its look without it.
    platform::Ref<platform::GameObject> reward;
    /// The free-coins (watch-video) button.
    platform::Ref<platform::GameObject> button;
    /// A label of the free-coins area.
    platform::Ref<platform::Text> text;
    /// The shop's own coin label.
    platform::Ref<platform::Text> coin1;
    /// The host screen's coin label, kept in step with the shop (may be empty).
    platform::Ref<platform::Text> coin2;
    /// Template of one flying coin (carries a CoinAnim).
    platform::TemplateRef coinimg;
    /// Where the shop's flying coins land (the host's coin bar).
    platform::Ref<platform::GameObject> coinpanel;
    /// Where the video reward's coins start.
    platform::Ref<platform::GameObject> cointrans;
    /// Where each pack's coins start, by pack index.
    std::vector<platform::Ref<platform::GameObject>> coin;
    /// The free-coins button while waiting for a video.
    platform::SpriteRef grey_btn;
    /// The free-coins button when a video is ready.
    platform::SpriteRef normal_btn;
    /// The waiting mark on the free-coins button.
    platform::Ref<platform::GameObject> loading;
    /// The ad-removal offer, hidden once ads are removed.
    platform::Ref<platform::GameObject> freebtn;
    /// 1 once the shop was closed through the popup kit's close animation.
    int backtype = 0;

    /// The shop that last woke or was shown (reads empty once it is destroyed).
    static platform::Ref<ShoppingPanel>& instance();
    /// Gives the open shop its second coin label and the target of its coin flights (logged without a shop).
    static void SetCoinPanel(platform::Text* jinbitext, platform::GameObject* jinbitrans);
    /// The store identifier of a product index (empty, logged, when it is not configured).
    static std::string productId(int index);
    /// The product index of a store identifier, or nothing.
    static std::optional<int> productIndex(const std::string& productId);
    /// Credits a completed purchase: through the shop while one exists, else straight into the store.
    static void completePurchase(const std::string& productId);

    /// Both coin labels show "Total Coin"; the picture controller's copy follows.
    void RefreshCoin();
    /// Refreshes, clicks, and closes through the panel mask or the popup kit's close animation.
    void ClosePanel();
    /// Asks for a rewarded video for the shop, then the button waits (source 3 reported).
    void WacthAds();
    /// The free-coins button ready: no waiting mark, normal image, tappable.
    void ButtonInteract();
    /// The free-coins button waiting: waiting mark, grey image, not tappable.
    void ButtonUninteract();
    /// A video has loaded: the button gets ready, only while the shop is shown.
    void ButtonAct();
    /// The button waits (after its tap, and when a video is dismissed).
    void ButtonUnact();
    /// The shop's video paid: 15 coins stored at once, counted up and flown to the coin bar.
    void RewardPanelIn();
    /// Asks the purchase service to buy coin pack i.
    void BuyComsumable(int i);
    /// Asks the purchase service to buy the ad removal.
    void BuySubscription();
    /// Removes the ads for good.
    void AdsFree();
    /// Credits a completed coin pack with the shop's coin flight.
    void ReCharge(int id);

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<ShoppingPanel>& b);

protected:
    /// Becomes the shop instance.
    void awake() override;
    /// Hides a removed ad offer, pauses the picture level, shows the balance and the button's state.
    void onEnable() override;
    /// Refreshes the balance, ends the pause and lowers every host coin bar.
    void onDisable() override;
    /// End of the close animation: hides the shop and, unless a screen asked to keep it, the dim panel; may run the after-shop prompt.
    void callback() override;

private:
    void setFreeButton(bool ready);
    void showOnLabels(int coins) const;
    void creditPack(int coins, platform::GameObject* from);
    void flyCoin(platform::GameObject& from);
    platform::Routine coinReward();
    platform::Routine countUp(int from, int to);
};

} // namespace picturegame
