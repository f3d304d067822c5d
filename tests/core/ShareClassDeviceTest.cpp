// The shared state's phone utilities: store pages with and without the store app, on and off
// Android; the sibling install checks; the share sheet; and the stored-date parser's forms.

#include "core/ShareClass.hpp"

#include "platform/device/Device.hpp"
#include "platform/device/FakeAndroidServices.hpp"
#include "platform/store/Prefs.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace core::test {
namespace {

using platform::DateTime;
using platform::FakeAndroidServices;
using platform::LogLevel;
using platform::Prefs;
using platform::RecordedCall;

constexpr const char* kStoreApp = "com.android.vending";
constexpr const char* kAppId = "com.duoglyph.wordgame"; // the build's "app.identifier"

/// A recording phone and recording hooks for the click sound, the ad pause type and the test log.
class ShareClassDeviceTest : public platform::test::WorldTest {
protected:
    // The hooks are static and these lambdas capture this, so they write into the current fixture
    // and must not be called once it is gone.
    void SetUp() override {
        platform::Device::installAndroid(phone);
        ShareClass::hooks.playSound = [this](int sound) { sounds.push_back(sound); };
        ShareClass::hooks.setAdPauseType = [this](int type) { pauseTypes.push_back(type); };
        ShareClass::hooks.testLog = [this](const std::string& line) { testLines.push_back(line); };
    }

    // Returns the first argument of each recorded openUrl call, in call order, so a comparison
    // checks the number of pages opened as well as their text.
    std::vector<std::string> openedUrls() const {
        std::vector<std::string> urls;
        for (const RecordedCall& call : phone->calls("openUrl")) urls.push_back(call.args.at(0));
        return urls;
    }

