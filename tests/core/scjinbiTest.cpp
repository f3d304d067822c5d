// The letter-wheel coin counter: the wallet stored at the call and the labels of both fly-in
// forms as their coins land, the finish at once, the hand-over to the picture family's coin panel
// without a stale copy, refused payments, the bar lifted over a popup, the pooled glow, the coin
// shop and the screens without a counter.

#include "core/scjinbi.hpp"

#include "core/ArcMove.hpp"
#include "core/CoinPanel.hpp"
#include "core/CoreTypes.hpp"
#include "core/CounterSeams.hpp"
#include "core/ShareClass.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/Time.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiModule.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace core::test {
namespace {

using platform::GameObject;
using platform::Prefs;
using platform::Vec3;

// The arc mover starts disabled in the template, so a coin moves only once the counter has set its
// end points and switched the mover on. The arc test checks for exactly that enabled state. The
// object names "Coin" and "Glow" matter too, because childrenNamed counts instances by them.
constexpr const char* kCoin = R"({"name": "Coin", "components": [{"type": "Image"}, {"type": "ArcMove", "enabled": false}]})";
constexpr const char* kGlow = R"({"name": "Glow", "components": [{"type": "Image"}]})";
constexpr const char* kShop = R"({"name": "Shop", "components": [{"type": "tanchuang"}]})";
/// Frames short against the 0.1 s between two landings.
constexpr float kFrame = 0.005f;

/// A screen with its dim panel (hidden), a coin bar holding the counter, its label and its icon,
/// and a cell the coins start from. The wallet holds 100 coins.
class scjinbiTest : public platform::test::WorldTest {
protected:
    // The order counts here. Types are registered before components are added, and the wallet gets
    // its 100 coins before the counter wakes and reads it. Pause and Cell are made after the bar,
    // so the canvas holds the dim panel, bar, Pause and Cell at indices 0 to 3. The bar therefore
    // starts at 1, and a lift to 3 is visible.
    scjinbiTest() {
        platform::registerUiTypes();
        registerCoreTypes();
        Prefs::setInt("Total Coin", 100);
        canvas = world.makeObject("Canvas");
        dimPanel = world.makeObject("zhepanl", canvas);
        dimPanel->addComponent<platform::Image>();
        dimPanel->setActive(false);
        ShareClass::zhepanl(dimPanel);
        counter = makeCounter();
        world.makeObject("Pause", canvas);
        from = world.makeObject("Cell", canvas);
        from->transform().setPosition({-200, -400, 0});
        counterSeams().Theme_CoinAnim_Scatter = [this](GameObject& coin, float flight, GameObject* target) {
            scatters.push_back({coin.transform().position(), flight, target});
        };
        world.step();
    }
    // The seams are global and the scatter lambda holds this fixture's address, so they are
    // emptied before the fixture goes away. Otherwise the next test could call into a dead object.
    ~scjinbiTest() override { counterSeams() = {}; }

    // Builds a bar and points bar and icon at it, but leaves counter alone, so a test that
    // replaces the counter must assign the result itself. A null parent means the canvas.
    scjinbi* makeCounter(GameObject* parent = nullptr) {
        bar = world.makeObject("CoinBar", parent ? parent : canvas);
        // The bar stays inactive while its parts are attached. The component then wakes at the
        // final setActive(true) with its label, icon and templates already in place.
        bar->setActive(false);
        bar->addComponent<platform::CanvasGroup>();
        auto* made = bar->addComponent<scjinbi>();
        made->jinbitext = world.makeObject("Count", bar)->addComponent<platform::Text>();
        icon = world.makeObject("Icon", bar);
        icon->transform().setPosition({300, 800, 0});
        made->jibitran = icon;
        made->jibiArc = platform::Template::parse(kCoin, "Prefabs/coin/FlyingCoin");
        made->jinbiyun = platform::Template::parse(kGlow, "Prefabs/coin/CoinGlow");
        made->shoppingPanel = platform::Template::parse(kShop, "Prefabs/shop/ShoppingPanel");
        bar->setActive(true);
        return made;
    }

