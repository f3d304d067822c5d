#pragma once
// The state every screen of the letter-wheel family shares: the current language, chapter, level
// and board mode, what the next rewarded video pays for, the scene's dim panel, the events screens
// and ad controllers tell each other through, the per-language stored-key names and a few phone
// utilities. Nothing here is stored by itself; its users write what must survive a restart.

#include "platform/engine/Event.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/formats/DateTime.hpp"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace core {

/// What the next finished rewarded video pays for.
enum class RewardType { Normal = 0, Explain = 1, Level = 2, Bonus = 3, Hint = 4, DailyLevel = 5, DailySignIn = 6, MiniGame = 7 };

/// A handler without arguments.
using DelSendMsg = platform::Event<>;
/// A handler with one bool argument.
using ActiveSet = platform::Event<bool>;
/// One stored-key name per language, by language index.
using KeyTable = std::array<std::string, 17>;

/// What the shared state asks of services that start later (texts, sprites, sound, the ad
/// controller, the test log, the quest store). Each service installs its part when it starts;
/// until then each hook does nothing, or gives the documented fallback.
struct ShareHooks {
    /// Switches the localised texts to a language name.
    std::function<void(const std::string&)> switchTexts;
    /// Reloads the sprites of the current language.
    std::function<void()> reloadSprites;
    /// Plays a sound effect by number (0 is the button click).
    std::function<void(int)> playSound;
    /// Sets the letter-wheel ad controller's pause type (1: no return-to-app interstitial).
    std::function<void(int)> setAdPauseType;
    /// The localised text of a key (fallback: the key itself).
    std::function<std::string(const std::string&)> localised;
    /// Writes a line of the test-mode event log.
    std::function<void(const std::string&)> testLog;
    /// Recomputes the quests after a cloud restore.
    std::function<void()> refreshQuestsAfterRestore;
    /// Adds coins paid through the letter-wheel coin counter to the quests' coins spent.
    std::function<void(int)> countCoinsSpent;
};

/// The shared state's values, in one resettable block: process-start values below.
struct ShareState {
    bool TestMode = false;
    platform::Ref<platform::GameObject> _zhepanl;
    int guan = -1;
    int Pack = 0;
    bool Epanlf = false;
    int languenow = 0;
    std::vector<int> Maxletter;
    bool _dailyGame = false;
    bool isDayGame = false;
    std::vector<int> allowCross{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15};
    bool isCrossGame = false;
    bool usefadeShowInStartSecne = false;
    std::string needJieShiWord;
    std::vector<int> needJieShiWordAlist;
    int DoubleBonusCoins = 0;
    platform::Ref<platform::GameObject> coinTrans;
    int PlayCombo = 0;
    bool isComboing = false;
    int wordsWhenNoCombo = 0;
    std::string COUNTRY5_2VS4_3GA = "country5_2vs4_3ga";
    bool isQuest = true;
    bool isUseLfAndLH52Vs43 = true;
    int LevelVedioTypejishu = 0;
    bool weakLevelCoinCloseFinishPanel = false;
    bool isTribleDailyLevelReward = false;
    core::RewardType RewardType = core::RewardType::Normal;
    int jiliADStartType = 0;
    int videoposion = 0;

    DelSendMsg changeEvent;
    ActiveSet zhepanlEvent;
    DelSendMsg bonusCollectEvent;
    DelSendMsg RewardVideoEvent;
    DelSendMsg RewardVideoDismissEvent;
    DelSendMsg RewardVideoOnSccessEvent;
    DelSendMsg AdBtnClickEvent;
    DelSendMsg AdbtnEvent;
    DelSendMsg FbbtnEvent;
    DelSendMsg FbbtnEventJD;
    DelSendMsg ButtonMoveEvent;
    DelSendMsg dailyStateEvent;

    ShareHooks hooks;
};

/// The shared state of the letter-wheel family. Static only; every field reads and writes the
/// one resettable ShareState. Main thread, except where an operation says otherwise.
class ShareClass {
    static ShareState& state() { return platform::staticState<ShareState>(); }

public:
    ShareClass() = delete;

