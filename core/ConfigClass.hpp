#pragma once
// The strategy configuration the game server publishes: one JSON document whose keys are the
// field names below, letter for letter (odd spellings and the two "GA_number"/"GA_Number" keys
// included, because the server's documents use them). The same format serves the download, the
// cache file and the built-in "Config/BeanConfig". The records are plain data read by the
// platform's record mapping: unknown keys are ignored, a missing key or a value of the wrong
// type keeps the default below. At the end: the readers of the values the format packs into
// texts (comma lists, country lists, date ranges), written once for every rule that reads them.

#include "platform/formats/DateTime.hpp"
#include "platform/formats/ParseResult.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace platform {
template <class T>
class RecordFields;
}

namespace core {

/// A text in each of the 17 languages of the letter-wheel family.
struct PopupitemBean {
    /// English.
    std::string US;
    /// German.
    std::string DE;
    /// French.
    std::string FR;
    /// Italian.
    std::string IT;
    /// Spanish.
    std::string ES;
    /// Danish.
    std::string DK;
    /// Dutch.
    std::string NL;
    /// Portuguese.
    std::string PT;
    /// Polish.
    std::string PL;
    /// Swedish.
    std::string SE;
    /// Hungarian.
    std::string HU;
    /// Czech.
    std::string CZ;
    /// Norwegian.
    std::string NO;
    /// Finnish.
    std::string FI;
    /// Japanese.
    std::string JP;
    /// Russian.
    std::string RU;
    /// Thai.
    std::string TH;

