#pragma once
// The picture family's ad controller: it owns the ad client that the picture game, the ad facade
// and the letter-wheel screens that use the facade share, starts it once for the app run, and
// when the client is ready shows the bottom banner and loads an interstitial and a video.

#include "services/IRavelkitClient.hpp"

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <memory>

namespace services {

class ADController;

/// The controller's statics, in one resettable block.
struct ADControllerStatics {
    platform::Ref<ADController> instance;
};

/// One per process: the first one woken persists, a later copy destroys its object. Main thread only.
class ADController : public platform::Component {
    static ADControllerStatics& state() { return platform::staticState<ADControllerStatics>(); }

public:
    std::unique_ptr<IRavelkitClient> configclient; ///< the controller's own client, made when it wakes

    /// The live controller, or null.
    static ADController* instance() { return state().instance.get(); }
    /// Whether the player removed the ads of the picture family ("Ad For Free" is 1).
    static bool adFree();
    /// Registers the type's methods.
    static void bind(platform::TypeBuilder<ADController>& t);

    /// Tells the client the screen's orientation (the desktop window is always portrait: 1).
    void onOrientationChange();
    /// Moves the banner back to the bottom.
    void forceUpdateBannerPos();
    /// Shows or hides the banner.
    void SetBannerVisibility(bool show);
    /// Shows the interstitial; whether the SDK took it. Blocks.
    bool showInterstitialAd();
    /// The polled show of the interstitial, which logs its answer.
    platform::Routine showInterstitialAdCo();
    /// Shows the rewarded video; whether the SDK took it. Blocks.
    bool showRewardAd();
    /// The polled show of the rewarded video, which logs its answer.
    platform::Routine showRewardAdCo();

protected:
    /// Keeps the first controller and starts its client; a later copy destroys its object.
    void awake() override;
    /// Cleans the client up.
    void onDestroy() override;

private:
    void ready();
    void showBanner();
    void loadInterstitial();
    void loadRewardVideo();
};

} // namespace services
