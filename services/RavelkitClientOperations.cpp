// The banner, interstitial and rewarded-video operations of the ad client, and its clean-up.

#include "services/RavelkitClient.hpp"

#include "platform/device/Device.hpp"
#include "platform/engine/Log.hpp"

#include <exception>
#include <string>

namespace services {
namespace {

using platform::Log;

// Runs one SDK call on the UI thread; an error is logged and answers false.
bool guarded(const std::function<bool()>& call) {
    // An exception leaving this call would skip the code after it in the runnable; in blocking
    // that is the set() the main thread is waiting for.
    try {
        return call();
    } catch (const std::exception& error) {
        Log::error(std::string("the ad SDK failed: ") + error.what());
        return false;
    }
}

// On the UI thread: makes the call with the interstitial as published now and stores its answer.
template <class Call>
void answer(RavelkitShared& shared, RavelkitClient::HandOver& record, const Call& call) {
    // The copy keeps the interstitial alive during the call while the lock is held only for the
    // copying. It may be none, which the rewarded-video calls ignore.
    std::shared_ptr<platform::AdInterstitial> interstitial;
    {
        std::lock_guard lock(shared.objectsMutex);
        interstitial = shared.interad;
    }
    // Callers signal completion only after this store, so whoever sees the signal reads the final
    // answer.
    record.answer = guarded([&] { return call(*shared.channel, interstitial.get()); });
}

} // namespace

// Hands out an owning copy, so a caller's pointer stays valid after CleanUp empties the field,
// though the view may by then be destroyed.
std::shared_ptr<platform::AdViewClient> RavelkitClient::adview() const {
    std::lock_guard lock(shared_->objectsMutex);
    return shared_->adview;
}

std::shared_ptr<platform::AdInterstitial> RavelkitClient::interad() const {
    std::lock_guard lock(shared_->objectsMutex);
    return shared_->interad;
}

void RavelkitClient::UpdateOrientation(int orientation) {
    postSdk([shared = shared_, orientation](platform::AdChannel& sdk) {
        sdk.onOritationChange(orientation);
        std::shared_ptr<platform::AdViewClient> banner;
        {
            // Read when the runnable runs, not when it is posted, so a view that CleanUp has taken
            // away meanwhile is not touched.
            std::lock_guard lock(shared->objectsMutex);
            banner = shared->adview;
        }
        // Whatever position ShowBanner chose is replaced by the bottom one.
        if (banner) banner->setPosition(int(BannerPosition::Bottom));
    });
}

void RavelkitClient::ShowBanner(int placement, BannerPosition position) {
    (void)placement;
    // Without a view the request is dropped, not remembered, so a call made before creation has no
    // effect later. The same holds for visibility and position below.
    if (const auto banner = adview()) {
        banner->setPosition(int(position));
        banner->load(bannerProxy_);
    }
}

void RavelkitClient::SetBannerVisibility(bool show) {
    if (const auto banner = adview()) banner->setVisibility(show);
}

void RavelkitClient::ForceUpdateBannerPosition(BannerPosition position) {
    if (const auto banner = adview()) banner->setPosition(int(position));
}

void RavelkitClient::LoadInterstitial() {
    const auto interstitial = interad();
    if (!interstitial) return;
    // The runnable owns both the interstitial and the listener, so they outlast this client if it
    // is destroyed first.
    postSdk([interstitial, listener = interadProxy_](platform::AdChannel&) { interstitial->load(listener); });
}

bool RavelkitClient::interstitialRefused() const {
    if (interad()) return false;
    Log::info("initial error");
    return true;
}

bool RavelkitClient::IsInterstitialLoaded(int placement) {
    (void)placement;
    // This check lets the posted call dereference the interstitial without testing it: once
    // published, interad is not cleared.
    if (interstitialRefused()) return false;
    return blocking([](platform::AdChannel&, platform::AdInterstitial* interstitial) { return interstitial->isLoaded(); });
}

platform::Routine RavelkitClient::IsInterstitialLoadedCo(int placement, std::function<void(bool)> handler) {
    (void)placement;
    return interstitialPolled([](platform::AdChannel&, platform::AdInterstitial* interstitial) { return interstitial->isLoaded(); },
                              std::move(handler));
}

bool RavelkitClient::ShowInterstitial(int placement) {
    if (interstitialRefused()) return false;
    // The show goes through the channel by the name "inter", the one createAds fetched the
    // interstitial under.
    return blocking([placement](platform::AdChannel& sdk, platform::AdInterstitial*) { return sdk.showInterAd("inter", placement); });
}

platform::Routine RavelkitClient::ShowInterstitialCo(int placement, std::function<void(bool)> handler) {
    return interstitialPolled([placement](platform::AdChannel& sdk, platform::AdInterstitial*) { return sdk.showInterAd("inter", placement); },
                              std::move(handler));
}

// The interstitial's polled forms: refused ("initial error") while interad is none.
platform::Routine RavelkitClient::interstitialPolled(SdkCall call, std::function<void(bool)> handler) {
    std::shared_ptr<HandOver> record = std::make_shared<HandOver>();
    // A new record answers false, so marking it finished makes polled call the handler with false
    // without waiting a frame.
    if (interstitialRefused()) record->finished = true;
    else record = postPolled(std::move(call));
    co_await polled(record, handler);
}

void RavelkitClient::LoadRewardVideo() {
    if (!shared_->adCreatingFinished) return;
    postSdk([listener = rewardProxy_](platform::AdChannel& sdk) { sdk.loadRewardAd(listener); });
}

bool RavelkitClient::IsRewardLoaded() {
    if (!shared_->adCreatingFinished) return false;
    // Needs no published object, as the rewarded video is reached through the channel; hence the
    // test of the creation flag instead of interad.
    return blocking([](platform::AdChannel& sdk, platform::AdInterstitial*) { return sdk.isRewardAdLoaded(); });
}

platform::Routine RavelkitClient::IsRewardLoadedCo(std::function<void(bool)> handler) {
    return rewardPolled([](platform::AdChannel& sdk, platform::AdInterstitial*) { return sdk.isRewardAdLoaded(); }, std::move(handler));
}

bool RavelkitClient::ShowRewardAd() {
    if (!shared_->adCreatingFinished) return false;
    return blocking([](platform::AdChannel& sdk, platform::AdInterstitial*) { return sdk.showReward(); });
}

platform::Routine RavelkitClient::ShowRewardAdCo(std::function<void(bool)> handler) {
    return rewardPolled([](platform::AdChannel& sdk, platform::AdInterstitial*) { return sdk.showReward(); }, std::move(handler));
}

// The rewarded video's polled forms: false at once, without a call, until creation has finished.
platform::Routine RavelkitClient::rewardPolled(SdkCall call, std::function<void(bool)> handler) {
    if (!shared_->adCreatingFinished) {
        if (handler) handler(false);
        co_return;
    }
    std::shared_ptr<HandOver> record = postPolled(std::move(call));
    co_await polled(record, handler);
}

void RavelkitClient::CleanUp() {
    std::shared_ptr<platform::AdViewClient> banner;
    {
        std::lock_guard lock(shared_->objectsMutex);
        // Taken out under the lock but destroyed outside it, so the UI thread is not held up on
        // the mutex. A second CleanUp finds none and does not destroy twice.
        banner = std::move(shared_->adview);
        shared_->adview.reset();
    }
    if (banner) banner->destroy();
    if (!shared_->channel) return;
    // Undoes createAds' onCreate, onStart, onResume in reverse order, and waits until that is
    // done. If one step throws, the error is logged and the later ones are skipped.
    blocking([activity = platform::Device::activity()](platform::AdChannel& sdk, platform::AdInterstitial*) {
        sdk.onPause(*activity);
        sdk.onStop(*activity);
        sdk.onDestroy(*activity);
        return true;
    });
}

// Posts the call and waits for its answer without a time-out: the UI thread never waits for the
// main thread, so it always answers. A post the UI thread refuses answers false at once.
bool RavelkitClient::blocking(SdkCall call) {
    if (!shared_->channel) return false;
    // Must precede the post. The event starts out set, so without the reset the wait would end
    // before the answer; a reset after the post could wipe out a fast runnable's set and wait
    // forever.
    shared_->_mre.reset();
    auto record = std::make_shared<HandOver>();
    const bool posted = platform::Device::activity()->runOnUiThread([shared = shared_, record, call = std::move(call)] {
        answer(*shared, *record, call);
        shared->_mre.set();
    });
    // Nothing will set the event after a refused post, so waiting here would never end.
    if (!posted) return false;
    shared_->_mre.wait();
    return record->answer;
}

// The record is shared with the runnable, which may write it after the routine has ended.
std::shared_ptr<RavelkitClient::HandOver> RavelkitClient::postPolled(SdkCall call) {
    auto record = std::make_shared<HandOver>();
    // Without a channel the && skips the post, and the record is finished below with its answer
    // still false.
    const bool posted = shared_->channel && platform::Device::activity()->runOnUiThread([shared = shared_, record, call = std::move(call)] {
        answer(*shared, *record, call);
        // Set last: the polling routine reads the answer as soon as it sees this flag.
        record->finished = true;
    });
    if (!posted) record->finished = true;
    return record;
}

platform::Routine RavelkitClient::polled(std::shared_ptr<HandOver> record, std::function<void(bool)> handler) {
    // The call was posted before this point, so a show without a handler still happens; only the
    // wait is skipped.
    if (!handler) co_return;
    while (!record->finished) co_await platform::nextFrame();
    handler(record->answer);
}

void RavelkitClient::postSdk(std::function<void(platform::AdChannel&)> work) {
    // Work is dropped silently before initialize has opened a channel, and nothing reports back to
    // the caller afterwards.
    if (!shared_->channel) return;
    platform::Device::activity()->runOnUiThread([shared = shared_, work = std::move(work)] {
        // guarded wants a bool, so the wrapper returns a true that nobody reads; what matters is
        // that errors are caught and logged.
        guarded([&] {
            work(*shared->channel);
            return true;
        });
    });
}

} // namespace services
