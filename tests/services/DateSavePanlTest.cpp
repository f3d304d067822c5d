// The restore popup from the game's own template: what it lists of a downloaded save, and what
// its restore stores: levels clamped to each language, coins through the wallet, and only a
// purchase tier the store sells, never dropping one to none. The tier hides the letter-wheel
// banner on the recording ad SDK.

#include "services/DateSavePanl.hpp"

#include "tests/services/AdClientTest.hpp"
#include "tests/services/CloudSaveTest.hpp"

#include "services/AD.hpp"

#include "core/ConfigClass.hpp"
#include "core/NewCelue.hpp"
#include "core/tanchuang.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Text.hpp"

#include <gmock/gmock.h>

#include <array>
#include <limits>
#include <optional>
#include <utility>

namespace services::test {
namespace {

using core::ShareClass;
using platform::Prefs;
using ::testing::ElementsAre;

// The two ends of int make careless arithmetic show: one less than kLeast, or a wallet's 80 added
// to kMost, would overflow.
constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();

/// A save of the eight languages' levels, the tier and, unless none, the coins.
std::vector<int> saveOf(std::array<int, 8> levels, int tier, std::optional<int> coins) {
    // The order is the save's format: entries 0 to 7 are the levels, 8 is the tier and 9 the
    // coins. With coins a save has ten entries, without them nine. Passing {} for the levels gives
    // eight zeros.
    std::vector<int> save(levels.begin(), levels.end());
    save.push_back(tier);
    if (coins) save.push_back(*coins);
    return save;
}

using Ints = std::vector<std::pair<std::string, int>>;

class DateSavePanlTest : public CloudSaveTest {
protected:
    DateSavePanlTest() {
        // The stored English maximum is set here so that the case clamping an English entry of
        // kMost to 2915 finished levels does not hang on what the store held before.
        Prefs::setInt(ShareClass::kMaxEnglishLevelsKey, ShareClass::MaxEnglishLevel);
        // Both callbacks write to one list, so a test can check their order as well as their
        // number: the quests are refreshed first, then the change is announced.
        ShareClass::hooks.refreshQuestsAfterRestore = [this] { events.push_back("quests"); };
        ShareClass::changeEvent.add(this, [this] { events.push_back("change"); });
    }
    // The base class resets the hooks but not this subscription. Left in place, it would write to
    // events after the fixture is gone.
    ~DateSavePanlTest() override { ShareClass::changeEvent.remove(this); }

    /// Opens the popup on a save and lets it appear.
    void openOn(std::vector<int> save) {
        // The 0.7 seconds cover the popup's appearing; the tests read its texts and press its
        // buttons only after that.
        DateSavePanl::Open(std::move(save));
        world.stepSeconds(0.7);
    }
    static std::string text(const std::string& path) {
        platform::GameObject* object = under("Theme_DateSavePanl/" + path);
        // A popup that did not open, or a wrong path, then shows up as a failed comparison with a
        // readable value instead of a null access.
        return object ? object->getComponent<platform::Text>()->text() : std::string("(missing)");
    }

