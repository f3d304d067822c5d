/*
 * Turns moments of play into analytics events. The methods choose an event name from the game
 * mode, the language and the test groups stored in Prefs, work out a group or bucket for the key,
 * and hand the result to Flurry together with a report line for the log. A player without a stored
 * price, daily or interstitial group gets no report for that test. A running quiz and the
 * isWordFind flag rename some events and silence others.
 */
#include "services/FlurryMsg.hpp"

#include "core/MissingService.hpp"
#include "core/ShareClass.hpp"
#include "core/VersionNumber.hpp"
#include "platform/engine/Log.hpp"
#include "platform/store/Prefs.hpp"
#include "services/Flurry.hpp"
#include "services/LogView.hpp"
#include "services/ReportTable.hpp"
#include "services/Seams.hpp"

#include <climits>
#include <optional>
#include <utility>

namespace services {
namespace {

using platform::Log;
using core::VersionNumber;
using platform::Prefs;

/// Entries into one mini-game per bucket of its entry report.
constexpr int kEntriesPerBucket = 30;

/// The languages whose level events carry a two-letter code.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kLanguageCodes{{{"English", "EN"},
                                                                                       {"German", "DE"},
                                                                                       {"French", "FR"},
                                                                                       {"Italian", "IT"},
                                                                                       {"Spanish", "ES"},
                                                                                       {"Dutch", "DU"},
                                                                                       {"Portuguese", "PT"},
                                                                                       {"Polish", "PO"},
                                                                                       {"Swedish", "SD"}}};

/// The rewarded-video sources, by code.
constexpr std::array<std::string_view, 4> kSources{"Daily", "LevelPass", "Icon", "Shop"};

/// The report line of a parameterless event.
void reportLine(std::string_view event) { Log::info("[" + std::string(LogView::kReportMark) + "] " + std::string(event)); }

/// The standard line, then the event {key: value}.
void lineThenSend(std::string_view event, const std::string& key, const std::string& value) {
    // The line is logged whether or not Flurry then drops the event, so the log can show reports
    // that never reached the back end.
    LogView::LogReport(event, key, value);
    Flurry::LogEvent(event, {{key, value}});
}

/// The event {key: value}, then the standard line.
void sendThenLine(std::string_view event, const std::string& key, const std::string& value) {
    Flurry::LogEvent(event, {{key, value}});
    LogView::LogReport(event, key, value);
}

/// A parameterless event with its line.
void sendBare(const std::string& event) {
    reportLine(event);
    Flurry::LogEvent(event);
}

bool quizRunning() { return core::askSeam(seams().GameData_isModeMultiEmoji, false); }

/// A stored int group, none when the key is absent.
std::optional<int> storedGroup(const std::string& key) {
    // Asking for the key first keeps a stored group 0 apart from no group at all, which a plain
    // getInt could not do.
    if (!Prefs::hasKey(key)) return std::nullopt;
    return Prefs::getInt(key);
}

/// The interstitial test group, reported only from 3 to 5.
std::optional<int> interTestGroup() {
    const auto group = storedGroup(FlurryMsg::kInterTestIdKey);
    if (group && *group >= 3 && *group <= 5) return group;
    return std::nullopt;
}

/// The interstitial test group of a Spanish player; "not report" in the log for anyone else.
std::optional<int> spanishInterTestGroup(const std::string& language) {
    // The log line also appears for a Spanish player whose group is absent or outside 3 to 5.
    const auto group = interTestGroup();
    if (group && language == "Spanish") return group;
    Log::info("not report");
    return std::nullopt;
}

std::string lowerCase(std::string text) {
    // Changes the letters A to Z only and leaves other bytes alone, whatever the locale:
    // "LevelPass" becomes "levelpass".
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return text;
}

std::string decimal(int n) { return std::to_string(n); }

/// The two-letter code of a language, or its name when it has none.
std::string languageCode(const std::string& language) {
    // German gives "DE"; a language outside the table, say Danish, keeps its full name, so its
    // level event becomes "Level_Danish".
    for (const auto& [name, code] : kLanguageCodes)
        if (name == language) return std::string(code);
    return language;
}

