#pragma once
// The component a screen places where a native ad belongs: its labels, media, icon, button and
// choices badge, filled from the ad the SDK loaded.

#include "services/AdChoices.hpp"
#include "services/UniNativeAd.hpp"

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

#include <memory>

namespace services {

/// The native-ad view. The game switches native ads off (RavelkitClient::USENATIVE); the view
/// works with any AdNativeAd the SDK hands out.
class UniNativeAdObject : public platform::Component {
public:
    platform::Ref<platform::Text> advertiserName; ///< the advertiser
    platform::Ref<platform::Text> socialContext;  ///< rating or installs
    platform::Ref<platform::Text> body;           ///< the body text
    platform::Ref<platform::Text> sponsored;      ///< "Sponsored" in the device's language
    platform::Ref<platform::Text> headline;       ///< the title
    platform::Ref<platform::GameObject> mediaView; ///< where the media goes
    platform::Ref<platform::GameObject> iconImage; ///< where the icon goes
    platform::Ref<platform::Button> callToActionButton; ///< the button; its label gets the call to action
    platform::Ref<AdChoices> adChoices;           ///< the choices badge

    /// Registers the fields.
    static void bind(platform::TypeBuilder<UniNativeAdObject>& t);
    /// Shows the view when the component is active and enabled, then loads the ad into it.
    void LoadResourceAndShowAd(std::shared_ptr<platform::AdNativeAd> ad);
    /// Disposes the previous wrapper, makes a new one for the ad, registers the view's areas and fills the labels.
    void LoadAd(std::shared_ptr<platform::AdNativeAd> ad);
    /// Activates the object and makes the SDK's view visible.
    void ShowAd();
    /// Deactivates the object and makes the SDK's view invisible.
    void HideAd();
    /// Whether the object itself is inactive.
    bool isHidden() const;
    /// HideAd.
    void Reset() { HideAd(); }
    /// The current wrapper, or null.
    UniNativeAd* getNativeAd() const { return nativeAd.get(); }

protected:
    void onDestroy() override;

private:
    void fillLabels();

    std::unique_ptr<UniNativeAd> nativeAd;
};

} // namespace services
