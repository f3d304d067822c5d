// The cross-promotion manager's loading passes against a loopback server: the document and its
// cache, the icon packages and their cache, the install check and the pass budget.

#include "PushTest.hpp"

#include "services/WebRequestUtil.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Time.hpp"
#include "platform/store/Prefs.hpp"
#include "tests/support/TempResources.hpp"

#include <gmock/gmock.h>

namespace services::test {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs the manager against a local server, or a closed port, and checks what it leaves behind:
// files in the cache, loaded icons, stored install marks, request counts and log lines. Most
// loading tests follow one path: prepare the server and cached files, make the manager, run the
// first pass, then inspect. The install tests skip loading, assign a parsed configuration and call
// InstallCheck directly. Cached files, settings and server content must be in place before the
// pass starts, because that is when they are read.
const std::string kGlyphora = "com.duoglyph.glyphora";
const std::string kLexidune = "com.duoglyph.lexidune";
const std::string kTarrock = "com.duoglyph.tarrock";

// Counts lines, not occurrences, so text that appears twice in one line adds one. The tests use it
// to count loading passes, each of which logs its pull state once.
int countLogged(const platform::test::TestWorld& world, std::string_view text) {
    int count = 0;
    for (const auto& line : world.logLines(platform::LogLevel::Debug))
        if (line.text.find(text) != std::string::npos) ++count;
    return count;
}

using PushLoadingTest = PushTest;

TEST_F(PushLoadingTest, AServedDocumentIsCachedAndItsIconsDownloadedAndLoaded) {
    serve({kGlyphora, kLexidune});
    makeManager();
    loadFirstPass();
    ASSERT_TRUE(manager->pushConfig);
    EXPECT_THAT(fileText(PushManager::cacheFile()), ::testing::HasSubstr(kLexidune));
    // The package is compared byte for byte, so it must be stored as it was served and not
    // re-encoded.
    EXPECT_EQ(fileText(PushManager::assetFolder() / kGlyphora), iconBytes);
    EXPECT_TRUE(manager->assetDic.contains(kGlyphora));
    EXPECT_TRUE(manager->assetDic.contains(kLexidune));
    EXPECT_EQ(manager->pushCount, 2);
    EXPECT_TRUE(world.logged("『PushManager』Json pull State:True"));
    EXPECT_TRUE(world.logged("LoadAsset:" + kLexidune));
}

// A bad answer never replaces a good cache: the cached document is used, byte for byte kept.
struct BadAnswer {
    const char* name;
    std::string body; // served as the document; "<404>" for no document at all
    /// Names the case in failures.
    friend void PrintTo(const BadAnswer& answer, std::ostream* out) { *out << answer.name; }
};

class BadAnswerTest : public PushTest, public ::testing::WithParamInterface<BadAnswer> {};

TEST_P(BadAnswerTest, LeavesTheCacheByteIdenticalAndUsesIt) {
    // The byte order mark belongs to the comparison below: a cache that was parsed and written out
    // again without it would no longer match.
    const std::string cached = "\xEF\xBB\xBF" R"({"minPushCount":1,"PushList":[)" + entry(kTarrock, iconBytes.size()) + "]}";
    writeText(PushManager::cacheFile(), cached);
    // The cached icon has exactly the announced length, so it can be used although the server has
    // no such package.
    writeText(PushManager::assetFolder() / kTarrock, iconBytes);
    // For the missing document nothing is served under the name, while the empty answer is served
    // as a real but empty body.
    if (GetParam().body != "<404>") server.serve("PushConfig", GetParam().body);
    makeManager();
    loadFirstPass();
    EXPECT_EQ(fileText(PushManager::cacheFile()), cached);
    ASSERT_TRUE(manager->pushConfig);
    ASSERT_EQ(manager->pushConfig->PushList.size(), 1u);
    EXPECT_EQ(manager->pushConfig->PushList[0].packageName, kTarrock);
    EXPECT_TRUE(manager->assetDic.contains(kTarrock)); // the cached icon is loaded without a server
}

INSTANTIATE_TEST_SUITE_P(Answers, BadAnswerTest,
                         ::testing::Values(BadAnswer{"garbage", "\x01\x02 not json at all"}, BadAnswer{"empty", ""},
                                           BadAnswer{"truncated", R"({"PushList":[{"packageName":"com.duo)"},
                                           BadAnswer{"notFound", "<404>"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(PushLoadingTest, WithoutServerOrCacheTheBuiltInDocumentIsUsed) {
    platform::test::TempResources resources(world.dataDir());
    resources.write("Config/PushConfig.json", R"({"minPushCount":3,"PushList":[]})");
    // Nothing is expected to listen on this local port, so the request fails quickly without
    // leaving the machine.
    platform::Settings::set("server.host", "http://127.0.0.1:9");
    makeManager().resourceURL = "Config/PushConfig";
    loadFirstPass();
    ASSERT_TRUE(manager->pushConfig);
    // The count of 3 marks the built-in document, which tells it apart from a configuration made
    // of defaults.
    EXPECT_EQ(manager->pushConfig->minPushCount, 3);
    EXPECT_FALSE(fs::exists(PushManager::cacheFile())); // the built-in copy is not cached
    EXPECT_TRUE(world.logged("『PushManager』Json pull State:False"));
}

TEST_F(PushLoadingTest, HostileNamesNeverBecomeFilesKeysOrRequests) {
    server.serve("PushConfig", R"({"minPushCount":1,"PushList":[)" + entry("../escape", 10) + "," + entry("Total Coin", 10) +
                                   "," + entry("hsales", 10) + "," + entry(kGlyphora, iconBytes.size()) + "]}");
    server.serve(kGlyphora, iconBytes);
    // This key stands for a value the game already stores. Were the entry accepted, the install
    // check would write its mark over the 250.
    platform::Prefs::setInt("Total Coin", 250);
    makeManager();
    loadFirstPass();
    EXPECT_EQ(platform::Prefs::getInt("Total Coin"), 250);
    EXPECT_FALSE(platform::Prefs::hasKey("hsales"));
    // Where "../escape" would land if it were joined to the asset folder: one level up, in the
    // data directory.
    EXPECT_FALSE(fs::exists(world.dataDir() / "escape"));
    EXPECT_EQ(manager->pushCount, 1);
    EXPECT_EQ(server.hits(), 2); // the document and the one real package
}

TEST_F(PushLoadingTest, ThisAppsOwnEntryIsDroppedWhenAsked) {
    platform::Settings::set("app.identifier", "com.duoglyph.wordgame");
    serve({"com.duoglyph.wordgame", kGlyphora});
    // The entry is recognised by the app identifier set above and removed from the configuration
    // itself, not just left out of the count.
    makeManager().eliminateSelf = true;
    loadFirstPass();
    ASSERT_EQ(manager->pushConfig->PushList.size(), 1u);
    EXPECT_EQ(manager->pushConfig->PushList[0].packageName, kGlyphora);
    EXPECT_EQ(manager->pushCount, 1);
}

TEST_F(PushLoadingTest, ACachedPackageOfTheAnnouncedLengthIsNotFetchedAgainOneByteMoreIs) {
    serve({kGlyphora, kLexidune});
    // This file matches the announced length and so counts as up to date. Length is the test for
    // freshness here.
    writeText(PushManager::assetFolder() / kGlyphora, iconBytes);
    writeText(PushManager::assetFolder() / "old" / kLexidune, iconBytes + "x"); // indexed from any subfolder
    makeManager();
    loadFirstPass();
    // The document, then only the package whose cached length is off by one.
    EXPECT_EQ(server.hits(), 2);
    // The new download goes to the top of the asset folder, although the outdated file was found
    // in a subfolder.
    EXPECT_TRUE(world.logged("DownLoad True:" + (PushManager::assetFolder() / kLexidune).string()));
    EXPECT_FALSE(world.logged("DownLoad True:" + (PushManager::assetFolder() / kGlyphora).string()));
}

TEST_F(PushLoadingTest, ADownloadLongerThanAnnouncedIsRefusedAndTheOldFileKept) {
    // The document announces 40 bytes but the server sends 4000. The cached "old" is 3 bytes long,
    // so it does not match either and a download is attempted.
    server.serve("PushConfig", R"({"minPushCount":1,"PushList":[)" + entry(kGlyphora, 40) + "]}");
    server.serve(kGlyphora, std::string(4000, 'x'));
    writeText(PushManager::assetFolder() / kGlyphora, "old");
    makeManager();
    loadFirstPass();
    EXPECT_EQ(fileText(PushManager::assetFolder() / kGlyphora), "old");
    EXPECT_TRUE(world.logged("DownLoad False:"));
    EXPECT_FALSE(manager->assetDic.contains(kGlyphora)); // "old" is no icon package
}

// One of three apps is installed, so two are listed. A promotion flag on the document or on that
// entry alone brings the count back to three. The installed app is marked as such in all cases,
// whether or not it is promoted.
TEST_F(PushLoadingTest, InstalledAppsAreLeftOutUnlessPromotedAnyway) {
    android->setInstalled(kLexidune);
    struct Case {
        const char* name;
        std::string document;
        int pushCount;
    };
    const std::vector<Case> cases{
        {"installed", R"({"PushList":[)" + entry(kGlyphora, 9) + "," + entry(kLexidune, 9) + "," + entry(kTarrock, 9) + "]}", 2},
        {"documentPromotesInstalled",
         R"({"PushMode_Install":true,"PushList":[)" + entry(kGlyphora, 9) + "," + entry(kLexidune, 9) + "," + entry(kTarrock, 9) + "]}", 3},
        {"entryPromotesInstalled",
         R"({"PushList":[)" + entry(kGlyphora, 9) + "," + entry(kLexidune, 9, true) + "," + entry(kTarrock, 9) + "]}", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Install marks outlive the manager, so they are wiped to let each case start without
        // those of the case before.
        platform::Prefs::deleteAll();
        manager = world.makeObject("PushManager")->addComponent<PushManager>();
        manager->pushConfig = PushConfig::parse(c.document, c.name);
        manager->InstallCheck();
        EXPECT_EQ(manager->pushCount, c.pushCount);
        manager->InstallCheck(); // a later pass lists nothing twice
        EXPECT_EQ(manager->pushCount, c.pushCount);
        EXPECT_EQ(platform::Prefs::getInt(kLexidune), PushManager::kWasInstalled);
        EXPECT_EQ(platform::Prefs::getInt(kGlyphora), PushManager::kNotInstalled);
        platform::destroy(&manager->gameObject());
        // Destruction is completed by a frame, so the old manager is gone before the next case
        // makes another of the same name.
        world.step();
    }
}

// The first check marks the app as not installed. After the installation, the second check changes
// the mark and sends the report, and the third must send nothing more. The app also leaves the
// list, so the count falls to 0.
TEST_F(PushLoadingTest, AnAppInstalledLaterMovesFromOneToTwoWithOneReport) {
    manager = world.makeObject("PushManager")->addComponent<PushManager>();
    manager->pushConfig = PushConfig::parse(R"({"PushList":[)" + entry(kGlyphora, 9) + "]}", "test");
    manager->InstallCheck();
    EXPECT_EQ(platform::Prefs::getInt(kGlyphora), PushManager::kNotInstalled);
    android->setInstalled(kGlyphora);
    manager->InstallCheck();
    manager->InstallCheck();
    EXPECT_EQ(platform::Prefs::getInt(kGlyphora), PushManager::kWasInstalled);
    EXPECT_THAT(events(), ElementsAre("PushInstalled:" + kGlyphora));
    EXPECT_EQ(manager->pushCount, 0);
    android->setInstalled(kGlyphora, false); // 2 is final
    manager->InstallCheck();
    EXPECT_EQ(platform::Prefs::getInt(kGlyphora), PushManager::kWasInstalled);
}

// Frames of a second: each pass fails at once against a closed port, then waits 45 s.
TEST_F(PushLoadingTest, RunsSixPassesAtMost) {
    platform::test::TempResources resources(world.dataDir());
    resources.write("Config/PushConfig.json", R"({"PushList":[]})");
    platform::Settings::set("server.host", "http://127.0.0.1:9");
    // Raises the cap on a frame's time, so that the one-second steps below are not cut short.
    platform::Time::setMaximumDeltaTime(60);
    makeManager().resourceURL = "Config/PushConfig";
    // With 45 s between passes the sixth starts after about 225 s and a seventh would be due near
    // 270 s. Running for 420 s therefore leaves ample time for an unwanted seventh pass to show
    // itself.
    for (int second = 0; second < 7 * 60; ++second) {
        world.step(1, 1.0f);
        // Game time is simulated but the connection fails in real time, so every frame gives the
        // request a moment to finish.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(countLogged(world, "Json pull State"), 6);
    EXPECT_EQ(manager->DownLoadTimes, -2);
}

// Without server, cache or built-in document the first pass ends with no configuration and nothing
// is retried. With waits of 45 s, the 120 s would have had room for two more passes, so a count of
// 1 is conclusive.
TEST_F(PushLoadingTest, WithNothingToReadThereIsNoConfigurationAndNoSecondPass) {
    platform::Settings::set("server.host", "http://127.0.0.1:9");
    platform::Time::setMaximumDeltaTime(60);
    makeManager();
    for (int second = 0; second < 120; ++second) {
        world.step(1, 1.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(manager->pushConfig);
    EXPECT_FALSE(manager->isLoadOver);
    EXPECT_EQ(countLogged(world, "Json pull State"), 1);
}

TEST_F(PushLoadingTest, TheRequestRunnerGivesUpAtTheFirstFrameBeyondItsTimeOut) {
    platform::test::LoopbackSocket silent(true);
    platform::Time::setMaximumDeltaTime(60);
    // Starts empty to tell "not called yet" from a verdict of false.
    std::optional<bool> verdict;
    // The request's own limit of 30 s is far beyond the runner's 4 s, so it must be the runner
    // that gives up.
    const auto request = platform::WebRequest::get(silent.url("/PushConfig"), 30);
    platform::Component* owner = world.makeObject("Runner")->addComponent<platform::Component>();
    // The routine needs a component to run on, and a bare one is enough. The callback writes to a
    // local variable, which has to outlive the routine's last step.
    owner->startRoutine(WebRequestUtil::DoServerRequest(request, [&verdict](bool ok) { verdict = ok; }, 4));
    // Half-second frames: the checks see 0, 0.5 ... 4.0 s waited (not beyond), the tenth sees 4.5.
    world.step(9, 0.5f);
    // At exactly 4.0 s the runner must still be waiting, because the limit has to be exceeded and
    // not merely reached.
    EXPECT_FALSE(verdict.has_value());
    world.step(1, 0.5f);
    ASSERT_TRUE(verdict.has_value());
    EXPECT_FALSE(*verdict);
    EXPECT_TRUE(request->isDone()); // released: the transfer is abandoned, not left running
}

} // namespace
} // namespace services::test
