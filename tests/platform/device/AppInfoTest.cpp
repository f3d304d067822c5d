// App and device facts: the system language from the locale, and the desktop's settings and folders.

#include "tests/platform/device/DeviceTest.hpp"

#include "platform/assets/Resources.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/device/DesktopAppInfo.hpp"
#include "platform/device/FakeAppInfo.hpp"
#include "platform/device/SystemLanguage.hpp"
#include "platform/store/Prefs.hpp"

#include <cstdlib>
#include <optional>

namespace platform::test {
namespace {

TEST(SystemLanguageTest, LocalesMapToLanguageNames) {
    // The entries vary one thing at a time: an encoding after a dot, a modifier after "@", a bare
    // code, and a code in capitals. Both Norwegian codes share one name. "german" and "d" show
    // that a code must match whole, not by its first letters, and that an unknown one gives
    // English.
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "German"},   {"fr_CA", "French"},        {"pt_BR.utf8", "Portuguese"},
        {"nb_NO@euro", "Norwegian"}, {"nn", "Norwegian"},        {"ES_es", "Spanish"},
        {"th_TH.UTF-8", "Thai"},     {"ja_JP.eucJP", "Japanese"}, {"zh_TW.UTF-8", "Chinese"},
        {"en_US.UTF-8", "English"},  {"C", "English"},           {"C.UTF-8", "English"},
        {"POSIX", "English"},        {"", "English"},            {"xx_YY", "English"},
        {"german", "English"},       {"d", "English"},
    };
    for (const auto& [locale, name] : cases) EXPECT_EQ(SystemLanguage::fromLocale(locale), name) << locale;
}

/// Sets LANG for one test and puts the old value back.
class LangTest : public DeviceTest {
protected:
    LangTest() {
        // getenv returns null for an unset variable, which leaves saved empty. The value is copied
        // into a string because a later setenv may invalidate the pointer.
        if (const char* lang = std::getenv("LANG")) saved = lang;
    }
    ~LangTest() override {
        // An unset LANG is not the same as an empty one, so it is removed again instead of being
        // set to an empty text.
        if (saved)
            ::setenv("LANG", saved->c_str(), 1);
        else
            ::unsetenv("LANG");
    }
    std::optional<std::string> saved;
};

TEST_F(LangTest, DesktopLanguageFollowsLang) {
    // One object serves both halves of the test, which shows that LANG is read at each query and
    // not once at construction.
    DesktopAppInfo app;
    ::setenv("LANG", "it_IT.UTF-8", 1);
    EXPECT_EQ(app.systemLanguage(), "Italian");
    ::unsetenv("LANG");
    EXPECT_EQ(app.systemLanguage(), "English");
}

TEST_F(DeviceTest, DesktopFactsComeFromSettings) {
    DesktopAppInfo app;
    EXPECT_EQ(app.version(), Settings::getString("app.version"));
    EXPECT_EQ(app.identifier(), Settings::getString("app.identifier"));
    EXPECT_EQ(app.deviceModel(), "Desktop");
    EXPECT_EQ(app.deviceBrand(), "Linux");
    EXPECT_TRUE(app.internetReachable());
    // rfind with position 0 can match only at the start, so this is a prefix test; the rest of the
    // text depends on the machine.
    EXPECT_EQ(app.operatingSystem().rfind("Linux ", 0), 0u) << app.operatingSystem();
    // Changed after app was built and queried: the new values must show without a new object.
    Settings::set("app.version", "2.3.4");
    Settings::set("device.model", "Pixel Test");
    Settings::set("device.online", false);
    EXPECT_EQ(app.version(), "2.3.4");
    EXPECT_EQ(app.deviceModel(), "Pixel Test");
    EXPECT_FALSE(app.internetReachable());
    // Neither the shipped settings nor the new ones may cause a warning.
    EXPECT_TRUE(world.logLines(LogLevel::Warning).empty());
}

TEST_F(DeviceTest, MissingAppSettingsAreLoggedAndFallBack) {
    // Replaces the whole "app" object with an empty one, which removes both dotted keys read
    // below.
    Settings::set("app", Json::object());
    DesktopAppInfo app;
    EXPECT_EQ(app.version(), "0.0.0");
    EXPECT_EQ(app.identifier(), "");
    EXPECT_TRUE(warned("\"app.version\" is missing"));
    EXPECT_TRUE(warned("\"app.identifier\" is missing"));
}

TEST_F(DeviceTest, ScreenSizeFollowsTheWindowSettingsUntilSet) {
    DesktopAppInfo app;
    Settings::set("window.width", 720);
    Settings::set("window.height", 1280);
    EXPECT_EQ(app.screenSize(), (ScreenSize{720, 1280}));
    // A width of zero makes the window settings unusable; the answer is then the default screen,
    // with a warning.
    Settings::set("window.width", 0);
    EXPECT_EQ(app.screenSize(), DesktopAppInfo::kDefaultScreen);
    EXPECT_TRUE(warned("unusable"));

    // From here the size that was set wins over the settings, whose width is still zero. The
    // negative size after it is refused and leaves 1080x2400 in place.
    app.setScreenSize({1080, 2400});
    app.setScreenSize({-1, 2400});
    EXPECT_EQ(app.screenSize(), (ScreenSize{1080, 2400}));
    EXPECT_TRUE(warned("screen size -1x2400 refused"));
}

TEST_F(DeviceTest, FoldersAreTheRuntimesFolders) {
    DesktopAppInfo app;
    EXPECT_EQ(app.dataFolder(), world.dataDir());
    EXPECT_EQ(app.cacheFolder(), world.dataDir() / "cache");
    // The folder must exist on disk once cacheFolder has answered, so callers can write into it
    // directly.
    EXPECT_TRUE(std::filesystem::is_directory(world.dataDir() / "cache"));
    EXPECT_EQ(app.shippedFolder(), Resources::root());

    // Closing the preferences takes the data folder away. Both folder queries then answer an empty
    // path and log a warning, so a caller has to check for an empty path.
    Prefs::close();
    EXPECT_TRUE(app.dataFolder().empty());
    EXPECT_TRUE(app.cacheFolder().empty());
    EXPECT_TRUE(warned("no data folder"));
}

TEST(FakeAppInfoTest, AnswersTheScriptedFactsAndRecordsQueries) {
    FakeAppInfo fake;
    // Changing a fact through facts() is scripting and not a query, so it does not appear in
    // calls().
    fake.facts().systemLanguage = "Spanish";
    fake.facts().online = false;
    EXPECT_EQ(fake.systemLanguage(), "Spanish");
    EXPECT_FALSE(fake.internetReachable());
    fake.setScreenSize({800, 600});
    EXPECT_EQ(fake.screenSize(), (ScreenSize{800, 600}));
    // Calls are kept in the order made, with arguments as text: the size 800 by 600 becomes "800"
    // and "600".
    EXPECT_EQ(fake.calls(), (std::vector<RecordedCall>{{"systemLanguage", {}},
                                                       {"internetReachable", {}},
                                                       {"setScreenSize", {"800", "600"}},
                                                       {"screenSize", {}}}));
}

} // namespace
} // namespace platform::test