    /// The text of a language index (5 Dutch, 6 Danish); English for any index outside 1..16.
    const std::string& getValue(int language) const;
    /// The text of the current language (`languenow` of ShareClass).
    const std::string& getValue() const;
    /// Declares the JSON keys.
    static void fields(platform::RecordFields<PopupitemBean>& f);
};

/// The texts of the update popup.
struct PopupBean {
    /// Title (shown upper-cased).
    PopupitemBean Title;
    /// Body text.
    PopupitemBean Content;
    /// Button label.
    PopupitemBean Button;
    /// Declares the JSON keys.
    static void fields(platform::RecordFields<PopupBean>& f);
};

/// How often the update reminder shows to some builds.
struct TypeitemBean {
    /// Times the reminder shows.
    int RemindTimes = 0;
    /// Comma list of the version codes it applies to.
    std::string RemindVersion;
    /// Declares the JSON keys.
    static void fields(platform::RecordFields<TypeitemBean>& f);
};

/// The update notice and the app's store identity.
struct UpdateBean {
    /// Texts of the update popup.
    PopupBean Popup;
    /// Reminder counts by build.
    std::vector<TypeitemBean> Type;
    /// Version code of the newest build.
    int Current_Version = 0;
    /// Store identifier of the app.
    std::string NewAppID;
    /// Declares the JSON keys.
    static void fields(platform::RecordFields<UpdateBean>& f);
};

/// Levels with the coin creature in one group of languages.
struct UFOItemBean {
    /// Comma list of level numbers; its first item also opens the creature quest.
    std::string SingleLevels;
    /// First level number of the regular pattern.
    int Regular_StartLevel = 0;
    /// Step of the pattern: 0 only the start level, -1 every level from it.
    int Regular_LevelIntervel = 0;
    /// Declares the JSON keys.
    static void fields(platform::RecordFields<UFOItemBean>& f);
};

/// Levels with the coin creature.
struct UFOBean {
    /// English.
    UFOItemBean EN;
    /// Every other language.
    UFOItemBean Other;
    /// Declares the JSON keys.
    static void fields(platform::RecordFields<UFOBean>& f);
};

/// The skip-level offer.
struct SkiplevelBean {
    /// The offer exists for user buckets below this.
    int SkipLevelsEnable = 0;
    /// Price of a skip in coins.
    int SkipLevelsCoins = 0;
    /// Factors of letters × words giving the wrong-attempt counts at which the skip is offered.
    std::vector<int> SkipLevelsTimes_Letter_Words_X;
    /// Declares the JSON keys.
    static void fields(platform::RecordFields<SkiplevelBean>& f);
};

/// One rule of when the remove-ads offer opens.
struct RemoveAdsitemBean {
    /// Comma list of level numbers.
    std::string Level;
    /// Comma list of install-day counts.
    std::string Day;
    /// On such a day the offer opens at this call of the day rule.
    int DayLevel = 0;
    /// Declares the JSON keys.
    static void fields(platform::RecordFields<RemoveAdsitemBean>& f);
};

/// When the remove-ads offer opens.
struct RemoveADSBean {
    /// The normal rule (the server's key is "Nomal").
    RemoveAdsitemBean Nomal;
    /// The rule inside the test period.
    RemoveAdsitemBean Test;
    /// The offer stops once the stored show count exceeds this.
    int PopupTimes = 0;
    /// Date range of the test period.
    std::string TestDate;
    /// "x" in any case switches the test period off.
    std::string TestCountry;
    /// Declares the JSON keys.
    static void fields(platform::RecordFields<RemoveADSBean>& f);
};

/// One row of the interstitial pacing table.
struct FullScreenItem {
    /// The row applies while the level index is below this.
    int LevelRange = 0;
    /// 0 no interstitial; n on level indexes that are multiples of n.
    int Show_PerLevel = 0;
    /// Declares the JSON keys.
    static void fields(platform::RecordFields<FullScreenItem>& f);
};

/// Level-end interstitial pacing by level range.
struct FullScreenADSBean {
    /// Rows for players of a paying country.
    std::vector<FullScreenItem> PayCountry;
    /// Rows for everyone else.
    std::vector<FullScreenItem> Other;
    /// Rows inside the test period.
    std::vector<FullScreenItem> Test;
    /// Countries of the test; only "X" as written switches the period off.
    std::string TestCountry;
    /// Date range of the test period.
    std::string TestTime;
    /// Declares the JSON keys.
    static void fields(platform::RecordFields<FullScreenADSBean>& f);
};

/// One group of an interstitial pacing test.
struct TestScreenItem {
    /// Seconds that must pass after an interstitial.
    int TimeInterval = 0;
    /// Comma list of frequencies, one per range.
    std::string LevelADsFrequency;
    /// Declares the JSON keys.
    static void fields(platform::RecordFields<TestScreenItem>& f);
};

/// The interstitial pacing test.
struct TestScreenAdsBean {
    /// Countries of the test ("1" all).
    std::string Country;
    /// Test number for analytics.
    int GA_number = 0;
    /// Number of groups drawn among.
    int TestType = 0;
    /// Comma list of level numbers where the frequency ranges start.
    std::string TestLevelRange;
    /// One entry per group.
    std::vector<TestScreenItem> Test;
    /// Declares the JSON keys.
    static void fields(platform::RecordFields<TestScreenAdsBean>& f);
};

/// The second interstitial pacing test.
struct Test55ScreenAdsBean {
    /// Countries of the test ("1" all).
    std::string Country;
    /// Test number for analytics.
    int GA_number = 0;
    /// Comma list of level numbers where the frequency ranges start.
    std::string TestLevelRange;
    /// The groups, drawn among all entries.
    std::vector<TestScreenItem> Type;
    /// Declares the JSON keys.
    static void fields(platform::RecordFields<Test55ScreenAdsBean>& f);
};

/// Free-coin video limits for one span of install age.
struct VideoitemBean {
    /// Minutes between free-coin videos.
    int Time_Interval = 0;
    /// Videos per day.
    int Times = 0;
    /// The item applies while the install-day count is below this.
    int Days = 0;
    /// Declares the JSON keys.
    static void fields(platform::RecordFields<VideoitemBean>& f);
};

/// Rewarded-video limits and coins by install age.
struct VideoBean {
    /// Countries counted as paying countries.
    std::string PayCountry;
    /// Coins of a free-coin video for paying players.
    int Paycoin = 0;
    /// Coins of a free-coin video for non-paying players.
    int NoPaycoin = 0;
    /// Limits of paying players.
    std::vector<VideoitemBean> Pay;
    /// Limits of non-paying players.
    std::vector<VideoitemBean> NoPay;
    /// Declares the JSON keys.
    static void fields(platform::RecordFields<VideoBean>& f);
};

/// The weight of one special-offer variant.
struct PriceItemBean {
    /// Weight in tenths; a list's weights add up to 10.
    int Prob = 0;
    /// Declares the JSON keys.
    static void fields(platform::RecordFields<PriceItemBean>& f);
};

/// The variant weights of one price tier.
using PriceList = std::vector<PriceItemBean>;

/// Weights of the daily special-offer variants by price tier.
struct SpecialOfferBean {
    /// Tier $0.99.
    PriceList price0_99;
    /// Tier $1.99.
    PriceList price1_99;
    /// Tier $2.99.
    PriceList price2_99;
    /// Tier $4.99.
    PriceList price4_99;
    /// Tier $9.99.
    PriceList price9_99;
    /// Tier $19.99.
    PriceList price19_99;

