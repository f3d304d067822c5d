#pragma once
// The strategy interpreter: holds the strategy configuration the splash fetched and turns it into
// the player's A/B groups, each drawn once per install and kept in the preference store, and into
// the values the screens ask for. This file is its start-up: the country read, the group draws of
// every start and the test menu's re-draw.

#include "core/ConfigClass.hpp"
#include "platform/engine/Statics.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace core {

class NewCelue;

/// The interpreter's statics, in one resettable block: process-start values below.
struct NewCelueStatics {
    NewCelue* single = nullptr;
    int adsTime = 0;
    int giftday = 7;
};

/// The strategy interpreter. A plain object, not a component: it has no frame work and nothing on
/// screen; the splash makes it and keeps it for the rest of the process. Main thread only.
class NewCelue {
    static NewCelueStatics& state() { return platform::staticState<NewCelueStatics>(); }

public:
    /// An interpreter without configuration; it becomes the single instance.
    NewCelue();
    /// Clears the single instance when it is this one.
    ~NewCelue();
    NewCelue(const NewCelue&) = delete;
    NewCelue& operator=(const NewCelue&) = delete;

    /// The one instance; null before the splash made it.
    static inline NewCelue*& single = state().single;
    /// The parsed configuration; none until the splash hands a valid one over.
    std::optional<ConfigClass> config;
    /// The stored country is one of the paying countries (`Video`.`PayCountry`).
    bool ContryA = false;
    /// The stored country is one of the first rating plan's countries.
    bool RateA = false;
    /// The stored network country code "Contry".
    std::string contry;
    /// Calls of the remove-ads day rule since start.
    int numberGame = 0;
    /// Time since app start, whole seconds, of the last interstitial.
    static inline int& adsTime = state().adsTime;
    /// Seconds that must pass after an interstitial in the pacing test; -1 until loaded.
    int leveltime = -1;
    /// Start level indexes of the pacing ranges.
    std::vector<int> levelads;
    /// Interstitial frequency of each pacing range.
    std::vector<int> levelFq;
    /// Length in seconds of the daily special-offer window.
    int specialTime = 0;
    /// Which rating plan applies: 0, 1 or 2.
    int Rtype = 0;
    /// Days from now to the next gift day.
    static inline int& giftday = state().giftday;
    /// The coin values in force (paying or non-paying player); set by initUsertype.
    core::Usertype Usertype;
    /// Seconds before the crossword board's timed skip shows.
    int skipTime = 0;
    /// Price of that skip.
    int skipPrice = 0;

    /// The start-up chain, once a valid configuration is in; without one it only logs.
    void init();
    /// The test menu's re-draw: deletes each test's keys and draws it again (not the country read).
    void TestMode5_0();

    /// First start only: stores the network country and draws the country-read groups.
    static void GetConuntry();
    /// Stored "Contry" is exactly one of "au", "gb", "ph", "cn".
    static bool IsTestDailyContry();
    /// `zTest_Words_V5_1` is "1" or one of its items is the stored "Contry".
    bool IsTestWordContry() const;

    /// The country, the first-run draws on the first start, then ContryA and RateA.
    void isContryA();
    /// Picks the rating plan from the country.
    void initReviewType();
    /// Picks the paying or non-paying coin values.
    void initUsertype();
    /// The video coins test (5.5).
    void jiliV5_5Test();
    /// The hard-or-easy word test (5.5).
    void init5_4indiaWordsTest();
    /// The letter-hint and letter-count price test (5.2).
    void initLHAndLFPrice();
    /// The special-offer duration test (5.2); re-applies a stored duration.
    void initSpecialOfferTimeControlTest();
    /// The feature-set test, groups 52 and 43 (5.2); re-derives the feature flags.
    void initzTest_5_2VS4_3Test();
    /// Opens the configured number of English levels; the cap never shrinks.
    void initEnableEnglishLevels();
    /// The video-icon test.
    void init5_5jiliADIconTest();
    /// Marks the player for the new rewarded-video entry.
    void NewRewardVideoTest();
    /// The sibling apps' install checks.
    void InstallCheck();
    /// The first hint price test.
    void IsTestHintPirce();
    /// The two interstitial pacing tests and the start-level test.
    void initTestScreen();
    /// The rewarded-video limits test.
    void initTestVideo();
    /// The second hint price test (5.5).
    void HintV5_5Test();
    /// The background-music test (5.2), run only by the re-draw.
    void initzTest_5_2MusicTest();

