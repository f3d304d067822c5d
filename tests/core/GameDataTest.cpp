// The picture family's bootstrap: the first launch's language and install markers, the keys a
// fresh install ends with, the move of older installations' unprefixed keys, the one copy per
// process, and the static services (multi-emoji progress, version code, country and test area).

#include "core/GameData.hpp"

#include "core/CoreTypes.hpp"
#include "core/GameDataM.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/FakeAndroidServices.hpp"
#include "platform/device/FakeAppInfo.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/formats/DateTime.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/store/PrefsFile.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace core::test {
namespace {

using platform::Prefs;
using platform::detail::PrefsEntries;
using platform::detail::PrefsValue;

/// A phone whose system language, app version and network country the test picks, on a fixed day.
class GameDataTest : public platform::test::WorldTest {
protected:
    // The fixed version and clock become the install markers that are compared literally later:
    // "2.1.0", and "03/09/2024 14:05:07" with the month first.
    void SetUp() override {
        registerCoreTypes();
        platform::Device::installApp(app);
        platform::Device::installAndroid(android);
        app->facts().version = "2.1.0";
        platform::DateTime::setClock([] { return platform::DateTime::fromParts(2024, 3, 9, 14, 5, 7)->toTimePoint(); });
    }

    /// Wakes a bootstrap in the scene, as loading "Start" does.
    GameData* wake() {
        // The bootstrap does its work while the component is being added: callers read the store
        // straight afterwards without stepping a frame. A second copy may be destroyed at the next
        // step, so do not keep its plain pointer.
        platform::GameObject* holder = world.makeObject("GameData");
        return holder->addComponent<GameData>();
    }

    /// Every stored key with its value, as written to disk.
    PrefsEntries stored() const {
        // Saving first matters, because the entries are then read from the file and not from
        // memory.
        Prefs::save();
        return platform::detail::PrefsFile::load(world.dataDir()).entries;
    }