    std::string shown() const { return counter->jinbitext->text(); }
    static int stored() { return Prefs::getInt("Total Coin"); }
    /// Children of the bar by name.
    int childrenNamed(const char* name) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise. Only direct children count, and
        // hidden ones are included, which is what lets the glow test see pooled objects.
        for (int i = 0; i < bar->childCount(); ++i) n += bar->child(i)->name() == name;
        return n;
    }
    /// Steps in short frames until the clock reaches a time.
    void stepTo(double time) {
        while (platform::Time::time() < time) world.step(1, kFrame);
    }

    // One recorded hand-over to the scatter animation: the coin's position at the moment of the
    // call, the flight time it was given and the object it should reach.
    struct Scatter {
        Vec3 at;
        float flight;
        GameObject* target;
    };
    GameObject *canvas = nullptr, *dimPanel = nullptr, *bar = nullptr, *icon = nullptr, *from = nullptr;
    scjinbi* counter = nullptr;
    std::vector<Scatter> scatters;
};

// The expected labels are num * k / coins with the fraction dropped. For 25 over ten coins the
// third landing gives 75 / 10 = 7. For 5 over ten coins the first gives 5 / 10 = 0, so the label
// stands still on some landings. The arc form with 7 uses seven coins of 1.
TEST_F(scjinbiTest, BothFlyInFormsStoreAtOnceAndCountTheLabelUpAsTheCoinsLand) {
    struct Case {
        const char* what;
        bool scatter;
        int num;
        std::vector<int> labels; // above 100, as each coin lands
    };
    const Case cases[] = {
        {"older fly-in of 7", false, 7, {1, 2, 3, 4, 5, 6, 7}},
        {"older fly-in of 25", false, 25, {2, 5, 7, 10, 12, 15, 17, 20, 22, 25}},
        {"newaddcoin of 5", true, 5, {0, 1, 1, 2, 2, 3, 3, 4, 4, 5}},
        {"newaddcoin of 30", true, 30, {3, 6, 9, 12, 15, 18, 21, 24, 27, 30}},
    };
    constexpr float delay = 0.2f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::setInt("Total Coin", 100);
        // Adding 0 makes the counter read the wallet again, which brings its number and label back
        // to 100 after the previous case. It does not change the total of coins given that is
        // checked at the end.
        counter->addcoin(0);
        scatters.clear();
        const double start = platform::Time::time();
        if (c.scatter) counter->newaddcoin(c.num, from, delay);
        else counter->addcoin(c.num, from, delay);
        // Nothing has stepped yet, so this pins the split: the wallet already holds the full gain
        // while the label still shows the old amount. Closing the game in mid-flight therefore
        // loses no coins.
        EXPECT_EQ(stored(), 100 + c.num) << "stored before any coin lands";
        EXPECT_EQ(shown(), "100");
        const float flight = c.scatter ? scjinbi::kScatterLanding : scjinbi::kArcFlight;
        std::vector<int> landed;
        for (std::size_t k = 1; k <= c.labels.size(); ++k) {
            // Coin k lands one gap per coin after the delay, plus its flight. Looking 0.05 s later
            // falls halfway between two landings, so a frame of overshoot cannot let the next coin
            // in.
            stepTo(start + delay + scjinbi::kCoinGap * float(k) + flight + 0.05);
            landed.push_back(std::stoi(shown()) - 100);
        }
        EXPECT_EQ(landed, c.labels);
        if (c.scatter) {
            ASSERT_EQ(scatters.size(), 10u) << "always ten coins";
            EXPECT_NEAR(scatters[0].at.x, -200, 0.01) << "from where the coins were won";
            // The flight time grows along the row: 1.1 s for the first coin and 2.0 s for the
            // tenth, which is 0.1 s more per coin over nine steps.
            EXPECT_FLOAT_EQ(scatters[0].flight, 1.1f);
            EXPECT_FLOAT_EQ(scatters[9].flight, 2.0f);
            EXPECT_EQ(scatters[9].target, icon);
        }
        stepTo(start + delay + 3.1);
        EXPECT_EQ(shown(), std::to_string(100 + c.num));
        EXPECT_EQ(bar->siblingIndex(), counter->subinparent) << "the bar is back in its place";
    }
    // The given-coins total runs on across the four cases and is not reset with the wallet, so it
    // must reach 67.
    EXPECT_EQ(Prefs::getInt(scjinbi::kCoinsGivenKey), 7 + 25 + 5 + 30);
}

