/*
 * Turns the shared language index and mode flags into stored-key names and level or chapter
 * counts, and tells the screens when shared state changes. The key tables are built once at
 * start-up, and the getters pick an entry by reading languenow and the mode flags afresh on each
 * call. The setters change the state first, then call the installed hooks, then raise an event, so
 * listeners see the finished change. A language index outside the tables reads as English for
 * names, keys and normal counts.
 */
#include "core/ShareClass.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/store/Prefs.hpp"

#include <algorithm>

namespace core {
namespace {

using platform::Prefs;

/// The word that stands for each language in its stored keys (English keys are the bare base).
constexpr std::array<std::string_view, 17> kKeyWords{"",        "German", "French",     "Italy",   "Spain",  "Holland",
                                                     "Denmark", "Portuguesa", "Polish", "Svenska", "Hungray", "Czech",
                                                     "Norge",   "Finland", "Japanese",  "Russian", "Thailand"};
/// The same words as the two bonus tables spell them.
constexpr std::array<std::string_view, 17> kBonusKeyWords{"",        "German", "French",     "Italy",   "Spain",  "Hollan",
                                                          "Denmark", "Portuguesa", "Polish", "Svenska", "Hungray", "Czech",
                                                          "Norge",   "Finland", "Janpanese", "Russian", "Thailand"};

/// The key of every language: its word followed by the base, the English one given apart.
KeyTable keyTable(const std::array<std::string_view, 17>& words, std::string_view base, std::string_view english,
                  std::string_view prefix = "") {
    KeyTable table;
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = std::string(prefix) + std::string(words[i]) + std::string(base);
    // The loop has already put prefix plus base here, because word 0 is empty. Only a table whose
    // English key differs from that needs the override: the NowL table would otherwise get "NowL"
    // instead of "nowL".
    table[0] = std::string(english);
    return table;
}

KeyTable nowlTable() {
    // Gives "nowL" for English and "GermanNowL" for index 1; French is then replaced by hand.
    KeyTable table = keyTable(kKeyWords, "NowL", "nowL");
    table[2] = "FrenchnowL"; // the one key stored with a lower-case n
    return table;
}

/// The crossword tables: "Cross_" + word + base.
KeyTable crossTable(std::string_view base) {
    // With base "NowL" this gives "Cross_NowL", "Cross_GermanNowL" and "Cross_FrenchNowL"; the
    // lower-case French exception of nowlTable() does not apply here.
    return keyTable(kKeyWords, base, "Cross_" + std::string(base), "Cross_");
}

/// Levels of each language; English is capped by the stored limit instead.
constexpr std::array<int, 17> kLevels{0, 1475, 1235, 995, 935, 995, 995, 995, 875, 935, 995, 995, 935, 935, 1325, 485, 635};
/// Chapters of each language; English follows its stored limit instead.
constexpr std::array<int, 17> kChapters{0, 64, 56, 48, 46, 48, 48, 48, 44, 46, 48, 48, 46, 46, 59, 31, 36};
/// Crossword mode counts exist for languages 1 to 13; every other index takes the last row's.
constexpr int kLastCrossLanguage = 13, kOtherCrossLevels = 485, kOtherCrossChapters = 31;

// Only the top is bounded: a stored 3000 reads as 2915, while a small or negative value passes
// through unchanged.
int storedEnglishLevels() { return std::min(Prefs::getInt(ShareClass::kMaxEnglishLevelsKey), ShareClass::MaxEnglishLevel); }

// Has to be checked before an index is cast to size_t, since a negative one would become a huge
// offset.
bool validLanguage(int index) { return index >= 0 && index < ShareClass::kLanguageCount; }

/// The entry of the current language; language indexes outside the tables read English.
const std::string& current(const KeyTable& table) { return ShareClass::currentKey(table); }

// Skips a hook that no service has installed yet; calling an empty std::function would throw.
template <typename Hook, typename... Args> void call(const Hook& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
}

} // namespace

// The order must match the language index. These names are not the words used in keys: index 10 is
// "Hungary" here but "Hungray" in kKeyWords, so a key cannot be built from a name.
const std::array<std::string, 17> ShareClass::languestr{"English", "German",     "French", "Italy",   "Spain",  "Holland",
                                                        "Denmark", "Portuguesa", "Polish", "Svenska", "Hungary", "Czech",
                                                        "Norge",   "Finland",    "Japanese", "Russian", "Thailand"};

const KeyTable ShareClass::FinishnumArr = keyTable(kKeyWords, "finishnum", "finishnum");
const KeyTable ShareClass::NowlArr = nowlTable();
const KeyTable ShareClass::RateLArr = keyTable(kKeyWords, "RateL", "RateL");
const KeyTable ShareClass::FinishWarr = keyTable(kKeyWords, "FinishWord", "FinishWord");
const KeyTable ShareClass::EwkeyArr = keyTable(kKeyWords, "Ewkey", "Ewkey");
const KeyTable ShareClass::SpeLevelArr = keyTable(kKeyWords, "spelevel", "spelevel");
const KeyTable ShareClass::AdsLArr = keyTable(kKeyWords, "adsL", "adsL");
// The two bonus tables use their own word list, which differs at indexes 5 and 14, as in
// "HollanBounsCollectedNum". Changing a spelling would leave values already saved under the old
// key unread.
const KeyTable ShareClass::BonusCollectedArr = keyTable(kBonusKeyWords, "BounsCollectedNum", "BounsCollectedNum");
const KeyTable ShareClass::BonusRewardStage = keyTable(kBonusKeyWords, "BounsRewardStage", "BounsRewardStage");
const KeyTable ShareClass::Cross_FinishnumArr = crossTable("Finishnum");
const KeyTable ShareClass::Cross_NowlArr = crossTable("NowL");
const KeyTable ShareClass::Cross_SpeLevelArr = crossTable("Spelevel");
const KeyTable ShareClass::Cross_FinishWarr = crossTable("FinishWord");
const KeyTable ShareClass::HasOpenCrossMode = crossTable("HasOpen");

// The index is stored first because Getlanguage() and the listeners read it. Texts and sprites
// switch before the event, so a screen that redraws in its listener finds the new ones. The index
// is stored unchecked, and an invalid one falls back to English only when read.
void ShareClass::languageNow(int index) {
    languenow = index;
    call(hooks.switchTexts, Getlanguage());
    call(hooks.reloadSprites);
    changeEvent.raise();
}

const std::string& ShareClass::Getlanguage() { return current(languestr); }

const std::string& ShareClass::currentKey(const KeyTable& table) {
    return table[std::size_t(validLanguage(languenow) ? languenow : 0)];
}

// Searches the scene only while the cached reference yields null. A failed search stores null, so
// the next call searches again and can find a panel that appeared later.
platform::GameObject* ShareClass::zhepanl() {
    if (platform::GameObject* cached = state()._zhepanl.get()) return cached;
    platform::GameObject* canvas = platform::GameObject::find("Canvas");
    platform::GameObject* panel = canvas ? canvas->findChild("zhepanl") : nullptr;
    state()._zhepanl = panel;
    return panel;
}

void ShareClass::zhepanl(platform::GameObject* panel) { state()._zhepanl = panel; }

bool ShareClass::zhepanlShown() {
    const platform::GameObject* panel = zhepanl();
    return panel && panel->activeSelf();
}

// The event follows setActive, so listeners that ask zhepanlShown() get the new state. It is
// raised even if the panel was already in that state, but not when there is no panel.
void ShareClass::zhepanlset(bool show) {
    platform::GameObject* panel = zhepanl();
    if (!panel) {
        platform::Log::warning("ShareClass: this scene has no dim panel (Canvas/zhepanl); nothing to show or hide");
        return;
    }
    panel->setActive(show);
    zhepanlEvent.raise(show);
}

// The quests are recomputed first so that listeners of changeEvent do not read values from before
// the restore.
void ShareClass::loginGx() {
    call(hooks.refreshQuestsAfterRestore);
    changeEvent.raise();
}

// Clears only these two; DoubleBonusCoins, jiliADStartType and videoposion keep their last values.
void ShareClass::resetRewardVideoType() {
    RewardType = core::RewardType::Normal;
    isTribleDailyLevelReward = false;
}

// The list has gaps, so a range test would not do: by default 1 to 13 and 15 are allowed, while 0,
// 14 and 16 are not.
bool ShareClass::isAllowCross() {
    return std::find(allowCross.begin(), allowCross.end(), languenow) != allowCross.end();
}

void ShareClass::adevent() { AdbtnEvent.raise(); }
void ShareClass::RewardVideo() { RewardVideoEvent.raise(); }
void ShareClass::BonusCollected() { bonusCollectEvent.raise(); }
void ShareClass::AdBtnClick() { AdBtnClickEvent.raise(); }

// The ad SDK raises these two on its own thread; their listeners touch the screen, so they run
// on the main thread, in the order the SDK raised them.
void ShareClass::RewardVideoDismiss() {
    // The event is only queued here, so a caller must not count on its listeners having run when
    // this returns.
    platform::Engine::post([] { RewardVideoDismissEvent.raise(); });
}

void ShareClass::RewardVideoOnSccess() {
    platform::Engine::post([] { RewardVideoOnSccessEvent.raise(); });
}

void ShareClass::fbbtnPosition() {
    FbbtnEvent.raise();
    FbbtnEventJD.raise();
}

// For language 1 this is "Germanfinishnum", or "Cross_GermanFinishnum" in crossword mode. The
// reference points into a fixed table, so one kept across a language or mode switch still names
// the old key.
const std::string& ShareClass::FINISHNUM() { return current(isCrossGame ? Cross_FinishnumArr : FinishnumArr); }
const std::string& ShareClass::NOWL() { return current(isCrossGame ? Cross_NowlArr : NowlArr); }
const std::string& ShareClass::SPELEVEL() { return current(isCrossGame ? Cross_SpeLevelArr : SpeLevelArr); }
const std::string& ShareClass::FINISHWORD() { return current(isCrossGame ? Cross_FinishWarr : FinishWarr); }
const std::string& ShareClass::CROSSFINISHW() { return current(Cross_FinishWarr); }
// The daily flag wins over the language. There is no crossword variant, so crossword boards share
// the normal key.
const std::string& ShareClass::EWKEY() { return isDayGame ? DAILYBONUSW : current(EwkeyArr); }
const std::string& ShareClass::COLLECTEDBONUS() { return current(BonusCollectedArr); }
const std::string& ShareClass::BONUSREWARDSTAGE() { return current(BonusRewardStage); }
const std::string& ShareClass::HASOPENCROSS() { return current(HasOpenCrossMode); }

// English has no row of its own here: index 0 gives 485, as do 14 to 16 and invalid indexes.
int ShareClass::CrossGuannum() {
    return languenow >= 1 && languenow <= kLastCrossLanguage ? kLevels[std::size_t(languenow)] : kOtherCrossLevels;
}

int ShareClass::Guannum() { return isCrossGame ? CrossGuannum() : levelCount(languenow); }

int ShareClass::levelCount(int language) {
    // English must leave before the table is read, because its entry there is a placeholder 0.
    if (language == 0 || !validLanguage(language)) return storedEnglishLevels();
    return kLevels[std::size_t(language)];
}

int ShareClass::Packnum() {
    if (isCrossGame)
        return languenow >= 1 && languenow <= kLastCrossLanguage ? kChapters[std::size_t(languenow)] : kOtherCrossChapters;
    // English has 74 chapters at 1915 levels and one more for each full 40 levels beyond: 1954
    // still gives 74, 1955 gives 75, and the cap of 2915 gives 99. The division rounds towards
    // zero, so 1914 also gives 74 and 1875 gives 73.
    if (languenow == 0 || !validLanguage(languenow)) return (storedEnglishLevels() - 1915) / 40 + 74;
    return kChapters[std::size_t(languenow)];
}

} // namespace core
