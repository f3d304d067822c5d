// First-launch defaults of the letter-wheel family: the whole store a fresh install ends with,
// the language from the phone, what later starts change, and installs that predate the defaults.

#include "core/GameDataM.hpp"

#include "core/ShareClass.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/FakeAppInfo.hpp"
#include "platform/engine/Random.hpp"
#include "platform/formats/DateTime.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/store/PrefsFile.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace core::test {
namespace {

using platform::Prefs;
using platform::detail::PrefsEntries;

constexpr std::uint32_t kSeed = 20240506;

/// A phone whose system language the test picks, a fixed day, a seeded random source and a
/// recording test log.
class GameDataMTest : public platform::test::WorldTest {
protected:
    void SetUp() override {
        platform::Device::installApp(app);
        platform::DateTime::setClock([] { return platform::DateTime::fromParts(2024, 5, 6, 12)->toTimePoint(); });
        platform::Random::setSeed(kSeed);
        ShareClass::hooks.testLog = [this](const std::string& line) { testLines.push_back(line); };
    }

    void phoneLanguage(std::string name) { app->facts().systemLanguage = std::move(name); }

    /// Every stored key with its type and value, as written to disk.
    PrefsEntries stored() const {
        Prefs::save();
        return onDisk();
    }

    /// What the store's file holds right now, without saving first.
    PrefsEntries onDisk() const { return platform::detail::PrefsFile::load(world.dataDir()).entries; }

    /// The draws the global source makes after kSeed, in order.
    platform::SeededRandom draws{kSeed};

    std::shared_ptr<platform::FakeAppInfo> app = std::make_shared<platform::FakeAppInfo>();
    std::vector<std::string> testLines;
};

TEST_F(GameDataMTest, AFreshInstallEndsWithExactlyTheDefaults) {
    const int bucket = draws.next(0, 10);
    GameDataM::Start();
    const PrefsEntries expected{
        {"Totalcoin", 0},        {"Sound", 1},           {"Music", 1},   {"hsales", 0},
        {"lbanben", 2.1f},       {"banben", 2.1f},       {"anzhuandate", std::string("2024/05/06")},
        {"Nohints", 0},          {"Tosc", 0},            {"launch", 1},  {"RateL", 0},
        {"usertype4_0", bucket}, {"language", 0},        {"InstallLanguage", 0},
    };
    EXPECT_EQ(stored(), expected);
    EXPECT_FALSE(Prefs::hasKey("Total Coin")) << "the wallet belongs to the picture family's start-up";
}

TEST_F(GameDataMTest, TheUserBucketIsOnDiskBeforeTheFrameEnds) {
    GameDataM::Start();
    const PrefsEntries file = onDisk();
    ASSERT_TRUE(file.count("usertype4_0"));
    EXPECT_EQ(file.at("usertype4_0"), platform::detail::PrefsValue(Prefs::getInt("usertype4_0")));
}

TEST_F(GameDataMTest, ThePhonesLanguagePicksTheLanguageAtInstall) {
    struct LanguageCase {
        const char* systemLanguage;
        int index;
    };
    const std::vector<LanguageCase> cases{
        {"Czech", 11},  {"Danish", 6},     {"Dutch", 5},     {"Finnish", 13},  {"French", 2},   {"German", 1},
        {"Hungarian", 10}, {"Italian", 3}, {"Japanese", 14}, {"Norwegian", 12}, {"Polish", 8}, {"Portuguese", 7},
        {"Russian", 15}, {"Spanish", 4},   {"Swedish", 9},   {"Thai", 16},     {"English", 0}, {"Chinese", 0},
        {"", 0},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.systemLanguage);
        Prefs::deleteAll();
        testLines.clear();
        phoneLanguage(c.systemLanguage);
        GameDataM::Start();
        EXPECT_EQ(Prefs::getInt("language", -1), c.index);
        EXPECT_EQ(Prefs::getInt("InstallLanguage", -1), c.index);
        ASSERT_EQ(testLines.size(), 1u);
        EXPECT_NE(testLines[0].find(c.systemLanguage), std::string::npos);
    }
}