TEST_F(scjinbiTest, AnArcCoinLeavesFromTheCellAndFliesToTheIcon) {
    const double start = platform::Time::time();
    counter->addcoin(3, from, 0);
    // The first coin leaves one gap after the call. Two extra frames let it be created and its
    // mover switched on while it is still in flight.
    stepTo(start + 0.1 + 2 * kFrame);
    ArcMove* arc = nullptr;
    // Stops at the first child with a mover. The label and icon are children of the bar as well,
    // so children without one are passed over.
    for (int i = 0; i < bar->childCount() && !arc; ++i) arc = bar->child(i)->getComponent<ArcMove>();
    ASSERT_NE(arc, nullptr);
    EXPECT_TRUE(arc->isActiveAndEnabled());
    EXPECT_NEAR(arc->start.x, -200, 0.01);
    EXPECT_NEAR(arc->start.y, -400, 0.01);
    EXPECT_NEAR(arc->end.x, 300, 0.01);
    EXPECT_NEAR(arc->end.y, 800, 0.01);
    world.stepSeconds(1.5);
    EXPECT_EQ(childrenNamed("Coin"), 0) << "every coin is gone once it landed";
}

TEST_F(scjinbiTest, AddFastMidFlightShowsTheWalletAndTheLandingsNoLongerChangeIt) {
    const double start = platform::Time::time();
    counter->newaddcoin(30, from, 0);
    // By 2.0 s some of the ten coins of 3 have landed and some have not. The two assertions below
    // guard this, since AddFast would prove nothing before the first landing or after the last.
    stepTo(start + 2.0); // a few coins have landed
    ASSERT_NE(shown(), "100");
    ASSERT_NE(shown(), "130");
    counter->AddFast();
    EXPECT_EQ(shown(), "130");
    // 300 frames of 0.005 s cover 1.5 s, long enough for the remaining coins. Checking in each
    // frame also catches a label that jumps back briefly and then recovers.
    for (int i = 0; i < 300; ++i) {
        world.step(1, kFrame);
        ASSERT_EQ(shown(), "130") << "frame " << i;
    }
    EXPECT_EQ(stored(), 130);
}

TEST_F(scjinbiTest, AGainHandedToTheCoinPanelIsNotLostByTheNextPayment) {
    // Scene "Game2" holds both: the board's gains fly through the coin panel, its payments here.
    GameObject* panelObject = world.makeObject("CoinPanel", canvas);
    // Both components write to the same label, so a count-up still running in the panel could
    // overwrite what a payment has just shown.
    panelObject->addComponent<CoinPanel>()->cointext = counter->jinbitext;
    world.step();
    counter->newaddcoin(20, from, 0);
    EXPECT_EQ(stored(), 120) << "the panel stored the gain";
    EXPECT_TRUE(scatters.empty()) << "the panel's coins fly, not this counter's";
    EXPECT_EQ(scjinbi::coin(), 120) << "affordability reads the wallet, not the shown number";
    // The payment has to start from the stored 120, giving 105. Working from the counter's own
    // number of before the gain would store 100 - 15 = 85 and lose the 20 coins.
    EXPECT_TRUE(counter->addcoin(-15));
    EXPECT_EQ(stored(), 105);
    EXPECT_EQ(shown(), "105");
    world.stepSeconds(2.5);
    EXPECT_EQ(shown(), "105") << "the panel's count-up settles on the wallet";
}