    /// Number of letter-wheel languages.
    static constexpr int kLanguageCount = 17;
    /// Number of English levels that exist; caps the stored English level limit.
    static constexpr int MaxEnglishLevel = 2915;

    /// Test build: test paths, test-log lines, test buttons.
    static inline bool& TestMode = state().TestMode;
    /// The level (0-based) being played or chosen; -1 while none is.
    static inline int& guan = state().guan;
    /// The current chapter index.
    static inline int& Pack = state().Pack;
    /// The board's bonus-word panel is open (the wheel ignores input).
    static inline bool& Epanlf = state().Epanlf;
    /// The language index 0..16.
    static inline int& languenow = state().languenow;
    /// The language names by index.
    static const std::array<std::string, 17> languestr;
    /// Longest word length of each chapter of the current language.
    static inline std::vector<int>& Maxletter = state().Maxletter;
    /// The board runs the daily challenge.
    static inline bool& isDayGame = state().isDayGame;
    /// Language indexes for which the crossword mode exists.
    static inline std::vector<int>& allowCross = state().allowCross;
    /// The board runs the crossword mode.
    static inline bool& isCrossGame = state().isCrossGame;
    /// The letter-wheel home has played its intro in this run.
    static inline bool& usefadeShowInStartSecne = state().usefadeShowInStartSecne;
    /// The word whose definition the running rewarded video unlocks.
    static inline std::string& needJieShiWord = state().needJieShiWord;
    /// The empty-letter indexes kept with that word.
    static inline std::vector<int>& needJieShiWordAlist = state().needJieShiWordAlist;
    /// Coins the level-complete double-reward video pays.
    static inline int& DoubleBonusCoins = state().DoubleBonusCoins;
    /// The object whose transform that payment's coin flight starts from.
    static inline platform::Ref<platform::GameObject>& coinTrans = state().coinTrans;
    /// Current run of correctly swiped words.
    static inline int& PlayCombo = state().PlayCombo;
    /// A combo run is under way.
    static inline bool& isComboing = state().isComboing;
    /// Words swiped since the last combo ended.
    static inline int& wordsWhenNoCombo = state().wordsWhenNoCombo;
    /// Stored-key name of the feature-set group.
    static inline std::string& COUNTRY5_2VS4_3GA = state().COUNTRY5_2VS4_3GA;
    /// Quests are offered.
    static inline bool& isQuest = state().isQuest;
    /// The letter-hint and letter-count tools are offered.
    static inline bool& isUseLfAndLH52Vs43 = state().isUseLfAndLH52Vs43;
    /// Counter by which the level-complete popup alternates its video offers.
    static inline int& LevelVedioTypejishu = state().LevelVedioTypejishu;
    /// Close the level-complete popup after the double-reward video paid.
    static inline bool& weakLevelCoinCloseFinishPanel = state().weakLevelCoinCloseFinishPanel;
    /// The daily-level reward video triples (else doubles) the reward.
    static inline bool& isTribleDailyLevelReward = state().isTribleDailyLevelReward;
    /// What the next finished rewarded video pays for.
    static inline core::RewardType& RewardType = state().RewardType;
    /// Which screen started the current rewarded video.
    static inline int& jiliADStartType = state().jiliADStartType;
    /// Which button of that screen started it.
    static inline int& videoposion = state().videoposion;