    // The fixture keeps its own handle to both fakes so that tests can change the phone's facts
    // after they have been installed.
    std::shared_ptr<platform::FakeAppInfo> app = std::make_shared<platform::FakeAppInfo>();
    std::shared_ptr<platform::FakeAndroidServices> android = std::make_shared<platform::FakeAndroidServices>();
};

/// The keys of one language's fresh progress.
void expectFreshProgress(PrefsEntries& expected, const std::string& lang, int packages) {
    // The language is put straight in front of the old key with no separator, so "English" and
    // "Now Package" give "EnglishNow Package".
    for (const char* key : {"ReachedPackage", "Now Package", "Now Level", "ReachedLevel"}) expected[lang + key] = 1;
    // Packages count from 1 and the last one is included: 4 packages give "Package-1" to
    // "Package-4", each at level 1.
    for (int p = 1; p <= packages; ++p) expected[lang + "Package-" + std::to_string(p)] = 1;
    expected[lang + "All Level Cleared"] = 0;
}

// The whole store is compared, so an extra key fails as surely as a missing one. Any new default
// has to be added here.
TEST_F(GameDataTest, AFreshInstallEndsWithExactlyTheFamilysKeys) {
    wake();
    PrefsEntries expected{
        {"Language", std::string("English")},
        {"StartVersion", std::string("2.1.0")},
        {"StartDay", std::string("03/09/2024 14:05:07")},
        {"Total Coin", 0},
        {"Sound", 1},
        {"Music", 1},
        {"CollectionCount", 0},
        {"Tutorial Step", 1},
        {"MM_English_Level", 1},
        {"MM_English_FinishNum", 1},
    };
    // The languages differ in their number of packages. English adds 4 + 10 + 1 = 15 keys and
    // Spanish 4 + 4 + 1 = 9, which with the ten above makes 34.
    expectFreshProgress(expected, "English", 10);
    expectFreshProgress(expected, "Spanish", 4);
    EXPECT_EQ(stored(), expected);
}

TEST_F(GameDataTest, TheFirstLaunchTakesThePhonesLanguageWhenTheFamilyHasIt) {
    for (const auto& [phone, kept] : std::map<std::string, std::string>{
             {"Spanish", "Spanish"}, {"English", "English"}, {"French", "English"}, {"German", "English"}}) {
        SCOPED_TRACE(phone);
        // Emptying the store removes the wallet too, and that is what makes each pass a first
        // launch again.
        Prefs::deleteAll();
        app->facts().systemLanguage = phone;
        // The key writing is static, so these tests can run it repeatedly without a bootstrap in
        // the scene or the one-copy rule getting in the way.
        GameData::writeFirstLaunchKeys();
        EXPECT_EQ(Prefs::getString("Language"), kept);
    }
}

TEST_F(GameDataTest, AfterTheFirstLaunchTheLanguageIsMendedButNeverTakenFromThePhone) {
    struct Case {
        std::optional<std::string> stored;
        std::string kept;
        bool logged;
    };
    // The phone speaks Spanish throughout, so a missing language that ends up as English proves
    // the phone was not asked.
    app->facts().systemLanguage = "Spanish";
    for (const Case& c : {Case{std::nullopt, "English", false}, Case{"Spanish", "Spanish", false},
                          Case{"English", "English", false}, Case{"German", "English", true}, Case{"", "English", true}}) {
        SCOPED_TRACE(c.stored.value_or("<missing>"));
        Prefs::deleteAll();
        // The log is cleared for each row, otherwise a message from an earlier row could satisfy a
        // later one.
        world.clearLog();
        // A stored wallet is what marks the launch as not the first. Without this line the phone's
        // language would be taken and the install markers written.
        Prefs::setInt("Total Coin", 40);
        if (c.stored) Prefs::setString("Language", *c.stored);
        GameData::writeFirstLaunchKeys();
        EXPECT_EQ(Prefs::getString("Language"), c.kept);
        // A missing language is filled in silently, while a stored one that the family does not
        // have, such as German, is replaced and also logged.
        EXPECT_EQ(world.logged("is not one of the picture family's"), c.logged);
        EXPECT_FALSE(Prefs::hasKey("StartVersion")) << "only a first launch marks the install";
        EXPECT_EQ(Prefs::getInt("Total Coin"), 40);
    }
}

TEST_F(GameDataTest, OlderInstallationsKeysMoveToTheirEnglishNames) {
    struct Case {
        std::string name;
        std::map<std::string, int> legacy;
        std::map<std::string, int> after;       // keys expected with these values
        std::vector<std::string> gone;          // keys expected missing
    };
    // Progress keys move under the English prefix and the old name disappears. Package-3 at 17
    // becomes EnglishPackage-3 at 17, and packages without an old key start at 1. Only packages 1
    // to 10 move, so Package-11 stays where it is. "Now Package" moves only above zero: 3 moves,
    // while 0 and -2 stay and the English key starts at 1.
    const std::vector<Case> cases{
        {"a package's level", {{"Package-3", 17}}, {{"EnglishPackage-3", 17}, {"EnglishPackage-2", 1}}, {"Package-3"}},
        {"the tenth package, and no eleventh", {{"Package-10", 4}, {"Package-11", 9}},
         {{"EnglishPackage-10", 4}, {"Package-11", 9}}, {"Package-10", "EnglishPackage-11"}},
        {"a current package of 0 stays", {{"Now Package", 0}}, {{"Now Package", 0}, {"EnglishNow Package", 1}}, {}},
        {"a negative current package stays", {{"Now Package", -2}}, {{"Now Package", -2}, {"EnglishNow Package", 1}}, {}},
        {"a current package moves", {{"Now Package", 3}}, {{"EnglishNow Package", 3}}, {"Now Package"}},
        {"the furthest progress",
         {{"ReachedPackage", 2}, {"ReachedLevel", 33}, {"Now Level", 12}, {"All Level Cleared", 1}},
         {{"EnglishReachedPackage", 2}, {"EnglishReachedLevel", 33}, {"EnglishNow Level", 12},
          {"EnglishAll Level Cleared", 1}},
         {"ReachedPackage", "ReachedLevel", "Now Level", "All Level Cleared"}},
        {"a legacy key wins over its English name", {{"ReachedLevel", 8}, {"EnglishReachedLevel", 2}},
         {{"EnglishReachedLevel", 8}}, {"ReachedLevel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::deleteAll();
        // The wallet makes this an existing installation before the old keys are laid down.
        Prefs::setInt("Total Coin", 5);
        for (const auto& [key, value] : c.legacy) Prefs::setInt(key, value);
        GameData::writeFirstLaunchKeys();
        // The fallback of -99 is a value no row expects, so a missing key cannot pass as a match.
        for (const auto& [key, value] : c.after) EXPECT_EQ(Prefs::getInt(key, -99), value) << key;
        for (const std::string& key : c.gone) EXPECT_FALSE(Prefs::hasKey(key)) << key;
        EXPECT_EQ(Prefs::getInt("SpanishReachedLevel"), 1) << "Spanish starts fresh";
    }
}

// The values differ from what a fresh install gets, so an overwrite would show: Music is 0 where
// the default is 1, and the tutorial step is -1 where the default is 1. Defaults may only fill
// keys that are absent.
TEST_F(GameDataTest, ExistingProgressAndTheQuizAreKept) {
    Prefs::setInt("Total Coin", 120);
    Prefs::setInt("SpanishPackage-2", 30);
    Prefs::setInt("Tutorial Step", -1);
    Prefs::setInt("Music", 0);
    Prefs::setInt("MM_English_Level", 40);
    Prefs::setInt("MM_English_FinishNum", 39);
    GameData::writeFirstLaunchKeys();
    EXPECT_EQ(Prefs::getInt("Total Coin"), 120);
    EXPECT_EQ(Prefs::getInt("SpanishPackage-2"), 30);
    EXPECT_EQ(Prefs::getInt("Tutorial Step"), -1);
    EXPECT_EQ(Prefs::getInt("Music"), 0);
    EXPECT_EQ(GameData::MM_Level(), 40);
    EXPECT_EQ(GameData::MM_FinishNum(), 39);
}

TEST_F(GameDataTest, OneCopyPerProcessPersistsAndALaterOneDestroysItselfBeforeAnyWork) {
    GameData* first = wake();
    EXPECT_EQ(GameData::instance(), first);
    // The first copy has to leave the loaded scene for the persistent one, so that it outlives
    // scene changes.
    EXPECT_EQ(first->gameObject().scene(), &platform::SceneManager::persistentScene());
    // This key is the probe. The bootstrap writes it whenever it is absent, so if it is still
    // missing at the end, the second copy did no work.
    Prefs::deleteKey("Tutorial Step");
    // A plain pointer would dangle once the copy destroys itself. The Ref turns false instead,
    // which is what the last check reads.
    platform::Ref<platform::GameObject> second(&wake()->gameObject());
    // The destruction is given a frame to take effect before the Ref is tested.
    world.step();
    EXPECT_EQ(GameData::instance(), first);
    EXPECT_FALSE(Prefs::hasKey("Tutorial Step")) << "the second copy wrote nothing";
    EXPECT_FALSE(second) << "the second copy is gone";
}

TEST_F(GameDataTest, ASecondStartKeepsTheLetterWheelSettings) {
    // The splash's defaults see a first launch until the bootstrap has stored the wallet.
    GameDataM::Start();
    // The order matters: the bootstrap stores the wallet after the first Start(). The second
    // Start() then finds it, leaves Music at the chosen 0 instead of the default 1, and only
    // raises the launch count from 1 to 2.
    wake();
    Prefs::setInt("Music", 0);
    world.restartStore();
    GameDataM::Start();
    EXPECT_EQ(Prefs::getInt("Music"), 0);
    EXPECT_EQ(Prefs::getInt("launch"), 2);
}

TEST_F(GameDataTest, TheFinishedQuizCountOnlyGrowsAndStaysWithinTheLevels) {
    struct Case {
        int stored;
        int asked;
        int kept;
    };
    // A lower number never replaces a higher one, and 100 is the last level accepted. A number out
    // of range is ignored, not clamped: with 5 stored, asking for 101 leaves 5 and does not give
    // 100.
    for (const Case& c : {Case{5, 4, 5}, Case{5, 5, 5}, Case{5, 6, 6}, Case{5, 100, 100}, Case{5, 101, 5},
                          Case{100, 101, 100}, Case{0, -1, 0}}) {
        SCOPED_TRACE(std::to_string(c.stored) + " asked " + std::to_string(c.asked));
        // The starting count is written straight to the store, because the setter under test would
        // refuse to lower it from the previous row.
        Prefs::setInt("MM_English_FinishNum", c.stored);
        GameData::SetMMFinishNum(c.asked);
        EXPECT_EQ(GameData::MM_FinishNum(), c.kept);
    }
    // The level itself is simply stored under the quiz's key.
    GameData::SetMMLevel(42);
    EXPECT_EQ(Prefs::getInt("MM_English_Level"), 42);
}

TEST_F(GameDataTest, AnUpdateIsSeenOnceByTheLeadingMajorMinorOfTheVersion) {
    struct Case {
        std::string version;
        std::optional<int> code;
    };
    // The code is the major number followed by the first digit of the minor one, so 2.1, 2.13 and
    // 2.1.3 all give 21. Moving between those versions is therefore not seen as an update. A text
    // without such a start has no code, never counts as an update and stores nothing.
    for (const Case& c : {Case{"2.1", 21}, Case{"2.13", 21}, Case{"2.1.3", 21}, Case{"1.9", 19}, Case{"x", std::nullopt}}) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(GameData::versionCode(c.version), c.code);
        // Without a stored code the next call is the very first one, which reports an update and
        // stores the code. The repeated call then finds the same code and answers false.
        Prefs::deleteKey("AppVersion");
        app->facts().version = c.version;
        EXPECT_EQ(GameData::IsUpdateVersion(), c.code.has_value()) << "the very first call";
        EXPECT_FALSE(GameData::IsUpdateVersion()) << "the same version again";
        EXPECT_EQ(Prefs::hasKey("AppVersion"), c.code.has_value());
    }
    EXPECT_TRUE(world.logged("the app version \"x\" is not a version"));

    app->facts().version = "2.1";
    // This call only stores 21 as the version to compare with, so its answer is not checked. The
    // next version gives 22, which differs and is reported once.
    GameData::IsUpdateVersion();
    app->facts().version = "2.2.0";
    EXPECT_TRUE(GameData::IsUpdateVersion());
    EXPECT_EQ(Prefs::getInt("AppVersion"), 22);
    EXPECT_FALSE(GameData::IsUpdateVersion());
}

TEST_F(GameDataTest, TheCountryAndTheTestGroups) {
    // Until the phone reports a network country the code is "unknown", which belongs to no test
    // area.
    EXPECT_EQ(GameData::GetISOCountryCode(), "unknown");
    EXPECT_FALSE(GameData::isTestArea(GameData::TestArea));
    android->setCountryCode("in");
    EXPECT_TRUE(GameData::isTestArea(GameData::TestArea));
    EXPECT_TRUE(world.logged("test area in"));
    // The comparison ignores case: the phone reports "in" and the area asked for is "IN".
    EXPECT_TRUE(GameData::isTestArea("IN"));
    EXPECT_FALSE(GameData::isTestArea("us"));
    EXPECT_TRUE(GameData::isTestLanguage("English"));
    EXPECT_FALSE(GameData::isTestLanguage("Spanish"));
    // A missing test group reads as 0, the same as a stored 0.
    EXPECT_EQ(GameData::GetTestID(), 0);
    Prefs::setInt("TestID", 2);
    EXPECT_EQ(GameData::GetTestID(), 2);
}

} // namespace
} // namespace core::test
