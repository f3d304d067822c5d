/*
 * Draws the player's test groups from the loaded strategy configuration and the country code, and
 * keeps the results in the store across launches. init() runs the steps in order, with isContryA
 * first because it sets the country that later steps match against. Steps that find their own key
 * already stored keep the earlier draw. TestMode5_0 deletes such keys before calling the same
 * steps, which makes them draw again. Some steps also set process-wide flags or call services
 * through seams that may be empty.
 */
#include "core/NewCelue.hpp"

#include "core/CelueSeams.hpp"
#include "core/GameDataM.hpp"
#include "core/MissingService.hpp"
#include "core/ShareClass.hpp"

#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/formats/DateTime.hpp"
#include "platform/store/Prefs.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace core {
namespace {

using platform::Log;
using platform::Prefs;

/// Install versions from which the newer tests run.
constexpr float kVersion5_2 = 5.2f;
constexpr float kVersion5_5 = 5.5f;
/// English levels every install had before the configuration could open more.
constexpr int kFirstEnglishLevels = 1915;
/// The draws' whole numbers lie in [0, kDrawRange) unless a test names a smaller range.
constexpr int kDrawRange = 10000;

int draw(int bound = kDrawRange) { return platform::Random::range(0, bound); }

void testLog(const std::string& line) {
    if (ShareClass::hooks.testLog) ShareClass::hooks.testLog(line);
}

void skipped(std::string_view step, std::string_view why) {
    Log::warning("strategy " + std::string(step) + ": " + std::string(why) + "; skipped");
}

/// Tests of a newer version run on installs that are at least that version, or that carry no install version.
bool versionAllows(float gate) {
    if (!Prefs::hasKey("lbanben")) return true;
    // An infinity is never stored, so it tells a value of another type from a stored number.
    const float installed = Prefs::getFloat("lbanben", HUGE_VALF);
    if (std::isinf(installed)) {
        Log::warning("stored \"lbanben\" is not a number; the install version counts as missing");
        return true;
    }
    // An equal version passes. An install marked 2.1 by GameDataM::init fails both gates, while
    // one marked 5.2 passes the 5.2 gate and fails the 5.5 gate.
    return !(installed < gate);
}

/// The group of a test with a `TestType`: r mod TestType, when TestType fits the list.
std::optional<int> groupByType(std::string_view test, int testType, std::size_t entries) {
    // The lower bound keeps the modulo from dividing by zero and a negative value from becoming a
    // huge size in the cast. A TestType below the list's length is allowed and leaves the last
    // entries undrawn: 2 with three groups gives index 0 or 1.
    if (testType < 1 || static_cast<std::size_t>(testType) > entries) {
        skipped(test, "TestType " + std::to_string(testType) + " does not fit its " + std::to_string(entries) + " groups");
        return std::nullopt;
    }
    return draw() % testType;
}

/// The group of a test without `TestType`: drawn among all its entries.
std::optional<int> groupAmong(std::string_view test, std::size_t entries) {
    // An empty list has to stop here, because the modulo below would divide by zero.
    if (entries == 0) {
        skipped(test, "its group list is empty");
        return std::nullopt;
    }
    const int count = static_cast<int>(entries);
    return std::min(count - 1, draw() % count);
}

/// Runs a service's operation, or notes once that the service is not there to do it.
void callService(const std::function<void()>& operation, std::string_view name, std::string_view dropped) {
    if (operation)
        operation();
    else
        reportMissingService(name, dropped);
}

/// Reports a newly drawn group.
void reportGroup(const std::function<void()>& report, std::string_view name) {
    callService(report, name, "the new group is not reported");
}

std::string lowered(std::string text) {
    // The lambda takes an unsigned char because std::tolower has undefined behaviour for negative
    // values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void deleteKeys(std::initializer_list<std::string_view> keys) {
    for (std::string_view key : keys) Prefs::deleteKey(key);
}

/// The countries of the first rating plan, or null (logged) when the configuration has no plan.
const std::string* firstPlanCountries(const StrategyBean& strategies, std::string_view step) {
    // Calling front() on an empty list is undefined, so this check must come first. The returned
    // pointer refers into the configuration and is valid only while that stays in place.
    if (strategies.Review.TypeArr.empty()) {
        skipped(step, "Review has no rating plan");
        return nullptr;
    }
    return &strategies.Review.TypeArr.front().Country;
}

// Both pacing tests write these same three keys, so whichever runs last decides the pacing.
void storePacing(const std::string& ranges, const TestScreenItem& group) {
    Prefs::setString("fulladslevelrange5_0", ranges);
    Prefs::setString("fulladslevelfrequency5_0", group.LevelADsFrequency);
    Prefs::setInt("fullleveltime5_0", group.TimeInterval);
}

void drawFirstPacing(const TestScreenAdsBean& test) {
    const auto group = groupByType("Test_FullADS", test.TestType, test.Test.size());
    if (!group) return;
    storePacing(test.TestLevelRange, test.Test[static_cast<std::size_t>(*group)]);
    // Packs test and group into one number: GA_number 7 with group index 2 gives 73. The last
    // digit names the group only while there are at most nine groups.
    Prefs::setInt("fulladsnumber5_0", test.GA_number * 10 + *group + 1);
}

void drawSecondPacing(const Test55ScreenAdsBean& test) {
    const auto group = groupAmong("Test_55_FullADS", test.Type.size());
    if (!group) return;
    storePacing(test.TestLevelRange, test.Type[static_cast<std::size_t>(*group)]);
    // The group is left out of this number and gets a key of its own: GA_number 7 with group index
    // 2 stores 70, 7 and 3 in these keys.
    Prefs::setInt("fulladsnumber5_0", test.GA_number * 10);
    Prefs::setInt("fullads5_5ga_number", test.GA_number);
    Prefs::setInt("fullads5_5typenumber", *group + 1);
    // The report comes after the writes, so a report that reads the store finds the new group.
    reportGroup(celueSeams().StasticsReporter_ReportV55FullADSPlayer, "StasticsReporter.ReportV55FullADSPlayer");
}

void loadLevelLists() {
    callService(celueSeams().ReadPuzzle_init, "ReadPuzzle.init", "the level lists of the stored language are not loaded");
}

void applyVideoLimits() {
    callService(celueSeams().NewCelue_initVedio, "NewCelue.initVedio", "the redrawn video limits are not applied");
}

void applyOfferTime(int seconds) {
    const auto& offerTime = celueSeams().shangcParent_SpecialOfferTotalTime;
    if (offerTime)
        offerTime(seconds);
    else
        reportMissingService("shangcParent.SpecialOfferTotalTime", "the special offer keeps its default length");
}

// While the seam is empty the player counts as not paying, and nothing is logged.
bool payingPlayer() { return celueSeams().chelue_usertype && celueSeams().chelue_usertype(); }

} // namespace

