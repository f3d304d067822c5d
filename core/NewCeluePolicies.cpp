// The strategy interpreter's answers to the screens: interstitial and offer pacing, rating and
// update prompts, notification texts, feature gates, prices and rewards. The configuration comes
// from a server we do not control, so every list it indexes is checked and a query asked before
// a configuration is in gives its built-in default.

#include "core/NewCelue.hpp"

#include "core/CelueSeams.hpp"
#include "core/MissingService.hpp"
#include "core/ShareClass.hpp"
#include "core/chelue.hpp"
#include "core/tuisong.hpp"

#include "platform/assets/Settings.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Time.hpp"
#include "platform/formats/DateTime.hpp"
#include "platform/formats/Unicode.hpp"
#include "platform/store/Prefs.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
namespace {

using platform::Log;
using platform::Prefs;

/// This build's version code, compared with the configuration's update fields.
constexpr int kVersionCode = 18;
/// The letter hint is offered from this level index on.
constexpr int kLetterHintFirstLevel = 30;
/// The skip offer needs more letters than this.
constexpr int kSkipMinLetters = 4;
/// Chapter reward when no rule matches: [90, 100).
constexpr int kPackageRewardMin = 90;
constexpr int kPackageRewardEnd = 100;
/// Unlock level of a mini-game while the configuration has no list: open from the first level.
constexpr int kDefaultUnlockLevel = 1;
/// The hint-discount window's last day when the configuration gives 0.
constexpr int kDefaultDiscountDay = 20100901;
/// Seconds from midnight to 20:00, when the notifications arrive.
constexpr int kNoticeSecondOfDay = 72000;
constexpr int kSecondsPerDay = 86400;
/// The timed skip's minutes and price multiples.
constexpr int kSecondsPerMinute = 60;
// The same 15 coins that GethintPrice() answers. The two numbers are separate, so change both
// together or the timed skip stops being a multiple of the hint price.
constexpr int kHintPrice = 15;

// Zero-based index. Where the configuration lists level numbers, the methods compare level() + 1
// with them.
int level() { return ShareClass::guan; }
// Players without a stored bucket count as bucket 0. Mind the comparison in the callers: quests
// and the skip offer use a strict "less than", so a limit of 0 shuts everyone out, while the coin
// creature and the letter hint also let in the bucket equal to the limit.
int bucket() { return Prefs::getInt("usertype4_0", 0); }
bool purchased() { return Prefs::getInt("hsales", 0) != 0; }
platform::DateTime today() { return platform::DateTime::today(); }

// "x" in either case is a marker in configured fields: a notification sentence of "x" asks for the
// localised text, and a special-word country of "x" turns that test off.
bool isX(std::string_view text) { return platform::Unicode::toLower(text) == "x"; }

bool contains(const std::vector<int>& items, int value) {
    return std::find(items.begin(), items.end(), value) != items.end();
}

/// An entry of a configured list, or the nearest one when the index is outside it (logged).
/// Null only for an empty list.
template <class T>
const T* entryOrNearest(const std::vector<T>& list, int index, std::string_view what) {
    // This has to come first: with an empty list the upper bound below would be -1, and std::clamp
    // needs its bounds in order.
    if (list.empty()) {
        Log::warning("strategy " + std::string(what) + " is empty; the built-in default is used");
        return nullptr;
    }
    const int last = static_cast<int>(list.size()) - 1;
    // With 8 entries, index 9 gives entry 7 and index -1 gives entry 0.
    const int used = std::clamp(index, 0, last);
    if (used != index)
        Log::warning("strategy " + std::string(what) + "[" + std::to_string(index) + "] is out of range; entry " +
                     std::to_string(used) + " is used");
    // The pointer goes into the caller's list and is valid only as long as that list is neither
    // changed nor replaced.
    return &list[static_cast<std::size_t>(used)];
}

/// The per-language key of the current language; English for an index outside the table (logged).
const std::string& languageKey(const KeyTable& table, std::string_view what) {
    const int language = ShareClass::languenow;
    if (language < 0 || language >= ShareClass::kLanguageCount) {
        Log::warning(std::string(what) + ": language index " + std::to_string(language) + " is out of range; English is used");
        return table[0];
    }
    return table[static_cast<std::size_t>(language)];
}

/// A localised text, empty when the texts are not there or do not hold the key.
std::string localisedOrEmpty(const std::string& key) {
    const auto& localised = ShareClass::hooks.localised;
    if (!localised) return {};
    std::string text = localised(key);
    // A lookup that hands the key itself back counts as a missing text, so the raw key is not
    // shown to the player.
    return text == key ? std::string() : text;
}

/// Every "{0}" of the text replaced by the value.
std::string format0(std::string text, const std::string& value) {
    const std::string slot = "{0}";
    // The search goes on behind the inserted value, so a value that itself contains "{0}" is not
    // replaced again and the loop ends.
    for (std::size_t at = text.find(slot); at != std::string::npos; at = text.find(slot, at + value.size()))
        text.replace(at, slot.size(), value);
    return text;
}

std::optional<int> parseWhole(std::string_view text) {
    const std::vector<int> numbers = parseIntList(text, "strategy number");
    // Exactly one number is accepted; no number, or a list of several, counts as unreadable.
    if (numbers.size() != 1) return std::nullopt;
    return numbers.front();
}

/// Start-level rule of the interstitial test, with the stored type t and the level index g.
bool startLevelRuleAd(int t, int g) {
    // From index 35 on every level qualifies, whatever the type. Between 10 and 34 the type
    // decides: type 0 gives 10, 12, 14 and so on to 34; type 1 gives 10, 13, 16 up to 34; type 2
    // gives 20, 22 up to 34; any other type gives 20, 23, 26, 29 and 32.
    if (g > 34) return true;
    if (g < 10) return false;
    switch (t) {
    case 0: return g % 2 == 0;
    case 1: return (g - 10) % 3 == 0;
    case 2: return g >= 20 && g % 2 == 0;
    default: return g >= 20 && (g - 20) % 3 == 0;
    }
}

/// The pacing table rule: the test rows inside the test period, else by paying country.
bool tableRuleAd(const FullScreenADSBean& ads, bool payCountry, const std::string& country, int g) {
    // All three must hold for the test rows: the test is not switched off, it lists the stored
    // country, and today is within its dates.
    const bool testPeriod = !testPeriodOff(ads.TestCountry, OffSwitch::UpperCaseOnly) &&
                            countryListContains(ads.TestCountry, country) && inDateRange(ads.TestTime, today());
    const std::vector<FullScreenItem>& rows = testPeriod ? ads.Test : (payCountry ? ads.PayCountry : ads.Other);
    for (const FullScreenItem& row : rows) {
        // LevelRange is an exclusive upper bound and the first row above g decides alone, so the
        // rows must be in ascending order. With ranges 20 and 50 showing every 3 and every 2
        // levels, index 18 uses the first row (18 % 3 is 0) and index 20 already uses the second.
        // A Show_PerLevel of 0 means no ad and is tested before the modulo to avoid a division by
        // zero.
        if (row.LevelRange <= g) continue;
        return row.Show_PerLevel != 0 && g % row.Show_PerLevel == 0;
    }
    // Levels past the last row's range get no interstitial.
    return false;
}

/// One "chapter:min-max" item of the chapter rewards; none (logged) when it is not one.
struct PackageRule {
    // Highest chapter the rule covers, inclusive.
    int chapter = 0;
    int min = 0;
    // Exclusive end of the draw, as in the built-in [90, 100).
    int max = 0;
};

std::optional<PackageRule> parsePackageRule(const std::string& item) {
    const std::size_t colon = item.find(':');
    // The dash is looked for only behind the colon. "5:90-120" gives chapter 5, min 90 and max
    // 120.
    const std::size_t dash = colon == std::string::npos ? std::string::npos : item.find('-', colon + 1);
    std::optional<int> chapter, min, max;
    if (dash != std::string::npos) {
        chapter = parseWhole(std::string_view(item).substr(0, colon));
        min = parseWhole(std::string_view(item).substr(colon + 1, dash - colon - 1));
        max = parseWhole(std::string_view(item).substr(dash + 1));
    }
    if (!chapter || !min || !max) {
        Log::warning("strategy Package_reward item \"" + item + "\" is not chapter:min-max; skipped");
        return std::nullopt;
    }
    return PackageRule{*chapter, *min, *max};
}

/// The app's store link, put after the ask-friends text.
std::string shortLink() {
    // The two settings are joined without a separator, so the store URL must already end where the
    // identifier belongs.
    return platform::Settings::getString("device.storeUrl") + platform::Settings::getString("app.identifier");
}

} // namespace