    std::vector<std::string> events;
};

// ---- what it lists ------------------------------------------------------------------------------

struct ListCase {
    // The language is the game's current one and decides only the coin label. Names and values are
    // two parallel columns, one line per entry, each line ended by a newline.
    const char* name;
    int language;
    std::vector<int> save;
    const char* names;
    const char* values;
};

class DateSavePanlListTest : public DateSavePanlTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(DateSavePanlListTest, ListsTheCoinsAndEveryLanguagePastItsFirstLevel) {
    const ListCase& c = GetParam();
    ShareClass::languenow = c.language;
    openOn(c.save);
    EXPECT_EQ(text("Names"), c.names);
    EXPECT_EQ(text("Values"), c.values);
    EXPECT_TRUE(panel->activeSelf());
}

// In the first case English at 12 and French at 3 are listed, while German at 1 and the zeros are
// left out. Each language keeps its own name and level word, whatever the current one is. The last
// case shows the values after limiting: 99999 becomes French level 1236, and -30 coins become 0.
const ListCase kLists[] = {
    {"English", 0, saveOf({12, 1, 3, 0, 0, 0, 0, 0}, 0, 250), "Coins\nEnglish\nFrançais\n", "250\nLevel 12\nNiveau 3\n"},
    {"GermanReadsItsCoinLabel", 1, saveOf({12, 1, 3, 0, 0, 0, 0, 0}, 0, 250), "Münzen\nEnglish\nFrançais\n",
     "250\nLevel 12\nNiveau 3\n"},
    {"PortugueseLevelIsNoCoinCount", 7, saveOf({0, 0, 0, 0, 0, 0, 0, 40}, 0, 9), "Moedas\nPortuguesa\n", "9\nNível 40\n"},
    {"ALanguagePastTheEightReadsEnglish", 9, saveOf({0, 0, 0, 0, 0, 6, 0, 0}, 0, 5), "Coins\nNederlands\n", "5\nNiveau 6\n"},
    {"ASaveWithoutCoinsListsNone", 0, saveOf({0, 4, 0, 0, 0, 0, 0, 0}, 0, std::nullopt), "Deutsch\n", "Ebene 4\n"},
    {"LevelsAndCoinsAsTheyWillBeStored", 0, saveOf({0, 0, 99999, 0, 0, 0, 0, 0}, 0, -30), "Coins\nFrançais\n",
     "0\nNiveau 1236\n"},
};

INSTANTIATE_TEST_SUITE_P(Lists, DateSavePanlListTest, ::testing::ValuesIn(kLists),
                         [](const ::testing::TestParamInfo<ListCase>& param) { return std::string(param.param.name); });

// ---- what it restores ---------------------------------------------------------------------------

struct RestoreCase {
    const char* name;
    Ints before;                        // stored before the restore
    std::vector<int> save;
    Ints after;                         // stored after it
    std::vector<std::string> bonusKept; // found-bonus-word keys that stay
    std::vector<std::string> bonusDropped;
    const char* logged = nullptr; // a line the restore logs
};

class DateSavePanlRestoreTest : public DateSavePanlTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(DateSavePanlRestoreTest, StoresTheSaveWithinWhatTheGameAllows) {
    const RestoreCase& c = GetParam();
    // The earlier state goes in before the popup opens, and the log is cleared after it, so a
    // logged line found later comes from the popup or its restore.
    for (const auto& [key, value] : c.before) Prefs::setInt(key, value);
    world.clearLog();
    for (const auto& keys : {c.bonusKept, c.bonusDropped})
        for (const std::string& key : keys) Prefs::setString(key, "CAT;DOG");
    openOn(c.save);
    // No frames run between this press and the checks, so the restore has to store everything
    // within the press, before the popup has finished closing.
    press("Theme_DateSavePanl/Download");
    // The default of -999 tells a key that was never written from one stored as 0. Key spelling
    // varies by language, as in GermanNowL and FrenchnowL, and a wrong spelling would read as
    // -999.
    for (const auto& [key, value] : c.after) EXPECT_EQ(Prefs::getInt(key, -999), value) << key;
    for (const std::string& key : c.bonusKept) EXPECT_EQ(Prefs::getString(key), "CAT;DOG") << key;
    for (const std::string& key : c.bonusDropped) EXPECT_FALSE(Prefs::hasKey(key)) << key;
    EXPECT_THAT(events, ElementsAre("quests", "change"));
    if (c.logged) {
        EXPECT_TRUE(world.logged(c.logged)) << c.logged;
    }
}

// An entry is the level reached, so one less is stored as finished: English 3 gives 2. Bonus words
// go only where that number changes: German 10 gives the 9 already stored and keeps them. Coins
// replace the wallet's amount, even downwards, as 900 becomes 25. Tiers 2, 5 and 17 are taken, and
// 2 replaces a stored 9; 0, 1, 18 and -2 leave the stored tier alone. The tutorial keys do not
// share one finished value: havedicyd ends at 0 and buykeyyd4_6 at -1.
const RestoreCase kRestores[] = {
    {"AnUntouchedLanguageKeepsItsBonusWords",
     {{"finishnum", 3}, {"nowL", 3}, {"Germanfinishnum", 9}, {"GermanNowL", 9}},
     saveOf({3, 10, 1, 0, 0, 0, 0, 0}, 0, 100),
     {{"finishnum", 2}, {"nowL", 2}, {"Germanfinishnum", 9}, {"GermanNowL", 9}},
     {"GermanEwkey", "FrenchEwkey"},
     {"Ewkey"}},
    {"AnEntryOfZeroOrLessGivesZero",
     {{"finishnum", 7}, {"nowL", 7}, {"Denmarkfinishnum", 4}, {"DenmarkNowL", 4}},
     saveOf({0, 1, 0, 0, 0, 0, kLeast, 0}, 0, 100),
     {{"finishnum", 0}, {"nowL", 0}, {"Denmarkfinishnum", 0}, {"DenmarkNowL", 0}},
     {},
     {"Ewkey", "DenmarkEwkey"}},
    {"LevelsStopAtTheLanguagesLast",
     {},
     saveOf({kMost, 0, 99999, 0, 936, 0, 0, 0}, 0, 100),
     {{"finishnum", 2915}, {"nowL", 2915}, {"Frenchfinishnum", 1235}, {"FrenchnowL", 1235}, {"Spainfinishnum", 935}},
     {},
     {"FrenchEwkey"},
     "level 99999 of French lies outside its levels; restored as 1235 finished"},
    {"TheTutorialsCountAsDone",
     {{"huaciyd", 0}, {"havedicyd", 1}, {"hintyd", 0}, {"mulhintLV", -1}, {"buykeyyd4_6", 0}},
     saveOf({1, 1, 1, 1, 1, 1, 1, 1}, 0, 100),
     {{"huaciyd", 1}, {"havedicyd", 0}, {"hintyd", 1}, {"mulhintLV", 1}, {"buykeyyd4_6", -1}},
     {},
     {}},
    {"ThePortugueseLevelAndTheCoinsAreTwoEntries",
     {{"Total Coin", 80}, {"Polishfinishnum", 3}, {"PolishNowL", 3}},
     saveOf({0, 0, 0, 0, 0, 0, 0, 51}, 0, 400),
     {{"Total Coin", 400}, {"Portuguesafinishnum", 50}, {"PortuguesaNowL", 50}, {"Polishfinishnum", 3}, {"PolishNowL", 3}},
     {"PolishEwkey"},
     {"PortuguesaEwkey"}},
    {"CoinsBelowTheWallet", {{"Total Coin", 900}}, saveOf({}, 0, 25), {{"Total Coin", 25}}, {}, {}},
    {"NegativeCoinsCountAsNone", {{"Total Coin", 80}}, saveOf({}, 0, -5), {{"Total Coin", 0}}, {}, {}},
    {"TheMostCoins", {{"Total Coin", 80}}, saveOf({}, 0, kMost), {{"Total Coin", kMost}}, {}, {}},
    {"ASaveWithoutCoinsKeepsTheWallet", {{"Total Coin", 80}}, saveOf({}, 0, std::nullopt), {{"Total Coin", 80}}, {}, {},
     "the save holds no coins; the wallet keeps 80"},
    {"TierFiveIsTaken", {{"hsales", 0}}, saveOf({}, 5, 0), {{"hsales", 5}}, {}, {}},
    {"TierZeroKeepsAStoredFive", {{"hsales", 5}}, saveOf({}, 0, 0), {{"hsales", 5}}, {}, {}},
    {"TierZeroOverNone", {{"hsales", 0}}, saveOf({}, 0, 0), {{"hsales", 0}}, {}, {}},
    {"TheLowestAndHighestTiers", {{"hsales", 0}}, saveOf({}, 17, 0), {{"hsales", 17}}, {}, {}},
    {"AnotherTierReplacesAStoredOne", {{"hsales", 9}}, saveOf({}, 2, 0), {{"hsales", 2}}, {}, {}},
    {"TierOneIsNoneTheStoreSells", {{"hsales", 0}}, saveOf({}, 1, 0), {{"hsales", 0}}, {}, {}},
    {"ATierPastTheStoreIsRefused", {{"hsales", 3}}, saveOf({}, 18, 0), {{"hsales", 3}}, {}, {}, "18 is no purchase tier"},
    {"ANegativeTierIsRefused", {{"hsales", 0}}, saveOf({}, -2, 0), {{"hsales", 0}}, {}, {}},
};

INSTANTIATE_TEST_SUITE_P(Restores, DateSavePanlRestoreTest, ::testing::ValuesIn(kRestores),
                         [](const ::testing::TestParamInfo<RestoreCase>& param) { return std::string(param.param.name); });

TEST_F(DateSavePanlTest, TheRestoreClosesOnceAndAnyOtherWayOutStoresNothing) {
    for (const char* way : {"Download", "Close", "back key"}) {
        SCOPED_TRACE(way);
        // Each way starts again from 80 coins and empty lists, because all three run in the same
        // world and would otherwise see the previous way's results.
        Prefs::setInt("Total Coin", 80);
        sounds.clear();
        events.clear();
        openOn(saveOf({}, 0, 300));
        // The back key takes the popup's own route through tanchuang instead of a button, and true
        // means that something took the key.
        if (std::string(way) == "back key") {
            EXPECT_TRUE(core::tanchuang::routeBackKey());
        } else {
            press(std::string("Theme_DateSavePanl/") + way);
            press(std::string("Theme_DateSavePanl/") + way); // a second tap while it scales out
        }
        // The popup still exists here, or press would fail, but it must ignore the tap. After
        // Close or the back key a working button would store 300; after Download it would add a
        // second pair of events.
        press("Theme_DateSavePanl/Download"); // too late: the popup is closing
        world.stepSeconds(0.4);
        EXPECT_EQ(under("Theme_DateSavePanl"), nullptr);
        EXPECT_FALSE(panel->activeSelf());
        // One sound, index 0, for up to three taps shows that only the first press was acted on.
        EXPECT_THAT(sounds, ElementsAre(0));
        const bool restored = std::string(way) == "Download";
        EXPECT_EQ(Prefs::getInt("Total Coin"), restored ? 300 : 80);
        EXPECT_EQ(events.size(), restored ? 2u : 0u);
    }
}

TEST_F(DateSavePanlTest, ASaveOfAnotherSizeOpensNothing) {
    // Nine and ten entries are the sizes saveOf builds; these lie outside them, 8 and 11 just
    // beside. Each entry is 2, a value the restore accepts as a level or a tier, so only the size
    // can be the reason for refusing.
    for (std::size_t size : {0u, 8u, 11u}) {
        SCOPED_TRACE(size);
        // Without this, the line logged for the first size would satisfy the check for the later
        // ones.
        world.clearLog();
        DateSavePanl::Open(std::vector<int>(size, 2));
        world.stepSeconds(0.7);
        EXPECT_EQ(under("Theme_DateSavePanl"), nullptr);
        EXPECT_TRUE(world.logged("is none of ours"));
    }
}

// ---- the banner ---------------------------------------------------------------------------------

/// The letter-wheel ad controller on the recording SDK, under a scene with the dim panel.
class DateSavePanlBannerTest : public AdClientTest {
protected:
    // This fixture needs the ad clock of AdClientTest, so it repeats the registration and the dim
    // panel that CloudSaveTest would have set up. The config and the NewCelue instance are in
    // place before the AD component is added.
    DateSavePanlBannerTest() {
        core::registerCoreTypes();
        core::installCoreHooks();
        registerServiceTypes();
        celue.config = core::ConfigClass{};
        core::NewCelue::single = &celue;
        Prefs::setInt("fulladsstarttype5_0", 0);
        world.makeObject("zhepanl", world.makeObject("Canvas"))->setActive(false);
        world.makeObject("AD")->addComponent<AD>()->ADcover =
            std::make_shared<platform::Template>(platform::Json{{"name", "ADcover"}}, "test cover");
        // The wait passes the controller's cache check before the banner is asked for. The short
        // run after the request lets the UI thread carry it out, which leaves one "true" in the
        // record as each test's starting point.
        run(AD::kCacheCheckSeconds + 0.5);
        AD::ad()->SetBannerViewState(true);
        run(0.1);
    }
    // The static pointer refers to the member below, so it is cleared while that member still
    // exists.
    ~DateSavePanlBannerTest() override { core::NewCelue::single = nullptr; }

