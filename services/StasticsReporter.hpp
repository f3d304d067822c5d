#pragma once
// The letter-wheel family's analytics reporter: each operation stands for one occurrence another
// screen reports (a video offered or watched, an interstitial, a finished level, a tapped button)
// and turns it into the sink's events, the usage counters in the store and the test-mode lines.
// The A/B-test families the fan-outs reach are members of the services' seams, called in order.

#include "platform/engine/Statics.hpp"

#include <string>
#include <string_view>

namespace services {

/// The reporter's statics, in one resettable block: process-start values below.
struct StasticsReporterStatics {
    bool buy = false;
    std::string buytype;
};

/// The letter-wheel analytics reporter. Static only; main thread.
class StasticsReporter {
    static StasticsReporterStatics& state() { return platform::staticState<StasticsReporterStatics>(); }

public:
    StasticsReporter() = delete;

    /// Counter of offered videos tapped.
    static inline const std::string kVideoClickKey = "videoadsclick5_0";
    /// Counter of videos watched to the reward.
    static inline const std::string kVideoWatchKey = "videoadsWATCH5_0";
    /// Counter of clicks inside a video.
    static inline const std::string kVideoSkipKey = "videoadsskip5_0";
    /// Counter of the day's watched videos (kept only while kVideoNumberKey is stored).
    static inline const std::string kVideoWatchDailyKey = "videoadswatchdaily5_0";
    /// The daily video test's group; its presence turns the daily watch counter on.
    static inline const std::string kVideoNumberKey = "videonumber5_0";
    /// Counter of interstitials shown.
    static inline const std::string kFullScreenKey = "fullscreenads5_0";
    /// Counter of ask-a-friend shares.
    static inline const std::string kAskFriendsKey = "askfrendstimes4_6";
    /// Counter of consecutive seven-day box sign-ins.
    static inline const std::string kSerialDayKey = "serialday4_7";
    /// Present for players whose design lines are not written.
    static inline const std::string kRubbishUserKey = "rubbishusers4_8";

    /// A purchase intent was marked (nothing reads it).
    static inline bool& buy = state().buy;
    /// The kind of item of the marked intent.
    static inline std::string& buytype = state().buytype;

    /// The video fan-out: 0 an offer tapped, 1 watched to the reward, 2 a click inside the video.
    static void reportVideo(int action);
    /// The interstitial fan-out of a shown interstitial (the argument is not used).
    static void reportFullscreenAds(int unused);
    /// The interstitial fan-out of a clicked interstitial (the argument is not used).
    static void reportFullscreenAdsSkip(int unused);
    /// The level-complete set, in its order; for a frontier level just finished.
    static void levelComplete();
    /// The language event of a finished level: {level bucket: level}.
    static void FlurryreportLevelcomplet();
    /// The entry test's level-complete report (0 the Next button).
    static void ReportNewRewardVideoEntryLevelPassReport(int code);
    /// The entry test's daily-challenge report (0 Next, 1 double tapped, 2 double paid, 3 triple paid).
    static void ReportNewRewardVideoEntryDailyChallengeReport(int code);
    /// The entry test's bonus-word report (0 the reward collected).
    static void ReportNewRewardVideoEntryBonusWordReport(int code);
    /// A cross-promotion icon tapped, by its index 0 to 3.
    static void AdsClick(int index);
    /// A play button of the letter-wheel home: 0 normal levels, 1 crossword.
    static void ModeChoiceReport(int mode);
    /// The mode a level was passed in: 0 normal, 1 crossword.
    static void PassModeReport(int mode);
    /// The free-coins popup's choice: 0 claim, 1 watch.
    static void IncentiveRewardClaimOrWatchReport(int choice);
    /// The skip-level offer: 0 shown, 1 tapped, 2 bought.
    static void SkipLevelStateReport(int state);
    /// A mini-game chooser button, by its index.
    static void MiniGameClickReport(int index);
    /// Sends the named event without parameters.
    static void EventReport(std::string_view name);
    /// The hint bookkeeping of a hint used on a normal level.
    static void reportLevelHint();
    /// Counts an ask-a-friend share.
    static void reportAskFriendsTimes();
    /// The bookkeeping of a bought definition (type 0: the word had no hidden letters).
    static void reportDicWord(const std::string& word, int type, int count);
    /// Counts a seven-day box sign-in.
    static void reportDailyContinuousLogin();
    /// Writes a design line: test mode only, and never for the players marked kRubbishUserKey.
    static void DesignEvent(std::string_view text);

    /// The bucket key of a level: "1_500" for 1 to 500, "501_1000" for 501 to 1000...
    static std::string levelBucket(int level);
    /// The level being finished, counted from 1.
    static int levelNumber();
};

} // namespace services