bool NewCelue::isplayAd() {
    // A rating prompt that is due keeps the interstitial away at the same level end. The first
    // level has none either.
    if (!config || purchased() || level() == 0 || getRtype() != -1) return false;
    // The presence of a stored key, not its value, puts the player in a test. The start-level test
    // wins over the range test, and the configured table serves players in neither.
    if (Prefs::hasKey("fulladsstarttype5_0")) return startLevelRuleAd(Prefs::getInt("fulladsstarttype5_0"), level());
    if (Prefs::hasKey("fulladsnumber5_0")) return rangeRuleAd_();
    return tableRuleAd(config->Strategies.FullScreenADS, ContryA, contry, level());
}

bool NewCelue::rangeRuleAd_() {
    // The stored test values are read once and then kept in the members. Code that rewrites those
    // keys must set leveltime back to -1, or the old pacing stays in force.
    if (leveltime == -1) {
        leveltime = Prefs::getInt("fullleveltime5_0");
        levelads.clear();
        // The stored starts are level numbers and become indexes here, so 1, 11, 31 turn into 0,
        // 10, 30. The frequencies below are interval lengths and are not shifted.
        for (int number : parseIntList(Prefs::getString("fulladslevelrange5_0"), "stored \"fulladslevelrange5_0\""))
            levelads.push_back(number - 1);
        levelFq = parseIntList(Prefs::getString("fulladslevelfrequency5_0"), "stored \"fulladslevelfrequency5_0\"");
    }
    const int sinceStart = static_cast<int>(std::floor(platform::Time::realtimeSinceStartup()));
    // Seconds beyond the required pause. At second 200, with the last ad at 100 and a pause of 60,
    // the gap is 40 and the ad may show; exactly 60 seconds after an ad the gap is 0, which is
    // still too early. Without a stored pause the fixed 10 passes the test.
    const int gap = Prefs::hasKey("fullleveltime5_0") ? sinceStart - adsTime - leveltime : 10;
    if (ShareClass::hooks.testLog) ShareClass::hooks.testLog(std::to_string(leveltime) + "s:" + std::to_string(gap));
    const int g = level();
    if (levelads.empty() || g < levelads.front()) return false;
    // Beyond the last start each level is due, with no frequency or time check; the level at the
    // last start itself is not.
    if (g >= levelads.back()) return g > levelads.back();
    // Finds the last start that is not above g. With starts 0, 10, 30 and frequencies 3, 2, index
    // 14 falls in range 1, and (14 - 10) % 2 is 0, so only the gap still decides.
    std::size_t range = 0;
    while (range + 1 < levelads.size() && levelads[range + 1] <= g) ++range;
    // A range without a stored frequency shows the ad without checking the gap.
    if (range >= levelFq.size()) return true;
    const int frequency = levelFq[range];
    if (frequency == 0 || (g - levelads[range]) % frequency != 0) return false;
    return gap >= 1;
}

