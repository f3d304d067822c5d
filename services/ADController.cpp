/*
 * Drives one ad client through its life: awake creates and initializes it, the ready callback
 * shows the banner and loads the first ads, and onDestroy cleans it up. Only the first controller
 * gets a client, so the public banner and show methods test configclient and do nothing, or answer
 * false, without one. The private ready steps skip that test, because they run only from the
 * client's own callback.
 */
#include "services/ADController.hpp"

#include "services/FirstCopy.hpp"
#include "services/RavelkitClient.hpp"

#include "core/GameCommon.hpp"
#include "platform/engine/Log.hpp"
#include "platform/store/Prefs.hpp"

namespace services {
namespace {

const char* answerText(bool answer) { return answer ? "True" : "False"; }

} // namespace

bool ADController::adFree() { return platform::Prefs::getInt(core::GameCommon::kAdForFreeKey, 0) == 1; }

void ADController::bind(platform::TypeBuilder<ADController>& t) {
    t.method("onOrientationChange", &ADController::onOrientationChange)
        .method("forceUpdateBannerPos", &ADController::forceUpdateBannerPos);
}

void ADController::awake() {
    if (!FirstCopy::keep(*this, state().instance)) return;
    configclient = std::make_unique<RavelkitClient>();
    configclient->SetPreferedBannerSize(BannerSize::Banner_Adaptive);
    // The callback holds a Ref instead of a bare this, so a ready notice that arrives after the
    // controller is gone finds null and does nothing.
    configclient->initialize(this, [alive = platform::Ref<ADController>(this)] {
        if (ADController* live = alive.get()) live->ready();
    });
}

void ADController::onDestroy() {
    // A later copy returned from awake before making a client, so its destruction has nothing to
    // clean up.
    if (configclient) configclient->CleanUp();
}

// The banner first, then one ad of each full-screen kind.
void ADController::ready() {
    showBanner();
    loadInterstitial();
    loadRewardVideo();
}

void ADController::showBanner() {
    // The stored purchase is checked only at this first show; SetBannerVisibility applies its flag
    // without asking again.
    if (adFree()) return;
    configclient->ShowBanner(0, BannerPosition::Bottom);
    onOrientationChange();
    SetBannerVisibility(true);
}

void ADController::onOrientationChange() {
    if (configclient) configclient->UpdateOrientation(1);
}

void ADController::forceUpdateBannerPos() {
    if (configclient) configclient->ForceUpdateBannerPosition(BannerPosition::Bottom);
}

void ADController::SetBannerVisibility(bool show) {
    if (configclient) configclient->SetBannerVisibility(show);
}

// The SDK loads each kind again after a show, so these run once, in the ready step.
void ADController::loadInterstitial() { configclient->LoadInterstitial(); }

void ADController::loadRewardVideo() { configclient->LoadRewardVideo(); }

bool ADController::showInterstitialAd() { return configclient && configclient->ShowInterstitial(0); }

platform::Routine ADController::showInterstitialAdCo() {
    if (!configclient) co_return;
    // The callback is a named local, so it lives in the coroutine frame until the awaited show has
    // ended.
    const std::function<void(bool)> logAnswer = [](bool shown) {
        platform::Log::info(std::string("show inter result ") + answerText(shown));
    };
    co_await configclient->ShowInterstitialCo(0, logAnswer);
}

bool ADController::showRewardAd() { return configclient && configclient->ShowRewardAd(); }

platform::Routine ADController::showRewardAdCo() {
    if (!configclient) co_return;
    const std::function<void(bool)> logAnswer = [](bool shown) {
        platform::Log::info(std::string("show reward result ") + answerText(shown));
    };
    co_await configclient->ShowRewardAdCo(logAnswer);
}

} // namespace services
