#pragma once
// The native-ad wrapper: the ad's texts read from the SDK's native ad, and the view the SDK builds
// over the places the game laid the ad's parts out.

#include "services/AdHandler.hpp"

#include "platform/device/AdSdk.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"

#include <memory>
#include <mutex>
#include <string>

namespace services {

class UniNativeAd;

/// What the native ad's view shares with the UI-thread work that builds, shows and removes it.
struct NativeAdContainer {
    UniNativeAd* nativeAd = nullptr;                    ///< the wrapper (main thread only)
    std::shared_ptr<platform::AdNativeAd> bridgedNativeAd; ///< the SDK's native ad
    std::shared_ptr<platform::Activity> context;         ///< the activity the view belongs to
    std::mutex viewMutex;                                ///< guards adview
    std::shared_ptr<platform::NativeAdView> adview;      ///< the view the SDK built, once built
};

/// The base of the wrapper: the SDK's ad and the texts read from it.
class UniNativeAdBase {
public:
    virtual ~UniNativeAdBase() = default;

    std::shared_ptr<platform::AdNativeAd> androidNativeAd; ///< the SDK's native ad
    std::shared_ptr<NativeAdContainer> adContainer;       ///< shared with the view's UI-thread work
    platform::Ref<AdHandler> handler;                     ///< added to the view's object
    std::string AdvertiserName, Headline, LinkDescription, SponsoredTranslation, AdTranslation,
        PromotedTranslation, Body, CallToAction, SocialContext, AdChoicesImageURL, AdChoicesText,
        AdChoicesLinkURL; ///< the ad's texts, as the SDK gave them

    /// "[NativeAd: AdvertiserName={0}, Body={1}" with the two texts.
    virtual std::string ToString() const;
    /// Takes the view down (Reset).
    virtual void Dispose() = 0;
    /// Takes the SDK's ad, then reads its texts.
    virtual void LoadAd(std::shared_ptr<platform::AdNativeAd> ad) = 0;
    /// Tells the SDK where the root, media, icon, call to action and headline are (UI thread).
    virtual void RegisterRectsForInteraction(platform::AdRect root, platform::AdRect media, platform::AdRect icon,
                                             platform::AdRect cta, platform::AdRect headline) = 0;
    /// Reads the texts; false (logged) before a view object was registered.
    virtual bool LoadAdFromData() = 0;
};

/// The wrapper a view component makes for each ad it shows.
class UniNativeAd final : public UniNativeAdBase {
public:
    UniNativeAd() = default;
    /// Takes the view down; the removal it posts holds only the shared view, never this wrapper.
    ~UniNativeAd() override;

    /// Adds the AdHandler component to the object and keeps it as the wrapper's handler.
    void RegisterHostObject(platform::GameObject* host);
    /// Measures the five areas on the screen and registers them.
    void RegisterObjectsForInteraction(platform::GameObject* root, platform::GameObject* media,
                                       platform::GameObject* cta, platform::GameObject* icon,
                                       platform::GameObject* headline);
    /// Shows or hides the SDK's view (UI thread).
    void SetViewVisible(bool visible);
    /// Removes the handler and takes the SDK's view out of the screen (UI thread).
    void Reset();

    void Dispose() override { Reset(); }
    void LoadAd(std::shared_ptr<platform::AdNativeAd> ad) override;
    void RegisterRectsForInteraction(platform::AdRect root, platform::AdRect media, platform::AdRect icon,
                                     platform::AdRect cta, platform::AdRect headline) override;
    bool LoadAdFromData() override;

    /// An area's rectangle in window pixels, top measured down from the top edge (none when off the canvas).
    static platform::AdRect screenRect(platform::GameObject* area);
};

} // namespace services