bool NewCelue::isRemoveAds() {
    if (!config || purchased()) return false;
    const RemoveADSBean& offer = config->Strategies.RemoveADS;
    // The stored count may equal PopupTimes: a limit of 3 still lets counts 0 to 3 through.
    if (offer.PopupTimes < Prefs::getInt("removePopTimes", 0)) return false;
    const bool testPeriod = !testPeriodOff(offer.TestCountry, OffSwitch::AnyCase) && inDateRange(offer.TestDate, today());
    const RemoveAdsitemBean& rule = testPeriod ? offer.Test : offer.Nomal;
    const std::string& levelKey = languageKey(ShareClass::AdsLArr, "isRemoveAds");
    const int g = level();
    // The key holds the level index of the last firing in this language, so the offer does not
    // fire again on that level or on earlier ones. With the default of 0, this rule cannot fire at
    // index 0.
    if (Prefs::getInt(levelKey, 0) < g && contains(parseIntList(rule.Level, "RemoveADS Level"), g + 1)) {
        Prefs::setInt(levelKey, g);
        return true;
    }
    const int day = chelue::dayanz();
    // At most one firing of the day rule per day. An unset key reads as 0, so day 0 never fires.
    if (day == Prefs::getInt("RemAdsDay", 0)) return false;
    // Asking changes the answer: each call that gets this far is counted, and only the call whose
    // count equals DayLevel can fire. Calls that returned earlier, for instance through the level
    // rule, are not counted. The count moves on even when the day turns out not to be listed, so
    // ask just once per level end.
    if (++numberGame != rule.DayLevel) return false;
    if (!contains(parseIntList(rule.Day, "RemoveADS Day"), day)) return false;
    Prefs::setInt("RemAdsDay", day);
    return true;
}

