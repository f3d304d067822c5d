/*
 * Drives the banner and two interstitial flows through one ad client, which exists only on Android
 * outside a development host. The level-end flow, guangao, holds the board until the ad shows,
 * closes, is refused or times out. The return flow runs from returnToApp through returnCheck,
 * cover and PauseAD to returnShow, with a cover over the canvas meanwhile. Both share pauseType: 0
 * when idle, 1 for a return ad, 2 for a level-end attempt. The client's notices end the waits, and
 * showNoticeWait ends them when no notice comes.
 */
#include "services/AD.hpp"

#include "services/AdManager.hpp"
#include "services/FirstCopy.hpp"
#include "services/MainThreadHandler.hpp"
#include "services/RavelkitClient.hpp"
#include "services/Seams.hpp"
#include "services/StasticsReporter.hpp"

#include "core/MissingService.hpp"
#include "core/NewCelue.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/device/Device.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"
#include "platform/store/Prefs.hpp"

#include <cmath>
#include <functional>
#include <utility>

namespace services {
namespace {

using platform::Log;

bool onAndroid() { return platform::Device::android().isAndroid(); }

bool developmentHost() { return platform::Settings::getBool(AdManager::kDevelopmentHostSetting, false); }

double now() { return platform::Time::realtimeSinceStartup(); }

// The strategy's answer whether this level end may show an interstitial (no strategy: no).
bool strategyAllowsInterstitial() { return core::NewCelue::single && core::NewCelue::single->isplayAd(); }

} // namespace

// Any non-zero stored value counts as a purchase; a missing key reads as 0, not purchased.
bool AD::purchased() { return platform::Prefs::getInt(kHsalesKey, 0) != 0; }

void AD::bind(platform::TypeBuilder<AD>& t) {
    t.field("ADcover", &AD::ADcover)
        .method("PauseAD", &AD::PauseAD)
        .method("InterstitialAdCallback", &AD::InterstitialAdCallback)
        .method("cache", &AD::cache)
        .method("jili", &AD::jili)
        .method("closeFinishPanel", &AD::closeFinishPanel)
        .method("SetBannerPM", &AD::SetBannerPM)
        .method("SetBannerViewState", &AD::SetBannerViewState);
}

void AD::start() {
    if (!FirstCopy::keep(*this, state().ad)) return;
    // The start counts as an interstitial, so the first level-end ad must also wait out
    // kInterstitialGap.
    LastInterad = now();
    init();
    // The engine sends no return notice as a component starts; this start is the first one.
    returnToApp();
}

// A copy that start turned away never reached init, so it has no client to clean up.
void AD::onDestroy() {
    if (configclient) configclient->CleanUp();
}

// ---- start-up ------------------------------------------------------------------------------

void AD::init() {
    // A second call does nothing; otherwise the listeners would be added twice and each endless
    // routine would run twice.
    if (std::exchange(started_, true)) return;
    if (onAndroid() && !developmentHost()) {
        configclient = std::make_unique<RavelkitClient>();
        configclient->SetPreferedBannerSize(BannerSize::Banner_Height_50);
        // The client may report ready after this component is gone, so the callback holds a Ref
        // and checks it instead of using the bare pointer.
        configclient->initialize(this, [alive = platform::Ref<AD>(this)] {
            if (AD* live = alive.get()) live->ready();
        });
    }
    // The client drops these until it has made its ads; the ready step asks again.
    Loadbanner();
    loadInterstitial();
    listen();
    if (configclient) configclient->LoadRewardVideo();
    startRoutine(showingRoutine());
    startRoutine(cacheCheck());
    startRoutine(rewardRoutine());
    if (!developmentHost()) startRoutine(bannerKeeper());
}

void AD::ready() {
    Loadbanner();
    loadInterstitial();
}

void AD::listen() {
    if (!configclient) return;
    if (IInterstitialAdListener* inter = configclient->interadListener.get()) listenToInterstitials(*inter);
    else Log::error("AD: the client has no interstitial listener; no interstitial is followed");
    if (IRewardVideoAdListener* videos = configclient->rewardListener.get()) listenToVideos(*videos);
    else Log::error("AD: the client has no rewarded listener; no video pays");
}

void AD::listenToInterstitials(IInterstitialAdListener& inter) {
    inter.OnShow().add(this, onMainThread(this, [](AD& c) { c.interstitialShown(); }));
    inter.OnClick().add(this, onMainThread(this, [](AD&) { StasticsReporter::reportFullscreenAdsSkip(0); }));
    inter.OnDismiss().add(this, onMainThread(this, [](AD& c) { c.interstitialDismissed(); }));
}

// ---- banner --------------------------------------------------------------------------------

void AD::Loadbanner() {
    if (!purchased() && configclient) configclient->ShowBanner(0, BannerPosition::Bottom);
}

void AD::SetBannerPM(bool show) {
    if (!purchased() && configclient) configclient->SetBannerVisibility(show);
}

// Unlike SetBannerPM this ignores a purchase, so it can hide a banner that is still up after one.
void AD::SetBannerViewState(bool show) {
    if (configclient) configclient->SetBannerVisibility(show);
}

void AD::loadInterstitial() {
    if (!purchased() && configclient) configclient->LoadInterstitial();
}

platform::Routine AD::bannerKeeper() {
    for (;;) {
        co_await platform::waitSeconds(kBannerKeeperSeconds);
        if (configclient) configclient->ForceUpdateBannerPosition(BannerPosition::Bottom);
    }
}

// After a return-to-app interstitial the banner is put back at 1 s, 3 s and 6 s.
platform::Routine AD::bannerRepositions() {
    // These are gaps, not times: 1, then 1 + 2 = 3, then 1 + 2 + 3 = 6 seconds after the start.
    for (const double wait : {1.0, 2.0, 3.0}) {
        co_await platform::waitSeconds(wait);
        if (configclient) configclient->ForceUpdateBannerPosition(BannerPosition::Bottom);
    }
}

// ---- the interstitials' notices -----------------------------------------------------------

void AD::InterstitialAdCallback() { screenAdCallbackFlag = true; }

// Serves both flows: the count tells showNoticeWait that a notice came, the flag wakes
// showingRoutine, and a return ad's cover state ends.
void AD::interstitialShown() {
    ++showNotices_;
    screenAdCallbackFlag = true;
    state().isADcovering = false;
}

// Usually the show notice has already moved the board on and continueLevel finds nothing waiting;
// this covers a close that comes first.
void AD::interstitialDismissed() {
    state().isADcovering = false;
    continueLevel();
}

// The board goes on once per level-end attempt, whichever of notice, close or time-out comes first.
void AD::continueLevel() {
    loadflag = false;
    if (!std::exchange(levelWaiting_, false)) return;
    core::callSeam(seams().GameScene_startSuccesstor, "GameScene_startSuccesstor", "the board does not go on after its interstitial");
}

platform::Routine AD::showingRoutine() {
    for (;;) {
        co_await platform::waitUntil([this] { return screenAdCallbackFlag; });
        // Cleared before the work, so the next pass waits for a new notice; several notices before
        // one pass count as one.
        screenAdCallbackFlag = false;
        if (pauseType == 2) continueLevel();
        StasticsReporter::reportFullscreenAds(0);
        // Whole seconds since startup, rounded down: 83.7 is kept as 83.
        core::NewCelue::adsTime = int(std::floor(now()));
    }
}

// An accepted show that never reports showing must not leave the board or the cover waiting.
platform::Routine AD::showNoticeWait(bool levelEnd) {
    // The count is compared, not a flag: if it was 4 at the start and is 5 after the wait, an ad
    // has shown and there is nothing to release.
    const int notices = showNotices_;
    co_await platform::waitRealtime(kShowNoticeWait);
    if (showNotices_ != notices) co_return;
    if (levelEnd && levelWaiting_) {
        Log::warning("AD: the level-end interstitial never reported showing; the board goes on");
        continueLevel();
    }
    if (!levelEnd && state().isADcovering) {
        Log::warning("AD: the return-to-app interstitial never reported showing; the cover is lifted");
        state().isADcovering = false;
    }
}

// ---- level-end interstitial ---------------------------------------------------------------

platform::Routine AD::guangao() {
    if (onAndroid() && now() - LastInterad >= kInterstitialGap && strategyAllowsInterstitial()) {
        pauseType = 2;
        // The board waits from the attempt on: the ad's notice may come before the show's answer.
        levelWaiting_ = true;
        bool accepted = false;
        const std::function<void(bool)> answer = [&accepted](bool shown) { accepted = shown; };
        if (configclient) co_await configclient->ShowInterstitialCo(kLevelEndPlacement, answer);
        // The ad's notice may already have moved the board on during the await; then nothing is
        // left to wait for, and no time-out is started below.
        loadflag = accepted && levelWaiting_;
        // A refused attempt restarts the gap as well, so the next level end does not try again at
        // once.
        LastInterad = now();
        if (!accepted) continueLevel();
        else if (levelWaiting_) startRoutine(showNoticeWait(true));
        co_return;
    }
    // With no attempt made, levelWaiting_ was not set here and continueLevel could do nothing, so
    // the board is called directly.
    core::callSeam(seams().GameScene_startSuccesstor, "GameScene_startSuccesstor", "the board does not go on after its level");
}

// ---- return to the app --------------------------------------------------------------------

void AD::onApplicationPause(bool paused) {
    if (!paused) returnToApp();
}

void AD::returnToApp() {
    if (state().isADcovering || !onAndroid() || purchased()) return;
    if (pauseType == 0) {
        // The exchange stands first, so the first return is used up without an ad whatever
        // returnPending_ says. The call from start normally takes it; the next return goes on to
        // the check.
        if (std::exchange(state().isFirstFoucs, false) || returnPending_) return;
        returnPending_ = true;
        startRoutine(returnCheck());
        return;
    }
    // The return that follows a return ad finds 1 here and only resets it, so closing one ad does
    // not lead straight to another.
    if (pauseType != 2) pauseType = 0;
}

platform::Routine AD::returnCheck() {
    if (!configclient) {
        returnPending_ = false;
        co_return;
    }
    bool loaded = false;
    const std::function<void(bool)> answer = [&loaded](bool isLoaded) { loaded = isLoaded; };
    co_await configclient->IsInterstitialLoadedCo(kReturnPlacement, answer);
    // On success returnPending_ stays set until cover has begun, so a further return cannot start
    // a second check in between.
    if (loaded) startRoutine(cover());
    else returnPending_ = false;
}

// No cover without a canvas to hold it, and no ad without its cover.
platform::Routine AD::cover() {
    co_await platform::nextFrame();
    // No await lies between here and setting isADcovering, so that flag takes over from
    // returnPending_ without a gap.
    returnPending_ = false;
    platform::GameObject* canvas = platform::GameObject::find("Canvas");
    if (!canvas || !ADcover) {
        Log::warning("AD: no \"Canvas\" or no cover template; the return-to-app interstitial is not shown");
        co_return;
    }
    platform::Ref<platform::GameObject> shown = platform::instantiate(*ADcover, canvas);
    if (shown) shown->setAsLastSibling();
    state().isADcovering = true;
    co_await platform::waitSeconds(kCoverSeconds);
    // The cover may have gone with its canvas during the wait, so the Ref is checked again.
    if (shown) platform::destroy(shown.get());
    PauseAD();
}

// Called at the end of cover, and also bound by name. With pauseType 1 it shows no ad and only
// goes back to 0; the banner is repositioned in both cases.
void AD::PauseAD() {
    if (purchased() || pauseType == 2) return;
    if (pauseType == 0) showReturnInterstitial();
    else pauseType = 0;
    startRoutine(bannerRepositions());
}

void AD::showReturnInterstitial() {
    pauseType = 1;
    if (!configclient) {
        state().isADcovering = false;
        return;
    }
    startRoutine(returnShow());
}

// Needs a client, which showReturnInterstitial checks before starting it. An accepted show leaves
// pauseType at 1 for the next return to reset.
platform::Routine AD::returnShow() {
    bool accepted = false;
    const std::function<void(bool)> answer = [&accepted](bool shown) { accepted = shown; };
    co_await configclient->ShowInterstitialCo(kReturnPlacement, answer);
    if (accepted) {
        startRoutine(showNoticeWait(false));
        co_return;
    }
    // After a refusal both are reset here, since no notice will follow: the next return may then
    // ask for an ad again.
    pauseType = 0;
    state().isADcovering = false;
}

} // namespace services