/// The level event of a language: English's alone is lower case.
std::string levelEvent(const std::string& language) {
    return language == "English" ? std::string("level_en") : "Level_" + languageCode(language);
}

/// Whether the first start's version reports new levels; a stored text that is no version counts as none.
bool reportsNewLevels() {
    if (!Prefs::hasKey(FlurryMsg::kStartVersionKey)) return false;
    const std::string stored = Prefs::getString(FlurryMsg::kStartVersionKey);
    const auto version = VersionNumber::parse(stored);
    // An absent key and an unreadable version both answer false, but only the unreadable one is
    // worth a warning.
    if (!version) {
        Log::warning("FlurryMsg: the stored start version \"" + stored + "\" is not a version; no new-level report");
        return false;
    }
    return version->tenths() >= FlurryMsg::kNewLevelVersionTenths;
}

/// The price test's parameterless variant of a booster event, while a price group is stored.
void priceVariant(const std::string& event) {
    // The group goes into the event name, not into a parameter: group 2 turns "UseBoostHint" into
    // "PriceTest_UseBoostHint_2".
    if (const auto price = storedGroup(FlurryMsg::kPriceIdKey)) sendBare("PriceTest_" + event + "_" + decimal(*price));
}

/// A booster's level report, silent on the letter-wheel board and in the quiz.
void boosterLevel(const std::string& event, int level) {
    if (FlurryMsg::isWordFind || quizRunning()) return;
    // Level 120 goes out as key "group_2" with value "120", since 119 / 50 is 2.
    lineThenSend(event, "group_" + decimal(FlurryMsg::group50(level)), decimal(level));
}

} // namespace

// The family's bootstrap stores the language before any screen of the family reports; a report
// made before it (a board opened first) names the language it will store.
std::string FlurryMsg::pictureLanguage() { return Prefs::getString(kLanguageKey, kDefaultLanguage); }

// Code 1 gives "LevelPass", while -1 or 4 gives an empty text. The callers do not test for that,
// so an unknown source is still reported, with an empty value.
std::string FlurryMsg::sourceText(int source) {
    const bool known = source >= 0 && std::size_t(source) < kSources.size();
    return known ? std::string(kSources[std::size_t(source)]) : std::string();
}

// Groups count from 0: levels 1 to 50 give 0 and level 51 gives 1. Division rounds toward zero, so
// level 0 gives 0 too.
int FlurryMsg::group50(int level) { return (level - 1) / 50; }

// Groups count from 1, unlike group50: levels 1 to 95 give 1 and level 96 gives 2.
int FlurryMsg::group95(int level) { return (level - 1) / 95 + 1; }

void FlurryMsg::OnRewardedAdPlayed(int source) {
    const std::string text = sourceText(source);
    // The quiz is asked first, so its name wins even while isWordFind is set.
    const char* event = quizRunning() ? "N_RewardAd" : isWordFind ? "CRewardedAd" : "VedioSource";
    lineThenSend(event, "src", text);
    // Here a test id of 0 means no test, while the price group below counts as soon as its key
    // exists, even when it holds 0. One video can therefore send up to three events.
    if (const int id = Prefs::getInt(kTestIdKey); id != 0) lineThenSend("Level_Test", "RewardAd_" + decimal(id), text);
    if (const auto price = storedGroup(kPriceIdKey))
        lineThenSend("PriceTest_RewardedAD_Source", "group_" + decimal(*price), lowerCase(text));
}

// Takes the language from Prefs, as it has no language argument, and stays silent without the "not
// report" line that spanishInterTestGroup writes.
void FlurryMsg::OnRewardedAdTest(int source) {
    const auto group = interTestGroup();
    if (!group || pictureLanguage() != "Spanish") return;
    lineThenSend("InterTest_RewardedAD_Source", "group_" + decimal(*group), lowerCase(sourceText(source)));
}

void FlurryMsg::OnRewardedAdDailyTest(int source) {
    if (const auto group = storedGroup(kDailyTestIdKey))
        lineThenSend("DailyTest_RewardedAD_Source", "group_" + decimal(*group), lowerCase(sourceText(source)));
}

