// The build's settings: the shipped file, override files, flags and typed reads by dotted key.

#include "platform/assets/Resources.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/engine/Statics.hpp"
#include "tests/support/TestWorld.hpp"

#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace platform::test {
namespace {

namespace fs = std::filesystem;

// The odd values serve the typed reads: 1.5 is no integer, 10000000000 lies above 2147483647, the
// largest 32-bit int, and null must count as an absent key.
constexpr const char* kBuiltIn = R"({
  "app": {"name": "duoglyph", "versionCode": 100},
  "server": {"host": "http://127.0.0.1:8080", "retries": 3},
  "window": {"width": 540, "height": 960, "scale": 1.5},
  "device": {"isAndroid": true},
  "big": 10000000000,
  "nothing": null
})";

/// Settings loaded from a shipped settings file written into a temporary resource root.
class SettingsTest : public WorldTest {
protected:
    // The order matters: load reads the file through Resources, so the file and the root have to
    // be in place first. The log is cleared last, so that tests count only the lines they cause
    // themselves.
    void SetUp() override {
        root = world.dataDir() / "resources";
        writeFile(root / "Config/settings.json", kBuiltIn);
        Resources::setRoot(root);
        Settings::load();
        world.clearLog();
    }
    static void writeFile(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // Every call overwrites the same override.json, so a test can try several texts in turn and
    // look for one file name in the log.
    fs::path overrideFile(const std::string& text) const {
        const fs::path file = world.dataDir() / "override.json";
        writeFile(file, text);
        return file;
    }
    fs::path root;
};

TEST_F(SettingsTest, BuiltInValuesAreReadByDottedKey) {
    EXPECT_EQ(Settings::getString("app.name"), "duoglyph");
    EXPECT_EQ(Settings::getInt("app.versionCode"), 100);
    EXPECT_FLOAT_EQ(Settings::getFloat("window.scale"), 1.5f);
    // Whole numbers are accepted where a float is asked for; the reverse is refused for fractions,
    // as window.scale shows further down.
    EXPECT_FLOAT_EQ(Settings::getFloat("window.width"), 540.0f);
    EXPECT_TRUE(Settings::getBool("device.isAndroid"));
    EXPECT_TRUE(Settings::get("window").is_object());
    EXPECT_EQ(Settings::get("window.height"), Json(960));
    EXPECT_TRUE(world.logLines(LogLevel::Warning).empty());
}

TEST_F(SettingsTest, AbsentKeysGiveTheFallbackWithoutAWarning) {
    // Several kinds of absence behave alike: a missing last part, a step into a value that is no
    // object ("window.width.inner"), an explicit null, and keys with an empty part such as
    // "app..name".
    for (const std::string key : {"window.depth", "window.width.inner", "missing.entirely", "nothing", "", ".app",
                                  "app.", "app..name", "app.name.x"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(Settings::get(key).is_null());
        EXPECT_EQ(Settings::getString(key, "fallback"), "fallback");
        EXPECT_EQ(Settings::getInt(key, -4), -4);
    }
    EXPECT_TRUE(world.logLines(LogLevel::Warning).empty());
}

TEST_F(SettingsTest, WrongTypesGiveTheFallbackWithAWarning) {
    struct Case {
        std::string key;
        // One flag checks two things: the fallback is returned, and a log line names the key. Both
        // must happen or neither.
        bool usedFallback;
    };
    // The fallbacks "fb" here and 77 below occur nowhere in the file, so getting one back proves
    // that the stored value was not used.
    const std::vector<Case> strings = {{"window.width", true}, {"window", true}, {"app.name", false}};
    for (const Case& c : strings) {
        world.clearLog();
        EXPECT_EQ(Settings::getString(c.key, "fb") == "fb", c.usedFallback) << c.key;
        EXPECT_EQ(world.logged("\"" + c.key + "\""), c.usedFallback) << c.key;
    }
    // Nothing is rounded, cut down or converted: a fraction, a number out of range, a text and a
    // boolean are all refused. Only server.retries, 3, is read.
    const std::vector<Case> ints = {{"window.scale", true},     {"big", true},            {"server.host", true},
                                    {"device.isAndroid", true}, {"server.retries", false}};
    for (const Case& c : ints) {
        world.clearLog();
        EXPECT_EQ(Settings::getInt(c.key, 77) == 77, c.usedFallback) << c.key;
        EXPECT_EQ(world.logged("\"" + c.key + "\""), c.usedFallback) << c.key;
    }
    world.clearLog();
    EXPECT_FLOAT_EQ(Settings::getFloat("app.name", 2.5f), 2.5f);
    // A number converted to a boolean would give true here as well, so the result alone proves
    // little. The count of three warnings below shows that 540 was refused.
    EXPECT_TRUE(Settings::getBool("window.width", true));
    EXPECT_FALSE(Settings::getBool("app.name", false));
    EXPECT_EQ(world.logLines(LogLevel::Warning).size(), 3u);
}

// Objects are merged key by key, so server.retries and window.height survive beside changed
// neighbours. A value that is no object replaces what was there, as "device" does with a whole
// object.
TEST_F(SettingsTest, OverrideFileMergesNestedKeys) {
    const fs::path file = overrideFile(R"({
      "server": {"host": "https://staging.example"},
      "window": {"width": 720, "extra": {"deep": true}},
      "device": "flat now",
      "added": 5
    })");
    EXPECT_TRUE(Settings::loadOverrides(file));
    EXPECT_EQ(Settings::getString("server.host"), "https://staging.example");
    EXPECT_EQ(Settings::getInt("server.retries"), 3);
    EXPECT_EQ(Settings::getInt("window.width"), 720);
    EXPECT_EQ(Settings::getInt("window.height"), 960);
    EXPECT_TRUE(Settings::getBool("window.extra.deep"));
    EXPECT_EQ(Settings::getString("device"), "flat now");
    EXPECT_EQ(Settings::getInt("added"), 5);
    EXPECT_EQ(Settings::getString("app.name"), "duoglyph");
}

TEST_F(SettingsTest, UnusableOverrideFilesChangeNothing) {
    // Taken by value, so it keeps the settings as they were and shows even a partial merge.
    const Json before = Settings::all();
    // The first text lacks its closing brace and the third is empty, so neither parses. The other
    // two are valid JSON but no objects, and have no keys to merge.
    const std::vector<std::string> damaged = {R"({"server": {"host": "x"})", "[1, 2]", "", "\"text\""};
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        world.clearLog();
        EXPECT_FALSE(Settings::loadOverrides(overrideFile(text)));
        EXPECT_TRUE(world.logged("override.json"));
        EXPECT_EQ(world.logLines(LogLevel::Error).size(), 1u);
        EXPECT_EQ(Settings::all(), before);
    }
    world.clearLog();
    EXPECT_FALSE(Settings::loadOverrides(world.dataDir() / "no-such-file.json"));
    EXPECT_TRUE(world.logged("no-such-file.json"));
    EXPECT_EQ(Settings::all(), before);
    // Neither is opened for reading: a FIFO would wait for a writer forever.
    fs::create_directory(world.dataDir() / "folder.json");
    ::mkfifo((world.dataDir() / "fifo.json").c_str(), 0644);
    for (const char* name : {"folder.json", "fifo.json"}) {
        SCOPED_TRACE(name);
        world.clearLog();
        EXPECT_FALSE(Settings::loadOverrides(world.dataDir() / name));
        EXPECT_TRUE(world.logged("is not a regular file"));
        EXPECT_EQ(Settings::all(), before);
    }
}