NewCelue::NewCelue() { single = this; }

NewCelue::~NewCelue() {
    // Only the instance that is still current clears the pointer. If a newer one has taken over,
    // destroying the older one leaves the newer in place.
    if (single == this) single = nullptr;
}

const StrategyBean* NewCelue::strategies_(const char* step) const {
    if (!config) skipped(step, "no strategy configuration is loaded");
    // The result points into config and is null without one, so callers must test it before use.
    // The step name serves only the warning.
    return config ? &config->Strategies : nullptr;
}

// Compares the member contry, not the stored code, so isContryA or TestMode5_0 must have set it
// before a test calls this.
bool NewCelue::matches_(const std::string& countries) const { return countryListMatches(countries, contry); }

void NewCelue::init() {
    // Stopping here gives one warning for a missing configuration instead of one from each step,
    // and leaves the store untouched.
    if (!strategies_("init")) return;
    isContryA();
    initReviewType();
    initUsertype();
    jiliV5_5Test();
    init5_4indiaWordsTest();
    // The level lists load after the india5_4 draw, so its result is already stored when the
    // loader runs. TestMode5_0 keeps the same order.
    loadLevelLists();
    initLHAndLFPrice();
    initSpecialOfferTimeControlTest();
    initzTest_5_2VS4_3Test();
    initEnableEnglishLevels();
    init5_5jiliADIconTest();
    NewRewardVideoTest();
    InstallCheck();
}