    /// The language changed or cloud data was restored.
    static inline DelSendMsg& changeEvent = state().changeEvent;
    /// The dim panel was shown (true) or hidden (false).
    static inline ActiveSet& zhepanlEvent = state().zhepanlEvent;
    /// A bonus word was found.
    static inline DelSendMsg& bonusCollectEvent = state().bonusCollectEvent;
    /// A rewarded video paid out for Bonus, DailyLevel, DailySignIn or MiniGame.
    static inline DelSendMsg& RewardVideoEvent = state().RewardVideoEvent;
    /// A rewarded video was closed (listeners run on the main thread).
    static inline DelSendMsg& RewardVideoDismissEvent = state().RewardVideoDismissEvent;
    /// A rewarded video became available (listeners run on the main thread).
    static inline DelSendMsg& RewardVideoOnSccessEvent = state().RewardVideoOnSccessEvent;
    /// A rewarded video is about to be shown.
    static inline DelSendMsg& AdBtnClickEvent = state().AdBtnClickEvent;
    /// The rewarded-video cache state changed.
    static inline DelSendMsg& AdbtnEvent = state().AdbtnEvent;
    /// The cloud-save popups opened or closed.
    static inline DelSendMsg& FbbtnEvent = state().FbbtnEvent;
    /// Raised right after FbbtnEvent.
    static inline DelSendMsg& FbbtnEventJD = state().FbbtnEventJD;
    /// The bottom buttons should be placed again (nothing raises it).
    static inline DelSendMsg& ButtonMoveEvent = state().ButtonMoveEvent;
    /// The daily-challenge state changed (nothing raises it).
    static inline DelSendMsg& dailyStateEvent = state().dailyStateEvent;

    /// The services the shared state calls out to.
    static inline ShareHooks& hooks = state().hooks;

    // Per-language stored-key tables, by language index.
    /// Finished-level count keys.
    static const KeyTable FinishnumArr;
    /// Current-level keys.
    static const KeyTable NowlArr;
    /// Keys of the level at which the rating prompt last fired.
    static const KeyTable RateLArr;
    /// Keys of the half-played level's progress.
    static const KeyTable FinishWarr;
    /// Keys of the bonus words found in the current level.
    static const KeyTable EwkeyArr;
    /// Keys of the level whose star word was last collected.
    static const KeyTable SpeLevelArr;
    /// Keys of the level at which the remove-ads offer last fired.
    static const KeyTable AdsLArr;
    /// Keys of the bonus words collected.
    static const KeyTable BonusCollectedArr;
    /// Keys of the bonus reward stage reached.
    static const KeyTable BonusRewardStage;
    /// Crossword finished-level count keys.
    static const KeyTable Cross_FinishnumArr;
    /// Crossword current-level keys.
    static const KeyTable Cross_NowlArr;
    /// Crossword star-word level keys.
    static const KeyTable Cross_SpeLevelArr;
    /// Crossword half-played level keys.
    static const KeyTable Cross_FinishWarr;
    /// Keys of the flag that the crossword mode was opened.
    static const KeyTable HasOpenCrossMode;

    // Fixed keys of the daily challenge.
    /// Daily level key.
    static inline const std::string DAILYLEVEL = "Englishdailylevel";
    /// Daily half-played level key.
    static inline const std::string DAILYFINISHW = "EnglishDailyFinishw";
    /// Daily bonus words key.
    static inline const std::string DAILYBONUSW = "EnglishBonusW";
    /// Daily date-level key.
    static inline const std::string DAILYDATELEVEL = "dailydatelevel";
    /// Daily date key.
    static inline const std::string DAILYDATE = "dailydate";
    /// Daily button-click key.
    static inline const std::string DAILYBTNCLICK = "dailybtnclick";
    /// Daily help key.
    static inline const std::string DAILYHELP = "dailyhelp4_7";
    /// Daily hint key.
    static inline const std::string DAILYHINT = "dailyhint";

    /// The stored English level limit: the stored int "MaxEnglishLevels_5_3".
    static inline const std::string kMaxEnglishLevelsKey = "MaxEnglishLevels_5_3";