    /// The banner's visibility calls, in order.
    std::vector<std::string> visibility() const {
        // The whole history is returned, not just the last state, so a banner that flickered off
        // and on again would be noticed.
        std::vector<std::string> shown;
        for (const auto& call : fake->calls("adview.setVisibility")) shown.push_back(call.call.args.front());
        return shown;
    }
    // Time passes through run and not through the world alone, because the hide has to travel over
    // the UI thread to the fake SDK. The save carries no levels and 0 coins, so the tier is what
    // differs between the tests.
    void restore(int tier) {
        DateSavePanl::Open(saveOf({}, tier, 0));
        run(0.7);
        platform::GameObject::find("Canvas/zhepanl/Theme_DateSavePanl/Download")->getComponent<platform::Button>()->onClick().invoke();
        run(0.5);
    }

    core::NewCelue celue;
};

TEST_F(DateSavePanlBannerTest, TierFiveHidesTheLetterWheelBanner) {
    // The banner must be showing first, or the "false" expected after the restore would prove
    // nothing.
    ASSERT_THAT(visibility(), ElementsAre("true"));
    restore(5);
    EXPECT_THAT(visibility(), ElementsAre("true", "false"));
    EXPECT_EQ(Prefs::getInt(AD::kHsalesKey), 5);
}

TEST_F(DateSavePanlBannerTest, NoTierLeavesTheBanner) {
    // Tier 0 with none stored must cause no visibility call at all, not even a repeated "true".
    restore(0);
    EXPECT_THAT(visibility(), ElementsAre("true"));
}

} // namespace
} // namespace services::test