void NewCelue::TestMode5_0() {
    // This check must precede the deletions: without a configuration nothing could be drawn again,
    // and the player's stored groups would be lost.
    if (!strategies_("TestMode5_0")) return;
    contry = Prefs::getString("Contry");
    // Each deletion comes directly before its step, because several steps return at once when they
    // find their key. A step that no longer applies to the country then leaves its deleted keys
    // absent. The version gates inside the steps still hold.
    deleteKeys({"hintpircenumber5_0", "hintpirce5_0"});
    IsTestHintPirce();
    deleteKeys({"hint5_5ga_number", "hint5_5price"});
    HintV5_5Test();
    deleteKeys({"fulladsstarttype5_0", "fulladsnumber5_0", "fulladslevelrange5_0", "fulladslevelfrequency5_0",
                "fullleveltime5_0", "fullads5_5ga_number"});
    initTestScreen();
    deleteKeys({"jili5_5ga_number", "jili5_5coins"});
    jiliV5_5Test();
    deleteKeys({"videonumber5_0", "videotimeinterval5_0", "videocoins5_0", "videotimes5_0"});
    initTestVideo();
    applyVideoLimits();
    deleteKeys({"letterhintsprice5_2", "letterfrequency5_2"});
    initLHAndLFPrice();
    deleteKeys({"specialoffertimecontroltype5_2"});
    initSpecialOfferTimeControlTest();
    deleteKeys({ShareClass::COUNTRY5_2VS4_3GA});
    initzTest_5_2VS4_3Test();
    redrawMusic_();
    deleteKeys({"india5_4hareoreasyword", "isindia5_4testuser"});
    init5_4indiaWordsTest();
    loadLevelLists();
    deleteKeys({"is5_5jiliicontestuser", "is5_5jiliicontesttype"});
    init5_5jiliADIconTest();
}

void NewCelue::redrawMusic_() {
    // Both values must be read before the deletion below, after which the store no longer knows
    // the player's switch.
    const bool hadMusic = Prefs::hasKey("Music");
    const int music = Prefs::getInt("Music", 1);
    deleteKeys({"Music", "bgmtype5_2", "bgmfirstday5_2", "bgmsecondday5_2", "bgmfirstdaystates5_2",
                "bgmseconddaystates5_2", "isreportedbgmstates"});
    initzTest_5_2MusicTest();
    // When the music test did not run (an older install), the player's own music switch must survive.
    if (hadMusic && !Prefs::hasKey("Music")) Prefs::setInt("Music", music);
}

void NewCelue::GetConuntry() {
    if (ShareClass::IfNotAndroid()) {
        Prefs::setString("Contry", "cn");
        return;
    }
    // The code is stored in lower case because the comparisons below, such as "in" and "gb", are
    // written that way.
    const std::string code = lowered(ShareClass::GetISOCountryCode());
    Prefs::setString("Contry", code);
    // The tolerance absorbs float rounding: a stored 2.1 goes on to the draws, while 2.2 stops
    // here with only its country stored.
    if (std::fabs(Prefs::getFloat("banben") - GameDataM::kInstallVersion) > 0.01f) return;
    // IsTestDailyContry reads the country from the store, so the code has to be written before
    // this call.
    if (IsTestDailyContry()) Prefs::setInt("dailytype4_7", draw(1000) % 2);
    // One number serves both the word test and the discount: r = 8 gives word group 2 and discount
    // type 0.
    const int r = draw(1000);
    // This method is static, but the word test needs the configuration of an instance. With no
    // current instance, the word group is not drawn.
    if (single && single->IsTestWordContry()) Prefs::setInt("wordtest5_1", r % 3);
    if (code == "in") Prefs::setInt("discounttype4_6", r % 2);
    if (code == "ca" || code == "gb") Prefs::setInt("testluckwheel4_7", draw(1000) % 2);
}

