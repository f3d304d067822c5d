/*
 * Turns game occurrences such as videos, interstitials, finished levels and button taps into usage
 * events, test lines and stored counters. A code is first looked up in a name table, and a code
 * without a row ends the report there. Video and interstitial reports then run a fan-out, which
 * calls the A/B-test seams in a fixed order around the usage event. Seams are read at the moment
 * of each report, so an owner may install its part at any time before. Design lines pass a gate in
 * DesignEvent, while testLine goes to testEvent directly.
 */
#include "services/StasticsReporter.hpp"

#include "core/MissingService.hpp"
#include "core/NewCelue.hpp"
#include "core/ShareClass.hpp"
#include "platform/store/Prefs.hpp"
#include "services/Flurry.hpp"
#include "services/ReportTable.hpp"
#include "services/Seams.hpp"
#include "services/testEvent.hpp"

#include <array>
#include <functional>

namespace services {
namespace {

using core::callQuietly;
using core::ShareClass;
using platform::Prefs;

/// Levels in one bucket of the language event.
constexpr int kBucketSize = 500;

/// Interstitial codes of the fan-outs.
constexpr int kFullScreenShown = 0;
// Doubles as the index into kFullScreenTypes, so a click is sent as "Skip".
constexpr int kFullScreenClicked = 1;

/// Video actions by code.
constexpr std::array<std::string_view, 3> kVideoTypes{"Click", "Watch", "Skip"};
/// The interstitial fan-outs name a shown one "Click" and a clicked one "Skip".
constexpr std::array<std::string_view, 2> kFullScreenTypes{"Click", "Skip"};
/// The sibling apps of the cross-promotion icons, by index.
constexpr std::array<std::string_view, 4> kPromotedApps{"glyphora", "lexidune", "tarrock", "mossvale"};
/// The letter-wheel modes by code.
constexpr std::array<std::string_view, 2> kModes{"connect", "cross"};
/// The free-coins popup's choices by code.
constexpr std::array<std::string_view, 2> kClaimChoices{"Claim", "Watch"};
/// The skip-level events by state; each name ends in one blank.
constexpr std::array<std::string_view, 3> kSkipEvents{"TestSkipLevelShow ", "TestSkipLevelTap ", "TestSkipLevelBuy "};

// Reading and writing are separate steps, so calls for the same key must not overlap or a count is
// lost.
void raise(const std::string& key) { Prefs::setInt(key, Prefs::getInt(key) + 1); }

// Skips the TestMode and rubbish-user checks that DesignEvent makes before the same call.
void testLine(const std::string& text) { testEvent::Gaevent(text); }

/// The reports of one occurrence that every A/B-test family sees, with the usage event in the
/// middle of them: the order the dashboards were built for.
struct FanOut {
    // Pointers to members, not copies of the functions: the tables can be constant, and each call
    // finds whatever is installed at that time.
    std::array<std::function<void(int)> ServiceSeams::*, 5> families;
    std::array<std::function<void(int)> ServiceSeams::*, 2> after;
};

// Array order is call order. These five run before the "Video" event and the last two after it, so
// moving an entry changes the sequence that is sent.
constexpr FanOut kVideoFanOut{
    {&ServiceSeams::StasticsReporter_ReportV54IndiaJiliAd, &ServiceSeams::StasticsReporter_ReportV55AdIconJiliAd,
     &ServiceSeams::StasticsReporter_ReportV55HintjiliADS, &ServiceSeams::StasticsReporter_ReportV55JilijiliADS,
     &ServiceSeams::StasticsReporter_ReportV55FullADSjiliADS},
    {&ServiceSeams::StasticsReporter_ReportNewRewardVideoEntryJiliAdReport, &ServiceSeams::StasticsReporter_MiniGameUserRewardReport}};

constexpr FanOut kFullScreenFanOut{
    {&ServiceSeams::StasticsReporter_ReportV54IndiaFullScreen, &ServiceSeams::StasticsReporter_ReportV55AdIconFullScreen,
     &ServiceSeams::StasticsReporter_ReportV55HintFullScreenADS, &ServiceSeams::StasticsReporter_ReportV55JiliFullScreenADS,
     &ServiceSeams::StasticsReporter_ReportV55FullADSFullScreenADS},
    {&ServiceSeams::StasticsReporter_ReportNewRewardVideoEntryFullAdReport, &ServiceSeams::StasticsReporter_MiniGameUserFullScreenADSReport}};

// Runs usage once, before returning, which lets callers capture their locals by reference. The
// same code goes to all seven seams; an empty one is passed over and the rest still run.
template <class Usage>
void fanOut(const FanOut& order, int code, Usage usage) {
    const ServiceSeams& s = seams();
    for (const auto family : order.families) callQuietly(s.*family, code);
    usage();
    for (const auto report : order.after) callQuietly(s.*report, code);
}

/// The eight reports of one interstitial occurrence, the usage event among them.
void fullScreenFanOut(int code) {
    // The code indexes a two-entry table without a range check, so callers must pass
    // kFullScreenShown or kFullScreenClicked.
    fanOut(kFullScreenFanOut, code, [code] {
        const std::string type(kFullScreenTypes[std::size_t(code)]);
        Flurry::LogEvent("FullScreen", {{"FullScreenType", type}});
        testLine("Flurry:FullScreen:" + type);
    });
}

/// The entry of the current video, for an offer tapped or a video watched.
void reportVideoEntry(int action) {
    // Expects action 0 (tapped) or 1 (watched). The start type picks the report, and for the
    // level-complete entries an offset keeps the videos apart in one code range.
    switch (ShareClass::jiliADStartType) {
    case 0:
    case 5:
        callQuietly(seams().StasticsReporter_ReportNewRewardVideoEntryOthersReport, action);
        break;
    case 2:
    case 4:
        // Tapped gives 1 and watched gives 2; code 0 stays free for Next.
        StasticsReporter::ReportNewRewardVideoEntryLevelPassReport(action + 1);
        break;
    case 3:
        // Tapped gives 4 and watched gives 5, clear of the codes 1 and 2 above.
        StasticsReporter::ReportNewRewardVideoEntryLevelPassReport(action + 4);
        break;
    default: // 1, the daily challenge's video, has a report of its own
        break;
    }
}

/// A letter-wheel mode event: {language name: mode}, and its design line.
void reportMode(std::string_view event, std::string_view operation, int mode) {
    // For mode 1 and a language L, "GameModeTap" is sent with {L: cross} and the design line reads
    // "GameModeTap:L-cross". Only the design line depends on DesignEvent's gate.
    const auto name = tableRow(kModes, mode, operation);
    if (!name) return;
    const std::string& language = ShareClass::Getlanguage();
    Flurry::LogEvent(event, {{language, std::string(*name)}});
    StasticsReporter::DesignEvent(std::string(event) + ":" + language + "-" + std::string(*name));
}

/// The skip-level group: the interpreter's skip wait and price (its defaults, 0, without one).
std::string skipGroup() {
    // A wait of 30 and a price of 100 give "30_100"; with no interpreter the group is "0_0".
    const core::NewCelue* interpreter = core::NewCelue::single;
    const int wait = interpreter ? interpreter->skipTime : 0;
    const int price = interpreter ? interpreter->skipPrice : 0;
    return std::to_string(wait) + "_" + std::to_string(price);
}

} // namespace

// ShareClass::guan counts from 0, while reports count levels from 1.
int StasticsReporter::levelNumber() { return ShareClass::guan + 1; }

std::string StasticsReporter::levelBucket(int level) {
    // Subtracting 1 before the integer division keeps a bucket's last level inside it: 500 gives
    // 499 / 500 = 0 and "1_500", while 501 gives 1 and "501_1000".
    const int first = (level - 1) / kBucketSize * kBucketSize + 1;
    return std::to_string(first) + "_" + std::to_string(first + kBucketSize - 1);
}

void StasticsReporter::DesignEvent(std::string_view text) {
    // Both conditions must hold for a line to go out: test mode is on and the rubbish-user key is
    // not stored.
    if (!ShareClass::TestMode || Prefs::hasKey(kRubbishUserKey)) return;
    testEvent::Gaevent(text);
}

// Accepts 0 click, 1 watch and 2 skip. The lookup comes first, so another code sends nothing and
// never reaches the counter array, which is indexed by the same action.
void StasticsReporter::reportVideo(int action) {
    const auto type = tableRow(kVideoTypes, action, "StasticsReporter.reportVideo");
    if (!type) return;
    fanOut(kVideoFanOut, action, [&type] {
        Flurry::LogEvent("Video", {{"VideoType", std::string(*type)}});
        testLine("Flurry:Video:" + std::string(*type));
    });
    // A skipped video has no entry report; the entry codes are built for tap and watch only.
    if (action == 0 || action == 1) reportVideoEntry(action);
    const std::array<const std::string*, 3> counters{&kVideoClickKey, &kVideoWatchKey, &kVideoSkipKey};
    // Counted after the fan-out, so a seam that reads this counter during the report still sees
    // the total without this video.
    raise(*counters[std::size_t(action)]);
    // The daily counter moves only for a watched video, and only while kVideoNumberKey is stored.
    if (action == 1 && Prefs::hasKey(kVideoNumberKey)) raise(kVideoWatchDailyKey);
}

// Sends the fan-out first, then the gated design line, then adds to the stored count of shown
// interstitials.
void StasticsReporter::reportFullscreenAds(int) {
    fullScreenFanOut(kFullScreenShown);
    DesignEvent("Full_screen_ADS");
    raise(kFullScreenKey);
}

// Here the design line goes before the fan-out, and no stored counter changes.
void StasticsReporter::reportFullscreenAdsSkip(int) {
    DesignEvent("FullScreen_Skip");
    fullScreenFanOut(kFullScreenClicked);
}

// The order is fixed: level bookkeeping, then the language event, then the test families. The
// language event is sent even when every seam is empty.
void StasticsReporter::levelComplete() {
    const ServiceSeams& s = seams();
    callQuietly(s.StasticsReporter_reportLevelcomplete);
    FlurryreportLevelcomplet();
    callQuietly(s.StasticsReporter_ReportNewRewardVideoEntryLevelcomplet);
    callQuietly(s.StasticsReporter_ReportV54IndiaLevelsPlay);
    callQuietly(s.StasticsReporter_ReportV55HintLevels);
    callQuietly(s.StasticsReporter_ReportV55JiliLevels);
    callQuietly(s.StasticsReporter_ReportV55FullADSLevels);
    callQuietly(s.StasticsReporter_MiniGameUserLevelPassReport);
}

// For language L and level 501 the event is L with {501_1000: 501}, and the line is
// "Flurry:L:L501_1000:501". The level is read from guan now, so guan must still stand on the
// finished level.
void StasticsReporter::FlurryreportLevelcomplet() {
    const int level = levelNumber();
    const std::string& language = ShareClass::Getlanguage();
    const std::string bucket = levelBucket(level);
    Flurry::LogEvent(language, {{bucket, std::to_string(level)}});
    testLine("Flurry:" + language + ":" + language + bucket + ":" + std::to_string(level));
}

// Also the way out for reportVideoEntry, whose videos arrive here as codes 1, 2, 4 and 5.
void StasticsReporter::ReportNewRewardVideoEntryLevelPassReport(int code) {
    callQuietly(seams().StasticsReporter_ReportNewRewardVideoEntryLevelPassReport, code);
}

void StasticsReporter::ReportNewRewardVideoEntryDailyChallengeReport(int code) {
    callQuietly(seams().StasticsReporter_ReportNewRewardVideoEntryDailyChallengeReport, code);
}

void StasticsReporter::ReportNewRewardVideoEntryBonusWordReport(int code) {
    callQuietly(seams().StasticsReporter_ReportNewRewardVideoEntryBonusWordReport, code);
}

void StasticsReporter::AdsClick(int index) {
    const auto app = tableRow(kPromotedApps, index, "StasticsReporter.AdsClick");
    if (!app) return;
    const std::string name(*app);
    Flurry::LogEvent("AdsClick", {{name, name}});
    DesignEvent("AdsClick:" + name);
}

void StasticsReporter::ModeChoiceReport(int mode) { reportMode("GameModeTap", "StasticsReporter.ModeChoiceReport", mode); }

void StasticsReporter::PassModeReport(int mode) { reportMode("GameModePassed", "StasticsReporter.PassModeReport", mode); }

// The event's parameter is called "which" but the test line says "type": choice 1 gives
// "Flurry:ClaimButtonTap:type:Watch".
void StasticsReporter::IncentiveRewardClaimOrWatchReport(int choice) {
    const auto which = tableRow(kClaimChoices, choice, "StasticsReporter.IncentiveRewardClaimOrWatchReport");
    if (!which) return;
    Flurry::LogEvent("ClaimButtonTap", {{"which", std::string(*which)}});
    testLine("Flurry:ClaimButtonTap:type:" + std::string(*which));
}

void StasticsReporter::SkipLevelStateReport(int state) {
    const auto event = tableRow(kSkipEvents, state, "StasticsReporter.SkipLevelStateReport");
    if (!event) return;
    const std::string group = skipGroup();
    Flurry::LogEvent(*event, {{"group", group}});
    // The event name's closing blank stays in the line, as in "TestSkipLevelShow :group:0_0".
    testLine(std::string(*event) + ":group:" + group);
}

// No table limits the index, so any number is sent as given: 3 gives "PlayMiniGames_which:3".
void StasticsReporter::MiniGameClickReport(int index) {
    const std::string which = std::to_string(index);
    Flurry::LogEvent("PlayMiniGames", {{"which", which}});
    testLine("PlayMiniGames_which:" + which);
}

void StasticsReporter::EventReport(std::string_view name) { Flurry::LogEvent(name); }

void StasticsReporter::reportLevelHint() { callQuietly(seams().StasticsReporter_reportLevelHint); }

void StasticsReporter::reportAskFriendsTimes() { raise(kAskFriendsKey); }

void StasticsReporter::reportDicWord(const std::string& word, int type, int count) {
    callQuietly(seams().StasticsReporter_reportDicWord, word, type, count);
}

// No date is checked here, so each call adds one and the caller decides when a day counts.
void StasticsReporter::reportDailyContinuousLogin() { raise(kSerialDayKey); }

} // namespace services