TEST_F(SettingsTest, SetReplacesOneValueAndMakesTheObjectsOnTheWay) {
    Settings::set("server.host", "http://127.0.0.1:9999");
    // Neither "flags" nor "debug" exists yet; both are created as objects along the way.
    Settings::set("flags.debug.overlay", true);
    EXPECT_EQ(Settings::getString("server.host"), "http://127.0.0.1:9999");
    EXPECT_EQ(Settings::getInt("server.retries"), 3);
    EXPECT_TRUE(Settings::getBool("flags.debug.overlay"));
    EXPECT_TRUE(world.logLines(LogLevel::Warning).empty());

    // app.name holds a text, which cannot have keys. It gives way to an object, and because a
    // value is lost this way, a warning tells of it.
    Settings::set("app.name.short", "dg");
    EXPECT_EQ(Settings::getString("app.name.short"), "dg");
    EXPECT_TRUE(world.logged("\"app.name.short\" replaces the string value"));

    const Json before = Settings::all();
    // Keys with an empty part name nothing, so they are ignored instead of creating entries under
    // "".
    Settings::set("a..b", 1);
    Settings::set("", 1);
    EXPECT_EQ(Settings::all(), before);
}

TEST_F(SettingsTest, DamagedBuiltInFileLeavesOnlyFallbacks) {
    writeFile(root / "Config/settings.json", R"({"app": )");
    // Sets the root again so that the second load does not depend on anything Resources cached
    // during SetUp.
    Resources::setRoot(root);
    Settings::load();
    EXPECT_TRUE(world.logged("Config/settings"));
    EXPECT_EQ(world.logLines(LogLevel::Error).size(), 1u);
    EXPECT_TRUE(Settings::all().is_object());
    // SetUp had loaded good values, so an empty object shows that a failed load discards them and
    // does not keep the old ones.
    EXPECT_TRUE(Settings::all().empty());
    EXPECT_EQ(Settings::getString("app.name", "fb"), "fb");
}

TEST_F(SettingsTest, LoadReplacesEarlierOverridesAndResetEmptiesEverything) {
    Settings::set("server.host", "elsewhere");
    Settings::load();
    EXPECT_EQ(Settings::getString("server.host"), "http://127.0.0.1:8080");
    // Unlike load, a reset does not read the file again; settings stay empty until the next load.
    resetStatics();
    EXPECT_TRUE(Settings::all().empty());
}

// Uses no fixture, since SettingsTest would put its temporary root in place of the default one. It
// checks that values are present, not what they are, so they can change without touching the test.
TEST(CommittedSettings, ParseAndNameTheServer) {
    TestWorld world; // uses the committed resources: the default root
    world.clearLog();
    Settings::load();
    EXPECT_TRUE(world.logLines(LogLevel::Error).empty());
    EXPECT_FALSE(Settings::getString("server.host").empty());
    EXPECT_FALSE(Settings::getString("store.cipherKey").empty());
    EXPECT_GT(Settings::getInt("window.width"), 0);
}

} // namespace
} // namespace platform::test
