/*
 * Keeps the balance labels in line with the wallet and plays a gain as two routines side by side.
 * AddCoin changes the wallet first, then starts gain, which after the delay starts countUp for the
 * number and launches the coins itself. The count runs between the two balances read in AddCoin,
 * and RefreshCoin ends it on the stored balance. barRaised_ links gain with onDisable, so that a
 * bar still raised is lowered when the counter is disabled.
 */
#include "core/CoinPanel.hpp"

#include "core/CoinAnim.hpp"
#include "core/GameCommon.hpp"
#include "core/PictureSeams.hpp"
#include "core/Wallet.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"

#include <string>
#include <utility>

namespace core {
namespace {

void show(platform::Text* label, int value) {
    if (label) label->setText(std::to_string(value));
}

} // namespace

void CoinPanel::bind(platform::TypeBuilder<CoinPanel>& t) {
    t.field("coinimg", &CoinPanel::coinimg)
        .field("endPoint", &CoinPanel::endPoint)
        .field("cointext", &CoinPanel::cointext)
        .field("cointext_ex", &CoinPanel::cointext_ex)
        .method("SetCoin", &CoinPanel::SetCoin)
        .method("RefreshCoin", &CoinPanel::RefreshCoin);
}

void CoinPanel::awake() {
    single() = this;
    show(cointext.get(), GameCommon::coin());
}

void CoinPanel::onDestroy() {
    // Cleared only while it still names this counter, so one that woke later stays registered.
    if (single().get() == this) single() = nullptr;
}

void CoinPanel::SetCoin(int num) {
    // The wallet moves to num by one gain or payment; a balance it cannot reach is refused.
    Wallet::change(int((long long)num - Wallet::balance()), "setting the coin panel's balance");
    // Shows the wallet's balance rather than num, because the two differ when the change was
    // refused.
    show(cointext.get(), Wallet::balance());
}

void CoinPanel::RefreshCoin() {
    const int balance = GameCommon::coin();
    show(cointext.get(), balance);
    const PictureSeams& s = pictureSeams();
    if (s.GameControl_totalcoin && s.GameControl_exists && s.GameControl_exists()) s.GameControl_totalcoin(balance);
    show(cointext_ex.get(), balance);
}

void CoinPanel::AddCoin(platform::GameObject* from, int count, platform::Text* text, float dely, bool is1coin) {
    cointext_ex = text;
    // Stored before any wait, so that leaving the scene during the delay or the flight keeps the coins.
    const int balance = Wallet::balance();
    Wallet::change(count, "a coin panel payment");
    // Read back rather than computed as balance + count, so the count-up ends at what the wallet
    // really holds.
    const int target = Wallet::balance();
    startRoutine(gain(from, balance, target, dely, is1coin));
}

platform::Routine CoinPanel::gain(platform::Ref<platform::GameObject> from, int balance, int target, float dely,
                                  bool is1coin) {
    if (dely > 0) co_await platform::waitSeconds(dely);
    startRoutine(countUp(balance, target, is1coin));
    for (int i = 0; i < kFlyingCoins; ++i) {
        raisePictureCoinBar();
        barRaised_ = true;
        launchCoin(from.get());
        // No gap follows the sixth coin, so the bar is lowered 0.5 + 1.2 = 1.7 s after the first
        // one leaves.
        if (i + 1 < kFlyingCoins) co_await platform::waitSeconds(kCoinGap);
    }
    co_await platform::waitSeconds(kLowerAfter);
    lowerPictureCoinBar();
    barRaised_ = false;
}

void CoinPanel::onDisable() {
    // Disabling stops the gain's routine before its own lowering step.
    if (std::exchange(barRaised_, false)) lowerPictureCoinBar();
}

void CoinPanel::launchCoin(platform::GameObject* from) {
    if (!coinimg || !from || !endPoint) {
        platform::Log::warning("CoinPanel: no coin flies (missing coin template, start or landing point); the balance is stored");
        return;
    }
    platform::GameObject* coin = platform::instantiate(*coinimg, &gameObject());
    if (!coin) return;
    coin->transform().setLocalScale({kCoinScale, kCoinScale, kCoinScale});
    const platform::Vec3 start = from->transform().position();
    coin->transform().setPosition(start);
    CoinAnim* anim = coin->getComponent<CoinAnim>();
    if (!anim) {
        platform::Log::warning("CoinPanel: the coin template has no CoinAnim; the coin is removed");
        platform::destroy(coin);
        return;
    }
    anim->SetPath(start, endPoint->transform().position());
    anim->SetCanMove();
}

int CoinPanel::countValue(float t, int from, int to) {
    const double F = from, T = to, u = t;
    // A quadratic curve that rises fast and then slows, plus 1 so that the first value already
    // moves. From 100 to 160 it gives 101 at t = 0, 136 at 0.5 and 161 at 1, which is capped to
    // 160. When to is not above from, every step is over the cap and shows to at once.
    const double v = u * u * T + (1 - u) * (1 - u) * F + 2 * u * (1 - u) * (T - (T - F) / 3) + 1;
    return v > T ? to : int(v);
}

platform::Routine CoinPanel::countUp(int from, int to, bool is1coin) {
    co_await platform::waitSeconds(kCountDelay);
    if (is1coin) {
        RefreshCoin();
        co_return;
    }
    // Sixteen values with 15 waits between them, 1.2 real seconds in total.
    for (int step = 0; step <= kCountSteps; ++step) {
        showValue(countValue(float(step) / kCountSteps, from, to));
        if (step < kCountSteps) co_await platform::waitRealtime(kCountStep);
    }
    co_await platform::waitSeconds(kSettleDelay);
    RefreshCoin();
}

void CoinPanel::showValue(int value) {
    show(cointext.get(), value);
    show(cointext_ex.get(), value);
}

} // namespace core