bool NewCelue::IsTestDailyContry() {
    const std::string code = Prefs::getString("Contry");
    return code == "au" || code == "gb" || code == "ph" || code == "cn";
}

bool NewCelue::IsTestWordContry() const {
    const StrategyBean* strategies = strategies_("IsTestWordContry");
    // Reads the stored code instead of contry, because GetConuntry calls this on the first run
    // before isContryA has filled that member.
    return strategies && countryItemsMatch(strategies->zTest_Words_V5_1, Prefs::getString("Contry"));
}

void NewCelue::isContryA() {
    const StrategyBean* strategies = strategies_("isContryA");
    if (!strategies) return;
    // This branch runs while no country is stored. Apart from TestMode5_0, it is the only place
    // where these four tests are drawn, so a player whose country is already known does not enter
    // them at a later start. contry must be set before them, since they match against it.
    if (!Prefs::hasKey("Contry")) {
        GetConuntry();
        contry = Prefs::getString("Contry");
        IsTestHintPirce();
        initTestScreen();
        initTestVideo();
        HintV5_5Test();
    }
    contry = Prefs::getString("Contry");
    testLog("contry:" + contry);
    // The explicit test for an empty code is needed because countryListContains accepts an empty
    // code for any list.
    ContryA = !contry.empty() && countryListContains(strategies->Video.PayCountry, contry);
    const std::string* planCountries = firstPlanCountries(*strategies, "isContryA");
    RateA = planCountries && !contry.empty() && countryListContains(*planCountries, contry);
}

void NewCelue::initReviewType() {
    const StrategyBean* strategies = strategies_("initReviewType");
    if (!strategies) return;
    const std::string* planCountries = firstPlanCountries(*strategies, "initReviewType");
    if (!planCountries) return;
    // An empty code is in every list, so a player without a country gets plan 0.
    if (countryListContains(*planCountries, contry))
        Rtype = 0;
    else
        Rtype = ContryA ? 1 : 2;
}

void NewCelue::initUsertype() {
    const StrategyBean* strategies = strategies_("initUsertype");
    if (!strategies) return;
    Usertype = payingPlayer() ? strategies->User_type.Pay_User : strategies->User_type.NoPay_User;
}

void NewCelue::jiliV5_5Test() {
    if (!versionAllows(kVersion5_5) || contry.empty() || Prefs::hasKey("jili5_5coins")) return;
    const StrategyBean* strategies = strategies_("jiliV5_5Test");
    // A player outside the countries gets no key, so the question is asked again at the next start
    // and a changed list can still bring the player in.
    if (!strategies || !matches_(strategies->Test_55_Video.Country)) return;
    const Test_55_VideoBean& test = strategies->Test_55_Video;
    const auto group = groupAmong("Test_55_Video", test.Type.size());
    if (!group) return;
    Prefs::setInt("jili5_5ga_number", test.GA_number);
    Prefs::setInt("jili5_5coins", test.Type[static_cast<std::size_t>(*group)]);
    reportGroup(celueSeams().StasticsReporter_ReportV55JiliPlayers, "StasticsReporter.ReportV55JiliPlayers");
}