const ReviewItemBean* NewCelue::ratingPlan_(const StrategyBean& strategies) const {
    return entryOrNearest(strategies.Review.TypeArr, Rtype, "Review.TypeArr");
}

int NewCelue::getRtype() const {
    // The mere presence of "rted" ends the rating prompts for good, whatever its value.
    if (!config || Prefs::hasKey("rted")) return -1;
    const ReviewItemBean* plan = ratingPlan_(config->Strategies);
    if (!plan) return -1;
    const std::vector<std::string> levels = splitList(plan->Level);
    // Levels are compared as text, so an entry must be written just as std::to_string writes the
    // number.
    const auto found = std::find(levels.begin(), levels.end(), std::to_string(level() + 1));
    if (found == levels.end()) return -1;
    // The key is only read here, which lets isplayAd ask without using the prompt up. A stored
    // index at or above the current one means no prompt; at index 0 the default of 0 already has
    // that effect.
    if (Prefs::getInt(languageKey(ShareClass::RateLArr, "getRtype"), 0) >= level()) return -1;
    const std::vector<std::string> kinds = splitList(plan->Type);
    // Level and Type are parallel lists. With levels 5 and 12 and types 1 and 2, index 11 is level
    // 12, found at position 1, and gives kind 2.
    const auto position = found - levels.begin();
    if (position >= static_cast<std::ptrdiff_t>(kinds.size())) {
        Log::warning("strategy Review plan has no Type for level " + *found + "; no rating prompt");
        return -1;
    }
    const std::optional<int> kind = parseWhole(kinds[static_cast<std::size_t>(position)]);
    return kind ? *kind : -1;
}

std::string NewCelue::getRcontent(int n) const {
    // Languages other than index 0 take the localised text and do not need a configuration.
    if (ShareClass::languenow != 0) return localisedOrEmpty("Ratetext" + std::to_string(n));
    if (!config) return {};
    const std::vector<std::string>& texts = config->Strategies.Review.Content;
    if (n < 0 || static_cast<std::size_t>(n) >= texts.size()) {
        Log::warning("strategy Review.Content[" + std::to_string(n) + "] is out of range; no rating text");
        return {};
    }
    return texts[static_cast<std::size_t>(n)];
}

int NewCelue::getRemindTimes() const {
    if (!config) return 0;
    const UpdateBean& update = config->Update;
    if (update.Current_Version == kVersionCode) Prefs::deleteKey("remindversion4_0");
    // The first entry that names this build wins, and the stored counter is then left as it is.
    for (const TypeitemBean& type : update.Type)
        if (contains(parseIntList(type.RemindVersion, "Update RemindVersion"), kVersionCode)) return type.RemindTimes;
    Prefs::setInt("remindversion4_0", 0);
    return 0;
}

std::array<std::string, 3> NewCelue::getUpdateContent() const {
    if (!config) return {};
    const PopupBean& popup = config->Update.Popup;
    return {platform::Unicode::toUpper(popup.Title.getValue()), popup.Content.getValue(), popup.Button.getValue()};
}

std::string NewCelue::GetAppid() const {
    return config ? config->Update.NewAppID : platform::Settings::getString("app.identifier");
}

void NewCelue::sentNotice() const {
    if (!config) return;
    const auto& notice = celueSeams().tuisong_notice;
    // The clock is read once, so all notifications of this run count from the same moment.
    const platform::DateTime now = platform::DateTime::now();
    // Negative after 20:00: the day-0 notification is then already due, which the notifier handles.
    const int untilEight = kNoticeSecondOfDay - 3600 * now.hour() - 60 * now.minute() - now.second();
    const std::vector<int> days = parseIntList(config->Strategies.Notification.BarDays, "Notification BarDays");
    for (std::size_t item = 0; item < days.size(); ++item) {
        // The text is built even when no notifier is installed, because building it may also lower
        // giftday.
        const std::string text = getNoticeContent(days[item]);
        // At 18:30:00 there are 5400 seconds left until 20:00, so day 2 gets 5400 + 172800 =
        // 178200. The product is taken in double so that a large day count cannot overflow an int.
        const double delay = static_cast<double>(untilEight) + static_cast<double>(kSecondsPerDay) * days[item];
        if (notice)
            notice(static_cast<int>(item), delay, text);
        else
            reportMissingService("tuisong.notice", "the local notifications are not scheduled");
    }
}

