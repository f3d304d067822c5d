// Where a binary finds its resources: beside itself, then in the installed layout, and nowhere
// else (never the working folder); a root that was not found finds nothing.

#include "platform/assets/ResourceFolder.hpp"
#include "platform/assets/Resources.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace platform::test {
namespace {

namespace fs = std::filesystem;

/// A game laid out under the test's temporary folder as "<prefix>/bin/duoglyph".
class ResourceFolderTest : public WorldTest {
protected:
    // The whole layout lies in the test's own data folder, so clearing it between cases touches
    // nothing else.
    fs::path prefix() const { return world.dataDir() / "game"; }
    fs::path binary() const { return prefix() / "bin" / "duoglyph"; }
    fs::path beside() const { return prefix() / "bin" / "resources"; }
    fs::path installed() const { return prefix() / "share" / "duoglyph" / "resources"; }
};

TEST_F(ResourceFolderTest, LooksBesideTheBinaryThenInTheInstalledLayout) {
    EXPECT_EQ(ResourceFolder::candidates(binary()), (std::vector<fs::path>{beside(), installed()}));
    EXPECT_TRUE(ResourceFolder::candidates(fs::path()).empty()) << "no binary path, no place relative to the working folder";
    EXPECT_EQ(ResourceFolder::candidates(binary(), ResourceFolder::kRendered),
              (std::vector<fs::path>{prefix() / "bin" / "rendered", prefix() / "share" / "duoglyph" / "rendered"}));
}

TEST_F(ResourceFolderTest, FindsTheFirstPlaceThatIsAFolder) {
    struct Case {
        const char* name;
        bool besideIsFolder;
        bool besideIsFile;
        bool installedIsFolder;
        std::optional<int> expected; // index into {beside, installed}
    };
    const std::vector<Case> cases{
        {"neither", false, false, false, std::nullopt},
        {"installed only", false, false, true, 1},
        {"both: the one beside wins", true, false, true, 0},
        {"a file named resources is no folder", false, true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty prefix with just the bin folder in it. The binary itself
        // is not created, so the search has to work from its path alone.
        fs::remove_all(prefix());
        fs::create_directories(binary().parent_path());
        if (c.besideIsFolder) fs::create_directories(beside());
        // The temporary stream is closed at the end of the statement, leaving a plain file where
        // the folder would be; the search must skip it, as the fourth case expects index 1.
        if (c.besideIsFile) std::ofstream(beside()) << "not a folder";
        if (c.installedIsFolder) fs::create_directories(installed());
        const std::vector<fs::path> places{beside(), installed()};
        const std::optional<fs::path> found = ResourceFolder::find(binary());
        if (c.expected)
            EXPECT_EQ(found, places[std::size_t(*c.expected)]);
        else
            EXPECT_EQ(found, std::nullopt);
    }
}

TEST_F(ResourceFolderTest, TheRunningBinaryIsFoundByItsRealPath) {
    const fs::path self = ResourceFolder::executable();
    ASSERT_FALSE(self.empty());
    EXPECT_TRUE(self.is_absolute());
    // The name ties this test to the program it is built into, so moving it to another one means
    // changing it here.
    EXPECT_EQ(self.filename(), "test_platform_assets");
    // The build tree links the shipped resources beside every test program.
    EXPECT_EQ(ResourceFolder::find(self), self.parent_path() / "resources");
}

TEST_F(ResourceFolderTest, WithoutARootNothingIsFoundNotEvenInTheWorkingFolder) {
    // The working folder belongs to the whole process, so it is saved here and put back before the
    // test ends.
    const fs::path saved = fs::current_path();
    fs::create_directories(prefix() / "Config");
    // From the prefix this file is reachable as a relative path, so a lookup that fell back on the
    // working folder would find it and fail the checks.
    std::ofstream(prefix() / "Config" / "settings.json") << "{}";
    fs::current_path(prefix());
    Resources::setRoot(fs::path());
    EXPECT_FALSE(Resources::exists("Config/settings"));
    EXPECT_EQ(Resources::loadText("Config/settings"), "");
    EXPECT_TRUE(Resources::loadAllTexts("Config").empty());
    // The checks above are of the kind that do not end the test, so this line is reached even when
    // one fails.
    fs::current_path(saved);
    EXPECT_FALSE(world.logged("outside the resource folder")) << "a missing root is no escape attempt";
}

} // namespace
} // namespace platform::test