void NewCelue::init5_4indiaWordsTest() {
    if (!versionAllows(kVersion5_5) || Prefs::hasKey("india5_4hareoreasyword")) return;
    const StrategyBean* strategies = strategies_("init5_4indiaWordsTest");
    if (!strategies) return;
    if (!matches_(strategies->zTest_5_5Levels_ADS)) {
        // Storing 0 settles the question for good: the key now exists, so later starts return
        // early even if the country list grows.
        Prefs::setInt("india5_4hareoreasyword", 0);
        return;
    }
    // A drawn 0 looks the same as the 0 stored for players outside the test, so the second key
    // marks who was really drawn.
    Prefs::setInt("india5_4hareoreasyword", draw(100) % 2);
    Prefs::setInt("isindia5_4testuser", 1);
    reportGroup(celueSeams().StasticsReporter_ReportV54IndiaPlayer, "StasticsReporter.ReportV54IndiaPlayer");
}

void NewCelue::initLHAndLFPrice() {
    // Either key alone is enough to block a new draw, so both must be deleted before a redraw, as
    // TestMode5_0 does.
    if (!versionAllows(kVersion5_2) || Prefs::hasKey("letterhintsprice5_2") || Prefs::hasKey("letterfrequency5_2")) return;
    const StrategyBean* strategies = strategies_("initLHAndLFPrice");
    if (!strategies || !matches_(strategies->Test_Items.Country)) return;
    const TestItemsBean& test = strategies->Test_Items;
    const auto group = groupByType("Test_Items", test.TestType, test.Type.size());
    if (!group) return;
    const TestItemsItemBean& prices = test.Type[static_cast<std::size_t>(*group)];
    Prefs::setInt("letterhintsprice5_2", prices.LH);
    Prefs::setInt("letterfrequency5_2", prices.LF);
    // Groups are stored counting from one, so list index 0 becomes group 1.
    Prefs::setInt("lfandlhgroup5_2", *group + 1);
    Prefs::setInt("testitemsga_number5_2", test.GA_Number);
    // A price of 0 means the group plays without that tool.
    if (Prefs::getInt("letterhintsprice5_2") == 0) Prefs::setInt("mulhintLV", -1);
    if (Prefs::getInt("letterfrequency5_2") == 0) Prefs::setInt("buykeyyd4_6", -1);
}

void NewCelue::initSpecialOfferTimeControlTest() {
    if (!versionAllows(kVersion5_2)) return;
    if (!Prefs::hasKey("specialoffertimecontroltype5_2")) {
        const StrategyBean* strategies = strategies_("initSpecialOfferTimeControlTest");
        if (!strategies || !matches_(strategies->SpecialOfferTime_Test.Country)) return;
        const SpecialOfferTimeTestBean& test = strategies->SpecialOfferTime_Test;
        const auto group = groupByType("SpecialOfferTime_Test", test.TestType, test.Type.size());
        if (!group) return;
        Prefs::setInt("specialoffertimecontrolgroup5_2", *group + 1);
        Prefs::setInt("specialoffertimega_number5_2", test.GA_Number);
        // Converts the list's entry to the seconds that applyOfferTime takes: 30 is stored as
        // 1800. This key is the one checked above, so it is written last, after the group and the
        // test number.
        Prefs::setInt("specialoffertimecontroltype5_2", test.Type[static_cast<std::size_t>(*group)] * 60);
    }
    // The shop's length is process state, so a stored duration is applied again at every start.
    applyOfferTime(Prefs::getInt("specialoffertimecontroltype5_2"));
}

void NewCelue::initzTest_5_2VS4_3Test() {
    if (!versionAllows(kVersion5_2)) return;
    const std::string& key = ShareClass::COUNTRY5_2VS4_3GA;
    if (Prefs::hasKey(key)) {
        // The flags start on at every launch, so group 43 must switch them off before a screen reads them.
        if (Prefs::getInt(key) == 43) {
            ShareClass::isQuest = false;
            ShareClass::isUseLfAndLH52Vs43 = false;
        }
        return;
    }
    const StrategyBean* strategies = strategies_("initzTest_5_2VS4_3Test");
    // Players outside the test get no key, and their flags stay as they were.
    if (!strategies || !matches_(strategies->zTest_5_2VS4_3)) return;
    // An odd number gives group 43 and an even one group 52, so the split is even.
    const int group = draw() % 2 == 1 ? 43 : 52;
    // Both flags are assigned for either group, because a redraw in TestMode5_0 can move a player
    // from 43 to 52 within one run.
    ShareClass::isQuest = group == 52;
    ShareClass::isUseLfAndLH52Vs43 = group == 52;
    Prefs::setInt(key, group);
}