std::string NewCelue::getNoticeContent(int day) const {
    if (!config) return {};
    const std::vector<NotificationItemBean>& items = config->Strategies.Notification.Content;
    // The item's position carries meaning: item 0 is the plain text, item 1 the text with the word
    // in it, and items from 2 on announce a gift. Reordering the configured list changes what is
    // sent.
    std::size_t k = 0;
    while (k < items.size() && !contains(parseIntList(items[k].Days, "Notification Days"), day)) ++k;
    if (k == items.size()) return {};
    std::string text = items[k].Sentence.getValue();
    const std::string& word = tuisong::tui_word;
    int kind = 0;
    if (k >= 2) {
        // Keeps the nearest gift day over several calls: starting from 7, days 5 and then 3 leave
        // 3. It is a static, so this const method can change it, and nothing in this method raises
        // it again.
        giftday = std::min(giftday, day);
        kind = 2;
    } else if (k == 1) {
        kind = 1;
        // Without a word the sentence would keep its "{0}", so the plain text of item 0 stands in.
        // If that one is "x", kind goes back to 0 to pick the localised "tuisong0".
        if (word.empty()) {
            text = items[0].Sentence.getValue();
            if (!isX(text)) return text;
            kind = 0;
        }
    }
    if (isX(text)) text = localisedOrEmpty("tuisong" + std::to_string(kind));
    return kind == 1 ? format0(text, word) : text;
}

bool NewCelue::questActive() const { return config && bucket() < config->Strategies.Quest_enable; }

bool NewCelue::frogQuest() const {
    if (!config || bucket() > config->Strategies.UFO_Enable) return false;
    // Reads the English list in every language, unlike FrogActive, which chooses the list by
    // language.
    const std::vector<int> levels = parseIntList(config->Strategies.UFO_Levels.EN.SingleLevels, "UFO_Levels EN SingleLevels");
    if (levels.empty()) return false;
    // FINISHNUM() supplies the name of the key, not the number. The first listed level is the
    // threshold, so the list should start with its lowest entry.
    return Prefs::getInt(ShareClass::FINISHNUM()) >= levels.front();
}

bool NewCelue::FrogActive() const {
    if (!config || bucket() > config->Strategies.UFO_Enable) return false;
    // An index below the stored finish number gets no creature, which keeps it off levels being
    // replayed.
    if (level() < Prefs::getInt(ShareClass::FINISHNUM())) return false;
    const UFOBean& ufo = config->Strategies.UFO_Levels;
    const UFOItemBean& levels = ShareClass::languenow == 0 ? ufo.EN : ufo.Other;
    const int n = level() + 1;
    const std::vector<std::string> singles = splitList(levels.SingleLevels);
    // A singly listed level counts even when it lies before the regular start.
    if (std::find(singles.begin(), singles.end(), std::to_string(n)) != singles.end()) return true;
    if (n < levels.Regular_StartLevel) return false;
    const int step = levels.Regular_LevelIntervel;
    // Interval 0 means the start level only and -1 means every level from the start on; 0 must be
    // caught before the modulo. Start 20 with interval 5 gives levels 20, 25, 30 and so on.
    if (step == 0) return n == levels.Regular_StartLevel;
    if (step == -1) return true;
    return (n - levels.Regular_StartLevel) % step == 0;
}

bool NewCelue::MulActive() const {
    return config && bucket() <= config->Strategies.LetterHints_enable && level() >= kLetterHintFirstLevel &&
           level() != Prefs::getInt("mulhintLV");
}