    /// The current language index.
    static int languageNow() { return languenow; }
    /// Sets the language: texts and sprites switch, then changeEvent is raised (even for the same index).
    static void languageNow(int index);
    /// The current language's name.
    static const std::string& Getlanguage();
    /// The current language's entry of a per-language key table (English for an index outside it).
    static const std::string& currentKey(const KeyTable& table);
    /// The scene's dim panel: the cached one, or "Canvas"/"zhepanl" of the scene; null when there is none.
    static platform::GameObject* zhepanl();
    /// Stores the scene's own dim panel.
    static void zhepanl(platform::GameObject* panel);
    /// Whether the scene's dim panel is shown (false when the scene has none).
    static bool zhepanlShown();
    /// Shows or hides the dim panel, then raises zhepanlEvent (logged no-op without a panel).
    static void zhepanlset(bool show);
    /// After a cloud restore: the quests are recomputed, then changeEvent is raised.
    static void loginGx();
    /// RewardType back to Normal; the triple daily reward off.
    static void resetRewardVideoType();
    /// The daily challenge is offered (nothing sets it).
    static bool DailyGame() { return state()._dailyGame; }
    /// The crossword mode exists for the current language.
    static bool isAllowCross();

    /// Raises AdbtnEvent.
    static void adevent();
    /// Raises RewardVideoDismissEvent on the main thread (safe from any thread).
    static void RewardVideoDismiss();
    /// Raises RewardVideoEvent.
    static void RewardVideo();
    /// Raises bonusCollectEvent.
    static void BonusCollected();
    /// Raises RewardVideoOnSccessEvent on the main thread (safe from any thread).
    static void RewardVideoOnSccess();
    /// Raises AdBtnClickEvent.
    static void AdBtnClick();
    /// Raises FbbtnEvent, then FbbtnEventJD.
    static void fbbtnPosition();

    /// Finished-level count key of the current language and mode.
    static const std::string& FINISHNUM();
    /// Current-level key of the current language and mode.
    static const std::string& NOWL();
    /// Star-word level key of the current language and mode.
    static const std::string& SPELEVEL();
    /// Half-played level key of the current language and mode (the daily flag does not switch it).
    static const std::string& FINISHWORD();
    /// Crossword half-played level key of the current language, whatever the mode.
    static const std::string& CROSSFINISHW();
    /// Bonus words key: the daily one in daily mode, else the current language's.
    static const std::string& EWKEY();
    /// Bonus words collected key of the current language.
    static const std::string& COLLECTEDBONUS();
    /// Bonus reward stage key of the current language.
    static const std::string& BONUSREWARDSTAGE();
    /// Crossword-opened flag key of the current language.
    static const std::string& HASOPENCROSS();
    /// Number of levels of the current language and mode.
    static int Guannum();
    /// Number of normal levels of a language (English: the stored limit; an index outside the tables reads English).
    static int levelCount(int language);
    /// Number of crossword levels of the current language, whatever the mode.
    static int CrossGuannum();
    /// Number of chapters of the current language and mode.
    static int Packnum();

    /// Rates the app: click sound, "rted" = 1, no return interstitial, the store page (Android only).
    static void rate();
    /// Opens the store page of another app (Android only).
    static void JumpToGoolge(const std::string& packageId);
    /// Shares an image with a title and text through the share sheet (Android only; nothing for a missing file).
    static void ShareImage(const std::string& path, const std::string& title, const std::string& text);
    /// The network's country code, or empty.
    static std::string GetISOCountryCode();
    /// The music stream's volume.
    static int GetSystemAudioVolume();
    /// The platform is not Android.
    static bool IfNotAndroid();
    /// Whether the sibling app Glyphora is installed (stores its install state when it is).
    static bool InstallCheckGlyphora();
    /// Whether the sibling app Lexidune is installed (stores its install state when it is).
    static bool InstallCheckLexidune();
    /// Whether the sibling app Tarrock is installed (stores its install state when it is).
    static bool InstallCheckTarrock();
    /// Whether the sibling app Mossvale is installed (stores its install state when it is).
    static bool InstallCheckMossvale();
    /// The privacy button: does nothing.
    static void Policy() {}
    /// The contact button: does nothing.
    static void Email() {}
    /// A stored date text: the six short forms in order, then the full forms.
    static platform::DateTime ConvertToShortDateTime(const std::string& text);
    /// A stored date-time text: the six full forms in order; the earliest date when none fits.
    static platform::DateTime ConvertToDateTime(const std::string& text);
};

} // namespace core