void NewCelue::initEnableEnglishLevels() {
    const StrategyBean* strategies = strategies_("initEnableEnglishLevels");
    if (!strategies) return;
    const int open = strategies->Level_English_enable_NEW;
    const std::string& capKey = ShareClass::kMaxEnglishLevelsKey;
    if (!Prefs::hasKey(capKey)) {
        Prefs::setInt("BeforeExtandMaxEnglishLevels_5_3", kFirstEnglishLevels);
        // A configured count of zero or less counts as not set, and the first cap is then 1915.
        Prefs::setInt(capKey, open > 0 ? open : kFirstEnglishLevels);
        return;
    }
    const int cap = Prefs::getInt(capKey);
    // The stored cap can rise but not fall. With a cap of 1915, a configured 2500 stores 1915 as
    // the earlier cap and 2500 as the new one; a later 2000 changes nothing.
    if (cap >= open) return;
    Prefs::setInt("BeforeExtandMaxEnglishLevels_5_3", cap);
    Prefs::setInt(capKey, open);
    // The marker is removed only when an existing cap rises, so each extension starts without it.
    Prefs::deleteKey("NewLevelsNoticed_5_3");
}

void NewCelue::init5_5jiliADIconTest() {
    // There is no version gate in this test, so older installs take part too. The stored key makes
    // the outcome final, whether the player was drawn or left out with 0.
    if (Prefs::hasKey("is5_5jiliicontestuser")) return;
    const StrategyBean* strategies = strategies_("init5_5jiliADIconTest");
    if (!strategies) return;
    if (!matches_(strategies->zTest_V5_5_ADicon)) {
        Prefs::setInt("is5_5jiliicontestuser", 0);
        return;
    }
    Prefs::setInt("is5_5jiliicontestuser", 1);
    Prefs::setInt("is5_5jiliicontesttype", draw(100) % 2);
    reportGroup(celueSeams().StasticsReporter_jiliIcon5_5Players, "StasticsReporter.jiliIcon5_5Players");
}

// Involves no draw, country or version: each init() writes the same value again.
void NewCelue::NewRewardVideoTest() { Prefs::setInt("isnewvideoentrytestusertype", 1); }

void NewCelue::InstallCheck() {
    ShareClass::InstallCheckTarrock();
    ShareClass::InstallCheckMossvale();
    ShareClass::InstallCheckLexidune();
    ShareClass::InstallCheckGlyphora();
}

void NewCelue::IsTestHintPirce() {
    const StrategyBean* strategies = strategies_("IsTestHintPirce");
    // No stored key is checked here, so each call for a matching country draws a new price.
    // Keeping a price across launches depends on the callers: isContryA on the first run and
    // TestMode5_0.
    if (!strategies || !matches_(strategies->Test_HintPirce.Country)) return;
    const HintPirceBean& test = strategies->Test_HintPirce;
    // This test always draws among exactly its first three prices.
    constexpr std::size_t kPrices = 3;
    // A shorter list is refused because the draw below can give index 2. Entries after the third
    // are ignored.
    if (test.Price.size() < kPrices) {
        skipped("Test_HintPirce", "Price holds " + std::to_string(test.Price.size()) + " of its 3 prices");
        return;
    }
    Prefs::setInt("hintpircenumber5_0", test.GA_number);
    Prefs::setInt("hintpirce5_0", test.Price[static_cast<std::size_t>(draw() % 3)]);
}