    // Policies and derived values the screens ask for. Each answers its built-in default while no
    // configuration is loaded, and a list index the configuration drives out of range takes the
    // nearest entry or the default, with a log line.

    /// The level-end interstitial is due at the current level.
    bool isplayAd();
    /// The remove-ads offer opens now (records the level or day it fired on).
    bool isRemoveAds();
    /// The kind of rating prompt due at the current level; -1 for none.
    int getRtype() const;
    /// Rating text n: the configured English text, else the localised "Ratetext<n>" (empty when missing).
    std::string getRcontent(int n) const;
    /// How many times the update reminder shows to this build (0, stored, when none applies).
    int getRemindTimes() const;
    /// The update popup's title (upper-cased), content and button in the current language.
    std::array<std::string, 3> getUpdateContent() const;
    /// The store identifier of the app (the build's own identifier without a configuration).
    std::string GetAppid() const;
    /// Schedules one local notification at 20:00 for each configured day.
    void sentNotice() const;
    /// The notification text of a day offset (lowers giftday for a gift announcement).
    std::string getNoticeContent(int day) const;
    /// Quests are on for this player's bucket.
    bool questActive() const;
    /// The coin-creature quest is offered.
    bool frogQuest() const;
    /// The coin creature shows on the current level.
    bool FrogActive() const;
    /// Coins of a caught coin creature: 1.
    int UfoCoin() const { return 1; }
    /// The letter hint is offered on the current level.
    bool MulActive() const;
    /// Price of a hint: 15 coins.
    int GethintPrice() const { return 15; }
    /// Price of the letter-count display: 45 coins.
    int GetKeyNumPrice() const { return 45; }
    /// Coins of a definition while the configuration has no price list, or a negative price.
    static constexpr int kDefaultDefinitionPrice = 20;
    /// Price of a definition whose word still hides n letters (the nearest entry past the list's ends).
    int GetDefinition(int n) const;
    /// Coins of the first gift.
    int GetInitCoins() const;
    /// Coins for the finished chapter, drawn from the configured range.
    int GetPackageReward() const;
    /// The skip-level offer of the configuration (an empty record without one).
    const SkiplevelBean& skip() const;
    /// Price of a skip in coins.
    int skipCoin() const;
    /// The skip offer exists on the current level of that many letters.
    bool SkipLevelActive(int letters) const;
    /// The wrong-attempt counts at which the skip is offered.
    std::vector<int> skipnum(int letters, int words) const;
    /// Draws the timed skip's time and price for the current level; false when none is configured.
    bool SetSkipPriceAndTime();
    /// Seconds before the timed skip shows.
    int GetSkipTime() const { return skipTime; }
    /// Price of the timed skip.
    int GetSkipPrice() const { return skipPrice; }
    /// Coins of the special star word on the current level.
    int getSpewCoin() const;
    /// The index of today's offer variant drawn among price tier n's weights.
    int speAdd(int n) const;
    /// The special offer's coins (500 after a purchase, else 200); sets specialTime to match.
    int ToSpecialCoin();
    /// The end of the hint-discount window: 23:59:59 of the configured day.
    platform::DateTime DiscountStoptime() const;
    /// The level number from which the mini-game at that chooser position is open.
    int GetMiniGameUnlockLevel(int position) const;
    /// The daily challenge is offered: false.
    static bool IsDailychallenge() { return false; }
    /// The hard-level choice test runs: false.
    static bool IsTestHardLevelSlect() { return false; }
    /// The ask-friends text of the current language followed by the app's short link.
    std::string getAskFrendcontent() const;
    /// The ask-friends text up to its first " #", for the shared picture.
    std::string getAskFrendImcontent() const;
    /// Applies the free rewarded-video limits of the player's group or install age.
    void initVedio() const;
    /// Installs the seams through which start-up and the lifecycle timer reach the single instance's policies.
    static void installPolicySeams();

private:
    /// The strategy record of the configuration, or null (logged) when there is none.
    const StrategyBean* strategies_(const char* step) const;
    /// The range rule of the interstitial pacing test.
    bool rangeRuleAd_();
    /// The rating plan in force, or null (logged) when the configuration has none.
    const ReviewItemBean* ratingPlan_(const StrategyBean& strategies) const;
    /// Whether the test's country field lets the stored country in.
    bool matches_(const std::string& countries) const;
    /// The music test's re-draw; a music switch the test leaves unset keeps the player's value.
    void redrawMusic_();
};

} // namespace core
