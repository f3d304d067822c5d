#pragma once
// The coin bar of the letter-wheel screens and the letter-wheel family's way into the coin
// wallet: it shows the balance, pays and gains at once, flies won coins from where they were
// earned into its icon while the number counts up as they land, and opens the coin shop. The
// wallet is written first and animated afterwards, so a player who leaves mid-flight keeps the
// coins. The shown number `jb` is only what the label counts from: affordability and every
// payment read the stored wallet, which other screens may have changed since.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

#include <string>
#include <vector>

namespace core {

class scjinbi;

/// The coin counter's statics, in one resettable block: no counter at process start.
struct scjinbiStatics {
    platform::Ref<scjinbi> single;
};

/// The letter-wheel coin counter of one screen. Main thread only.
class scjinbi : public platform::Component {
    static scjinbiStatics& statics() { return platform::staticState<scjinbiStatics>(); }

public:
    /// The counter of the current screen.
    static platform::Ref<scjinbi>& single() { return statics().single; }

    /// Stored running total of the coins this counter flew in itself.
    static inline const std::string kCoinsGivenKey = "coins_given";
    /// Coins of one flight at most (the scatter flight always has this many).
    static constexpr int kMostCoins = 10;
    /// Seconds between two coins of a flight.
    static constexpr float kCoinGap = 0.1f;
    /// Seconds of an arc coin's flight.
    static constexpr float kArcFlight = 0.5f;
    /// Seconds an arc coin's step lasts after it landed.
    static constexpr float kArcTail = 0.1f;
    /// Seconds from the last arc coin leaving to the label showing the total.
    static constexpr float kArcSettle = 0.6f;
    /// Seconds of a scatter coin's collect flight beyond its offset.
    static constexpr float kScatterFlight = 1.0f;
    /// Seconds from a scatter coin's start to its landing, beyond its offset.
    static constexpr float kScatterLanding = 1.75f;
    /// Seconds from the tenth scatter coin's offset to the label showing the total.
    static constexpr float kScatterSettle = 2.0f;
    /// Seconds of the landing glow.
    static constexpr float kGlowSeconds = 0.5f;
    /// Scale the landing glow grows to.
    static constexpr float kGlowScale = 1.5f;
    /// The letter-wheel sound of a landing coin.
    static constexpr int kCoinSound = 2;

    /// The shown balance.
    platform::Ref<platform::Text> jinbitext;
    /// The shown number; -1 until the counter wakes.
    int jb = -1;
    /// The lifted object's position among its siblings when the bar woke; restored after every flight.
    int subinparent = 0;
    /// The bar's group fader: its taps are off while coins fly over an open popup.
    platform::Ref<platform::CanvasGroup> canv;
    /// The scene object named "Canvas", looked up when the counter wakes.
    platform::Ref<platform::GameObject> canvas;
    /// The coin shop the coin button opens.
    platform::TemplateRef shoppingPanel;
    /// One flying coin: an ArcMove (off in the template) and a scatter-and-collect coin.
    platform::TemplateRef jibiArc;
    /// The coin icon of the bar, where every flight ends.
    platform::Ref<platform::GameObject> jibitran;
    /// The glow flashed on the icon when a coin lands.
    platform::TemplateRef jinbiyun;
    /// Glow images kept for reuse.
    std::vector<platform::Ref<platform::Image>> jibiyunarr;
    /// The stored wallet just before the last fly-in gain.
    int addbeforecoins = 0;

    /// The stored wallet, read afresh: what affordability checks use.
    static int coin();
    /// The shown number.
    int jinbinum() const { return jb; }
    /// Sets the shown number; nothing is stored or shown.
    void jinbinum(int value) { jb = value; }

    /// Pays (n < 0) or gains (n > 0) at once and shows the balance; 0 shows the stored wallet. False when a payment was refused.
    bool addcoin(int n);
    /// addcoin(n) on the screen's counter, or the wallet alone without one; false when a payment was refused.
    static bool bucAddcoin(int n);
    /// A gain stored now whose coins fly from `from` along the older arc after `delay`.
    void addcoin(int num, platform::GameObject* from, float delay);
    /// The older fly-in with no delay: addcoin(num, from, 0).
    void addcoin_2(int num, platform::GameObject* from) { addcoin(num, from, 0); }
    /// A gain stored now whose ten coins scatter from `from` after `delay` and collect into the icon.
    void newaddcoin(int num, platform::GameObject* from, float delay);
    /// Sets the shown number after another writer stored the wallet; nothing is stored or shown.
    void SetJinbinum(int coin);
    /// Finishes every coin animation at once: the label shows the stored wallet and taps are on.
    void AddFast();
    /// The coin button: opens the coin shop, unless a swipe holds letter keys.
    void scbtn();

    /// The older flight on the screen's counter; without one the coins go into the wallet alone (logged once).
    static void arcGain(int num, platform::GameObject* from, float delay);
    /// The scatter flight on the screen's counter; without one the coins go into the wallet alone (logged once).
    static void scatterGain(int num, platform::GameObject* from, float delay);
    /// Coins the older flight flies for an amount: 10 from 10 on, the amount from 1 to 9, none below.
    static int arcCoins(int num);
    /// The label of coin k (1..count) of a flight of `count` coins that adds `num` to `base`.
    static int labelAt(int base, int num, int k, int count);

    /// Lifts the bar (with the holder it sits in on the canvas) above the dim panel and any popup (its taps off over a shown dim panel).
    void tuxian();
    /// Puts the bar back at its place and switches its taps on.
    void fuwei();

    /// Registers the fields and methods files, buttons and delayed calls reach.
    static void bind(platform::TypeBuilder<scjinbi>& t);

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;

private:
    platform::GameObject& raised_();
    int startGain_(int num, float delay);
    void show_(int value);
    void jinbiAction_();
    platform::Image* getjibiyun_();
    platform::Routine arcCoin_(platform::Ref<platform::GameObject> from, float at, int label);
    platform::Routine scatterCoin_(platform::Vec3 source, float delay, float offset, int label);
    platform::Routine settle_(float at);
};

} // namespace core