int NewCelue::GetDefinition(int n) const {
    // The price list is part of Usertype, so initUsertype must have run; while the list is empty
    // the built-in price applies. A price of 0 is accepted as free.
    const int* price = entryOrNearest(Usertype.Definition0_7, n, "Definition0_7");
    if (!price) return kDefaultDefinitionPrice;
    if (*price >= 0) return *price;
    // A negative price would pay the player for a definition.
    Log::warning("strategy Definition0_7[" + std::to_string(n) + "] is " + std::to_string(*price) + "; the built-in price " +
                 std::to_string(kDefaultDefinitionPrice) + " is used");
    return kDefaultDefinitionPrice;
}

int NewCelue::GetInitCoins() const { return config ? Usertype.Init_Coins : 0; }

int NewCelue::GetPackageReward() const {
    for (const std::string& item : Usertype.Package_reward) {
        const std::optional<PackageRule> rule = parsePackageRule(item);
        // The first rule whose chapter is not below the current one wins, so the rules must
        // ascend. With "5:50-60" and "10:70-80", chapter 7 draws from the second rule and chapter
        // 12 falls through to the built-in range.
        if (rule && rule->chapter >= ShareClass::Pack) return platform::Random::range(rule->min, rule->max);
    }
    return platform::Random::range(kPackageRewardMin, kPackageRewardEnd);
}

const SkiplevelBean& NewCelue::skip() const {
    // The return type is a reference, so the empty record must outlive the call; a temporary would
    // dangle.
    static const SkiplevelBean none;
    return config ? config->Strategies.SkipLevel : none;
}

int NewCelue::skipCoin() const { return skip().SkipLevelsCoins; }

bool NewCelue::SkipLevelActive(int letters) const {
    // Five letters are the fewest that qualify, and the level at index Guannum() - 1 gets no
    // offer.
    return config && letters > kSkipMinLetters && bucket() < skip().SkipLevelsEnable && level() < ShareClass::Guannum() - 1;
}

std::vector<int> NewCelue::skipnum(int letters, int words) const {
    std::vector<int> counts;
    // Factors 2 and 3 with 6 letters and 4 words give offers at 48 and 72 wrong attempts. Without
    // a configuration the list stays empty.
    for (int factor : skip().SkipLevelsTimes_Letter_Words_X) counts.push_back(factor * letters * words);
    return counts;
}

bool NewCelue::SetSkipPriceAndTime() {
    if (!config) return false;
    const TestSkipLevel& test = config->Strategies.Test_SkipLevel;
    // Both lists must have entries before anything is drawn from them. On a false return skipTime
    // and skipPrice keep the values of an earlier level, so the caller must heed the result.
    if (test.AfterTime.empty()) return false;
    if (test.NeedCoinsByMultiplyHintPrice.empty()) {
        Log::warning("strategy Test_SkipLevel has times but no prices; no timed skip");
        return false;
    }
    // Seeded by the level, so the same level always offers the same time and price.
    platform::SeededRandom random(static_cast<std::uint32_t>(level()));
    // The time is drawn before the price from one seeded sequence. Swapping the two draws, or
    // adding one in front, would change the offer of existing levels.
    const int minutes = test.AfterTime[static_cast<std::size_t>(random.next(static_cast<int>(test.AfterTime.size())))];
    const auto& prices = test.NeedCoinsByMultiplyHintPrice;
    const int multiple = prices[static_cast<std::size_t>(random.next(static_cast<int>(prices.size())))];
    skipTime = minutes * kSecondsPerMinute;
    skipPrice = multiple * kHintPrice;
    return true;
}

int NewCelue::getSpewCoin() const {
    if (!config) return 1;
    const SpecialWordBean& word = config->Strategies.SpecialWord;
    if (isX(word.TestCountry)) return 1;
    if (!countryListContains(word.TestCountry, contry) || !inDateRange(word.TestTime, today())) return 1;
    // Level is an exclusive upper bound and the first item above the current index decides, so the
    // items must ascend. Past the last one the test still pays 2.
    for (const SpecialWorditemBean& item : word.Test)
        if (item.Level > level()) return item.Coins;
    return 2;
}

