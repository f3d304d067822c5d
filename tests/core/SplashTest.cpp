// The splash's start-up against loopback servers: which strategy configuration wins (download,
// cache, built-in copy), what the cache holds afterwards, and "Start" shown in every case.

#include "core/NewCelue.hpp"
#include "core/Splash.hpp"

#include "core/ConfigClass.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/store/Prefs.hpp"
#include "tests/platform/net/NetTest.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace core::test {
namespace {

using platform::Prefs;

/// A valid configuration that says where it came from in its store identifier.
std::string configFrom(const std::string& origin) {
    // Starting from the built-in text keeps everything else a configuration holds, so the sources
    // differ only in the identifier that used() reads back. The dump is compact JSON, not the
    // resource's own layout.
    nlohmann::json config = nlohmann::json::parse(platform::Resources::loadText(Splash::kBuiltInConfig));
    config["Update"]["NewAppID"] = origin;
    return config.dump();
}

// The UTF-8 byte order mark. BehindMark serves it in front of the JSON and still expects a cache
// without it.
const std::string kBom = "\xEF\xBB\xBF";

// Tests prepare the cache file and the server first and then call runSplash, because the splash
// starts as soon as its scene is loaded.
class SplashTest : public platform::test::NetTest {
protected:
    SplashTest() {
        // The scene texts below name the component by this string, so it has to be registered
        // before one is loaded.
        platform::registerType<Splash>("Splash");
        platform::Time::setMaximumDeltaTime(60);
        // Read from the resource rather than written out here, so the expected identifier follows
        // a change of the built-in configuration.
        builtIn = ConfigClass::parse(platform::Resources::loadText(Splash::kBuiltInConfig)).value().Update.NewAppID;
    }

    std::filesystem::path cacheFile() const { return Prefs::folder() / Splash::kCacheFile; }

    void writeCache(const std::string& text) const {
        // Binary mode keeps the bytes as given, since the tests compare the file exactly. The
        // stream closes on return, so the text is on disk before the splash starts.
        std::ofstream out(cacheFile(), std::ios::binary);
        out << text;
    }