// The shown number is made to disagree with the wallet on purpose. In the first row the result is
// 100 - 30 = 70, not 40 - 30 = 10. In the second, 20 stored coins cannot pay 30 although 100 are
// shown. A refused payment still corrects the label to the stored amount.
TEST_F(scjinbiTest, PaymentsReadTheStoredWalletAndAShortOneIsRefused) {
    struct Case {
        const char* what;
        int stored, shownBefore, change;
        bool done;
        int after, spent; // spent: what the quests' coins-spent count heard
    };
    const Case cases[] = {
        {"another screen earned meanwhile", 100, 40, -30, true, 70, 30},
        {"another screen spent meanwhile", 20, 100, -30, false, 20, 0},
        {"fourteen coins for a fifteen-coin hint", 14, 14, -15, false, 14, 0},
        {"a refresh after another writer", 250, 100, 0, true, 250, 0},
        {"a gain", 100, 100, 9, true, 109, 0},
    };
    int spent = 0;
    ShareClass::hooks.countCoinsSpent = [&spent](int n) { spent += n; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log and the spent count are emptied for each row. A refusal left over from an
        // earlier row would otherwise make a later successful payment look refused.
        world.clearLog();
        spent = 0;
        Prefs::setInt("Total Coin", c.stored);
        counter->SetJinbinum(c.shownBefore);
        counter->jinbitext->setText(std::to_string(c.shownBefore));
        EXPECT_EQ(counter->addcoin(c.change), c.done);
        EXPECT_EQ(stored(), c.after);
        EXPECT_EQ(shown(), std::to_string(c.after));
        EXPECT_EQ(counter->jinbinum(), c.after);
        EXPECT_EQ(world.logged("refused, nothing paid"), !c.done);
        EXPECT_EQ(spent, c.spent);
    }
    // The hook refers to the local spent count, so it must be removed before this function
    // returns.
    ShareClass::hooks.countCoinsSpent = nullptr;
}

TEST_F(scjinbiTest, ACounterWakingWithoutAWalletShowsZero) {
    // The key is deleted before the new counter is made, because the counter reads the wallet as
    // it wakes. The old counter goes with its bar, hence the new assignment to counter.
    Prefs::deleteKey("Total Coin");
    platform::destroyImmediate(bar);
    counter = makeCounter();
    EXPECT_EQ(shown(), "0");
    EXPECT_EQ(counter->jb, 0);
    EXPECT_FALSE(Prefs::hasKey("Total Coin")) << "waking stores nothing";
}

TEST_F(scjinbiTest, CoinsOverAShownDimPanelLiftTheBarWithItsTapsOffUntilTheyLanded) {
    ShareClass::zhepanlset(true);
    const double start = platform::Time::time();
    counter->addcoin(2, from, 0.1f);
    stepTo(start + 0.05);
    EXPECT_EQ(bar->siblingIndex(), counter->subinparent) << "lifted only after the delay";
    stepTo(start + 0.15);
    EXPECT_EQ(bar->siblingIndex(), canvas->childCount() - 1);
    // While lifted, the bar lies above the dim panel and could take taps meant for the popup. Its
    // canvas group stops blocking raycasts until the coins have landed and the bar is back.
    EXPECT_FALSE(bar->getComponent<platform::CanvasGroup>()->blocksRaycasts());
    stepTo(start + 1.1);
    EXPECT_EQ(bar->siblingIndex(), counter->subinparent);
    EXPECT_TRUE(bar->getComponent<platform::CanvasGroup>()->blocksRaycasts());
}