TEST_F(GameDataMTest, ALaterStartOnlyCountsTheLaunch) {
    phoneLanguage("German");
    GameDataM::Start();
    Prefs::setInt("Total Coin", 200); // the picture family's bootstrap creates the wallet in scene "Start"
    PrefsEntries expected = stored();
    testLines.clear();
    phoneLanguage("French"); // the player changed the phone; the game keeps its language
    world.restartStore();

    GameDataM::Start();

    expected["launch"] = 2;
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(Prefs::getInt("language"), 1);
    EXPECT_TRUE(testLines.empty());
}

TEST_F(GameDataMTest, AStoredLanguageIsNeverReplaced) {
    Prefs::setInt("language", 7);
    phoneLanguage("German");
    GameDataM::Start();
    EXPECT_EQ(Prefs::getInt("language"), 7);
    EXPECT_FALSE(Prefs::hasKey("InstallLanguage"));
}

TEST_F(GameDataMTest, AnInstallWithAWalletGetsNoDefaultsAndTheOlderInstallPatch) {
    Prefs::setInt("Total Coin", 500);
    Prefs::setString("Contry", "in");
    Prefs::setInt("discounthinttime4_4", 123456);
    phoneLanguage("German");
    const int bucket = draws.next(0, 10);
    const int discount = draws.next(0, 100) % 2;

    GameDataM::Start();

    const PrefsEntries expected{
        {"Total Coin", 500}, {"Contry", std::string("in")}, {"usertype4_0", bucket},
        {"launch", 1},       {"language", 0},               {"discounttype4_6", discount},
    };
    EXPECT_EQ(stored(), expected);

    // Such an install never gets the marker, so every start redraws India's discount.
    const int redrawn = draws.next(0, 100) % 2;
    GameDataM::Start();
    EXPECT_EQ(Prefs::getInt("discounttype4_6"), redrawn);
    EXPECT_EQ(Prefs::getInt("launch"), 2);
    EXPECT_EQ(Prefs::getInt("usertype4_0"), bucket);
}

TEST_F(GameDataMTest, TheOlderInstallPatchFollowsTheMarkerAndTheCountry) {
    struct PatchCase {
        const char* name;
        std::optional<float> banben;
        const char* country;
        bool patched;      // hint time deleted and discount drawn
        int language;      // the German phone's index unless the patch set English first
    };
    const std::vector<PatchCase> cases{
        {"NoMarkerInIndia", std::nullopt, "in", true, 0},
        {"NoMarkerElsewhere", std::nullopt, "us", false, 0},
        {"OtherVersionInIndia", 2.0f, "in", true, 0},
        {"MarkedInIndia", 2.1f, "in", false, 1},
        {"NearlyMarkedInIndia", 2.105f, "in", false, 1},
    };
    for (const PatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::deleteAll();
        Prefs::setInt("Total Coin", 10);
        if (c.banben) Prefs::setFloat("banben", *c.banben);
        Prefs::setString("Contry", c.country);
        Prefs::setInt("discounthinttime4_4", 99);
        phoneLanguage("German");

        GameDataM::Start();

        EXPECT_EQ(Prefs::hasKey("discounthinttime4_4"), !c.patched);
        EXPECT_EQ(Prefs::hasKey("discounttype4_6"), c.patched);
        const int discount = Prefs::getInt("discounttype4_6", c.patched ? -1 : 0);
        EXPECT_TRUE(discount == 0 || discount == 1) << discount;
        EXPECT_EQ(Prefs::getInt("language", -1), c.language);
    }
}

TEST_F(GameDataMTest, DamagedLaunchAndMarkerValuesAreReadAsAbsent) {
    Prefs::setString("launch", "many");
    Prefs::setString("banben", "2.1");
    Prefs::setInt("Total Coin", 1);
    GameDataM::Start();
    EXPECT_EQ(Prefs::getInt("launch"), 1);
    EXPECT_EQ(Prefs::getInt("language", -1), 0);
}

} // namespace
} // namespace core::test