    /// The list of tier n: 2 $1.99 up to 6 $19.99; any other n (7 too) $0.99.
    const PriceList& getValue(int n) const;
    /// Declares the JSON keys.
    static void fields(platform::RecordFields<SpecialOfferBean>& f);
};

/// Weights of the daily special-offer variants for large spenders.
struct SpecialOfferBigBean {
    /// Tier $0.99.
    PriceList price0_99;
    /// Tier $1.99.
    PriceList price1_99;
    /// Tier $2.99.
    PriceList price2_99;
    /// Tier $4.99.
    PriceList price4_99;
    /// Tier $9.99.
    PriceList price9_99;
    /// Tier $19.99.
    PriceList price19_99;
    /// Tier $49.99.
    PriceList price49_99;

    /// The list of tier n: 2 $1.99 up to 7 $49.99; any other n $0.99.
    const PriceList& getValue(int n) const;
    /// Declares the JSON keys.
    static void fields(platform::RecordFields<SpecialOfferBigBean>& f);
};

/// Coins of the special star word below a level bound.
struct SpecialWorditemBean {
    /// The item applies while the level index is below this.
    int Level = 0;
    /// Coins of the star word.
    int Coins = 0;
    /// Declares the JSON keys.
    static void fields(platform::RecordFields<SpecialWorditemBean>& f);
};

/// Coins of the special star word during a test period.
struct SpecialWordBean {
    /// Coins by level bound, ascending.
    std::vector<SpecialWorditemBean> Test;
    /// Countries of the test; "x" in any case switches the period off.
    std::string TestCountry;
    /// Date range of the test period.
    std::string TestTime;
    /// Declares the JSON keys.
    static void fields(platform::RecordFields<SpecialWordBean>& f);
};

/// One rating-prompt plan.
struct ReviewItemBean {
    /// Countries of the plan (only the first plan's are tested).
    std::string Country;
    /// Comma list of level numbers at which a prompt fires.
    std::string Level;
    /// Comma list of prompt kinds, one per level.
    std::string Type;
    /// Declares the JSON keys.
    static void fields(platform::RecordFields<ReviewItemBean>& f);
};

/// Rating-prompt texts and plans.
struct ReviewBean {
    /// English rating texts by number.
    std::vector<std::string> Content;
    /// Plans: 0 its own countries, 1 paying countries, 2 everyone else.
    std::vector<ReviewItemBean> TypeArr;
    /// Declares the JSON keys.
    static void fields(platform::RecordFields<ReviewBean>& f);
};

/// One local-notification text.
struct NotificationItemBean {
    /// The text; "x" in a language means the built-in localised text.
    PopupitemBean Sentence;
    /// Comma list of the day offsets it applies to.
    std::string Days;
    /// Declares the JSON keys.
    static void fields(platform::RecordFields<NotificationItemBean>& f);
};

/// The local-notification plan.
struct NotificationBean {
    /// Texts: plain reminder, current-level word ({0}), then gift announcements.
    std::vector<NotificationItemBean> Content;
    /// Comma list of day offsets on which a notification is sent.
    std::string BarDays;
    /// Comma list of day offsets (not used by the game).
    std::string BannerDays;
    /// Declares the JSON keys.
    static void fields(platform::RecordFields<NotificationBean>& f);
};

/// Coin values of one kind of player.
struct Usertype {
    /// Coins of the first gift.
    int Init_Coins = 0;
    /// Price of a definition by the number of the word's letters still hidden.
    std::vector<int> Definition0_7;
    /// Chapter rewards as "chapter:lowest-highest".
    std::vector<std::string> Package_reward;
    /// Declares the JSON keys.
    static void fields(platform::RecordFields<Usertype>& f);
};

/// Coin values of paying and non-paying players.
struct UserTypeBean {
    /// Paying players.
    Usertype Pay_User;
    /// Non-paying players.
    Usertype NoPay_User;
    /// Declares the JSON keys.
    static void fields(platform::RecordFields<UserTypeBean>& f);
};

/// A hint price test.
struct HintPirceBean {
    /// Countries of the test ("1" all).
    std::string Country;
    /// Test number for analytics.
    int GA_number = 0;
    /// Hint prices by group.
    std::vector<int> Price;
    /// Declares the JSON keys.
    static void fields(platform::RecordFields<HintPirceBean>& f);
};

/// The second hint price test: the same fields.
using Test_55_HintPirceBean = HintPirceBean;

/// One group of the rewarded-video test.
struct TestVideoItemBean {
    /// Minutes between free-coin videos.
    int TimeInterval = 0;
    /// Coins of a free-coin video.
    int Coins = 0;
    /// Videos per day.
    int Times = 0;
    /// Declares the JSON keys.
    static void fields(platform::RecordFields<TestVideoItemBean>& f);
};

/// The rewarded-video limits test.
struct TestVideoBean {
    /// Countries of the test ("1" all).
    std::string Country;
    /// Test number for analytics.
    int GA_number = 0;
    /// Number of groups.
    int TestType = 0;
    /// One entry per group.
    std::vector<TestVideoItemBean> Type;
    /// Declares the JSON keys.
    static void fields(platform::RecordFields<TestVideoBean>& f);
};

/// One group of the tool price test.
struct TestItemsItemBean {
    /// Letter-hint price; 0 switches the tool off.
    int LH = 0;
    /// Letter-count price; 0 switches it off.
    int LF = 0;
    /// Declares the JSON keys.
    static void fields(platform::RecordFields<TestItemsItemBean>& f);
};

/// The letter-hint and letter-count price test.
struct TestItemsBean {
    /// Countries of the test ("1" all).
    std::string Country;
    /// Test number for analytics (the server's key is "GA_Number").
    int GA_Number = 0;
    /// Number of groups.
    int TestType = 0;
    /// One entry per group.
    std::vector<TestItemsItemBean> Type;
    /// Declares the JSON keys.
    static void fields(platform::RecordFields<TestItemsBean>& f);
};

/// The special-offer duration test.
struct SpecialOfferTimeTestBean {
    /// Countries of the test ("1" all).
    std::string Country;
    /// Test number for analytics (the server's key is "GA_Number").
    int GA_Number = 0;
    /// Number of groups.
    int TestType = 0;
    /// Offer durations in minutes, one per group.
    std::vector<int> Type;
    /// Declares the JSON keys.
    static void fields(platform::RecordFields<SpecialOfferTimeTestBean>& f);
};

/// The rewarded-video coins test.
struct Test_55_VideoBean {
    /// Countries of the test ("1" all).
    std::string Country;
    /// Test number for analytics.
    int GA_number = 0;
    /// Coins of a free-coin video, one per group.
    std::vector<int> Type;
    /// Declares the JSON keys.
    static void fields(platform::RecordFields<Test_55_VideoBean>& f);
};

/// The timed skip offer of the crossword board.
struct TestSkipLevel {
    /// Minutes before the skip shows (missing reads as empty: no timed skip).
    std::vector<int> AfterTime;
    /// Skip prices as multiples of the hint price 15.
    std::vector<int> NeedCoinsByMultiplyHintPrice;
    /// Declares the JSON keys.
    static void fields(platform::RecordFields<TestSkipLevel>& f);
};

/// Mini-game unlock levels.
struct TestMiniGames {
    /// By chooser position: the level number from which that mini-game is open.
    std::vector<int> Unlock_Levels;
    /// Declares the JSON keys.
    static void fields(platform::RecordFields<TestMiniGames>& f);
};

/// Every strategy apart from the update notice.
struct StrategyBean {
    /// Quests for user buckets below this.
    int Quest_enable = 0;
    /// Letter hint for user buckets at most this.
    int LetterHints_enable = 0;
    /// Coin creature for user buckets at most this.
    int UFO_Enable = 0;
    /// Levels with the coin creature.
    UFOBean UFO_Levels;
    /// The skip-level offer.
    SkiplevelBean SkipLevel;
    /// Ask-friends share text; the part before " #" goes on the picture.
    PopupitemBean AskFriends_words;
    /// When the remove-ads offer opens.
    RemoveADSBean RemoveADS;
    /// Level-end interstitial pacing.
    FullScreenADSBean FullScreenADS;
    /// Rewarded-video limits and coins.
    VideoBean Video;
    /// Special-offer variant weights.
    SpecialOfferBean SpecialOffer;
    /// The same for large spenders.
    SpecialOfferBigBean Special_Offer_LargePayUser;
    /// Coins of the special star word during a test period.
    SpecialWordBean SpecialWord;
    /// Rating-prompt texts and plans.
    ReviewBean Review;
    /// Local-notification plan.
    NotificationBean Notification;
    /// Coin values of paying and non-paying players.
    UserTypeBean User_type;
    /// Last day of the hint-discount window as yyyymmdd; 0 means 20100901.
    int Test_India_HintDiscount_V4_6 = 0;
    /// Countries of the word-list test, matched per item.
    std::string zTest_Words_V5_1;
    /// Countries of the fixed start-level interstitial test.
    std::string Test_FADStartLevel_Country;
    /// Hint price test.
    HintPirceBean Test_HintPirce;
    /// Interstitial pacing test.
    TestScreenAdsBean Test_FullADS;
    /// Second interstitial pacing test.
    Test55ScreenAdsBean Test_55_FullADS;
    /// Timed skip offer of the crossword board.
    TestSkipLevel Test_SkipLevel;
    /// Mini-game unlock levels.
    TestMiniGames Test_MiniGames;
    /// Rewarded-video limits test.
    TestVideoBean Test_Video;
    /// Letter-hint and letter-count price test.
    TestItemsBean Test_Items;
    /// Special-offer duration test.
    SpecialOfferTimeTestBean SpecialOfferTime_Test;
    /// Second hint price test.
    Test_55_HintPirceBean Test_55_HintPirce;
    /// Rewarded-video coins test.
    Test_55_VideoBean Test_55_Video;
    /// Countries of the feature-set test (groups 52 and 43).
    std::string zTest_5_2VS4_3;
    /// Countries of the background-music test.
    std::string zTest_5_2Music;
    /// Countries of the hard-or-easy word test.
    std::string zTest_5_5Levels_ADS;
    /// Countries of the video-icon test.
    std::string zTest_V5_5_ADicon;
    /// English levels open to the player; 0 or less means 1915 on the first start.
    int Level_English_enable_NEW = 0;
    /// Declares the JSON keys.
    static void fields(platform::RecordFields<StrategyBean>& f);
};

/// The whole strategy configuration. A ConfigClass only comes out of parse() when the document
/// held both records, so holders never meet a half document.
struct ConfigClass {
    /// Update notice and store identity.
    UpdateBean Update;
    /// Everything else.
    StrategyBean Strategies;