// A sibling index orders children of one parent only, so raising the bar inside its holder would
// not bring it above the popup. The holder starts at index 4 with the popup at 5, moves to 5 and
// returns to 4.
TEST_F(scjinbiTest, ABarLaidOutInAHolderIsLiftedWithTheHolderAbovePopupsOpenedAfterIt) {
    GameObject* holder = world.makeObject("CoinHolder", canvas);
    world.makeObject("Popup", canvas);
    scjinbi* held = makeCounter(holder);
    world.step();
    const int place = holder->siblingIndex();
    held->tuxian();
    EXPECT_EQ(holder->siblingIndex(), canvas->childCount() - 1) << "the holder, not the bar inside it, goes on top";
    held->fuwei();
    EXPECT_EQ(holder->siblingIndex(), place);
}

TEST_F(scjinbiTest, TheLandingGlowIsPooled) {
    counter->newaddcoin(10, from, 0);
    world.stepSeconds(3.5);
    const int glows = childrenNamed("Glow");
    EXPECT_GT(glows, 0);
    // Five glows of 0.5 s overlap when landings are 0.1 s apart, and the bound of 6 leaves room
    // for one that ends a frame late. Without reuse there would be ten.
    EXPECT_LE(glows, 6) << "a glow lasts 0.5 s and coins land 0.1 s apart";
    counter->newaddcoin(10, from, 0);
    world.stepSeconds(3.5);
    EXPECT_EQ(childrenNamed("Glow"), glows) << "the second flight reuses them";
}

TEST_F(scjinbiTest, TheCoinButtonOpensTheShopLinkedToThisBarUnlessASwipeHoldsKeys) {
    // The seam reads this variable by reference, so changing it between the two presses is enough
    // to end the swipe.
    bool swiping = true;
    platform::Text* linkedLabel = nullptr;
    GameObject* linkedIcon = nullptr;
    counterSeams().KeyParent_swiping = [&] { return swiping; };
    counterSeams().ShoppingPanel_SetCoinPanel = [&](platform::Text* label, GameObject* target) {
        linkedLabel = label;
        linkedIcon = target;
    };
    counter->scbtn();
    EXPECT_EQ(dimPanel->childCount(), 0) << "nothing during a swipe";
    swiping = false;
    counter->scbtn();
    ASSERT_EQ(dimPanel->childCount(), 1);
    EXPECT_EQ(dimPanel->child(0)->name(), "Shop");
    EXPECT_TRUE(dimPanel->activeSelf());
    EXPECT_EQ(linkedLabel, counter->jinbitext.get());
    EXPECT_EQ(linkedIcon, icon);
}

TEST_F(scjinbiTest, WithoutACounterOnTheScreenCoinsStillReachTheWallet) {
    platform::destroyImmediate(bar);
    ASSERT_EQ(scjinbi::single().get(), nullptr);
    scjinbi::arcGain(5, nullptr, 0);
    scjinbi::scatterGain(12, nullptr, 0);
    // A null start object is accepted because nothing flies. The sum is 100 + 5 + 12 - 7 = 110,
    // and the payment of 500 is refused without touching it.
    EXPECT_TRUE(scjinbi::bucAddcoin(-7));
    EXPECT_FALSE(scjinbi::bucAddcoin(-500));
    EXPECT_EQ(stored(), 110);
    // Reopening the store shows that the coins were really saved and not just held in memory.
    world.restartStore();
    EXPECT_EQ(stored(), 110);
    EXPECT_TRUE(world.logged("no coin counter on this screen; 12 coins go straight into the wallet"));
}

TEST_F(scjinbiTest, WithoutACounterThePictureCoinBarOfTheScreenTakesTheCoinsAndStoresThemAtOnce) {
    platform::destroyImmediate(bar);
    world.makeObject("CoinPanel", canvas)->addComponent<CoinPanel>();
    world.step();
    scjinbi::arcGain(5, from, 0);
    scjinbi::scatterGain(12, from, 0.5f);
    EXPECT_EQ(stored(), 117) << "stored in the call, before any flight";
    // The wallet would also read 117 if the coins had gone straight into it. The missing log line
    // shows that the coin panel took them.
    EXPECT_FALSE(world.logged("no coin counter on this screen"));
}

} // namespace
} // namespace core::test
