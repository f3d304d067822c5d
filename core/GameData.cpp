/*
 * Prepares the picture family's stored keys when its single persistent object wakes, then answers
 * static questions from the store and the device. The language step has to run before the shared
 * seeding, since it recognises a first launch by the missing wallet that the seeding then opens.
 * Legacy progress is moved to English names, and defaults fill only the keys still missing, so
 * repeating the bootstrap at a later launch keeps existing progress. The getters read the store on
 * each call and hold no copy.
 */
#include "core/GameData.hpp"

#include "core/PlayerKeyManager.hpp"
#include "core/Wallet.hpp"
#include "core/VersionNumber.hpp"

#include "platform/device/Device.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/formats/DateTime.hpp"
#include "platform/input/Input.hpp"
#include "platform/store/Prefs.hpp"

#include <algorithm>
#include <cctype>
#include <climits>

namespace core {
namespace {

using platform::Log;
using platform::Prefs;
using Keys = PlayerKeyManager;

/// The language whose progress the older installations kept under unprefixed keys.
const std::string& kLegacyLanguage = GameData::language[0];

// The parts join with underscores, so "Level" becomes "MM_English_Level"; the quiz uses this
// English key whatever language is stored.
std::string multiEmojiKey(std::string_view what) { return "MM_" + kLegacyLanguage + "_" + std::string(what); }
const std::string& levelKey() {
    static const std::string key = multiEmojiKey("Level");
    return key;
}
const std::string& finishKey() {
    static const std::string key = multiEmojiKey("FinishNum");
    return key;
}

void storeWhenMissing(const std::string& key, int value) {
    if (!Prefs::hasKey(key)) Prefs::setInt(key, value);
}

// The match is exact and case-sensitive: "Spanish" passes, "spanish" does not.
bool isPictureLanguage(std::string_view name) {
    return std::find(GameData::language.begin(), GameData::language.end(), name) != GameData::language.end();
}

/// The language and the install markers of a first launch; later the language only when it is
/// missing or not one of the family's (a name the family has no packages for would show none).
void chooseLanguage() {
    if (!Wallet::exists()) {
        const std::string system = platform::Device::app().systemLanguage();
        Log::info("system language " + system);
        // A Spanish system stores "Spanish", while a French one falls back to "English".
        Prefs::setString(GameData::kLanguageKey, isPictureLanguage(system) ? system : kLegacyLanguage);
        Prefs::setString(GameData::kStartVersionKey, platform::Device::app().version());
        const std::string day = platform::DateTime::now().toInvariantString();
        Prefs::setString(GameData::kStartDayKey, day);
        Log::info("StartDay " + day);
        return;
    }
    if (!Prefs::hasKey(GameData::kLanguageKey)) {
        Prefs::setString(GameData::kLanguageKey, kLegacyLanguage);
        return;
    }
    const std::string stored = Prefs::getString(GameData::kLanguageKey);
    if (isPictureLanguage(stored)) return;
    Log::warning("GameData: the stored language \"" + stored + "\" is not one of the picture family's; it becomes " +
                 kLegacyLanguage);
    Prefs::setString(GameData::kLanguageKey, kLegacyLanguage);
}

/// Moves a legacy unprefixed key to its English name, when it exists.
void moveLegacy(const std::string& key) {
    if (!Prefs::hasKey(key)) return;
    // The legacy value overwrites anything already under the English name. Deleting the old key
    // afterwards makes the move happen only once, so later progress is not overwritten at the next
    // launch.
    Prefs::setInt(kLegacyLanguage + key, Prefs::getInt(key));
    Prefs::deleteKey(key);
}

/// Older installations kept the English progress under unprefixed keys.
void moveLegacyKeys() {
    moveLegacy(Keys::reachedPackage);
    // A current package of 0 or less was never a package: it stays where it is.
    if (Prefs::getInt(Keys::nowPackage) > 0) moveLegacy(Keys::nowPackage);
    moveLegacy(Keys::nowLevel);
    // Package keys are numbered from 1, and the English count of 10 bounds the loop, since
    // unprefixed keys held English progress only.
    for (int p = 1; p <= GameData::theNumOfPackage[0]; ++p) moveLegacy(Keys::package + std::to_string(p));
    moveLegacy(Keys::reachedLevel);
    moveLegacy(Keys::hasAllLevelCleared);
}

void seedLanguage(const std::string& lang, int packages) {
    storeWhenMissing(lang + Keys::reachedPackage, 1);
    storeWhenMissing(lang + Keys::nowPackage, 1);
    storeWhenMissing(lang + Keys::nowLevel, 1);
    // Each package gets its own key starting at 1, so Spanish, with 4 packages, receives four of
    // them.
    for (int p = 1; p <= packages; ++p) storeWhenMissing(lang + Keys::package + std::to_string(p), 1);
    storeWhenMissing(lang + Keys::reachedLevel, 1);
    storeWhenMissing(lang + Keys::hasAllLevelCleared, 0);
}

void seedShared() {
    // The wallet's presence from now on tells both families this is no first launch.
    Wallet::open();
    storeWhenMissing(Keys::sound, 1);
    storeWhenMissing(Keys::music, 1);
    storeWhenMissing(Keys::collectionCount, 0);
    storeWhenMissing(Keys::tutorialstep, 1);
}

void seedMultiEmoji() {
    // The level key alone decides: when it is missing, the finished count is also set back to 1.
    if (Prefs::hasKey(levelKey())) return;
    Prefs::setInt(levelKey(), 1);
    Prefs::setInt(finishKey(), 1);
}

std::string lowerCase(std::string text) {
    // The unsigned char parameter matters, because std::tolower is undefined for negative values
    // other than EOF, which a plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

} // namespace

void GameData::bind(platform::TypeBuilder<GameData>&) {}

void GameData::awake() {
    if (instance()) {
        // The whole object goes, along with its other components, and the early return keeps the
        // duplicate from running the bootstrap again.
        platform::destroy(&gameObject());
        return;
    }
    statics()._instance = this;
    platform::dontDestroyOnLoad(&gameObject());
    // The desktop neither sleeps nor pauses a window in the background, so only the touch mode is set.
    platform::Input::setMultiTouchEnabled(false);
    writeFirstLaunchKeys();
}

void GameData::onDestroy() {
    // A duplicate that destroyed itself also ends up here; without this test it would clear the
    // slot of the copy that stays.
    if (instance() == this) statics()._instance = nullptr;
}

void GameData::writeFirstLaunchKeys() {
    chooseLanguage();
    moveLegacyKeys();
    // One index reads both arrays, so a new language needs its package count at the same position
    // in theNumOfPackage.
    for (std::size_t i = 0; i < language.size(); ++i) seedLanguage(language[i], theNumOfPackage[i]);
    seedShared();
    Log::info("now package " + std::to_string(Prefs::getInt(kLegacyLanguage + Keys::nowPackage)) + ", now level " +
              std::to_string(Prefs::getInt(kLegacyLanguage + Keys::nowLevel)));
    seedMultiEmoji();
}

// The 0 for an unknown name doubles as a validity test: pictureLanguage accepts a stored name only
// when this is above 0.
int GameData::packagesOf(std::string_view lang) {
    for (std::size_t i = 0; i < language.size(); ++i)
        if (language[i] == lang) return theNumOfPackage[i];
    return 0;
}

int GameData::MM_Level() { return Prefs::getInt(levelKey()); }

void GameData::SetMMLevel(int lv) { Prefs::setInt(levelKey(), lv); }

int GameData::MM_FinishNum() { return Prefs::getInt(finishKey()); }

void GameData::SetMMFinishNum(int lv) {
    // The count never moves backwards through this call. With 30 stored, 29 and 101 are ignored,
    // while 30 to 100 are written.
    if (lv >= MM_FinishNum() && lv <= MM_levelnum) Prefs::setInt(finishKey(), lv);
}

std::optional<int> GameData::versionCode(std::string_view version) {
    const std::optional<VersionNumber> number = VersionNumber::parse(version);
    // The bound is checked before the cast, so a version too large for an int gives no code
    // instead of a wrapped one.
    if (!number || number->tenths() > INT_MAX) return std::nullopt;
    return int(number->tenths());
}

bool GameData::IsUpdateVersion() {
    const std::string version = platform::Device::app().version();
    const std::optional<int> code = versionCode(version);
    // An unreadable version returns before the store is touched, so the last good code remains for
    // the next comparison.
    if (!code) {
        Log::warning("GameData: the app version \"" + version + "\" is not a version; no update is seen");
        return false;
    }
    if (!Prefs::hasKey(kAppVersionKey)) {
        Prefs::setInt(kAppVersionKey, *code);
        Log::info("Update");
        return true;
    }
    const int stored = Prefs::getInt(kAppVersionKey);
    Log::info("AppVersion " + std::to_string(stored));
    // Only the major.minor code is compared, so going from 2.1.3 to 2.1.4 is no update, as both
    // give 21. Any difference counts, a lower version included.
    if (stored == *code) {
        Log::info("same version " + std::to_string(*code));
        return false;
    }
    // Storing the code uses up the answer: a second call in the same run returns false, so a
    // caller that needs the result again must keep it.
    Prefs::setInt(kAppVersionKey, *code);
    return true;
}

std::string GameData::GetISOCountryCode() {
    std::string code = platform::Device::android().countryCode();
    return code.empty() ? "unknown" : code;
}

int GameData::GetTestID() { return Prefs::getInt("TestID"); }

bool GameData::isTestArea(std::span<const std::string> codes) {
    // Both sides are lowered, so a reported "PH" matches the listed "ph". An empty list gives
    // false.
    const std::string country = lowerCase(GetISOCountryCode());
    for (const std::string& code : codes) {
        if (lowerCase(code) != country) continue;
        Log::info("test area " + code);
        return true;
    }
    return false;
}

// The span views the caller's string without copying it, which holds because it is used only
// during this call.
bool GameData::isTestArea(const std::string& code) { return isTestArea(std::span<const std::string>(&code, 1)); }

// Unlike the country test, this comparison is case-sensitive.
bool GameData::isTestLanguage(const std::string& lang) {
    return std::find(testlang.begin(), testlang.end(), lang) != testlang.end();
}

} // namespace core
