#pragma once
// The ad facade of the picture family and of the screens that share its client: the banner on
// and off, the level-end interstitial, and rewarded videos paid to the one who asked. A video has
// one asker, recorded when its show is accepted: a picture panel (its object; the picture
// family's reward step pays it) or a self-paying screen (its subscription owner; only that
// owner's handlers hear the video's reward and close).

#include "services/ADController.hpp"

#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <functional>
#include <map>

namespace services {

class AdManager;

/// The handlers of the self-paying screens, by their subscription owner. Main thread only.
struct AdSubscribers {
    std::map<const void*, std::function<void()>> rewarded;  ///< run when the owner's video earned its reward
    std::map<const void*, std::function<void()>> dismissed; ///< run when the owner's video closed
};

/// The facade's statics, in one resettable block (the subscribers outlive a missing facade).
struct AdManagerStatics {
    platform::Ref<AdManager> instance;
    AdSubscribers subscribers;
};

/// One per process, like its controller. Main thread only; the client's listener events are
/// handed to the main thread in the order they arrive.
class AdManager : public platform::Component {
    static AdManagerStatics& state() { return platform::staticState<AdManagerStatics>(); }

public:
    /// The setting that makes this a development host: a video always reads as loaded.
    static inline const std::string kDevelopmentHostSetting = "ads.developmentHost";

    platform::Ref<ADController> adm; ///< the picture family's controller; set in the scene
    platform::Ref<platform::GameObject> go; ///< the panel whose accepted video is running, or none

    /// The live facade, or null.
    static AdManager* instance() { return state().instance.get(); }
    /// The self-paying screens' handlers.
    static AdSubscribers& subscribers() { return state().subscribers; }
    /// Whether the live facade has a rewarded video loaded; false without one.
    static bool liveRewardedAdIsLoaded();
    /// Shows a video for a self-paying screen through the live facade; nothing without one.
    static void watchFor(const void* owner);
    /// The level-end interstitial through the live facade; nothing without one.
    static void liveShowInterAd();
    /// Subscribes an owner's handler to the reward of the videos it asks for (one per owner).
    static void addOnFinishWithReward(const void* owner, std::function<void()> handler);
    /// Removes an owner's reward handler.
    static void removeOnFinishWithReward(const void* owner);
    /// Subscribes an owner's handler to the close of the videos it asks for (one per owner).
    static void addOnDismiss(const void* owner, std::function<void()> handler);
    /// Removes an owner's close handler.
    static void removeOnDismiss(const void* owner);
    /// Registers the field and methods.
    static void bind(platform::TypeBuilder<AdManager>& t);

    /// Shows the banner unless the ads were removed.
    void RequestBanner();
    /// Hides the banner and stores "Ad For Free" = 1.
    void RemoveBannerForever();
    /// Whether a rewarded video is loaded (always on a development host).
    bool rewardedAdIsLoaded();
    /// Shows a video for a self-paying screen; its owner alone hears the reward and close.
    void UserChoseToWatchAd(const void* owner);
    /// Shows a video for a picture panel; the panel's reward step pays it.
    void UserChoseToWatchAd(platform::GameObject* panel, float unused);
    /// Whether an interstitial is loaded.
    bool interAdIsLoaded();
    /// The level-end interstitial: counts the opportunity and reports it.
    void ShowInterAd();
    /// Whether a shown video has not closed yet.
    bool videoRunning() const { return running_; }

protected:
    /// Keeps the first facade, listens to the controller's client and requests the banner.
    void start() override;

private:
    IRavelkitClient* client() const;
    bool startVideo();
    void listen();
    void rewarded();
    void dismissed();
    void payPanel(platform::GameObject& panel);
    void closePanel();

    const void* owner_ = nullptr; // the self-paying screen whose accepted video is running
    bool running_ = false;
};

} // namespace services
