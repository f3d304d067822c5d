/*
 * Copies the texts out of an SDK native ad and has the SDK build its own view over areas measured
 * from game objects. The order of calls matters: a host object is registered first, because
 * LoadAdFromData refuses to read without a handler, then LoadAd makes the shared container, and
 * only then can areas be registered. Building, showing and removing the view are posted to the
 * activity's UI thread. That work holds the container and not the wrapper, so it can still finish
 * after Reset or the destructor has let go of it.
 */
#include "services/UniNativeAd.hpp"

#include "platform/device/Device.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Screen.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

namespace services {
namespace {

using platform::Log;

// Runs view work on the UI thread with only the shared container; an SDK error is logged.
template <class Work>
void postView(const std::shared_ptr<NativeAdContainer>& container, Work work) {
    // Without a container, as before LoadAd or after Reset, or without an activity, the work is
    // dropped silently.
    if (!container || !container->context) return;
    // The lambda captures its own copy of the shared pointer, which keeps the container and its
    // mutex alive until the work has run.
    container->context->runOnUiThread([container, work = std::move(work)] {
        try {
            work(*container);
        } catch (const std::exception& error) {
            Log::error(std::string("native ad: the SDK failed: ") + error.what());
        }
    });
}

} // namespace

std::string UniNativeAdBase::ToString() const { return "[NativeAd: AdvertiserName=" + AdvertiserName + ", Body=" + Body; }

UniNativeAd::~UniNativeAd() { Reset(); }

void UniNativeAd::RegisterHostObject(platform::GameObject* host) {
    if (!host) return;
    // A handler already on the host is reused, so registering twice does not add a second one.
    AdHandler* added = host->getComponent<AdHandler>();
    handler = added ? added : host->addComponent<AdHandler>();
}

void UniNativeAd::LoadAd(std::shared_ptr<platform::AdNativeAd> ad) {
    androidNativeAd = std::move(ad);
    adContainer = std::make_shared<NativeAdContainer>();
    adContainer->nativeAd = this;
    adContainer->bridgedNativeAd = androidNativeAd;
    adContainer->context = platform::Device::activity();
    LoadAdFromData();
}

bool UniNativeAd::LoadAdFromData() {
    if (!handler) {
        Log::error("native ad: the ad was loaded before its view object was registered");
        return false;
    }
    if (!androidNativeAd) return false;
    const platform::NativeAdData data = androidNativeAd->getNativeAdData();
    AdvertiserName = data.advertiserName;
    Headline = data.headline;
    LinkDescription = data.linkDescription;
    // The one text with a fallback: an empty translation becomes "Ad", so the sponsored label is
    // not left blank.
    SponsoredTranslation = data.sponsoredTranslation.empty() ? "Ad" : data.sponsoredTranslation;
    AdTranslation = data.adTranslation;
    PromotedTranslation = data.promotedTranslation;
    Body = data.body;
    CallToAction = data.callToAction;
    SocialContext = data.socialContext;
    AdChoicesImageURL = data.adChoicesImageUrl;
    AdChoicesText = data.adChoicesText;
    AdChoicesLinkURL = data.adChoicesLinkUrl;
    return true;
}

// Takes two opposite corners and flips y, since canvas height counts up and window pixels count
// down. On a screen 1000 high, corners (10.4, 200) and (110.6, 300.5) give left 10, top 1000 - 301
// = 699, width 100 and height 101, so the result is {10, 699, 110, 800}. A null area gives a
// default rectangle.
platform::AdRect UniNativeAd::screenRect(platform::GameObject* area) {
    if (!area) return {};
    platform::Vec2 corners[4];
    area->transform().worldCorners(corners);
    const platform::Affine2D toScreen = platform::Canvas::worldToScreenFor(*area);
    const platform::Vec2 low = toScreen.apply(corners[0]), high = toScreen.apply(corners[2]);
    const int left = int(std::floor(std::min(low.x, high.x)));
    const int top = platform::Screen::height() - int(std::ceil(std::max(low.y, high.y)));
    const int width = int(std::lround(std::fabs(high.x - low.x)));
    const int height = int(std::lround(std::fabs(high.y - low.y)));
    return {left, top, left + width, top + height};
}

void UniNativeAd::RegisterObjectsForInteraction(platform::GameObject* root, platform::GameObject* media,
                                                platform::GameObject* cta, platform::GameObject* icon,
                                                platform::GameObject* headline) {
    // The icon goes before the call to action here, while this method's own parameters have them
    // the other way round; the types are the same, so the compiler would not notice a swap. The
    // areas are measured now, on the calling thread, and later layout changes are not followed.
    RegisterRectsForInteraction(screenRect(root), screenRect(media), screenRect(icon), screenRect(cta), screenRect(headline));
}

void UniNativeAd::RegisterRectsForInteraction(platform::AdRect root, platform::AdRect media, platform::AdRect icon,
                                              platform::AdRect cta, platform::AdRect headline) {
    postView(adContainer, [root, media, icon, cta, headline](NativeAdContainer& container) {
        if (!container.bridgedNativeAd) return;
        const auto helper = container.bridgedNativeAd->createPopulateHelper();
        if (!helper) return;
        helper->setRootView(root);
        helper->setMediaView(media);
        helper->setIconView(icon);
        helper->setCtaView(cta);
        helper->setHeadlineView(headline);
        auto view = helper->populate();
        // The SDK builds the view before the lock is taken; the mutex covers only the storing of
        // the pointer.
        std::lock_guard lock(container.viewMutex);
        container.adview = std::move(view);
    });
}

void UniNativeAd::SetViewVisible(bool visible) {
    postView(adContainer, [visible](NativeAdContainer& container) {
        std::lock_guard lock(container.viewMutex);
        // A call that runs before the view is stored changes nothing and is not remembered.
        if (container.adview) container.adview->setVisibility(visible);
    });
}

void UniNativeAd::Reset() {
    if (AdHandler* added = handler.get()) platform::destroy(added);
    handler.reset();
    if (!adContainer) return;
    // Cleared because the container may outlive this wrapper while posted work still holds it.
    adContainer->nativeAd = nullptr;
    postView(adContainer, [](NativeAdContainer& container) {
        std::shared_ptr<platform::NativeAdView> view;
        {
            std::lock_guard lock(container.viewMutex);
            // Moving the view out under the lock leaves adview null for later work, and the SDK's
            // removal then runs with the mutex released.
            view = std::move(container.adview);
        }
        if (view) view->removeAndDestroy();
    });
    // Dropped only after the removal is posted, as postView needs the container; a second Reset
    // then stops at the check above.
    adContainer.reset();
}

} // namespace services
