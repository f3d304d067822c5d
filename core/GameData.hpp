#pragma once
// The picture family's bootstrap and its static services. The one persistent copy wakes in the
// launch home "Start" after the splash has stored the letter-wheel family's first-launch
// defaults: it stores the family's own first-launch keys (among them the wallet "Total Coin",
// whose absence marks a first launch for both families), moves the progress keys of older
// installations to their per-language names and seeds the multi-emoji quiz. The statics answer
// the picture game, the mode entrances, the update reminder and the reporters.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core {

class GameData;

/// One picture-game level as its level XML gives it.
struct EmojiLevel {
    std::string sValue;             ///< the answer: the phrase's words joined without blanks
    std::string keys;               ///< the key letters (the first 18 become the keys)
    std::string textureID;          ///< the picture id
    std::vector<std::string> phase; ///< the phrase's words (two blanks in a row give an empty one)
    std::string left;               ///< the left hint's text
    std::string right;              ///< the right hint's text
};

/// The bootstrap's statics, in one resettable block: process-start values below.
struct GameDataStatics {
    platform::Ref<GameData> _instance;
    bool isModeMultiEmoji = true;
};

/// The picture family's persistent bootstrap. Main thread only.
class GameData : public platform::Component {
    static GameDataStatics& statics() { return platform::staticState<GameDataStatics>(); }

public:
    /// The picture family's languages, in their order.
    static inline const std::array<std::string, 2> language{"English", "Spanish"};
    /// Packages per language, by index of `language`.
    static constexpr std::array<int, 2> theNumOfPackage{10, 4};
    /// Country codes of the test area.
    static inline const std::array<std::string, 3> TestArea{"ph", "in", "cn"};
    /// Languages of the test group.
    static inline const std::array<std::string, 1> testlang{"English"};
    /// Levels of the multi-emoji quiz.
    static constexpr int MM_levelnum = 100;
    /// Levels of one picture-game package.
    static constexpr int kLevelsPerPackage = 50;
    /// Stored: the app's version code when it last ran.
    static inline const std::string kAppVersionKey = "AppVersion";
    /// Stored: the app version of the first launch.
    static inline const std::string kStartVersionKey = "StartVersion";
    /// Stored: the local date and time of the first launch.
    static inline const std::string kStartDayKey = "StartDay";
    /// Stored: the picture family's language name.
    static inline const std::string kLanguageKey = "Language";

    /// The multi-emoji quiz is the picture mode running (true until the launch home starts).
    static inline bool& isModeMultiEmoji = statics().isModeMultiEmoji;
    /// The one persistent copy, once it has woken.
    static GameData* instance() { return statics()._instance.get(); }

    /// The stored multi-emoji level (0 when missing).
    static int MM_Level();
    /// Stores the multi-emoji level.
    static void SetMMLevel(int lv);
    /// The stored count of finished multi-emoji levels (0 when missing).
    static int MM_FinishNum();
    /// Stores the finished count when it lies from the stored count up to `MM_levelnum`.
    static void SetMMFinishNum(int lv);
    /// True on the first call after an app update (and on the very first); stores the new code.
    static bool IsUpdateVersion();
    /// A version text's code, its leading major.minor in tenths ("2.1.3" gives 21); none for other text.
    static std::optional<int> versionCode(std::string_view version);
    /// The network's country code, or "unknown" when the phone reports none.
    static std::string GetISOCountryCode();
    /// The stored picture-game test group, 0 when missing.
    static int GetTestID();
    /// Whether the country is one of the codes, ignoring case (the match is logged).
    static bool isTestArea(std::span<const std::string> codes);
    /// Whether the country is the code, ignoring case.
    static bool isTestArea(const std::string& code);
    /// Whether the language is one of the test group's.
    static bool isTestLanguage(const std::string& lang);

    /// The stored picture-family language; a stored name the family has no levels for reads as
    /// English (logged), so that no file or key is ever named after it.
    static std::string pictureLanguage();
    /// The level XML resource of a language: the quiz's, the text group's, or the language's own.
    static std::string levelResource(const std::string& lang);
    /// The level of a package of the stored language (or of the quiz); none, with the reason
    /// logged, when the resource is missing or unreadable or holds no such level.
    static std::optional<EmojiLevel> GetValue(int package, int level);
    /// The picture id of a package's level in a language; empty (logged) when there is none.
    static std::string GetTextureID(int package, int level, const std::string& lang);

    /// The packages of a picture-family language (0 for any other name).
    static int packagesOf(std::string_view lang);
    /// The first-launch keys, the move of older installations' keys and the quiz seed.
    static void writeFirstLaunchKeys();

    /// Declares the type (it has no fields).
    static void bind(platform::TypeBuilder<GameData>& t);

protected:
    /// The first copy persists and bootstraps; a later one destroys itself first.
    void awake() override;
    void onDestroy() override;
};

} // namespace core
