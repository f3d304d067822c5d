/*
 * Shows the wallet's coin balance on a bar and animates gains. A gain handled here is booked in
 * the wallet first; the flying coins, glows and rising label that follow are display only, and
 * settle_ or AddFast ends them by reading the balance again. Around the flight, tuxian lifts the
 * bar to the front and fuwei puts it back. The static calls reach the current bar through single()
 * and have other ways to pay when there is none.
 */
#include "core/scjinbi.hpp"

#include "core/AudioManager.hpp"
#include "core/ArcMove.hpp"
#include "core/CoinPanel.hpp"
#include "core/CounterSeams.hpp"
#include "core/MissingService.hpp"
#include "core/PlaySound.hpp"
#include "core/ShareClass.hpp"
#include "core/Wallet.hpp"
#include "core/tanchuang.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/tween/Tweens.hpp"

#include <algorithm>
#include <limits>

namespace core {
namespace {

using platform::GameObject;
using platform::Prefs;

/// Adds to the running total of handed-out coins, held inside the int range.
void countGiven(int coins) {
    // Summed as long long, since an int sum could overflow before the clamp sees it.
    const long long total = (long long)Prefs::getInt(scjinbi::kCoinsGivenKey) + coins;
    Prefs::setInt(scjinbi::kCoinsGivenKey,
                  int(std::clamp<long long>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

/// Coins won on a screen without a coin bar are the player's all the same.
void gainWithoutCounter(int num) {
    platform::Log::warning("scjinbi: no coin counter on this screen; " + std::to_string(num) +
                           " coins go straight into the wallet, without the flight");
    Wallet::change(num, "a letter-wheel payment");
}

void playCoinSound() {
    if (PlaySound* player = PlaySound::Psound.get()) player->playsound(scjinbi::kCoinSound);
}

/// A gain handed over to the picture family's coin panel, when the scene has one.
bool handedOver(int num, GameObject* from, float delay) {
    // True means the panel has taken over the whole gain, so the caller must not pay it into the
    // wallet as well.
    CoinPanel* panel = CoinPanel::single().get();
    if (!panel) return false;
    panel->AddCoin(from, num, nullptr, delay, false);
    return true;
}

} // namespace

void scjinbi::bind(platform::TypeBuilder<scjinbi>& t) {
    t.field("jinbitext", &scjinbi::jinbitext)
        .field("shoppingPanel", &scjinbi::shoppingPanel)
        .field("jibiArc", &scjinbi::jibiArc)
        .field("jibitran", &scjinbi::jibitran)
        .field("jinbiyun", &scjinbi::jinbiyun)
        .method("AddFast", &scjinbi::AddFast)
        .method("scbtn", &scjinbi::scbtn)
        .method("tuxian", &scjinbi::tuxian)
        .method("fuwei", &scjinbi::fuwei);
}

// ---- life ----

void scjinbi::awake() {
    single() = this;
    canv = getComponent<platform::CanvasGroup>();
    // Must be found before raised_ is called, which climbs the parents until it meets this canvas.
    canvas = GameObject::find("Canvas");
    subinparent = raised_().siblingIndex();
    jb = coin();
    show_(jb);
}

void scjinbi::onEnable() {
    // The bar enabled last is the one the static calls use.
    single() = this;
    // Another screen may have paid or earned while this one was away.
    jb = coin();
    show_(jb);
}

void scjinbi::onDestroy() {
    // Another bar may have registered in the meantime, and its entry must stay.
    if (single().get() == this) single() = nullptr;
}

void scjinbi::show_(int value) {
    if (platform::Text* label = jinbitext.get()) label->setText(std::to_string(value));
}

// ---- the wallet at once ----

int scjinbi::coin() { return Wallet::balance(); }

// A negative n spends coins. Zero succeeds without touching the wallet, and the label is refreshed
// even when the wallet refuses the change.
bool scjinbi::addcoin(int n) {
    const bool done = n == 0 || Wallet::change(n, "a letter-wheel payment");
    // The hook takes a positive count: n of -30 reports 30.
    if (done && n < 0 && ShareClass::hooks.countCoinsSpent) ShareClass::hooks.countCoinsSpent(-n);
    jb = coin();
    show_(jb);
    if (n > 0)
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(audio->getcoin);
    return done;
}

bool scjinbi::bucAddcoin(int n) {
    if (scjinbi* counter = single().get()) return counter->addcoin(n);
    return Wallet::change(n, "a letter-wheel payment");
}

// Changes the cached number only, not the wallet or the label.
void scjinbi::SetJinbinum(int value) { jb = value; }

// ---- the fly-in gains ----

int scjinbi::arcCoins(int num) { return num >= kMostCoins ? kMostCoins : std::max(num, 0); }

// Label after coin k of count. Base 100, gain 25 and 10 coins give 102, 105, 107 and so on;
// division comes last, so the final coin lands exactly on 125. The count must not be zero.
int scjinbi::labelAt(int base, int num, int k, int count) {
    const long long value = (long long)base + (long long)num * k / count;
    return int(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Books the gain before any coin flies, so an interrupted animation costs the player nothing. The
// old balance has to be read before the payment, as the labels count up from it.
int scjinbi::startGain_(int num, float delay) {
    addbeforecoins = coin();
    Wallet::change(num, "a letter-wheel payment");
    // The label counts from the stored wallet, not from a number another screen left behind.
    jb = coin();
    // Taken from the two balances rather than from num, so the labels and the running total follow
    // what the wallet really took.
    const int gained = jb - addbeforecoins;
    countGiven(gained);
    invoke("tuxian", delay);
    return gained;
}

// Sends num coins, at most kMostCoins, one kCoinGap apart. A num of 3 starts coins at one, two and
// three gaps after the delay, and settle_ runs kArcSettle after the third.
void scjinbi::addcoin(int num, GameObject* from, float delay) {
    if (handedOver(num, from, delay)) return;
    const int gained = startGain_(num, delay);
    const int count = arcCoins(num);
    // The source may be destroyed while the later coins are still waiting.
    const platform::Ref<GameObject> source(from);
    // Each label is worked out now and passed along, because a second gain during the flight
    // overwrites addbeforecoins.
    for (int k = 1; k <= count; ++k)
        startRoutine(arcCoin_(source, delay + kCoinGap * float(k), labelAt(addbeforecoins, gained, k, count)));
    startRoutine(settle_(delay + kCoinGap * float(count) + kArcSettle));
}

// Sends kMostCoins coins whatever num is, so a gain smaller than that repeats some label values.
// The source position is read at once, and the bar's own position stands in for a null source.
void scjinbi::newaddcoin(int num, GameObject* from, float delay) {
    if (handedOver(num, from, delay)) return;
    const int gained = startGain_(num, delay);
    const platform::Vec3 source = from ? from->transform().position() : transform().position();
    for (int k = 1; k <= kMostCoins; ++k)
        startRoutine(scatterCoin_(source, delay, kCoinGap * float(k), labelAt(addbeforecoins, gained, k, kMostCoins)));
    startRoutine(settle_(delay + kCoinGap * float(kMostCoins) + kScatterSettle));
}

// Without a template or a live source no coin flies, but the label, sound and glow still come at
// the usual time.
platform::Routine scjinbi::arcCoin_(platform::Ref<GameObject> from, float at, int label) {
    co_await platform::waitSeconds(at);
    GameObject* start = from.get();
    GameObject* coin = jibiArc && start ? platform::instantiate(*jibiArc, start) : nullptr;
    if (coin) {
        // Zero under the source is the source's own place, so this is set before the coin moves to
        // the bar.
        coin->transform().setLocalPosition({0, 0, 0});
        coin->transform().setLocalScale({1, 1, 1});
        coin->setParent(&gameObject(), true);
        if (ArcMove* arc = coin->getComponent<ArcMove>()) {
            // The target is set before the component is enabled, so the move has it from the
            // start.
            if (GameObject* icon = jibitran.get()) arc->end = {icon->transform().position().x, icon->transform().position().y};
            arc->setEnabled(true);
        } else {
            platform::Log::warning("scjinbi: the flying coin has no ArcMove; it is removed");
            platform::destroy(coin);
        }
    }
    co_await platform::waitSeconds(kArcFlight);
    show_(label);
    playCoinSound();
    jinbiAction_();
    co_await platform::waitSeconds(kArcTail);
}

// The coins of one gain appear together after the delay; offset then grows by one gap per coin and
// stretches its flight, so they land one after another.
platform::Routine scjinbi::scatterCoin_(platform::Vec3 source, float delay, float offset, int label) {
    co_await platform::waitSeconds(delay);
    GameObject* coin = jibiArc ? platform::instantiate(*jibiArc, &gameObject()) : nullptr;
    if (coin) {
        coin->transform().setLocalScale({1, 1, 1});
        coin->transform().setPosition(source);
        const auto& scatter = counterSeams().Theme_CoinAnim_Scatter;
        if (scatter) {
            scatter(*coin, offset + kScatterFlight, jibitran.get());
        } else {
            reportMissingService("Theme_CoinAnim_Scatter", "the counter's coins do not fly; the label still counts");
            platform::destroy(coin);
        }
    }
    co_await platform::waitSeconds(offset + kScatterLanding);
    show_(label);
    jinbiAction_();
}

platform::Routine scjinbi::settle_(float at) {
    co_await platform::waitSeconds(at);
    // Reads the wallet afresh, so payments made during the flight are included in the final label.
    jb = coin();
    show_(jb);
    fuwei();
}

// Jumps to the end state: drops a raise that is still waiting, puts the bar back and stops the
// coin and settle routines, then does the final label update that settle_ would have done.
void scjinbi::AddFast() {
    cancelInvoke();
    fuwei();
    stopAllRoutines();
    jb = coin();
    show_(jb);
}

// Tries the current bar, then the coin panel, then the plain wallet; the gain is booked by one of
// them only.
void scjinbi::arcGain(int num, GameObject* from, float delay) {
    if (scjinbi* counter = single().get()) counter->addcoin(num, from, delay);
    else if (!handedOver(num, from, delay)) gainWithoutCounter(num);
}

void scjinbi::scatterGain(int num, GameObject* from, float delay) {
    if (scjinbi* counter = single().get()) counter->newaddcoin(num, from, delay);
    else if (!handedOver(num, from, delay)) gainWithoutCounter(num);
}

// ---- the bar ----

GameObject& scjinbi::raised_() {
    // A bar laid out inside a holder is lifted with its holder: raising the bar among the
    // holder's children alone leaves it under a popup opened on the canvas.
    GameObject* raised = &gameObject();
    // For a bar inside a holder on the canvas this stops at the holder, the direct child of the
    // canvas.
    for (GameObject* up = raised->parent(); up && up != canvas.get(); up = up->parent()) raised = up;
    // A bar that does not lie under the canvas found in awake is raised by itself.
    return raised->parent() == canvas.get() ? *raised : gameObject();
}

void scjinbi::tuxian() {
    raised_().setAsLastSibling();
    // The bar lets touches through while zhepanl is shown, and also when there is no zhepanl to
    // ask; fuwei makes it take them again.
    const bool overPopup = !ShareClass::zhepanl() || ShareClass::zhepanlShown();
    if (overPopup)
        if (platform::CanvasGroup* group = canv.get()) group->setBlocksRaycasts(false);
}

void scjinbi::fuwei() {
    raised_().setSiblingIndex(subinparent);
    if (platform::CanvasGroup* group = canv.get()) group->setBlocksRaycasts(true);
}

// Flashes one glow and puts it back in the list once its scaling ends. The bar or the glow may be
// gone by then, so the callback checks references to both.
void scjinbi::jinbiAction_() {
    platform::Image* glow = getjibiyun_();
    if (!glow) return;
    platform::Tweens::fade(*glow, 0.0f, kGlowSeconds);
    const platform::Ref<scjinbi> self(this);
    const platform::Ref<platform::Image> held(glow);
    platform::Tweens::scale(glow->gameObject(), kGlowScale, kGlowSeconds)->onComplete([self, held] {
        if (self && held) self->jibiyunarr.push_back(held);
    });
}

// Reuses a finished glow or creates one from the template. A glow leaves the list while it plays,
// so two landings close together never share one.
platform::Image* scjinbi::getjibiyun_() {
    // Destroyed glows go first, so the front entry used below is alive.
    std::erase_if(jibiyunarr, [](const platform::Ref<platform::Image>& glow) { return !glow; });
    if (!jibiyunarr.empty()) {
        platform::Image* glow = jibiyunarr.front().get();
        jibiyunarr.erase(jibiyunarr.begin());
        // The last flash left the glow transparent and scaled, so both are reset.
        glow->setColor({1, 1, 1, 1});
        glow->transform().setLocalScale({1, 1, 1});
        return glow;
    }
    if (!jinbiyun) return nullptr;
    GameObject* made = platform::instantiate(*jinbiyun, &gameObject());
    if (!made) return nullptr;
    if (GameObject* icon = jibitran.get()) made->transform().setLocalPosition(icon->transform().localPosition());
    made->transform().setLocalScale({1, 1, 1});
    platform::Image* glow = made->getComponent<platform::Image>();
    if (!glow) platform::Log::warning("scjinbi: the landing glow has no image; no glow is flashed");
    return glow;
}

// ---- the shop ----

void scjinbi::scbtn() {
    // A press during a swipe does not open the shop; without this hook no swipe is assumed.
    const auto& swiping = counterSeams().KeyParent_swiping;
    if (swiping && swiping()) return;
    if (!shoppingPanel) {
        platform::Log::warning("scjinbi on " + gameObject().name() + ": no coin shop template; the shop does not open");
        return;
    }
    if (!tanchuang::CreatPopupForName(shoppingPanel, 0, true)) return;
    // Runs only after the popup was created, and passes on this bar's label and coin icon.
    const auto& link = counterSeams().ShoppingPanel_SetCoinPanel;
    if (link) link(jinbitext.get(), jibitran.get());
}

} // namespace core