// A running quiz reports its own stored level and ignores both arguments. Otherwise up to four
// events go out. For English at level 96 with price group 2 and test id 1 they are NewLevel_EN
// with "group_1" (if the start version qualifies), level_en with "group2", PriceTest_Level with
// "group_2" and Level_Test with "level_1", each with the value "96".
void FlurryMsg::OnLevelPass(const std::string& language, int level) {
    if (quizRunning()) {
        const int quizLevel = Prefs::getInt(kQuizLevelKey);
        lineThenSend("N_Level", "group_" + decimal(group95(quizLevel)), decimal(quizLevel));
        return;
    }
    const std::string value = decimal(level);
    if (reportsNewLevels()) lineThenSend("NewLevel_" + languageCode(language), "group_" + decimal(group50(level)), value);
    // This key has no underscore ("group2"), unlike the "group_1" form of the event above;
    // changing either would split its data under a new key.
    lineThenSend(levelEvent(language), "group" + decimal(group95(level)), value);
    if (const auto price = storedGroup(kPriceIdKey)) {
        // Calls Flurry directly because its report line has a form of its own, naming the level
        // and not the group.
        Flurry::LogEvent("PriceTest_Level", {{"group_" + decimal(*price), value}});
        reportLine("PriceTest_Level:level-" + value);
    }
    const auto test = storedGroup(kTestIdKey);
    if (test && *test != 0 && language == "English") lineThenSend("Level_Test", "level_" + decimal(*test), value);
}

// In the quiz the main event becomes N_Hint, but the price variant keeps the UseBoostHint name, so
// the price test counts hints from both modes together.
void FlurryMsg::OnHintUsed() {
    sendBare(quizRunning() ? "N_Hint" : "UseBoostHint");
    priceVariant("UseBoostHint");
}

// The price variant goes out before the main event here and in OnRightUsed, and after it in
// OnHintUsed and OnLeftUsed.
void FlurryMsg::OnDeleteUsed() {
    priceVariant("UseBoostDelete");
    sendBare(quizRunning() ? "N_Delete" : "UseBoostDelete");
}

// Has no quiz variant: the same name is sent in either mode.
void FlurryMsg::OnLeftUsed() {
    sendBare("UseBoostShow1");
    priceVariant("UseBoostShow1");
}

void FlurryMsg::OnRightUsed() {
    priceVariant("UseBoostShow2");
    sendBare("UseBoostShow2");
}

void FlurryMsg::OnBoostSearchUsed(int level) { boosterLevel("BoostSearch", level); }

// Reports the level at which the booster was used, whereas OnDeleteUsed counts the use without a
// level.
void FlurryMsg::UseBoostDelete(int level) { boosterLevel("BoostDelete", level); }

void FlurryMsg::UseBoostShow1(int level) { boosterLevel("BoostShow1", level); }

void FlurryMsg::UseBoostShow2(int level) { boosterLevel("BoostShow2", level); }

void FlurryMsg::OnDailyClose(bool doubled, bool active, bool interactable) {
    // The flags are weighed in order: an inactive state gives "2" whatever the rest, an active and
    // interactable one gives "1", and doubled decides between "0" and "3" only when it is active
    // but not interactable.
    const std::string code = !active ? "2" : interactable ? "1" : doubled ? "0" : "3";
    sendThenLine("Daily", "daily", code);
    if (const auto group = storedGroup(kDailyTestIdKey)) sendThenLine("DailyTest", "group_" + decimal(*group), code);
}

void FlurryMsg::OnWordFindPass() {
    if (!isWordFind) return;
    // One is added to guan before grouping, so a guan of 95 is reported as level 96 in "group2".
    const int level = core::ShareClass::guan + 1;
    lineThenSend("Clevel_" + pictureLanguage(), "group" + decimal(group95(level)), decimal(level));
}

void FlurryMsg::OnHintbtnUsed() {
    if (isWordFind) sendBare("CUseBoostHint");
}