    std::shared_ptr<FakeAndroidServices> phone = std::make_shared<FakeAndroidServices>();
    std::vector<int> sounds;
    std::vector<int> pauseTypes;
    std::vector<std::string> testLines;
};

// ---- store pages -------------------------------------------------------------------------------

struct StoreCase {
    const char* name;
    bool android;
    bool storeApp;
    std::optional<std::string> link; // the page opened for "com.x.y", none off Android
};

// Each link is only the front part, and the tests append the package identifier. In the last row
// the store app is present, yet being off Android decides and no page opens.
const std::vector<StoreCase> kStoreCases{
    {"StoreAppOpensItsOwnPage", true, true, "market://details?id="},
    {"NoStoreAppOpensTheWebPage", true, false, "https://play.google.com/store/apps/details?id="},
    {"OffAndroidOpensNothing", false, true, std::nullopt},
};

TEST_F(ShareClassDeviceTest, RateClicksMarksRatedSkipsTheReturnAdAndOpensThisAppsPage) {
    for (const StoreCase& c : kStoreCases) {
        SCOPED_TRACE(c.name);
        // Clearing the stored values makes every case write the rated mark itself instead of
        // finding the one from the case before.
        Prefs::deleteAll();
        phone->clearCalls();
        sounds.clear();
        pauseTypes.clear();
        phone->setAndroid(c.android);
        phone->setInstalled(kStoreApp, c.storeApp);

        ShareClass::rate();

        EXPECT_EQ(sounds, std::vector<int>{0});
        EXPECT_EQ(pauseTypes, std::vector<int>{1});
        // The click, the pause type and the mark are expected in all three cases, so they do not
        // depend on a page having been opened.
        EXPECT_EQ(Prefs::getInt("rted"), 1);
        const std::vector<std::string> expected = c.link ? std::vector<std::string>{*c.link + kAppId}
                                                         : std::vector<std::string>{};
        EXPECT_EQ(openedUrls(), expected);
    }
}

TEST_F(ShareClassDeviceTest, JumpToGoolgeLogsSkipsTheReturnAdAndOpensTheOtherAppsPage) {
    for (const StoreCase& c : kStoreCases) {
        SCOPED_TRACE(c.name);
        phone->clearCalls();
        pauseTypes.clear();
        testLines.clear();
        phone->setAndroid(c.android);
        phone->setInstalled(kStoreApp, c.storeApp);

        ShareClass::JumpToGoolge("com.x.y");

        // The log line is written off Android too, where no page follows.
        EXPECT_EQ(testLines, std::vector<std::string>{"jump to com.x.y"});
        EXPECT_EQ(pauseTypes, std::vector<int>{1});
        const std::vector<std::string> expected = c.link ? std::vector<std::string>{*c.link + "com.x.y"}
                                                         : std::vector<std::string>{};
        EXPECT_EQ(openedUrls(), expected);
        EXPECT_EQ(sounds, std::vector<int>{}) << "only rating clicks";
    }
}

TEST_F(ShareClassDeviceTest, RatingTwiceStoresTheMarkOnceAndOpensThePageTwice) {
    ShareClass::rate();
    // Saving clears the dirty flag, so if it is set after the second rating, that rating must have
    // written something.
    Prefs::save();
    ShareClass::rate();
    EXPECT_FALSE(Prefs::dirty()) << "the second rating rewrote an unchanged mark";
    EXPECT_EQ(openedUrls().size(), 2u);
}

// The ampersand would start another query parameter in the link, so the identifier is refused as a
// whole: no page opens and the log mentions the store page.
TEST_F(ShareClassDeviceTest, AMalformedPackageIdentifierNeverReachesALink) {
    ShareClass::JumpToGoolge("com.x.y&referrer=evil");
    EXPECT_TRUE(openedUrls().empty());
    EXPECT_TRUE(world.logged("store page"));
}

TEST_F(ShareClassDeviceTest, WithoutHooksTheStoreAndShareOperationsStillWork) {
    // Empties all hooks at once, so the operations below have to check each hook before they call
    // it.
    ShareClass::hooks = {};
    ShareClass::rate();
    ShareClass::JumpToGoolge("com.x.y");
    ShareClass::ShareImage(world.dataDir().string() + "/missing.png", "t", "x");
    EXPECT_EQ(openedUrls().size(), 2u);
    // With no translation hook the subject falls back to the key itself, and the log shows it even
    // though the picture does not exist.
    EXPECT_TRUE(world.logged("Help"));
}

// ---- sibling install checks --------------------------------------------------------------------

struct Sibling {
    // A plain function pointer is enough because the checks are static members that take no
    // arguments.
    bool (*check)();
    const char* packageId; // as the build's settings name it
    const char* stateKey;
};

const std::vector<Sibling> kSiblings{
    {&ShareClass::InstallCheckGlyphora, "com.duoglyph.glyphora", "GlyphoraInstallState"},
    {&ShareClass::InstallCheckLexidune, "com.duoglyph.lexidune", "LexiduneInstallState"},
    {&ShareClass::InstallCheckTarrock, "com.duoglyph.tarrock", "TarrockInstallState"},
    {&ShareClass::InstallCheckMossvale, "com.duoglyph.mossvale", "MossvaleInstallState"},
};

// The answer and the stored state part ways here. The check returns what the phone says now, so it
// turns false after an uninstall, while the state goes to 1 on the first sighting and stays there.
TEST_F(ShareClassDeviceTest, AnInstalledSiblingIsRememberedAndNeverForgotten) {
    for (const Sibling& sibling : kSiblings) {
        SCOPED_TRACE(sibling.stateKey);
        EXPECT_FALSE(sibling.check());
        // A check that finds nothing leaves the key absent rather than storing 0, so a reader has
        // to treat a missing key as not seen yet.
        EXPECT_FALSE(Prefs::hasKey(sibling.stateKey)) << "a missing app stored a state";

        phone->setInstalled(sibling.packageId);
        EXPECT_TRUE(sibling.check());
        EXPECT_EQ(Prefs::getInt(sibling.stateKey), 1);

        phone->setInstalled(sibling.packageId, false);
        EXPECT_FALSE(sibling.check());
        EXPECT_EQ(Prefs::getInt(sibling.stateKey), 1) << "an uninstall cleared the stored state";
    }
    // Looks at all the keys again after the loop, which shows that checking one sibling does not
    // disturb the state of another.
    for (const Sibling& other : kSiblings) EXPECT_EQ(Prefs::getInt(other.stateKey), 1);
}

TEST_F(ShareClassDeviceTest, OffAndroidNoSiblingIsInstalledAndThePhoneIsNotAsked) {
    phone->setAndroid(false);
    for (const Sibling& sibling : kSiblings) {
        SCOPED_TRACE(sibling.stateKey);
        // The package is marked as installed on purpose, so the false answer can come only from
        // being off Android.
        phone->setInstalled(sibling.packageId);
        EXPECT_FALSE(sibling.check());
        EXPECT_FALSE(Prefs::hasKey(sibling.stateKey));
    }
    // The platform is tested before the package query, so the phone's service is not called at
    // all.
    EXPECT_EQ(phone->count("isPackageInstalled"), 0u);
}

// ---- share sheet -------------------------------------------------------------------------------

class ShareImageTest : public ShareClassDeviceTest {
protected:
    void SetUp() override {
        // The base part has to run first, since it installs the phone and the recording hooks that
        // this method adds to.
        ShareClassDeviceTest::SetUp();
        // Only "Help" is translated and other keys come back unchanged, so "Hilfe" in a result
        // proves that the hook was used with the right key.
        ShareClass::hooks.localised = [](const std::string& key) { return key == "Help" ? "Hilfe" : key; };
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before a test looks for it.
        std::ofstream(picture) << "png";
    }

