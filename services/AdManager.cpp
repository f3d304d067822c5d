/*
 * Shows the banner, interstitials and rewarded videos through the controller's client and brings a
 * video's result back to whoever asked for it. start keeps one instance, hooks the client's
 * rewarded events and requests the banner. A video goes through startVideo, then rewarded if it
 * pays, then dismissed, which frees the slot. The asker is remembered in owner_, whose handlers
 * are looked up among the shared subscribers, or in go, a panel paid and closed through the seams.
 * The reward must arrive before the dismissal, which forgets the asker.
 */
#include "services/AdManager.hpp"

#include "services/FirstCopy.hpp"
#include "services/MainThreadHandler.hpp"
#include "services/Seams.hpp"
#include "services/TestFlurry.hpp"

#include "core/AdCounters.hpp"
#include "core/GameCommon.hpp"
#include "core/ShareClass.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/engine/Log.hpp"
#include "platform/store/Prefs.hpp"

#include <exception>

namespace services {
namespace {

/// Runs the subscribed handler of an owner, if it still has one.
void runHandler(std::map<const void*, std::function<void()>>& handlers, const void* owner) {
    // Looked up when the event arrives, not when the video was asked for, so an owner that
    // unsubscribed meanwhile gets no call.
    const auto found = handlers.find(owner);
    if (found == handlers.end()) {
        platform::Log::info("AdManager: the screen that asked for the video no longer listens; nothing paid");
        return;
    }
    const std::function<void()> handler = found->second; // a handler may unsubscribe itself
    handler();
}

// A full-screen ad the SDK took pauses the app; the return from it is no return to the app that
// the letter-wheel controller would greet with an interstitial.
void returnNeedsNoInterstitial() {
    if (auto& setPauseType = core::ShareClass::hooks.setAdPauseType) setPauseType(1);
}

} // namespace

bool AdManager::liveRewardedAdIsLoaded() {
    AdManager* facade = instance();
    return facade && facade->rewardedAdIsLoaded();
}

void AdManager::watchFor(const void* owner) {
    if (AdManager* facade = instance()) facade->UserChoseToWatchAd(owner);
    else platform::Log::warning("AdManager: there is no ad facade; no rewarded video is shown");
}

void AdManager::liveShowInterAd() {
    if (AdManager* facade = instance()) facade->ShowInterAd();
}

// One handler per owner: adding again replaces the earlier one.
void AdManager::addOnFinishWithReward(const void* owner, std::function<void()> handler) { subscribers().rewarded[owner] = std::move(handler); }
void AdManager::removeOnFinishWithReward(const void* owner) { subscribers().rewarded.erase(owner); }
void AdManager::addOnDismiss(const void* owner, std::function<void()> handler) { subscribers().dismissed[owner] = std::move(handler); }
void AdManager::removeOnDismiss(const void* owner) { subscribers().dismissed.erase(owner); }

void AdManager::bind(platform::TypeBuilder<AdManager>& t) {
    t.field("adm", &AdManager::adm)
        .method("RequestBanner", &AdManager::RequestBanner)
        .method("RemoveBannerForever", &AdManager::RemoveBannerForever);
}

void AdManager::start() {
    if (!FirstCopy::keep(*this, state().instance)) return;
    if (!client()) {
        platform::Log::error("AdManager: no ad controller with a client; no ads are shown");
        return;
    }
    listen();
    RequestBanner();
}

IRavelkitClient* AdManager::client() const { return adm ? adm->configclient.get() : nullptr; }

// The client's proxies exist from its initialize on, which the controller called when it woke.
void AdManager::listen() {
    IRewardVideoAdListener* videos = client()->rewardListener.get();
    if (!videos) {
        platform::Log::error("AdManager: the client has no rewarded listener; no video pays");
        return;
    }
    videos->OnFinishWithReward().add(this, onMainThread(this, [](AdManager& m) { m.rewarded(); }));
    videos->OnDismiss().add(this, onMainThread(this, [](AdManager& m) { m.dismissed(); }));
    videos->OnSuccess().add(this, onMainThread(this, [](AdManager&) {
        if (auto& loaded = seams().AdManager_videoLoaded) loaded();
    }));
}

void AdManager::RequestBanner() {
    if (ADController::adFree() || !client()) return;
    client()->SetBannerVisibility(true);
}

void AdManager::RemoveBannerForever() {
    if (client()) client()->SetBannerVisibility(false);
    // Stored even when there is no client whose banner could be hidden.
    platform::Prefs::setInt(core::GameCommon::kAdForFreeKey, 1);
}

bool AdManager::rewardedAdIsLoaded() {
    // With this setting the answer is true even without a client, so a true result does not
    // promise that client() can be used.
    if (platform::Settings::getBool(kDevelopmentHostSetting, false)) return true;
    return client() && client()->IsRewardLoaded();
}

bool AdManager::interAdIsLoaded() { return client() && client()->IsInterstitialLoaded(0); }

// One video at a time: a second asker while one runs would take the first one's reward.
bool AdManager::startVideo() {
    if (running_) {
        platform::Log::info("AdManager: a rewarded video is running; another is not shown");
        return false;
    }
    // The client is tested separately because rewardedAdIsLoaded may answer true without one.
    // running_ is set only after ShowRewardAd accepts, so a refusal leaves the next request free
    // to try.
    if (!rewardedAdIsLoaded() || !client() || !client()->ShowRewardAd()) return false;
    returnNeedsNoInterstitial();
    running_ = true;
    return true;
}

void AdManager::UserChoseToWatchAd(const void* owner) {
    // The owner changes only when the show was accepted, so a refused request leaves the running
    // video's asker in place.
    if (startVideo()) owner_ = owner;
}

void AdManager::UserChoseToWatchAd(platform::GameObject* panel, float) {
    if (startVideo()) go = panel;
}

void AdManager::ShowInterAd() {
    core::AdCounters& counters = core::adCounters();
    if (ADController::adFree()) {
        // Ad-free players still advance the counter, as if an ad had been shown, but no report is
        // sent for them.
        counters.innerAdCount.ChangeValue(1);
        return;
    }
    // interAdIsLoaded is false without a client, so the call after it has one. The counter moves
    // only when the show is accepted.
    if (interAdIsLoaded() && client()->ShowInterstitial(0)) {
        returnNeedsNoInterstitial();
        counters.innerAdCount.ChangeValue(1);
    }
    // Sent even when nothing showed: the dashboards count the opportunities.
    TestFlurry::Report_AD("inter");
}

void AdManager::rewarded() {
    // An owner goes before a panel. owner_ stays set here, since dismissed still needs it to find
    // the other handler.
    if (owner_) {
        runHandler(subscribers().rewarded, owner_);
        return;
    }
    if (platform::GameObject* panel = go.get()) {
        payPanel(*panel);
        return;
    }
    platform::Log::info("go is null ");
}

void AdManager::payPanel(platform::GameObject& panel) {
    try {
        const auto& pay = seams().AdManager_payPanel;
        // An empty seam and a pay step that answers false end alike, in a log line.
        if (!pay || !pay(panel)) platform::Log::info("未弹出");
    } catch (const std::exception& error) {
        platform::Log::error(error.what());
    }
}

void AdManager::dismissed() {
    // The slot is freed and the owner cleared before the handler runs, so a handler that asks for
    // the next video at once is not turned away as a second asker, and its new owner is not wiped
    // afterwards.
    running_ = false;
    if (const void* owner = std::exchange(owner_, nullptr)) {
        runHandler(subscribers().dismissed, owner);
        return;
    }
    closePanel();
}

// The panel is let go even when its step fails: left set, the next plain video would pay it again.
void AdManager::closePanel() {
    platform::GameObject* panel = go.get();
    go.reset();
    if (!panel) return;
    try {
        if (auto& close = seams().AdManager_closePanel) close(*panel);
    } catch (const std::exception& error) {
        platform::Log::error(std::string("On Dismiss something wrong!!! : ") + error.what());
    }
}

} // namespace services
