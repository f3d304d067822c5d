/*
 * Keeps the state shared by one scene's boards and runs the solve clock as a coroutine. Timer
 * starts it from the seconds stored for the current mode, SaveTimer writes the count back, also
 * when the app loses focus, and DeleleTimer clears both copies. All three build the key from
 * GameMode, so the mode has to be set before the clock starts. The panel and interstitial calls go
 * through optional seams and only report when a seam is not set.
 */
#include "core/GameCommon.hpp"

#include "core/MissingService.hpp"
#include "core/PictureSeams.hpp"
#include "core/Wallet.hpp"
#include "platform/engine/Log.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Button.hpp"

#include <cmath>

namespace core {

namespace {

using platform::Prefs;

/// The bar the coin button sits in: the parent of its parent, or null with a log line.
platform::GameObject* barOf(platform::GameObject& button) {
    // Both levels of the hierarchy are checked, so a button at the root or directly under it gives
    // null instead of a crash.
    platform::GameObject* bar = button.parent() ? button.parent()->parent() : nullptr;
    if (!bar) platform::Log::warning("GameCommon: the coin button '" + button.name() + "' has no bar above it");
    return bar;
}

void setButtonInteractable(platform::GameObject& button, bool on) {
    if (platform::Button* b = button.getComponent<platform::Button>())
        b->setInteractable(on);
    else
        platform::Log::warning("GameCommon: the coin button '" + button.name() + "' has no Button");
}

} // namespace

void GameCommon::bind(platform::TypeBuilder<GameCommon>& t) {
    t.field("GameMode", &GameCommon::GameMode)
        .field("coinpanel", &GameCommon::coinpanel)
        .field("pause", &GameCommon::pause)
        .field("escape", &GameCommon::escape)
        .field("btnInteract", &GameCommon::btnInteract)
        .method("ShowCoinPanel", &GameCommon::ShowCoinPanel)
        .method("HideCoinPanel", &GameCommon::HideCoinPanel)
        .method("SetPause", &GameCommon::SetPause)
        .method("Timer", &GameCommon::Timer)
        .method("DeleleTimer", &GameCommon::DeleleTimer)
        .method("SaveTimer", &GameCommon::SaveTimer)
        .method("push", &GameCommon::push)
        .method("pull", &GameCommon::pull)
        .method("ShowInterAd", &GameCommon::ShowInterAd);
}

void GameCommon::awake() { single() = this; }

void GameCommon::onDestroy() {
    // A newer instance may already hold the slot; the identity test keeps the older one's removal
    // from clearing it.
    if (single().get() == this) single() = nullptr;
}

void GameCommon::onApplicationFocus(bool focused) {
    if (!focused) SaveTimer();
}

int GameCommon::coin() { return Wallet::balance(); }

std::string GameCommon::spendTimeKey(const std::string& mode) { return mode + kSpendTimeSuffix; }

void GameCommon::ShowCoinPanel() {
    platform::GameObject* button = coinpanel.get();
    if (!button) return;
    setButtonInteractable(*button, false);
    // The last sibling is drawn on top, which lifts the bar over the popups next to it;
    // HideCoinPanel undoes this.
    if (platform::GameObject* bar = barOf(*button)) bar->setAsLastSibling();
}

void GameCommon::HideCoinPanel() {
    platform::GameObject* button = coinpanel.get();
    if (!button) return;
    setButtonInteractable(*button, true);
    if (platform::GameObject* bar = barOf(*button)) bar->setSiblingIndex(kLoweredBarIndex);
}

void GameCommon::SetPause(bool flag) { pause = flag; }

bool GameCommon::isWin() const { return pictureBoardWon(); }

void GameCommon::Timer() {
    // A second start while the clock runs would count every second twice.
    if (clock_ && !clock_.done()) stopRoutine(clock_);
    // The new run reloads the stored time, so unsaved seconds are not carried over: with 42 stored
    // and usedTime at 50, a second call resumes from 42.
    clock_ = startRoutine(clock());
}

platform::Routine GameCommon::clock() {
    const std::string key = spendTimeKey(GameMode);
    usedTime = Prefs::hasKey(key) ? Prefs::getFloat(key) : 0.0f;
    // A NaN would survive every later addition, so a damaged value has to be replaced before
    // counting begins.
    if (!std::isfinite(usedTime) || usedTime < 0) {
        platform::Log::warning("GameCommon: stored solve time '" + key + "' is damaged; the clock starts at 0");
        usedTime = 0;
    }
    for (;;) {
        co_await platform::waitRealtime(1.0);
        // The win is tested before the second is added. Zeroing usedTime also keeps a later
        // SaveTimer from storing the time of a solved puzzle.
        if (isWin()) {
            usedTime = 0;
            co_return;
        }
        // The pause flag comes from the registered instance, which need not be this one; its own
        // flag counts only when none is registered.
        const GameCommon* scene = single().get();
        if (!(scene ? scene->pause : pause)) usedTime += 1;
    }
}

void GameCommon::DeleleTimer() {
    usedTime = 0;
    const std::string key = spendTimeKey(GameMode);
    if (Prefs::hasKey(key)) Prefs::deleteKey(key);
}

void GameCommon::SaveTimer() {
    // A zero count writes nothing, so an earlier stored time stays until DeleleTimer removes it.
    if (usedTime > 0) Prefs::setFloat(spendTimeKey(GameMode), usedTime);
}

void GameCommon::push() {
    if (Prefs::getInt(kAdForFreeKey) == 1) return;
    if (const auto& seam = pictureSeams().PushManager_Push)
        seam();
    else
        reportMissingService("PushManager_Push", "the cross-promotion panel is not shown");
}

void GameCommon::pull() {
    // Unlike push, this does not look at the ad removal flag, so the hide request goes out either
    // way.
    if (const auto& seam = pictureSeams().PushManager_Pull)
        seam();
    else
        reportMissingService("PushManager_Pull", "the cross-promotion panel is not hidden");
}

void GameCommon::ShowInterAd() {
    const PictureSeams& s = pictureSeams();
    // Both seams are required up front, because the loaded test and the show call are used as a
    // pair.
    if (!s.AdManager_interAdIsLoaded || !s.AdManager_ShowInterAd) {
        reportMissingService("AdManager_ShowInterAd", "the level-end interstitial is not shown");
        return;
    }
    if (s.AdManager_interAdIsLoaded()) s.AdManager_ShowInterAd();
}

} // namespace core
