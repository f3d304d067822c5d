#pragma once
// The letter-wheel family's ad controller: its own ad client, the bottom banner, the level-end
// interstitial of the crossword and daily boards, the interstitial shown behind a short cover when
// the player comes back to the app, and the rewarded videos of the letter-wheel popups, paid by
// ShareClass::RewardType. "hsales" (any purchase) removes the banner and both interstitials;
// videos stay. The client's listener events are handed to the main thread in the order they
// arrive, where per-frame routines act on the flags they set.

#include "services/IRavelkitClient.hpp"

#include "core/ShareClass.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <memory>
#include <string>

namespace services {

class AD;

/// The controller's statics, in one resettable block: process-start values below.
struct ADStatics {
    platform::Ref<AD> ad;
    bool isADcovering = false;
    bool isFirstFoucs = true;
};

/// One per process: the first one started persists, a later copy destroys its object. Main
/// thread only.
class AD : public platform::Component {
    static ADStatics& state() { return platform::staticState<ADStatics>(); }

public:
    /// The stored purchase tier; anything but 0 removes the banner and the interstitials.
    static inline const std::string kHsalesKey = "hsales";
    /// The stored count of free-coins videos paid today.
    static inline const std::string kVideosTodayKey = "jilibofangnum";
    /// The stored end of the free-coins cool-down, "yyyy-MM-dd HH:mm:ss" local time.
    static inline const std::string kFreetimeKey = "Freetime";
    /// The stored marker of the next level's hint discount.
    static inline const std::string kHintOffKey = "has30hintoffnextlevel";
    /// Seconds at least between two level-end interstitial attempts.
    static constexpr double kInterstitialGap = 30;
    /// Seconds the cover stays up before the return-to-app interstitial.
    static constexpr double kCoverSeconds = 2;
    /// Real seconds an accepted interstitial may take to report that it shows.
    static constexpr double kShowNoticeWait = 10;
    /// Seconds between two checks for a cached video.
    static constexpr double kCacheCheckSeconds = 5;
    /// Seconds between two banner re-positions of the keeper.
    static constexpr double kBannerKeeperSeconds = 10;
    /// The interstitial placements.
    static constexpr int kLevelEndPlacement = 0, kReturnPlacement = 1;

    core::DelSendMsg OnPurchase;   ///< a purchase notice (nothing raises it)
    bool loadflag = false;         ///< the SDK took the level-end interstitial and the level waits for it
    int pauseType = 0;             ///< how the next return to the app is treated (0 offer, 1 reset, 2 nothing)
    bool hascash = false;          ///< a rewarded video is cached
    bool jilizcfinish = false;     ///< a video earned its reward, not yet paid
    bool rewarddimiss = false;     ///< a video closed, not yet handled
    bool screenAdCallbackFlag = false; ///< an interstitial reported that it shows, not yet handled
    bool mynet = false;            ///< a cached video was found (not read)
    std::unique_ptr<IRavelkitClient> configclient; ///< the controller's own client; none off Android or on a development host
    platform::TemplateRef ADcover; ///< the cover shown before the return-to-app interstitial; set in the scene
    double LastInterad = 0;        ///< real seconds since start of the last level-end attempt

    /// The live controller, or null.
    static AD* ad() { return state().ad.get(); }
    /// Whether the cover is up or its interstitial has not reported showing yet.
    static bool isADcovering() { return state().isADcovering; }
    /// Whether the next return to the app is the first of the process.
    static bool isFirstFoucs() { return state().isFirstFoucs; }
    /// Whether the player bought anything ("hsales" is not 0).
    static bool purchased();
    /// Registers the cover field and the methods called by name.
    static void bind(platform::TypeBuilder<AD>& t);

    /// The start-up: the client, the first banner and interstitial, the listeners and the routines. Runs once.
    void init();
    /// Places and loads the bottom banner, unless the player bought anything.
    void Loadbanner();
    /// Shows or hides the banner, unless the player bought anything.
    void SetBannerPM(bool show);
    /// Shows or hides the banner whatever was bought.
    void SetBannerViewState(bool show);
    /// The level-end interstitial of the crossword and daily boards; the board continues after it.
    platform::Routine guangao();
    /// The return-to-app interstitial itself, after its cover.
    void PauseAD();
    /// The same as the interstitial's showing notice.
    void InterstitialAdCallback();

    /// Whether a video is cached; with span false also whether today's free videos are below the limit.
    bool Hascash(bool span) const;
    /// Checks for a cached video and loads one when there is none.
    void cache();
    /// Starts the cached video; ShareClass::RewardType says what it pays.
    void jili();
    /// Whether the client has a video loaded. Blocks.
    bool isRewardLoaded();
    /// Moves the open level-complete popup on; nothing when none is open.
    void closeFinishPanel();

protected:
    /// Keeps the first controller, starts it, and takes its start as the process's first return notice.
    void start() override;
    /// The return to the app (paused false) offers the return-to-app interstitial.
    void onApplicationPause(bool paused) override;
    /// Cleans the client up.
    void onDestroy() override;

private:
    bool hasClient() const { return configclient != nullptr; }
    void ready();
    void loadInterstitial();
    void listen();
    void listenToInterstitials(IInterstitialAdListener& inter);
    void listenToVideos(IRewardVideoAdListener& videos);
    void interstitialShown();
    void interstitialDismissed();
    void returnToApp();
    void continueLevel();
    void showReturnInterstitial();
    platform::Routine returnCheck();
    platform::Routine cover();
    platform::Routine returnShow();
    platform::Routine showNoticeWait(bool levelEnd);
    platform::Routine showingRoutine();
    platform::Routine bannerKeeper();
    platform::Routine bannerRepositions();
    platform::Routine cacheCheck();
    platform::Routine cacheRoutine();
    platform::Routine rewardRoutine();
    void payReward();
    void dispatch(core::RewardType type);
    void payFreeCoins();
    void payDefinition();
    void payLevelDouble();
    void payHintDiscount();

    bool started_ = false;      // init ran
    bool levelWaiting_ = false; // the board waits for the level-end interstitial
    bool returnPending_ = false; // a return's check or cover is on its way (a second return adds none)
    int showNotices_ = 0;       // interstitial showing notices so far
};

} // namespace services
