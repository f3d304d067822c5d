#pragma once
// The analytics reporter of the emoji picture-word game (levels, boosters, rewarded videos, the
// sign-in calendar), of the multi-emoji quiz, of the three mini-games and of a few letter-wheel
// occurrences. Each operation builds its event for the sink and writes the report line the
// on-screen log picks out; several add variants that only players of a stored test group send.

#include "platform/engine/Statics.hpp"

#include <array>
#include <string>
#include <string_view>

namespace services {

/// The reporter's statics, in one resettable block: process-start values below.
struct FlurryMsgStatics {
    bool isWordFind = false;
    bool isMiniGame = false;
    std::string mode;
    int minicontinue_count = 0;
    int points = 0;
};

/// The picture-family, booster and mini-game reporter. Static only; main thread.
class FlurryMsg {
    static FlurryMsgStatics& state() { return platform::staticState<FlurryMsgStatics>(); }

public:
    FlurryMsg() = delete;

    /// The picture family's stored language name.
    static inline const std::string kLanguageKey = "Language";
    /// The language the family's bootstrap stores whenever none is stored.
    static inline const std::string kDefaultLanguage = "English";
    /// The app version at the first launch (a string).
    static inline const std::string kStartVersionKey = "StartVersion";
    /// The picture-game test group (0 when absent).
    static inline const std::string kTestIdKey = "TestID";
    /// The price test group.
    static inline const std::string kPriceIdKey = "PriceID";
    /// The interstitial test group (3 to 5 report).
    static inline const std::string kInterTestIdKey = "InterTestID";
    /// The daily test group.
    static inline const std::string kDailyTestIdKey = "DailyTestID";
    /// The multi-emoji quiz level (0 when absent).
    static inline const std::string kQuizLevelKey = "MM_English_Level";
    /// The first start version, times ten, from which new levels are reported.
    static constexpr long long kNewLevelVersionTenths = 16;

    /// The event names of the mini-games, by index: swipe, letter swap, mole attack.
    static constexpr std::array<std::string_view, 3> modes{"Swape_Mode", "Picture_Mode", "Mole_Mode"};
    /// The entry counters of the mini-games, by index.
    static constexpr std::array<std::string_view, 3> kEnterTimesKeys{"SwipeTimes", "PictureTimes", "MoleTimes"};

    /// The letter-wheel normal levels are on screen.
    static inline bool& isWordFind = state().isWordFind;
    /// The player came from the launch home's mini-game panel (no report reads it).
    static inline bool& isMiniGame = state().isMiniGame;
    /// The event name of the mini-game now running.
    static inline std::string& mode = state().mode;
    /// Continues used in the last finished mini-game.
    static inline int& minicontinue_count = state().minicontinue_count;
    /// Score of the last finished mini-game.
    static inline int& points = state().points;

    /// A rewarded-video button tapped, by source (0 calendar, 1 level complete, 2 icon, 3 shop).
    static void OnRewardedAdPlayed(int source);
    /// The interstitial test's report of a rewarded-video tap.
    static void OnRewardedAdTest(int source);
    /// The daily test's report of a rewarded-video tap.
    static void OnRewardedAdDailyTest(int source);
    /// A picture-game level solved (the quiz level instead while the quiz runs).
    static void OnLevelPass(const std::string& language, int level);
    /// The letter hint bought.
    static void OnHintUsed();
    /// The remove-letters booster used.
    static void OnDeleteUsed();
    /// The reveal-left-emoji booster used.
    static void OnLeftUsed();
    /// The reveal-right-emoji booster used.
    static void OnRightUsed();
    /// The letter hint's level report.
    static void OnBoostSearchUsed(int level);
    /// The remove-letters booster's level report.
    static void UseBoostDelete(int level);
    /// The reveal-left booster's level report.
    static void UseBoostShow1(int level);
    /// The reveal-right booster's level report.
    static void UseBoostShow2(int level);
    /// The sign-in calendar closed, with the double button's state.
    static void OnDailyClose(bool doubled, bool active, bool interactable);
    /// A letter-wheel level finished (while the normal levels are on screen).
    static void OnWordFindPass();
    /// The letter-wheel hint button tapped (while the normal levels are on screen).
    static void OnHintbtnUsed();
    /// The letter-wheel letter-count button tapped (while the normal levels are on screen).
    static void OnNumbtnUsed();
    /// A mini-game starts: its event name becomes the current mode.
    static void SetMode(int game);
    /// A mini-game is over: continues and score, as three events.
    static void OnMiniFinish(int game, int continues, int score);
    /// A rewarded video of the current mini-game ("continue" or "double").
    static void ReportMiniJili(const std::string& source);
    /// Counts an entry into a mini-game and reports it.
    static void ReportEnterTimes(int game);
    /// The mini-game mode chosen.
    static void OnSelectMode(const std::string& name);
    /// The mini-game chooser opened from the launch home.
    static void OnClickEnter();
    /// A product bought.
    static void OnBuyProduct(const std::string& id);
    /// The interstitial test's group count.
    static void OnGetInterTestID(int id);
    /// The daily test's group count.
    static void OnGetDailyTestID(int id);
    /// The interstitial test's level report.
    static void OnInterAdLevelPass(const std::string& language, int level);
    /// The interstitial test's ad count report.
    static void OnInterAdTestOpen(const std::string& language, int level);
    /// Sends {key: value} as the named event, with its report line.
    static void LogEventWithParameters(const std::string& name, const std::string& key, const std::string& value);

    /// The picture family's language: the stored name, English while none is stored.
    static std::string pictureLanguage();
    /// The text of a rewarded-video source ("Daily", "LevelPass", "Icon", "Shop"; empty for others).
    static std::string sourceText(int source);
    /// The level group of 50: (level - 1) / 50.
    static int group50(int level);
    /// The level group of 95: (level - 1) / 95 + 1.
    static int group95(int level);
};

} // namespace services