int NewCelue::speAdd(int n) const {
    if (!config) return 0;
    const StrategyBean& s = config->Strategies;
    const PriceList& weights = Prefs::hasKey("buytypebig") ? s.Special_Offer_LargePayUser.getValue(n) : s.SpecialOffer.getValue(n);
    // The draw is 0 to 9, so the weights are tenths and should add up to 10. With weights 5, 3, 2
    // a draw of 6 passes the sum 5, stays under 8 and gives index 1. Draws not covered by a
    // smaller total end at index 0. Each call draws anew.
    const int r = platform::Random::range(0, 10);
    int sum = 0;
    for (std::size_t index = 0; index < weights.size(); ++index) {
        sum += weights[index].Prob;
        if (r < sum) return static_cast<int>(index);
    }
    return 0;
}

int NewCelue::ToSpecialCoin() {
    const bool bought = purchased();
    specialTime = bought ? 1200 : 1500;
    return bought ? 500 : 200;
}

platform::DateTime NewCelue::DiscountStoptime() const {
    const int configured = config ? config->Strategies.Test_India_HintDiscount_V4_6 : 0;
    // The day is one decimal number, year first: 20100901 splits into 2010, then 901 / 100 = 9 and
    // 901 % 100 = 1. An unset 0 takes this long-past day, which leaves the window closed.
    const int v = configured == 0 ? kDefaultDiscountDay : configured;
    std::optional<platform::DateTime> end = platform::DateTime::fromParts(v / 10000, (v % 10000) / 100, v % 100, 23, 59, 59);
    // Numbers that form no real day, such as month 13, give no value and take the fallback, which
    // is a valid day, so the dereference below holds.
    if (!end) {
        Log::warning("strategy Test_India_HintDiscount_V4_6 " + std::to_string(v) + " is not a day; the discount window is closed");
        end = platform::DateTime::fromParts(kDefaultDiscountDay / 10000, 9, 1, 23, 59, 59);
    }
    return *end;
}

int NewCelue::GetMiniGameUnlockLevel(int position) const {
    if (!config) return kDefaultUnlockLevel;
    const int* unlock = entryOrNearest(config->Strategies.Test_MiniGames.Unlock_Levels, position, "Test_MiniGames.Unlock_Levels");
    return unlock ? *unlock : kDefaultUnlockLevel;
}

std::string NewCelue::getAskFrendcontent() const {
    // Without a configuration the result is the link alone.
    const std::string text = config ? config->Strategies.AskFriends_words.getValue() : std::string();
    return text + shortLink();
}

std::string NewCelue::getAskFrendImcontent() const {
    if (!config) return {};
    const std::string& text = config->Strategies.AskFriends_words.getValue();
    const std::size_t cut = text.find(" #");
    if (cut == std::string::npos) {
        Log::warning("strategy AskFriends_words has no \" #\"; the whole text goes on the picture");
        return text;
    }
    return text.substr(0, cut);
}

void NewCelue::initVedio() const {
    // Players in the limits test take all three stored values, even without a configuration, and
    // none of the configured ones.
    if (Prefs::hasKey("videonumber5_0")) {
        chelue::freetime = Prefs::getInt("videotimeinterval5_0");
        chelue::freenumb = Prefs::getInt("videotimes5_0");
        chelue::freecoin = Prefs::getInt("videocoins5_0");
        return;
    }
    if (!config) return;
    const VideoBean& video = config->Strategies.Video;
    const bool paying = chelue::usertype;
    chelue::freecoin = paying ? video.Paycoin : video.NoPaycoin;
    // The coins test overrides the configured amount for paying players only.
    if (paying && Prefs::hasKey("jili5_5coins")) chelue::freecoin = Prefs::getInt("jili5_5coins");
    const int day = chelue::dayanz();
    for (const VideoitemBean& item : paying ? video.Pay : video.NoPay) {
        // Days is an exclusive upper bound, and the first item above the current day applies, so
        // the items must ascend. Past the last one freetime and freenumb keep their former values,
        // although freecoin has already been set.
        if (item.Days <= day) continue;
        chelue::freetime = item.Time_Interval;
        chelue::freenumb = item.Times;
        return;
    }
}

void NewCelue::installPolicySeams() {
    CelueSeams& seams = celueSeams();
    // The instance is looked up on each call, not when the seam is installed, so installation may
    // come before the splash makes it, and a call after its destruction does nothing.
    seams.NewCelue_initVedio = [] {
        if (single) single->initVedio();
    };
    seams.NewCelue_speAdd = [](int n) { return single ? single->speAdd(n) : 0; };
    seams.tuisong_notice = &tuisong::notice;
}

} // namespace core
