// The coin shop from its shipped template: completed purchases credit the packs with and without
// an open shop, the ad removal sticks, the free video pays exactly 15 coins with the count-up on
// both coin labels, and the two ways of closing the shop differ in the after-shop prompt.

#include "picturegame/ShoppingPanel.hpp"

#include "core/CoinPanel.hpp"
#include "core/PanelMask.hpp"
#include "core/UIAnim.hpp"
#include "core/scjinbi.hpp"
#include "core/tanchuang.hpp"
#include "rewards/shangcParent.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/Time.hpp"
#include "tests/picturegame/PictureGameTest.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace picturegame::test {
namespace {

// Drives the shop by pressing buttons found by their path inside the panel, letting a test
// purchase service or a video callback answer, and comparing stored coins, labels and log lines.
// The shop is opened either as a popup copied from its template or as a lasting child of the scene
// canvas, and closing treats the two differently. Calls to the rest of the game go through
// replaceable functions, the seams, which tests fill with lambdas that record into local
// variables. Animations and purchase outcomes need world steps, so a check made before stepping
// sees the earlier state.
const std::string kShopTemplate = "Prefabs/shop/ShoppingPanel";

class ShoppingPanelTest : public PictureGameTest {
protected:
    /// The letter-wheel way: the shop made from its template over the dim panel, fully grown in.
    ShoppingPanel& openFromTemplate() {
        platform::TemplateRef source = shipped(kShopTemplate);
        platform::GameObject* shop = source ? core::tanchuang::CreatPopupForName(source, 0, true) : nullptr;
        world.stepSeconds(0.7);
        return *component(shop);
    }
    /// The picture-family way: the shop is a panel of the scene that is hidden, not removed, when closed.
    ShoppingPanel& placeInScene() {
        platform::TemplateRef source = shipped(kShopTemplate);
        platform::GameObject* shop = source ? platform::instantiate(*source, canvas) : nullptr;
        ShoppingPanel* panel = component(shop);
        // With this flag off the same panel survives closing and can be shown again, which the
        // mask test further down depends on.
        if (panel) panel->clearflag = false;
        world.step();
        return *panel;
    }
    static ShoppingPanel* component(platform::GameObject* shop) {
        EXPECT_NE(shop, nullptr);
        return shop ? shop->getComponent<ShoppingPanel>() : nullptr;
    }
    /// A part of the shop shown last, by its path inside the shop.
    static platform::GameObject* part(const std::string& path) {
        // Looks the shop up through instance() on each call, so no pointer to a removed copy is
        // kept; without a shop the result is null.
        ShoppingPanel* shop = ShoppingPanel::instance().get();
        return shop ? shop->gameObject().findChild(path) : nullptr;
    }
    /// The purchase service answers the waiting purchase and its outcome reaches the game.
    void storeAnswers(int product, bool bought) {
        // Fails the test if no purchase of this product is waiting, so the button press or
        // startPurchase has to come first.
        EXPECT_TRUE(purchases->answer(ShoppingPanel::productId(product), bought));
        world.step(2);
    }
};

// ---- Completed purchases -------------------------------------------------------------------

enum class Host { NoShop, ShopAndCoinPanel, ShopOnly };

// One product index, the surroundings in which its purchase completes, and the coins expected on
// top of the starting balance.
struct PackCase {
    int product;
    Host host;
    int credited;
};

// GoogleTest finds this overload through the parameter's namespace and prints a readable case
// instead of raw bytes.
void PrintTo(const PackCase& c, std::ostream* os) {
    // Indexed by the value of Host, so the order has to match the enumerators.
    static const char* hosts[] = {"no shop", "shop and coin panel", "shop without coin panel"};
    *os << "pack " << c.product << ", " << hosts[int(c.host)];
}

class PackCreditTest : public ShoppingPanelTest, public ::testing::WithParamInterface<PackCase> {};

TEST_P(PackCreditTest, CreditsThePackOnceTheStoreReportsItBought) {
    const PackCase& c = GetParam();
    setCoins(50);
    // The coin panel is created before the shop, so it is already there when the shop appears.
    if (c.host == Host::ShopAndCoinPanel) world.makeObject("CoinPanel", canvas)->addComponent<core::CoinPanel>();
    if (c.host == Host::NoShop) {
        // Starts the purchase at the device directly: the credit must arrive even though no panel
        // exists to receive it.
        platform::Device::purchases().startPurchase(ShoppingPanel::productId(c.product));
    } else {
        placeInScene();
        buttonOf(part("Pack" + std::to_string(c.product))).press();
    }
    // Exactly one purchase may be waiting; a button that started two would fail here.
    ASSERT_EQ(purchases->waiting(), std::vector<std::string>{ShoppingPanel::productId(c.product)});
    EXPECT_EQ(coins(), 50) << "nothing before the store answers";
    storeAnswers(c.product, true);
    EXPECT_EQ(coins(), 50 + c.credited);
    // Three more seconds leave room for any count-up to end and would expose a second credit. Pack
    // 1 must stay at 50 + 600 = 650.
    world.stepSeconds(3);
    EXPECT_EQ(coins(), 50 + c.credited) << "credited once";
    if (c.host != Host::NoShop) {
        EXPECT_EQ(textOf(part("CoinBar/Coins")), std::to_string(50 + c.credited));
    }
    // Without a coin panel the coins go straight into the stored total, and the log line proves
    // that this path was taken.
    if (c.host == Host::ShopOnly) {
        EXPECT_TRUE(world.logged("coins stored straight into \"Total Coin\""));
    }
}

// Three packs in three surroundings: the amount depends on the pack alone.
INSTANTIATE_TEST_SUITE_P(Packs, PackCreditTest,
                         ::testing::Values(PackCase{0, Host::NoShop, 100}, PackCase{1, Host::NoShop, 600},
                                           PackCase{2, Host::NoShop, 1500}, PackCase{0, Host::ShopAndCoinPanel, 100},
                                           PackCase{1, Host::ShopAndCoinPanel, 600},
                                           PackCase{2, Host::ShopAndCoinPanel, 1500}, PackCase{0, Host::ShopOnly, 100},
                                           PackCase{1, Host::ShopOnly, 600}, PackCase{2, Host::ShopOnly, 1500}));

TEST_F(ShoppingPanelTest, CancelledOrForeignPurchasesCreditNothing) {
    setCoins(50);
    placeInScene();
    buttonOf(part("Pack2")).press();
    storeAnswers(2, false);
    // These calls skip the store and hand over identifiers that match no product; neither may pay
    // coins or remove the ads.
    ShoppingPanel::completePurchase("com.other.app.coins");
    ShoppingPanel::completePurchase("");
    world.stepSeconds(1);
    EXPECT_EQ(coins(), 50);
    EXPECT_FALSE(platform::Prefs::hasKey("Ad For Free"));
}

TEST_F(ShoppingPanelTest, EachProductHasItsOwnConfiguredIdentifier) {
    std::vector<std::string> ids;
    // kAdsRemoval is the highest product index, so the inclusive loop covers the packs and the ad
    // removal. A product added after it would escape this test.
    for (int product = 0; product <= ShoppingPanel::kAdsRemoval; ++product) {
        ids.push_back(ShoppingPanel::productId(product));
        EXPECT_TRUE(platform::Purchases::isProductId(ids.back())) << product;
        // productIndex must undo productId, because a completed purchase comes back as an
        // identifier only.
        EXPECT_EQ(ShoppingPanel::productIndex(ids.back()), product);
    }
    // A set drops duplicates, so equal sizes mean that no two products share an identifier.
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
}

// ---- Ad removal ----------------------------------------------------------------------------

struct AdRemovalCase {
    bool shopOpen;
    // Whether the ad manager's removal function is installed; the stored key must end up as 1
    // either way.
    bool adFacade;
};

class AdRemovalTest : public ShoppingPanelTest, public ::testing::WithParamInterface<AdRemovalCase> {};

TEST_P(AdRemovalTest, RemovesTheAdsForGoodAndHidesTheOfferNextTime) {
    const AdRemovalCase& c = GetParam();
    int bannersRemoved = 0;
    if (c.adFacade) {
        // The lambda stores the key itself, as well as counting. In the rows without it, the 1
        // expected below has to come from the purchase handling.
        PictureGameSeams::get().AdManager_RemoveBannerForever = [&bannersRemoved] {
            ++bannersRemoved;
            platform::Prefs::setInt("Ad For Free", 1);
        };
    }
    if (c.shopOpen) {
        ShoppingPanel& shop = placeInScene();
        EXPECT_TRUE(part("NoAds")->activeSelf());
        buttonOf(part("NoAds")).press();
        storeAnswers(ShoppingPanel::kAdsRemoval, true);
        // Hidden so that showing it again below makes the panel decide afresh whether to offer the
        // ad removal.
        shop.gameObject().setActive(false);
    } else {
        platform::Device::purchases().startPurchase(ShoppingPanel::productId(ShoppingPanel::kAdsRemoval));
        storeAnswers(ShoppingPanel::kAdsRemoval, true);
    }
    EXPECT_EQ(platform::Prefs::getInt("Ad For Free"), 1);
    EXPECT_EQ(bannersRemoved, c.adFacade ? 1 : 0);
    EXPECT_TRUE(world.logged("Ads Free"));

    // A hidden scene panel is still reachable through instance(), so the open-shop rows reuse it;
    // the others place their first shop only after the purchase.
    ShoppingPanel& next = c.shopOpen ? *ShoppingPanel::instance() : placeInScene();
    next.gameObject().setActive(true);
    EXPECT_FALSE(part("NoAds")->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Hosts, AdRemovalTest,
                         ::testing::Values(AdRemovalCase{true, true}, AdRemovalCase{false, true},
                                           AdRemovalCase{true, false}, AdRemovalCase{false, false}));

// ---- The free video -------------------------------------------------------------------------

class FreeVideoTest : public ShoppingPanelTest {
protected:
    // The lambdas read and write the fixture's members, so a test can change videoLoaded before
    // opening the shop and inspect the recorded calls afterwards.
    FreeVideoTest() {
        PictureGameSeams& s = PictureGameSeams::get();
        s.AdManager_exists = [] { return true; };
        s.AdManager_rewardedAdIsLoaded = [this] { return videoLoaded; };
        s.AdManager_UserChoseToWatchAd = [this](platform::GameObject* asking) { askedBy.push_back(asking); };
        s.FlurryMsg_OnRewardedAdPlayed = [this](int source) { reports.emplace_back("played", source); };
        s.FlurryMsg_OnRewardedAdTest = [this](int source) { reports.emplace_back("test", source); };
        s.FlurryMsg_OnRewardedAdDailyTest = [this](int source) { reports.emplace_back("daily", source); };
        counter = world.makeObject("LetterWheelCoins", canvas)->addComponent<core::scjinbi>();
    }
    bool freeButtonReady() const {
        // Ready means both signs agree: the button can be pressed and its loading mark is hidden.
        platform::GameObject* button = part("Reward/Button");
        return button->getComponent<platform::Button>()->interactable() && !part("Reward/Button/Loading")->activeSelf();
    }

    bool videoLoaded = true;
    std::vector<platform::GameObject*> askedBy;
    std::vector<std::pair<std::string, int>> reports;
    core::scjinbi* counter = nullptr; // the letter-wheel coin bar of the screen the shop opened over
};

TEST_F(FreeVideoTest, TheButtonFollowsTheVideoState) {
    // Set before opening, because the button takes its first state when the shop is shown.
    videoLoaded = false;
    ShoppingPanel& shop = openFromTemplate();
    EXPECT_FALSE(freeButtonReady()) << "shown without a video";
    // videoLoaded is still false here, so it is this call itself that enables the button, not a
    // new query.
    shop.ButtonAct();
    EXPECT_TRUE(freeButtonReady()) << "a video has loaded";
    shop.ButtonUnact();
    EXPECT_FALSE(freeButtonReady()) << "the video was dismissed";
}

TEST_F(FreeVideoTest, TheTapAsksForTheShopsVideoAndWaits) {
    ShoppingPanel& shop = openFromTemplate();
    ASSERT_TRUE(freeButtonReady());
    buttonOf(part("Reward/Button")).press();
    // The shop passes its own object as the one asking, and a single tap asks once.
    EXPECT_EQ(askedBy, std::vector<platform::GameObject*>{&shop.gameObject()});
    EXPECT_FALSE(freeButtonReady());
    // All three reports carry the same source number, and the comparison also fixes their order.
    const std::vector<std::pair<std::string, int>> expected{{"played", 3}, {"test", 3}, {"daily", 3}};
    EXPECT_EQ(reports, expected);
}

TEST_F(FreeVideoTest, TheWatchedVideoPaysExactlyFifteenAndBothLabelsCountUp) {
    setCoins(40);
    ShoppingPanel& shop = openFromTemplate();
    platform::GameObject* host = world.makeObject("HostCoins", canvas);
    platform::Text* hostLabel = host->addComponent<platform::Text>();
    hostLabel->setText("40");
    // Registers a second label to count along with the shop's own; it starts at the stored 40 so
    // that both recordings begin alike.
    ShoppingPanel::SetCoinPanel(hostLabel, host);

    shop.RewardPanelIn();
    // The balance is complete before any frame runs; only the labels take time, so an interrupted
    // animation costs no coins.
    EXPECT_EQ(coins(), 55) << "stored at once";
    EXPECT_EQ(counter->jinbinum(), 55) << "the letter-wheel bar's number follows";

    // Every change of each label, with the time it was first shown.
    std::vector<std::pair<int, double>> shopShown, hostShown;
    // Notes a value only when it differs from the last one, so a repeated step adds no entry. The
    // label must hold a plain number, since std::stoi throws on other text.
    auto follow = [](std::vector<std::pair<int, double>>& shown, const platform::Text& label) {
        const int value = std::stoi(label.text());
        if (shown.empty() || shown.back().first != value) shown.emplace_back(value, platform::Time::unscaledTime());
    };
    // Frames much shorter than a step; a wait may overrun by one frame.
    constexpr float frame = 0.005f;
    const double start = platform::Time::unscaledTime();
    // The sixteenth step is due at 0.66 + 15 * 0.08 = 1.86 s, so 2.5 s leaves room for waits that
    // overrun.
    while (platform::Time::unscaledTime() < start + 2.5) {
        world.step(1, frame);
        follow(shopShown, *part("CoinBar/Coins")->getComponent<platform::Text>());
        follow(hostShown, *hostLabel);
    }
    // The curve shows sixteen values 0.08 s apart from 0.66 s on; two of them repeat their neighbour.
    const std::vector<int> counted{40, 41, 42, 43, 44, 45, 47, 48, 49, 50, 51, 52, 53, 54, 55};
    for (const auto* shown : {&shopShown, &hostShown}) {
        std::vector<int> values;
        for (const auto& [value, at] : *shown) values.push_back(value);
        EXPECT_EQ(values, counted);
        // Stops before the second entry is read if the label never moved.
        ASSERT_GE(shown->size(), 2u);
        EXPECT_NEAR((*shown)[1].second - start, 0.66, 2 * frame) << "the first step";
        // Each of the 14 waits may run one frame long, so the tolerance grows with their number to
        // 0.07 s.
        EXPECT_NEAR(shown->back().second - (*shown)[1].second, 14 * 0.08, 14 * frame) << "the 15th of sixteen steps";
    }
    EXPECT_EQ(coins(), 55);
}

TEST_F(FreeVideoTest, APaidVideoIsKeptWhenTheShopIsAlreadyHidden) {
    setCoins(10);
    ShoppingPanel& shop = placeInScene();
    // Hidden before the reward arrives, so the payment cannot depend on an active panel: 10 + 15 =
    // 25.
    shop.gameObject().setActive(false);
    shop.RewardPanelIn();
    world.stepSeconds(3);
    EXPECT_EQ(coins(), 25);
}

// ---- Closing ---------------------------------------------------------------------------------

TEST_F(ShoppingPanelTest, TheLetterWheelBackKeyClosesTheShopAndRunsTheAfterShopPrompt) {
    int prompts = 0;
    PictureGameSeams::get().Freepanl_isRate = [&prompts] { ++prompts; };
    openFromTemplate();
    ASSERT_TRUE(dimPanel->activeSelf());
    // What the board's back key does while the shop is shown.
    ShoppingPanel* shown = ShoppingPanel::instance().get();
    ASSERT_TRUE(shown && shown->gameObject().activeInHierarchy());
    shown->ClosePanel();
    // The scale-out is still running after 0.2 s and done by 0.4 s. The prompt waits for its end,
    // so it does not appear over a closing shop.
    world.stepSeconds(0.2);
    EXPECT_EQ(prompts, 0) << "still scaling out";
    world.stepSeconds(0.2);
    EXPECT_FALSE(dimPanel->activeSelf());
    EXPECT_EQ(prompts, 1);
    EXPECT_FALSE(ShoppingPanel::instance()) << "the template's copy is removed";
}

// The popup is a child of the dim panel, so hiding the dim panel hides it too; a screen that needs
// it back has to ask for the dim panel to stay.
TEST_F(ShoppingPanelTest, AScreenThatKeepsTheDimPanelKeepsItsPopupUnderTheShop) {
    for (bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "kept" : "hidden");
        platform::GameObject* popupUnder = world.makeObject("LevelComplete", dimPanel);
        // Set before the shop closes, since the close reads it: false keeps the dim panel.
        rewards::shangcParent::closeZhenpanel() = !keep;
        openFromTemplate();
        ShoppingPanel::instance()->ClosePanel();
        world.stepSeconds(0.4);
        EXPECT_FALSE(ShoppingPanel::instance()) << "the shop itself closes";
        EXPECT_EQ(dimPanel->activeSelf(), keep);
        EXPECT_EQ(popupUnder->activeInHierarchy(), keep);
        // Closing puts the flag back to true, so a screen that wants to keep the dim panel must
        // set it for each shop it opens.
        EXPECT_TRUE(rewards::shangcParent::closeZhenpanel()) << "every close asks afresh";
        // The kept row leaves the dim panel on; it is lowered here so that the second row starts
        // without it.
        core::ShareClass::zhepanlset(false);
        platform::destroyImmediate(popupUnder);
    }
}

TEST_F(ShoppingPanelTest, ClosingThroughThePanelMaskAsksNoPrompt) {
    int prompts = 0;
    std::vector<bool> maskCloses;
    PictureGameSeams& s = PictureGameSeams::get();
    s.Freepanl_isRate = [&prompts] { ++prompts; };
    // With a mask reported present, the Close button hands the closing to the mask, and the
    // after-shop prompt is not called on this route.
    s.PanelMask_exists = [] { return true; };
    s.PanelMask_ClosePanel = [&maskCloses](bool flag) { maskCloses.push_back(flag); };
    ShoppingPanel& shop = placeInScene();
    buttonOf(part("Close")).press();
    world.stepSeconds(0.5);
    EXPECT_EQ(maskCloses, std::vector<bool>{false});
    EXPECT_EQ(prompts, 0);
    EXPECT_EQ(shop.backtype, 0);
}

TEST_F(ShoppingPanelTest, TheScenesMaskAndPopInsServeTheShop) {
    platform::GameObject* maskObject = world.makeObject("PanelMask", canvas);
    // Here the real mask component answers in place of recording lambdas, so the whole route from
    // button to hidden panel runs.
    maskObject->addComponent<core::PanelMask>();
    maskObject->setActive(false);
    ShoppingPanel& shop = placeInScene();
    shop.gameObject().setActive(false);
    // Shows the shop together with its mask; both must be up before Close can take them down.
    core::UIAnim::PanelIn(shop.gameObject(), *maskObject);
    world.stepSeconds(0.3);
    EXPECT_TRUE(seam::PanelMask_exists());
    buttonOf(part("Close")).press();
    world.stepSeconds(0.3);
    EXPECT_FALSE(shop.gameObject().activeSelf()) << "hidden through the mask, kept for the next time";
    EXPECT_FALSE(maskObject->activeSelf());
    // Brings back the same panel through the seam; it has to reach full scale again after having
    // been closed.
    seam::UIAnim_PanelIn(shop.gameObject(), 1);
    world.stepSeconds(0.3);
    EXPECT_TRUE(shop.gameObject().activeSelf());
    EXPECT_NEAR(shop.transform().localScale().x, 1, 1e-3f);
}

TEST_F(ShoppingPanelTest, ShowingPausesThePictureLevelAndHidingLowersTheCoinBars) {
    std::vector<std::string> calls;
    core::PictureSeams& core = core::pictureSeams();
    // Both objects are reported present before the shop is placed, because showing it already
    // makes the calls being recorded.
    core.GameControl_exists = [] { return true; };
    core.PackageManager_exists = [] { return true; };
    core.PackageManager_HideCoinPanel = [&calls] { calls.push_back("package bar lowered"); };
    core.StartGame_HideCoinPanel = [&calls] { calls.push_back("home bar lowered"); };
    PictureGameSeams::get().GameControl_SetPause = [&calls](bool on) { calls.push_back(on ? "paused" : "resumed"); };
    ShoppingPanel& shop = placeInScene();
    EXPECT_EQ(calls, (std::vector<std::string>{"paused", "package bar lowered"}));
    calls.clear();
    shop.gameObject().setActive(false);
    // Hiding lowers the package bar and then the home bar. No "resumed" is expected, so hiding the
    // shop does not itself lift the pause.
    EXPECT_EQ(calls, (std::vector<std::string>{"package bar lowered", "home bar lowered"}));
}

} // namespace
} // namespace picturegame::test