    /// The configuration of a document, valid only when its root object holds both "Update" and
    /// "Strategies" as objects; otherwise (also for text that is not JSON) the error, logged.
    static platform::ParseResult<ConfigClass> parse(std::string_view text, std::string_view source = "strategy configuration");
    /// Declares the JSON keys.
    static void fields(platform::RecordFields<ConfigClass>& f);
};

// Readers of the values the format packs into texts.

/// The items of a comma list as written ("" has none; "a,,b" has an empty middle item).
std::vector<std::string> splitList(std::string_view text);
/// The whole numbers of a comma list; empty, with a warning naming `what`, when any item is not one.
std::vector<int> parseIntList(std::string_view text, std::string_view what = "number list");
/// A country list's substring test: the lower-cased field contains the code (an empty code is in every field).
bool countryListContains(std::string_view field, std::string_view code);
/// The test draws' country rule: a non-empty code, and the field "1" or a field that contains the code.
bool countryListMatches(std::string_view field, std::string_view code);
/// The per-item country rule: the lower-cased field "1", or a comma item equal to the code (an empty code equals none).
bool countryItemsMatch(std::string_view field, std::string_view code);

/// How a test period's country field is compared with its off switch "x".
enum class OffSwitch { AnyCase, UpperCaseOnly };
/// Whether a test period's country field switches the period off.
bool testPeriodOff(std::string_view field, OffSwitch rule);
/// Whether a day lies within a range "first-last" (each end a short date), both ends inclusive;
/// false, with a warning, for a text that is not two dates joined by "-".
bool inDateRange(std::string_view range, const platform::DateTime& day);

} // namespace core
