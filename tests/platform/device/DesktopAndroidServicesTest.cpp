// The phone's services on the desktop: readings from settings, store pages through the URL
// opener, and shares, mails and store pages journalled in the data folder.

#include "tests/platform/device/DeviceTest.hpp"

#include "platform/assets/Settings.hpp"
#include "platform/device/DesktopAndroidServices.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/store/Prefs.hpp"

#include <fstream>

namespace platform::test {
namespace {

class DesktopAndroidTest : public DeviceTest {
protected:
    std::vector<nlohmann::json> shares() const { return journal(DesktopAndroidServices::kJournal); }
    DesktopAndroidServices android;
};

TEST_F(DesktopAndroidTest, ReadingsComeFromSettingsWithFallbacks) {
    EXPECT_TRUE(android.isAndroid()); // the desktop runs the device code paths by default
    EXPECT_EQ(android.countryCode(), "");
    EXPECT_EQ(android.musicVolume(), 10);
    Settings::set("device.isAndroid", false);
    Settings::set("device.countryCode", "IN");
    Settings::set("device.musicVolume", 3);
    EXPECT_FALSE(android.isAndroid());
    // The code was set as "IN" and comes back in lower case.
    EXPECT_EQ(android.countryCode(), "in");
    EXPECT_EQ(android.musicVolume(), 3);
    // Neither the default readings nor valid settings may cause a warning.
    EXPECT_TRUE(world.logLines(LogLevel::Warning).empty());
}

TEST_F(DesktopAndroidTest, UnusableReadingsAreLoggedAndKeptInRange) {
    struct Case {
        const char* code;
        int volume;
        std::string expectedCode;
        int expectedVolume;
    };
    // The codes fail for different reasons: too long, a digit in it, too short. Each gives an
    // empty code. Volumes are clamped instead: 99 drops to the maximum, -4 rises to 0, and 15 is
    // within range and stays.
    const Case cases[] = {{"USA", 99, "", DesktopAndroidServices::kMaxVolume},
                          {"1n", -4, "", 0},
                          {"d", 15, "", 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Warnings left over from the case before would otherwise satisfy the checks below.
        world.clearLog();
        Settings::set("device.countryCode", c.code);
        Settings::set("device.musicVolume", c.volume);
        EXPECT_EQ(android.countryCode(), c.expectedCode);
        EXPECT_EQ(android.musicVolume(), c.expectedVolume);
        EXPECT_TRUE(warned("device.countryCode"));
        // A volume warning is expected exactly when the value had to change, so the third case,
        // with 15, must not log one.
        EXPECT_EQ(warned("device.musicVolume"), c.volume != c.expectedVolume);
    }
}

TEST_F(DesktopAndroidTest, InstalledPackagesComeFromTheList) {
    EXPECT_FALSE(android.isPackageInstalled("com.example.sibling"));
    // The number in the middle is passed over, and the name after it must still be found.
    Settings::set("device.installedPackages", Json::array({"com.example.sibling", 7, "org.other.app"}));
    EXPECT_TRUE(android.isPackageInstalled("com.example.sibling"));
    EXPECT_TRUE(android.isPackageInstalled("org.other.app"));
    EXPECT_FALSE(android.isPackageInstalled("com.example.missing"));
    // The whole name has to match; a listed name as its beginning is not enough.
    EXPECT_FALSE(android.isPackageInstalled("com.example.sibling.extra"));

    // The malformed name is in the list on purpose: the answer can then be false only because the
    // name was refused, not because it was not found.
    Settings::set("device.installedPackages", Json::array({"not a package"}));
    EXPECT_FALSE(android.isPackageInstalled("not a package"));
    EXPECT_TRUE(warned("install check refused"));

    // A plain text in place of a list is not searched, even though it equals the name asked for.
    Settings::set("device.installedPackages", "com.example.sibling");
    EXPECT_FALSE(android.isPackageInstalled("com.example.sibling"));
    EXPECT_TRUE(warned("device.installedPackages"));
}

TEST_F(DesktopAndroidTest, StorePageOpensTheStoreAddressForWellFormedIdentifiersOnly) {
    android.openStorePage("com.example.sibling");
    // The identifier is appended to this address. Changing it between two calls shows that it is
    // read at each one.
    Settings::set("device.storeUrl", "https://store.example/app?id=");
    android.openStorePage("org.other.app");
    for (const char* bad : {"com.example.sibling&evil=1", "x", "../../etc", "com.example\nnext", ""})
        android.openStorePage(bad);
    EXPECT_EQ(openedUrls, (std::vector<std::string>{
                              "https://play.google.com/store/apps/details?id=com.example.sibling",
                              "https://store.example/app?id=org.other.app",
                          }));
    // One warning for each of the five refused identifiers: extra query text, no dot, a path, a
    // line break, and an empty one.
    EXPECT_EQ(world.logLines(LogLevel::Warning).size(), 5u);
    // What a tap asked for stays on record, as on a phone's store history.
    ASSERT_EQ(shares().size(), 2u);
    EXPECT_EQ(shares()[0]["kind"], "store");
    EXPECT_EQ(shares()[1]["package"], "org.other.app");
}

TEST_F(DesktopAndroidTest, OpenUrlRefusesUnsafeSchemes) {
    android.openUrl("https://example.com/privacy");
    android.openUrl("file:///etc/passwd");
    // Only the web address reaches the opener; the file address is stopped before it.
    EXPECT_EQ(openedUrls, std::vector<std::string>{"https://example.com/privacy"});
    EXPECT_TRUE(warned("link refused"));
}

TEST_F(DesktopAndroidTest, SharesAndMailsAreJournalled) {
    const auto image = world.dataDir() / "board.png";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is shared.
    std::ofstream(image) << "png";
    // Quotes, a line break and a letter outside ASCII must all survive being written as JSON on
    // one line and read back.
    android.shareImage(image.string(), "Help me", "What is the word? \"quoted\"\n\u00fc", "Help!");
    android.shareText("Title", "Play with me", "Subject");
    android.mailSupport("support@example.com", "Contact", "line 1\r\nline 2");

    const auto records = shares();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0]["kind"], "image");
    EXPECT_EQ(records[0]["path"], image.string());
    EXPECT_EQ(records[0]["title"], "Help me");
    EXPECT_EQ(records[0]["text"], "What is the word? \"quoted\"\n\u00fc");
    EXPECT_EQ(records[0]["subject"], "Help!");
    EXPECT_EQ(records[1]["kind"], "text");
    EXPECT_EQ(records[1]["text"], "Play with me");
    EXPECT_EQ(records[2]["kind"], "mail");
    EXPECT_EQ(records[2]["address"], "support@example.com");
    EXPECT_EQ(records[2]["body"], "line 1\r\nline 2");
    // The time differs from run to run, so only its type is checked.
    for (const auto& record : records) EXPECT_TRUE(record["time"].is_number());
    EXPECT_TRUE(world.logged("share image"));
    EXPECT_TRUE(world.logged("support mail to support@example.com"));
    // Shares and mails are recorded and logged, but never go through the URL opener.
    EXPECT_TRUE(openedUrls.empty());
}

TEST_F(DesktopAndroidTest, RefusedSharesAndMailsWriteNothing) {
    android.shareImage((world.dataDir() / "missing.png").string(), "t", "x", "s");
    android.shareImage(world.dataDir().string(), "t", "x", "s"); // a folder is not an image
    android.shareImage("", "t", "x", "s");
    // The addresses lack a part, carry extra query text or contain a space; each must be refused
    // before anything is journalled.
    for (const char* bad : {"", "support", "@example.com", "support@", "a@b?cc=x@y", "a b@example.com"})
        android.mailSupport(bad, "s", "b");
    EXPECT_TRUE(shares().empty());
    // Three refused images and six refused addresses, with one warning each.
    EXPECT_EQ(world.logLines(LogLevel::Warning).size(), 9u);
}

TEST_F(DesktopAndroidTest, TextThatIsNotUtf8StillReachesTheJournal) {
    // The bytes ff and fe never occur in UTF-8. The space after them matters to the compiler too:
    // without it the "b" of "bytes" would be read as part of the second escape.
    android.shareText("t", "bad \xff\xfe bytes", "s");
    const auto records = shares();
    ASSERT_EQ(records.size(), 1u);
    // Each bad byte becomes one replacement character, and the text around them is kept.
    EXPECT_EQ(records[0]["text"], "bad \ufffd\ufffd bytes");
}

TEST_F(DesktopAndroidTest, WithoutADataFolderTheShareIsLoggedAndNothingCrashes) {
    // Closing the preferences removes the data folder, so the journal has nowhere to go; the text
    // must then still be found in the log.
    Prefs::close();
    android.shareText("t", "kept in the log", "s");
    EXPECT_TRUE(world.logged("kept in the log"));
    EXPECT_TRUE(world.logged("shares.jsonl not written"));
}

TEST_F(DesktopAndroidTest, QuitAsksTheEngineAndTheFloatingViewOnlyLogs) {
    EXPECT_FALSE(Engine::quitRequested());
    android.removeNotificationView();
    // Checked before quit() is called, because the request would otherwise hide whether removing
    // the view had asked for one.
    EXPECT_FALSE(Engine::quitRequested());
    EXPECT_TRUE(world.logged("floating notification view"));
    android.quit();
    EXPECT_TRUE(Engine::quitRequested());
}

} // namespace
} // namespace platform::test