    std::optional<std::string> cache() const {
        // A missing file gives nullopt and an empty file gives an empty string; the Missing and
        // Empty cases depend on that difference.
        if (!std::filesystem::exists(cacheFile())) return std::nullopt;
        std::ifstream in(cacheFile(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    /// Points the game at a server address and runs the splash scene until "Start" is active.
    void runSplash(const std::string& host) {
        // The address has to be set before the scene loads, so that the splash finds it from its
        // first frame.
        platform::Settings::set("server.host", host);
        ASSERT_TRUE(platform::SceneManager::loadFromText(
            "Splash", R"({"objects":[{"name":"Canvas","components":[{"type":"Splash"}]}]})"));
        // Gives up after 20 s, which leaves room for the 4 s request timeout in the silent case.
        stepUntil([] { return platform::SceneManager::activeScene().name() == "Start"; }, std::chrono::seconds(20));
        // The result of stepUntil is not looked at, so this check is what turns a timeout into a
        // failure. A failed ASSERT leaves only this helper; the calling test goes on to its own
        // expectations.
        ASSERT_EQ(platform::SceneManager::activeScene().name(), "Start");
    }

    /// The store identifier of the configuration the interpreter got, or nothing.
    std::optional<std::string> used() const {
        const NewCelue* celue = Splash::interpreter();
        // No interpreter and an interpreter without a configuration both give nullopt, which
        // equals no identifier, so the test fails by comparison instead of on a null pointer.
        if (!celue || !celue->config) return std::nullopt;
        return celue->config->Update.NewAppID;
    }

    std::string builtIn;
    platform::test::LoopbackServer server;
};

/// What the configuration server does.
enum class Answer { Valid, BehindMark, ThreeBytes, NoConfiguration, ServerError, Refused, Silent };

struct DownloadCase {
    const char* name;
    Answer answer;
    bool downloadWins; // else the cache written before the start wins and stays as it was
    const char* why = nullptr; // a warning that says why the download was not used, when nothing else does
};

class SplashDownloadTest : public SplashTest, public testing::WithParamInterface<DownloadCase> {
protected:
    // Prepares the answer and returns the host to set. The file is served under "a/" plus the
    // configuration path while the host ends in "/files/a", so the splash has to append the rest
    // of the path itself.
    std::string hostFor(Answer answer) {
        const std::string path = "WordServer/nimbo2_config.json";
        switch (answer) {
        case Answer::Valid: server.serve("a/" + path, downloaded); return server.url("/files/a");
        case Answer::BehindMark: server.serve("a/" + path, kBom + downloaded); return server.url("/files/a");
        case Answer::ThreeBytes: server.serve("a/" + path, "{ }"); return server.url("/files/a");
        case Answer::NoConfiguration: server.serve("a/" + path, "<html>maintenance</html>"); return server.url("/files/a");
        // Nothing is served under this path.
        case Answer::ServerError: return server.url("/files/missing");
        case Answer::Refused: return refusing.url("");
        case Answer::Silent: return silent.url("");
        }
        // Reached only by a value outside the enumeration, since the named answers all return
        // above.
        return {};
    }

    // Kept as a member so that the cache can be compared with the exact text that was served. It
    // is built after the base class, whose set-up comes first.
    const std::string downloaded = configFrom("downloaded");
    platform::test::LoopbackSocket refusing{false};
    platform::test::LoopbackSocket silent{true};
};

TEST_P(SplashDownloadTest, WhatTheServerAnswersDecidesTheConfigurationAndTheCache) {
    const std::string cached = configFrom("cached");
    // Written in every case, so a winning download has to replace an existing file and a losing
    // one has to leave it alone.
    writeCache(cached);
    runSplash(hostFor(GetParam().answer));
    EXPECT_EQ(used(), GetParam().downloadWins ? "downloaded" : "cached");
    // Compares the whole text, not just the identifier: a cache that was parsed and written again
    // in another layout would fail here.
    EXPECT_EQ(cache(), GetParam().downloadWins ? downloaded : cached);
    // Set only for the three-byte answer and the silent server.
    if (GetParam().why) {
        EXPECT_TRUE(world.logged(GetParam().why)) << GetParam().why;
    }
}

// GoogleTest takes the case names as test name suffixes, so they must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Answers, SplashDownloadTest,
                         testing::Values(DownloadCase{"Valid", Answer::Valid, true},
                                         DownloadCase{"BehindAByteOrderMark", Answer::BehindMark, true},
                                         DownloadCase{"ThreeBytes", Answer::ThreeBytes, false,
                                                      "the downloaded configuration is empty (3 bytes"},
                                         DownloadCase{"NoConfiguration", Answer::NoConfiguration, false},
                                         DownloadCase{"ServerError", Answer::ServerError, false},
                                         DownloadCase{"Refused", Answer::Refused, false},
                                         DownloadCase{"SilentPastFourSeconds", Answer::Silent, false,
                                                      "request timed out: no answer within 4 s"}),
                         [](const testing::TestParamInfo<DownloadCase>& test) { return std::string(test.param.name); });

/// What the data folder holds before the start.
enum class Cache { Valid, Damaged, WithoutStrategies, Empty, Missing };

class SplashCacheTest : public SplashTest, public testing::WithParamInterface<Cache> {
protected:
    // Nullopt means that no file is written at all, while Empty writes one of zero bytes. Damaged
    // breaks off after a colon and is not JSON; WithoutStrategies is valid JSON with nothing under
    // Update.
    static std::optional<std::string> textOf(Cache kind) {
        switch (kind) {
        case Cache::Valid: return configFrom("cached");
        case Cache::Damaged: return std::string("{\"Update\":");
        case Cache::WithoutStrategies: return std::string(R"({"Update":{}})");
        case Cache::Empty: return std::string();
        case Cache::Missing: return std::nullopt;
        }
        return std::nullopt;
    }

    platform::test::LoopbackSocket refusing{false};
};

TEST_P(SplashCacheTest, WithoutADownloadTheCacheDecidesAndIsLeftAsItWas) {
    const std::optional<std::string> before = textOf(GetParam());
    if (before) writeCache(*before);
    runSplash(refusing.url(""));
    // Only the valid cache is used; the other four kinds fall through to the built-in
    // configuration.
    EXPECT_EQ(used(), GetParam() == Cache::Valid ? "cached" : builtIn);
    // The fallback must not be written back: a damaged file keeps its bytes, and for Missing there
    // must still be no file afterwards.
    EXPECT_EQ(cache(), before);
}

INSTANTIATE_TEST_SUITE_P(Caches, SplashCacheTest,
                         testing::Values(Cache::Valid, Cache::Damaged, Cache::WithoutStrategies, Cache::Empty, Cache::Missing));

TEST_F(SplashTest, TheBarClimbsToAHundredPercentBeforeStartShows) {
    // Loads the scene itself instead of calling runSplash, because it has to look at the component
    // between frames.
    server.serve("plain/WordServer/nimbo2_config.json", configFrom("downloaded"));
    platform::Settings::set("server.host", server.url("/files/plain"));
    ASSERT_TRUE(platform::SceneManager::loadFromText("Splash", R"({"objects":[{"name":"Canvas","children":[
        {"name":"Fill","components":[{"type":"Image"}]},{"name":"Percent","components":[{"type":"Text"}]}],
        "components":[{"type":"Splash","jinduBar":"Canvas/Fill","progresstext":"Canvas/Percent"}]}]})"));
    world.step();
    Splash* splash = platform::GameObject::find("Canvas")->getComponent<Splash>();
    ASSERT_NE(splash, nullptr);
    float last = 0;
    bool neverBack = true;
    stepUntil([&] {
        // The scene is checked before the component, so the splash pointer is no longer read once
        // "Start" has taken over.
        if (platform::SceneManager::activeScene().name() == "Start") return true;
        // Once a frame shows a smaller value this stays false, even if the bar climbs again later.
        neverBack = neverBack && splash->process >= last;
        last = splash->process;
        return false;
    }, std::chrono::seconds(20));
    EXPECT_TRUE(neverBack);
    // Holds the value of the last frame seen in the splash scene, so the bar must have been full
    // before the change.
    EXPECT_GE(last, 1.0f);
    EXPECT_EQ(platform::SceneManager::activeScene().name(), "Start");
    EXPECT_TRUE(Prefs::hasKey("launch")); // the first-launch defaults ran
}

} // namespace
} // namespace core::test
