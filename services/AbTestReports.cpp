/*
 * Turns game events into analytics reports for several A/B tests, but only for players whose
 * stored keys put them in the test. A report reads the player's membership from Prefs, translates
 * its numeric code through a table, builds an event name with parameters and a colon-separated
 * line, and sends the event to Flurry and the line to StasticsReporter or testEvent. Tests of the
 * same shape share one routine and differ only in a constant descriptor. Callers reach the reports
 * through function slots, which install must fill first.
 */
#include "services/AbTestReports.hpp"

#include "core/CelueSeams.hpp"
#include "core/ShareClass.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/store/Prefs.hpp"
#include "services/Flurry.hpp"
#include "services/ReportTable.hpp"
#include "services/Seams.hpp"
#include "services/StasticsReporter.hpp"
#include "services/testEvent.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>

namespace services {
namespace {

using core::ShareClass;
using platform::Log;
using platform::Prefs;

/// The statics of the reports, in one resettable block.
struct AbTestReportsStatics {
    // Set after the first unreadable install version, so the warning is logged once and not at
    // each gate check, until the block is reset.
    bool warnedVersion = false;
};

AbTestReportsStatics& statics() { return platform::staticState<AbTestReportsStatics>(); }

constexpr float kVersion5_5 = 5.5f;
// Kept as float like the stored version: 6.1f is slightly below the double 6.1, so comparing
// against a double would shut out a player stored at exactly 6.1.
constexpr float kVersion6_1 = 6.1f;

/// Video actions by code, as every test family names them.
constexpr std::array<std::string_view, 3> kVideoActions{"Click", "Watch", "Skip"};
/// An interstitial shown (0) or clicked (1), as the group tests name it.
constexpr std::array<std::string_view, 2> kFullScreenActions{"Watch", "Skip"};
/// The entry test names a shown interstitial "Click" and a clicked one "Skip", like the usage event.
constexpr std::array<std::string_view, 2> kEntryFullScreenActions{"Click", "Skip"};

/// The entry test's values for its codes from 1 on; any other code has the test's fallback.
constexpr std::array<std::string_view, 2> kOthersValues{"Other_Watch", "Other_VideoSkip"};
// Row 0 is code 1, so code 4 gives "LP_VideoClick". The leading blanks in the first and last
// values are sent as they stand; trimming them would start a separate value in the collected data.
constexpr std::array<std::string_view, 6> kLevelPassValues{" LP_HintDiscountClick", "LP_HintDiscountWatch", "LP_HintDiscountSkip",
                                                           "LP_VideoClick",         "LP_VideoWatch",        " LP_VideoSkip"};
constexpr std::array<std::string_view, 3> kDailyChallengeValues{"DC_Click", "DC_Double", "DC_Triple"};
// The blank before the first value is part of what is sent, as in the level-pass row.
constexpr std::array<std::string_view, 3> kBonusWordValues{" BW_VideoClick", "BW_VideoWatch", "BW_VideoSkip"};

/// The entry test's group: 0 a normal player, any other value a test player.
const std::string kEntryKey = "isnewvideoentrytestusertype";
/// The one event name of the entry test players' own reports.
const std::string kEntryTestVideo = "zTest_V1.2_TestVideo";

/// The word-difficulty test's keys: its players, and their words (0 hard, 1 easy).
const std::string kWordPlayerKey = "isindia5_4testuser";
const std::string kWordSideKey = "india5_4hareoreasyword";
/// The word-difficulty level report counts levels up to this one.
constexpr int kWordLevelCap = 200;

/// The mini-game test's user type and group number.
const std::string kMiniGameUserKey = "MiniGameUser";
const std::string kMiniGameGroupKey = "MiniGameGA_Number";

std::string decimal(int value) { return std::to_string(value); }

// Language 0 is the one whose level numbers are reported. Most families ask this only for their
// level reports; the mini-game test asks it for its video and interstitial reports too.
bool english() { return ShareClass::languenow == 0; }

/// A family's event and its design line.
struct FamilyEvent {
    std::string name;
    EventParameters parameters;
    std::string line;
};

// Sends without any check, so membership, language and code have to be settled before an event is
// built.
void send(const FamilyEvent& event) {
    Flurry::LogEvent(event.name, event.parameters);
    StasticsReporter::DesignEvent(event.line);
}

/// The event of one entry {key: value}, and its design line "name:key:value".
FamilyEvent keyed(const std::string& name, std::string_view key, std::string_view value) {
    // For example, name "zTest-V5.5-Words-Video", key "Easy" and value "Watch" give the parameter
    // {Easy: Watch} and the line "zTest-V5.5-Words-Video:Easy:Watch". The strings are copied, so
    // the views need to last only for this call.
    return {name, {{std::string(key), std::string(value)}}, name + ":" + std::string(key) + ":" + std::string(value)};
}

/// A test whose players split into two sides by one stored key.
struct SideTest {
    // A reference, so it has to name a string that lives as long as the descriptor; the namespace
    // constants in this file do.
    const std::string& sideKey;
    /// The side of key 0, then the side of every other value.
    std::array<std::string_view, 2> sides;
    std::string_view playersEvent;
    std::string_view playersParameter;
    std::string_view videoEvent;
    std::string_view fullScreenEvent;
    /// Whether the player is in the test at all; the group report may ask less.
    bool (*member)();
    // Asked by the players report only. For the word test it needs just the player key, while
    // member also needs the drawn side.
    bool (*playersMember)();
};

// The version gate lets a player with no readable install version through, so the stored player
// key is what really decides in that case.
bool wordPlayer() { return AbTestReports::versionGate(kVersion5_5) && Prefs::hasKey(kWordPlayerKey); }
bool wordMember() { return wordPlayer() && Prefs::hasKey(kWordSideKey); }

const std::string kIconKey = "is5_5jiliicontesttype";
bool iconMember() { return Prefs::hasKey(kIconKey); }

// Event names are written out in full because the families differ in punctuation: this one joins
// with hyphens, the icon test mostly with underscores. Both spellings are fixed identifiers in the
// collected data.
const SideTest kWordTest{kWordSideKey,
                         {"Hard", "Easy"},
                         "zTest-V5.5-Words-Players",
                         "PlayerType",
                         "zTest-V5.5-Words-Video",
                         "zTest-V5.5-Words-FullScreenAds",
                         &wordMember,
                         &wordPlayer};
// This test has no version gate and no separate player key: having the side key is the whole
// membership, so both member functions are the same.
const SideTest kIconTest{kIconKey, {"icon", "ADicon"}, "zTest_V5.5_ADicon_Players", "IconType", "zTest_V5.5_ADicon_Video",
                         "zTest_V5.5_ADicon_FullADS", &iconMember, &iconMember};

/// The side of the player's key in the action and level reports (any value but 0 is the second side).
std::string_view side(const SideTest& test) { return test.sides[Prefs::getInt(test.sideKey) != 0 ? 1 : 0]; }

void reportSidePlayers(const SideTest& test) {
    if (!test.playersMember()) return;
    // The group report knows only the two drawn values: just 1 is the second side.
    const std::string_view drawn = test.sides[Prefs::getInt(test.sideKey) == 1 ? 1 : 0];
    const std::string name(test.playersEvent);
    // The line here is only "name:side", without the parameter name that keyed would put between
    // them.
    send({name, {{std::string(test.playersParameter), std::string(drawn)}}, name + ":" + std::string(drawn)});
}

void reportSideAction(const SideTest& test, std::string_view event, std::optional<std::string_view> action) {
    // Empty means the code had no row in its table; such a report is dropped and not sent with a
    // made-up action.
    if (!action) return;
    send(keyed(std::string(event), side(test), *action));
}

/// A test whose players carry a group number and one drawn value (a price, coins, a type).
struct GroupTest {
    // The players report takes playersPrefix and the others take prefix. They differ only in the
    // pacing test, "FADS" against "FAD", so the two can't be merged without renaming an event.
    std::string_view prefix;
    std::string_view playersPrefix;
    std::string_view groupKey;
    std::string_view valueKey;
    std::string_view valueParameter;
    /// The last level whose finish is reported.
    int lastLevel;
    /// A clicked interstitial's event name ends in one blank.
    bool blankOnClick;
};

// The last two fields are the level limit and the trailing blank on a clicked interstitial; only
// this test has that blank.
const GroupTest kHintTest{"zTest_V5.5_Hint_", "zTest_V5.5_Hint_", "hint5_5ga_number", "hint5_5price", "HintPrice", 200, true};
// Levels are reported up to 300 here, against 200 in the two other group tests.
const GroupTest kVideoCoinsTest{"zTest_V5.5_Video_", "zTest_V5.5_Video_", "jili5_5ga_number", "jili5_5coins", "Coins", 300, false};
const GroupTest kPacingTest{"zTest_V5.5_FAD_", "zTest_V5.5_FADS_", "fullads5_5ga_number", "fullads5_5typenumber", "PlayerType", 200, false};

/// A player's group number and drawn value in decimal.
struct Membership {
    std::string group;
    std::string value;
};

std::optional<Membership> membership(const GroupTest& test) {
    // Both keys are required, since the group number becomes part of the event name and the drawn
    // value a parameter; with one missing, no usable event could be built.
    if (!AbTestReports::versionGate(kVersion5_5) || !Prefs::hasKey(test.groupKey) || !Prefs::hasKey(test.valueKey))
        return std::nullopt;
    return Membership{decimal(Prefs::getInt(test.groupKey)), decimal(Prefs::getInt(test.valueKey))};
}

void reportGroupPlayers(const GroupTest& test) {
    const auto member = membership(test);
    if (!member) return;
    // Group 3 with a drawn value of 20 in the hint test gives the name
    // "zTest_V5.5_Hint_3_Players", the parameter {HintPrice: 20} and the line
    // "zTest_V5.5_Hint_3_Players:20".
    const std::string name = std::string(test.playersPrefix) + member->group + "_Players";
    send({name, {{std::string(test.valueParameter), member->value}}, name + ":" + member->value});
}

void reportGroupLevels(const GroupTest& test) {
    const auto member = membership(test);
    const int level = StasticsReporter::levelNumber();
    // Levels past the limit are dropped, not capped: with a limit of 200, level 200 is sent and
    // level 201 is not. The word test instead goes on reporting its cap.
    if (!member || !english() || level > test.lastLevel) return;
    const std::string name = std::string(test.prefix) + member->group + "_Levels";
    send({name,
          {{std::string(test.valueParameter), member->value}, {"ClearLevel", decimal(level)}},
          name + ":" + member->value + ":" + decimal(level)});
}

/// A group test's video or interstitial report: its event name, the name's ending and the action's parameter.
struct ActionReport {
    std::string_view suffix;
    // Added to the Flurry event name only; the design line is built from the name without it.
    std::string_view nameEnd;
    std::string_view parameter;
};

void reportGroupAction(const GroupTest& test, const ActionReport& report, std::optional<std::string_view> action) {
    const auto member = membership(test);
    if (!member || !action) return;
    const std::string name = std::string(test.prefix) + member->group + std::string(report.suffix);
    // For a clicked interstitial of hint group 2 with value 20, the Flurry name is
    // "zTest_V5.5_Hint_2_FullScreenADS " with its final blank, while the line reads
    // "zTest_V5.5_Hint_2_FullScreenADS:20:Skip".
    send({name + std::string(report.nameEnd),
          {{std::string(test.valueParameter), member->value}, {std::string(report.parameter), std::string(*action)}},
          name + ":" + member->value + ":" + std::string(*action)});
}

void reportGroupVideo(const GroupTest& test, int action, std::string_view operation) {
    // The table lookup is an argument, so it runs before the membership check, and an unknown code
    // reaches tableRow even for players outside the test. The side tests check membership first.
    reportGroupAction(test, {"_Videos", "", "VideosType"}, tableRow(kVideoActions, action, operation));
}

void reportGroupFullScreen(const GroupTest& test, int code, std::string_view operation) {
    const std::string_view end = test.blankOnClick && code == 1 ? " " : "";
    reportGroupAction(test, {"_FullScreenADS", end, "FullScreenADSType"}, tableRow(kFullScreenActions, code, operation));
}

/// The mini-game test's event of a suffix: {user type: value}, named by the group number.
void reportMiniGame(std::string_view suffix, std::optional<std::string_view> value) {
    // All conditions must hold before anything is read, and the install version must be 6.1 or
    // later, or missing.
    if (!value || !AbTestReports::versionGate(kVersion6_1) || !Prefs::hasKey(kMiniGameUserKey) || !Prefs::hasKey(kMiniGameGroupKey) ||
        !english())
        return;
    const std::string name = "zTest_MiniGame_" + decimal(Prefs::getInt(kMiniGameGroupKey)) + std::string(suffix);
    // The user type serves as the parameter's key, not its value: group 2, user type 1 and level
    // 15 give "zTest_MiniGame_2_Levels:1:15".
    send(keyed(name, decimal(Prefs::getInt(kMiniGameUserKey)), *value));
}

/// The entry test's side of the player: "Test", "Normal", or none outside the test.
std::optional<std::string_view> entrySide() {
    // A missing key has to stay apart from a stored 0: the first is a player outside the test, who
    // sends nothing, the second a "Normal" player, who is reported for comparison.
    if (!Prefs::hasKey(kEntryKey)) return std::nullopt;
    return Prefs::getInt(kEntryKey) != 0 ? "Test" : "Normal";
}

/// Sends {key: value} and writes its plain test line "Flurry:name:key:value".
void sendWithTestLine(const std::string& name, std::string_view key, std::string_view value) {
    const FamilyEvent event = keyed(name, key, value);
    Flurry::LogEvent(event.name, event.parameters);
    // The entry test writes its line through testEvent with a "Flurry:" prefix, where the other
    // families use StasticsReporter::DesignEvent.
    testEvent::Gaevent("Flurry:" + event.line);
}

/// The value of an entry-test code: the row of codes 1 on, else the fallback.
template <std::size_t N>
std::string_view entryValue(const std::array<std::string_view, N>& fromOne, int code, std::string_view otherwise) {
    // The lower bound is tested before the cast to an unsigned type, so 0 and negative codes take
    // the fallback and never wrap into an index. With the three daily values, code 2 gives
    // "DC_Double", while 0 and 4 give "DC_NEXT".
    return code >= 1 && std::size_t(code) <= N ? fromOne[std::size_t(code - 1)] : otherwise;
}

/// A test player's "zTest_V1.2_TestVideo" report; normal players send none.
void reportEntryTestVideo(std::string_view parameter, std::string_view value) {
    // An empty optional also compares unequal to "Test", so this one comparison turns away both
    // normal players and those outside the test.
    if (entrySide() != "Test") return;
    sendWithTestLine(kEntryTestVideo, parameter, value);
}

} // namespace

std::optional<float> AbTestReports::installVersion() {
    if (!Prefs::hasKey("lbanben")) return std::nullopt;
    // NaN is the fallback for an entry that exists but can't be read as a number. A fallback of 0
    // would look like a very old version and fail every gate.
    const float stored = Prefs::getFloat("lbanben", std::numeric_limits<float>::quiet_NaN());
    if (!std::isnan(stored)) return stored;
    if (!statics().warnedVersion)
        Log::warning("reports: stored \"lbanben\" is not a number; the install version counts as missing");
    statics().warnedVersion = true;
    return std::nullopt;
}

bool AbTestReports::versionGate(float version) {
    const auto installed = installVersion();
    // A missing version passes, and so does an equal one: against 5.5, a stored 5.4 fails while
    // 5.5 and 6.0 pass. Tests that need more certainty also ask for their own stored keys.
    return !installed || !(*installed < version);
}

void AbTestReports::ReportV54IndiaPlayer() { reportSidePlayers(kWordTest); }

void AbTestReports::ReportV54IndiaLevelsPlay() {
    if (!kWordTest.member() || !english()) return;
    // Caps the number instead of stopping: level 350 is sent as 200, so the last value collects
    // every finish from level 200 on.
    const int counted = std::min(StasticsReporter::levelNumber(), kWordLevelCap);
    send(keyed("zTest-V5.5-Words-LevelsPlay", side(kWordTest), decimal(counted)));
}

void AbTestReports::ReportV54IndiaJiliAd(int action) {
    // Checked before the code is looked up, and needed here because reportSideAction itself never
    // asks for membership.
    if (!kWordTest.member()) return;
    reportSideAction(kWordTest, kWordTest.videoEvent, tableRow(kVideoActions, action, "StasticsReporter.ReportV54IndiaJiliAd"));
}

void AbTestReports::ReportV54IndiaFullScreen(int code) {
    if (!kWordTest.member()) return;
    reportSideAction(kWordTest, kWordTest.fullScreenEvent, tableRow(kFullScreenActions, code, "StasticsReporter.ReportV54IndiaFullScreen"));
}

void AbTestReports::jiliIcon5_5Players() { reportSidePlayers(kIconTest); }

void AbTestReports::ReportV55AdIconJiliAd(int action) {
    // The icon key alone decides, so this report goes out whatever the install version is.
    if (!kIconTest.member()) return;
    reportSideAction(kIconTest, kIconTest.videoEvent, tableRow(kVideoActions, action, "StasticsReporter.ReportV55AdIconJiliAd"));
}

void AbTestReports::ReportV55AdIconFullScreen(int code) {
    if (!kIconTest.member()) return;
    reportSideAction(kIconTest, kIconTest.fullScreenEvent, tableRow(kFullScreenActions, code, "StasticsReporter.ReportV55AdIconFullScreen"));
}

void AbTestReports::ReportV55HintTestPlayer() { reportGroupPlayers(kHintTest); }
void AbTestReports::ReportV55HintLevels() { reportGroupLevels(kHintTest); }
void AbTestReports::ReportV55HintjiliADS(int action) { reportGroupVideo(kHintTest, action, "StasticsReporter.ReportV55HintjiliADS"); }
void AbTestReports::ReportV55HintFullScreenADS(int code) {
    reportGroupFullScreen(kHintTest, code, "StasticsReporter.ReportV55HintFullScreenADS");
}

void AbTestReports::ReportV55JiliPlayers() { reportGroupPlayers(kVideoCoinsTest); }
void AbTestReports::ReportV55JiliLevels() { reportGroupLevels(kVideoCoinsTest); }
void AbTestReports::ReportV55JilijiliADS(int action) {
    reportGroupVideo(kVideoCoinsTest, action, "StasticsReporter.ReportV55JilijiliADS");
}
void AbTestReports::ReportV55JiliFullScreenADS(int code) {
    reportGroupFullScreen(kVideoCoinsTest, code, "StasticsReporter.ReportV55JiliFullScreenADS");
}

void AbTestReports::ReportV55FullADSPlayer() { reportGroupPlayers(kPacingTest); }
void AbTestReports::ReportV55FullADSLevels() { reportGroupLevels(kPacingTest); }
void AbTestReports::ReportV55FullADSjiliADS(int action) {
    reportGroupVideo(kPacingTest, action, "StasticsReporter.ReportV55FullADSjiliADS");
}
void AbTestReports::ReportV55FullADSFullScreenADS(int code) {
    reportGroupFullScreen(kPacingTest, code, "StasticsReporter.ReportV55FullADSFullScreenADS");
}

// The level's temporary string becomes a view for the call. It lives until the end of this full
// expression, and keyed copies it before then; storing the view anywhere longer would leave it
// dangling.
void AbTestReports::MiniGameUserLevelPassReport() { reportMiniGame("_Levels", decimal(StasticsReporter::levelNumber())); }

void AbTestReports::MiniGameUserRewardReport(int action) {
    reportMiniGame("_Videos", tableRow(kVideoActions, action, "StasticsReporter.MiniGameUserRewardReport"));
}

void AbTestReports::MiniGameUserFullScreenADSReport(int code) {
    reportMiniGame("_FullScreenADS", tableRow(kFullScreenActions, code, "StasticsReporter.MiniGameUserFullScreenADSReport"));
}

void AbTestReports::ReportNewRewardVideoEntryJiliAdReport(int action) {
    const auto entry = entrySide();
    if (!entry) return;
    const auto type = tableRow(kVideoActions, action, "StasticsReporter.ReportNewRewardVideoEntryJiliAdReport");
    // Both sides are reported here, with "Test" or "Normal" as the parameter's key, unlike the
    // reports under kEntryTestVideo, which only test players send.
    if (type) sendWithTestLine("zTest_V1.2_Video_VideoWatch", *entry, *type);
}

void AbTestReports::ReportNewRewardVideoEntryFullAdReport(int code) {
    const auto entry = entrySide();
    if (!entry) return;
    const auto type = tableRow(kEntryFullScreenActions, code, "StasticsReporter.ReportNewRewardVideoEntryFullAdReport");
    if (type) sendWithTestLine("zTest_V1.2_Video_FullADs", *entry, *type);
}

void AbTestReports::ReportNewRewardVideoEntryLevelcomplet() {
    const auto entry = entrySide();
    if (!entry || !english()) return;
    // The side is part of the event name here, because the level bucket takes the place of the
    // parameter's key.
    const std::string name = "zTest_V1.2_Video_Levels:" + std::string(*entry);
    const int level = StasticsReporter::levelNumber();
    std::string bucket = StasticsReporter::levelBucket(level);
    Flurry::LogEvent(name, {{bucket, decimal(level)}});
    // Must come after the Flurry call, which sends the bucket with its underscores. Only the test
    // line gets hyphens: a bucket "1_10" would appear there as "Level1-10".
    std::replace(bucket.begin(), bucket.end(), '_', '-');
    testEvent::Gaevent("Flurry:" + name + ":Level" + bucket + ":" + decimal(level));
}

void AbTestReports::ReportNewRewardVideoEntryOthersReport(int action) {
    // Code 1 gives "Other_Watch", code 2 "Other_VideoSkip", and any other number counts as
    // "Other_Click". Unlike the table lookups, this never drops a report for an unknown code.
    reportEntryTestVideo("Others", entryValue(kOthersValues, action, "Other_Click"));
}

void AbTestReports::ReportNewRewardVideoEntryLevelPassReport(int code) {
    // Every code outside 1 to 6 is reported as "LP_NEXT", so a new code needs its row in
    // kLevelPassValues or it is counted there.
    reportEntryTestVideo("LevelPass", entryValue(kLevelPassValues, code, "LP_NEXT"));
}

void AbTestReports::ReportNewRewardVideoEntryDailyChallengeReport(int code) {
    reportEntryTestVideo("DailyChallenge", entryValue(kDailyChallengeValues, code, "DC_NEXT"));
}

void AbTestReports::ReportNewRewardVideoEntryBonusWordReport(int code) {
    reportEntryTestVideo("BonusWord", entryValue(kBonusWordValues, code, "BW_NEXT"));
}

void AbTestReports::install() {
    // Running this again only writes the same pointers. A report added to the class stays
    // unreachable through the slots until it gets its own line here.
    ServiceSeams& s = seams();
    s.StasticsReporter_ReportV54IndiaJiliAd = &ReportV54IndiaJiliAd;
    s.StasticsReporter_ReportV55AdIconJiliAd = &ReportV55AdIconJiliAd;
    s.StasticsReporter_ReportV55HintjiliADS = &ReportV55HintjiliADS;
    s.StasticsReporter_ReportV55JilijiliADS = &ReportV55JilijiliADS;
    s.StasticsReporter_ReportV55FullADSjiliADS = &ReportV55FullADSjiliADS;
    s.StasticsReporter_ReportNewRewardVideoEntryJiliAdReport = &ReportNewRewardVideoEntryJiliAdReport;
    s.StasticsReporter_MiniGameUserRewardReport = &MiniGameUserRewardReport;
    s.StasticsReporter_ReportNewRewardVideoEntryOthersReport = &ReportNewRewardVideoEntryOthersReport;
    s.StasticsReporter_ReportNewRewardVideoEntryLevelPassReport = &ReportNewRewardVideoEntryLevelPassReport;
    s.StasticsReporter_ReportNewRewardVideoEntryDailyChallengeReport = &ReportNewRewardVideoEntryDailyChallengeReport;
    s.StasticsReporter_ReportNewRewardVideoEntryBonusWordReport = &ReportNewRewardVideoEntryBonusWordReport;
    s.StasticsReporter_ReportV54IndiaFullScreen = &ReportV54IndiaFullScreen;
    s.StasticsReporter_ReportV55AdIconFullScreen = &ReportV55AdIconFullScreen;
    s.StasticsReporter_ReportV55HintFullScreenADS = &ReportV55HintFullScreenADS;
    s.StasticsReporter_ReportV55JiliFullScreenADS = &ReportV55JiliFullScreenADS;
    s.StasticsReporter_ReportV55FullADSFullScreenADS = &ReportV55FullADSFullScreenADS;
    s.StasticsReporter_ReportNewRewardVideoEntryFullAdReport = &ReportNewRewardVideoEntryFullAdReport;
    s.StasticsReporter_MiniGameUserFullScreenADSReport = &MiniGameUserFullScreenADSReport;
    s.StasticsReporter_ReportNewRewardVideoEntryLevelcomplet = &ReportNewRewardVideoEntryLevelcomplet;
    s.StasticsReporter_ReportV54IndiaLevelsPlay = &ReportV54IndiaLevelsPlay;
    s.StasticsReporter_ReportV55HintLevels = &ReportV55HintLevels;
    s.StasticsReporter_ReportV55JiliLevels = &ReportV55JiliLevels;
    s.StasticsReporter_ReportV55FullADSLevels = &ReportV55FullADSLevels;
    s.StasticsReporter_MiniGameUserLevelPassReport = &MiniGameUserLevelPassReport;

    // The reports of which group a player belongs to go into core's own table, while the action
    // and level reports above use the services' table.
    core::CelueSeams& draws = core::celueSeams();
    draws.StasticsReporter_ReportV54IndiaPlayer = &ReportV54IndiaPlayer;
    draws.StasticsReporter_jiliIcon5_5Players = &jiliIcon5_5Players;
    draws.StasticsReporter_ReportV55HintTestPlayer = &ReportV55HintTestPlayer;
    draws.StasticsReporter_ReportV55JiliPlayers = &ReportV55JiliPlayers;
    draws.StasticsReporter_ReportV55FullADSPlayer = &ReportV55FullADSPlayer;
}

} // namespace services