void FlurryMsg::OnNumbtnUsed() {
    if (isWordFind) sendBare("CUseBoostNum");
}

void FlurryMsg::SetMode(int game) {
    // A game without a row leaves mode as it was. ReportMiniJili uses mode as its event name, so
    // SetMode has to run before it for the right game to be credited.
    if (const auto name = tableRow(modes, game, "FlurryMsg.SetMode")) mode = std::string(*name);
}

// A game without a row returns before the two counters change. With 2 continues and a score of 340
// the game's event goes out three times: "continue" with "2", "points" with "340" and "Mul_2" with
// "340".
void FlurryMsg::OnMiniFinish(int game, int continues, int score) {
    const auto name = tableRow(modes, game, "FlurryMsg.OnMiniFinish");
    if (!name) return;
    minicontinue_count = continues;
    points = score;
    lineThenSend(*name, "continue", decimal(continues));
    lineThenSend(*name, "points", decimal(score));
    lineThenSend(*name, "Mul_" + decimal(continues), decimal(score));
}

void FlurryMsg::ReportMiniJili(const std::string& source) { lineThenSend(mode, "RewardedAd", source); }

// Counts an entry and reports it under a bucket taken from the count before this one. A first
// entry sends "player_mul_0" with "1"; a stored 29 sends bucket 0 with "30", and a stored 30 sends
// bucket 1 with "31".
void FlurryMsg::ReportEnterTimes(int game) {
    const auto name = tableRow(modes, game, "FlurryMsg.ReportEnterTimes");
    if (!name) return;
    // Indexing relies on tableRow having accepted game, so kEnterTimesKeys needs a key for each
    // row of modes.
    const std::string key(kEnterTimesKeys[std::size_t(game)]);
    const auto stored = storedGroup(key);
    // At INT_MAX the count stays put, since adding one would overflow.
    const int entries = !stored ? 1 : *stored < INT_MAX ? *stored + 1 : *stored;
    const int bucket = stored ? *stored / kEntriesPerBucket : 0;
    // Saved before the report, so the count advances even when Flurry drops the event.
    Prefs::setInt(key, entries);
    sendThenLine(*name, "player_mul_" + decimal(bucket), decimal(entries));
}

// Shares the PlayMiniGame event with OnClickEnter; the key, "Which" or "nums", tells the two
// apart.
void FlurryMsg::OnSelectMode(const std::string& name) { sendThenLine("PlayMiniGame", "Which", name); }

void FlurryMsg::OnClickEnter() { sendThenLine("PlayMiniGame", "nums", "1"); }

void FlurryMsg::OnBuyProduct(const std::string& id) {
    // The event's name depends on isWordFind, while the report line reads PurchaseItem in both
    // cases.
    Flurry::LogEvent(isWordFind ? "CPurchaseItem" : "PurchaseItem", {{"item", id}});
    LogView::LogReport("PurchaseItem", "item", id);
}

// Reports the id as given, without the 3 to 5 limit that interTestGroup puts on the later reports.
void FlurryMsg::OnGetInterTestID(int id) { lineThenSend("InterTest_PlayerCounts", "num", decimal(id)); }

void FlurryMsg::OnGetDailyTestID(int id) { lineThenSend("DailyTest_Counts", "group", decimal(id)); }

void FlurryMsg::OnInterAdLevelPass(const std::string& language, int level) {
    if (const auto group = spanishInterTestGroup(language))
        lineThenSend("InterTest_Levelpassed", "group_" + decimal(*group), decimal(level));
}

void FlurryMsg::OnInterAdTestOpen(const std::string& language, int) {
    // The group is the value here, under the fixed key "group"; in OnInterAdLevelPass it is part
    // of the key and the level is the value.
    if (const auto group = spanishInterTestGroup(language)) lineThenSend("InterTest_AdCount", "group", decimal(*group));
}

// Applies no quiz, board or test-group check: name, key and value go out as the caller gives them.
void FlurryMsg::LogEventWithParameters(const std::string& name, const std::string& key, const std::string& value) {
    lineThenSend(name, key, value);
}

} // namespace services