    std::string picture = (world.dataDir() / "share.png").string();
};

TEST_F(ShareImageTest, AnExistingPictureGoesToTheShareSheetWithTheLocalisedSubject) {
    ShareClass::ShareImage(picture, "Title", "Find the word!");
    // The subject is the translated "Help" with an exclamation mark added, so "Hilfe" becomes
    // "Hilfe!". The path, title and text go through unchanged and in this order.
    EXPECT_EQ(phone->calls("shareImage"),
              (std::vector<RecordedCall>{{"shareImage", {picture, "Title", "Find the word!", "Hilfe!"}}}));
    EXPECT_EQ(pauseTypes, std::vector<int>{1});
    EXPECT_TRUE(world.logged("Hilfe"));
}

TEST_F(ShareImageTest, AMissingPictureSharesNothing) {
    // A missing file, a folder and an empty path are all refused. The folder does exist, so a bare
    // existence check would not be enough.
    for (const std::string& path : {(world.dataDir() / "missing.png").string(), world.dataDir().string(), std::string()}) {
        SCOPED_TRACE(path);
        // Each path has to produce its own message; without this the first one would satisfy the
        // later checks.
        world.clearLog();
        ShareClass::ShareImage(path, "Title", "Text");
        EXPECT_EQ(phone->count("shareImage"), 0u);
        EXPECT_TRUE(world.logged("no file at"));
    }
}

TEST_F(ShareImageTest, OffAndroidSharesNothing) {
    phone->setAndroid(false);
    ShareClass::ShareImage(picture, "Title", "Text");
    EXPECT_EQ(phone->count("shareImage"), 0u);
    // The pause type is set before it is known whether anything can be shared, so it is recorded
    // here although no sheet opens.
    EXPECT_EQ(pauseTypes, std::vector<int>{1});
}

// ---- stored dates ------------------------------------------------------------------------------

struct DateCase {
    const char* text;
    int year, month, day, hour, minute, second;
};

// Each form's own text, ordered by form, then texts that only a later form reads.
const std::vector<DateCase> kDates{
    {"2020/04/03", 2020, 4, 3, 0, 0, 0},
    {"03/04/2020", 2020, 4, 3, 0, 0, 0}, // day first wins over month first
    {"04/13/2020", 2020, 4, 13, 0, 0, 0},
    {"2020-04-03", 2020, 4, 3, 0, 0, 0},
    {"03-04-2020", 2020, 4, 3, 0, 0, 0},
    {"04-13-2020", 2020, 4, 13, 0, 0, 0},
    {"2020/04/03 10:00:00", 2020, 4, 3, 10, 0, 0},
    {"03/04/2020 10:20:30", 2020, 4, 3, 10, 20, 30},
    {"04/13/2020 23:59:59", 2020, 4, 13, 23, 59, 59},
    {"2020-04-03 10:00:00", 2020, 4, 3, 10, 0, 0},
    {"03-04-2020 00:00:01", 2020, 4, 3, 0, 0, 1},
    {"04-13-2020 12:00:00", 2020, 4, 13, 12, 0, 0},
    {"2024/02/29", 2024, 2, 29, 0, 0, 0},
};

// The forms are tried in turn and the first that fits wins. "03/04" reads as the third of April,
// while "04/13" has no month 13 with the day first and so falls to the month-first form.
TEST_F(ShareClassDeviceTest, EveryShortAndFullFormReadsItsDate) {
    for (const DateCase& c : kDates) {
        SCOPED_TRACE(c.text);
        // fromParts gives an optional that is dereferenced unchecked, so the table may hold only
        // dates that exist.
        EXPECT_EQ(ShareClass::ConvertToShortDateTime(c.text),
                  *DateTime::fromParts(c.year, c.month, c.day, c.hour, c.minute, c.second));
    }
}

// A form has to fit the whole text and name a real day. A trailing space, a missing leading zero,
// hour 25 or a 29 February outside a leap year each gives minValue, which callers must read as "no
// date".
TEST_F(ShareClassDeviceTest, TextsNoFormFitsBecomeTheEarliestDate) {
    for (const char* text : {"3.4.2020", "", "2020/02/30", "2023/02/29", "13/13/2020", "2020/04/03 ", "2020/4/3",
                             "2020/04/03 25:00:00", "20200403"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ShareClass::ConvertToShortDateTime(text), DateTime::minValue());
    }
}

TEST_F(ShareClassDeviceTest, ThePlatformsShortDateTextReadsBack) {
    // Day and month are different and both at most 12, so reading them in the wrong order would
    // give another date and be noticed.
    const DateTime day = *DateTime::fromParts(2031, 12, 9);
    EXPECT_EQ(ShareClass::ConvertToShortDateTime(day.toShortDateString()), day);
}

std::vector<std::string> errorLines(const platform::test::TestWorld& world) {
    std::vector<std::string> lines;
    for (const auto& line : world.logLines(LogLevel::Error)) lines.push_back(line.text);
    return lines;
}

TEST_F(ShareClassDeviceTest, EachTryIsLoggedAtErrorLevelInOrder) {
    struct LogCase {
        const char* text;
        std::vector<std::string> markers; // the fixed lines, in order
        // For the third case the six short forms fail first, then three full forms before the
        // fourth fits, which makes 9. The last text fails all six of each kind, which makes 12.
        std::size_t misses;               // lines of forms that did not fit
    };
    const std::vector<LogCase> cases{
        {"2020/04/03", {"short"}, 0},
        {"03/04/2020", {"short"}, 1},
        {"2020-04-03 10:00:00", {"short", "!short"}, 6 + 3},
        {"3.4.2020", {"short", "!short", "!short END ERRORRRRRRRRR"}, 6 + 6},
    };
    for (const LogCase& c : cases) {
        SCOPED_TRACE(c.text);
        world.clearLog();
        ShareClass::ConvertToShortDateTime(c.text);
        const std::vector<std::string> lines = errorLines(world);
        std::vector<std::string> markers;
        // Lines for a form that did not fit quote the text being parsed, and the fixed markers do
        // not, which is how the two kinds are told apart.
        for (const std::string& line : lines)
            if (line.find(c.text) == std::string::npos) markers.push_back(line);
        EXPECT_EQ(markers, c.markers);
        EXPECT_EQ(lines.size() - markers.size(), c.misses);
        // Even a text that parses at the first try leaves "short" at error level, so such a line
        // does not by itself mean a failure.
        EXPECT_EQ(lines.front(), "short");
    }
}

TEST_F(ShareClassDeviceTest, TheFullParserAloneRejectsAShortDate) {
    // The text is a valid short date, but the full parser wants a time as well and does not fall
    // back to the short forms.
    EXPECT_EQ(ShareClass::ConvertToDateTime("2020-04-03"), DateTime::minValue());
    EXPECT_EQ(ShareClass::ConvertToDateTime("03/04/2020 10:00:00"), *DateTime::fromParts(2020, 4, 3, 10));
    const std::vector<std::string> lines = errorLines(world);
    // Calling front() on an empty vector is undefined, so the test has to stop here if nothing was
    // logged.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "!short");
    // The count compares whole lines, so "!short" is not taken for "short".
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "short"), 0) << "the full parser ran the short forms";
}

} // namespace
} // namespace core::test