void NewCelue::initTestScreen() {
    const StrategyBean* strategies = strategies_("initTestScreen");
    if (!strategies || contry.empty()) return;
    if (matches_(strategies->Test_FADStartLevel_Country)) {
        Prefs::setInt("fulladsstarttype5_0", draw() % 4);
        // The start-level test excludes the pacing tests: a player in its countries gets a type
        // from 0 to 3 and no pacing group from this call.
        return;
    }
    if (matches_(strategies->Test_FullADS.Country)) drawFirstPacing(strategies->Test_FullADS);
    // The newer pacing test overrides the first one's ranges where both apply.
    if (matches_(strategies->Test_55_FullADS.Country)) drawSecondPacing(strategies->Test_55_FullADS);
}

void NewCelue::initTestVideo() {
    const StrategyBean* strategies = strategies_("initTestVideo");
    if (!strategies || !matches_(strategies->Test_Video.Country)) return;
    const TestVideoBean& test = strategies->Test_Video;
    const auto group = groupByType("Test_Video", test.TestType, test.Type.size());
    if (!group) return;
    const TestVideoItemBean& limits = test.Type[static_cast<std::size_t>(*group)];
    Prefs::setInt("videotimeinterval5_0", limits.TimeInterval);
    Prefs::setInt("videocoins5_0", limits.Coins);
    Prefs::setInt("videotimes5_0", limits.Times);
    // Packed like the first pacing test's number: GA_number 4 with group index 1 gives 42.
    Prefs::setInt("videonumber5_0", test.GA_number * 10 + *group + 1);
}

void NewCelue::HintV5_5Test() {
    if (!versionAllows(kVersion5_5) || contry.empty() || Prefs::hasKey("hint5_5price")) return;
    const StrategyBean* strategies = strategies_("HintV5_5Test");
    if (!strategies || !matches_(strategies->Test_55_HintPirce.Country)) return;
    const Test_55_HintPirceBean& test = strategies->Test_55_HintPirce;
    const auto group = groupAmong("Test_55_HintPirce", test.Price.size());
    if (!group) return;
    Prefs::setInt("hint5_5ga_number", test.GA_number);
    // This key guards the test, so it is written after the test number: once the price exists, the
    // number does too.
    Prefs::setInt("hint5_5price", test.Price[static_cast<std::size_t>(*group)]);
    reportGroup(celueSeams().StasticsReporter_ReportV55HintTestPlayer, "StasticsReporter.ReportV55HintTestPlayer");
}

void NewCelue::initzTest_5_2MusicTest() {
    if (!versionAllows(kVersion5_2) || Prefs::hasKey("bgmtype5_2")) return;
    const StrategyBean* strategies = strategies_("initzTest_5_2MusicTest");
    if (!strategies) return;
    const std::string now = platform::DateTime::now().toInvariantString();
    if (!matches_(strategies->zTest_5_2Music)) {
        Prefs::setInt("ismusictestuser5_2", 0);
        Prefs::setInt("bgmtype5_2", 0);
        Prefs::setInt("Music", Prefs::getInt("Music", 1));
        Prefs::setString("bgmfirstday5_2", now);
        return;
    }
    Prefs::setInt("bgmtype5_2", draw() % 4);
    // The type and the switch are drawn separately, which gives eight combinations. The drawn
    // switch replaces the player's own setting.
    const int music = draw() % 2;
    Prefs::setInt("Music", music);
    Prefs::setString("bgmfirstday5_2", now);
    const std::string volume = ShareClass::GetSystemAudioVolume() <= 0 ? "Mute" : "Music";
    // Joins the device volume and the drawn switch into one word: volume 0 with music 0 gives
    // "MuteOff", and an audible volume with music 1 gives "MusicOn".
    Prefs::setString("bgmfirstdaystates5_2", volume + (music == 1 ? "On" : "Off"));
    Prefs::setInt("ismusictestuser5_2", 1);
}

} // namespace core
