// The zipped-text reader: which entry gives the text, and how every unreadable input ends as
// false with the text untouched and a reason in the log.

#include "wordwheel/ZipCompress.hpp"

#include "WordWheelTest.hpp"
#include "wordwheel/Generalfunction.hpp"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace wordwheel::test {
namespace {

using ::testing::HasSubstr;

using ZipCompressTest = WordWheelTest;

// Builds small zips in memory with zipOf and feeds them to the path, byte and stream overloads of
// UnzipFile, and to readZipTxt, which hands back the text itself. The fixture stores the matching
// password in the settings beforehand, so a read fails where a test changes the archive, the input
// or the password. Failure tests preload the output with "kept" to reveal a stray write.
TEST_F(ZipCompressTest, TheLastNamedEntryGivesTheTextInEveryForm) {
    const std::string archive = zipOf({{"first.txt", "first text"}, {"second.txt", "second text"}});
    resources.write("Lists/two.zip", archive);
    EXPECT_EQ(Generalfunction::readZipTxt("Lists/two"), "second text");

    const std::vector<std::uint8_t> bytes(archive.begin(), archive.end());
    std::string fromBytes;
    EXPECT_TRUE(ZipCompress::UnzipFile(std::span<const std::uint8_t>(bytes), fromBytes));
    EXPECT_EQ(fromBytes, "second text");

    // The stream form reads from the start, wherever the stream was left.
    std::istringstream stream(archive);
    // Ten bytes in, the first entry's signature is already behind the read position, so reading on
    // from here would miss the start of the archive.
    stream.seekg(10);
    std::string fromStream;
    EXPECT_TRUE(ZipCompress::UnzipFile(&stream, fromStream));
    EXPECT_EQ(fromStream, "second text");
}

TEST_F(ZipCompressTest, UnreadableResourcesGiveEmptyTextAndALogLine) {
    std::string damaged = zipOf({{"list.txt", "AB-BA"}});
    // A zip keeps its central directory at the end, so dropping the second half loses the index of
    // entries.
    damaged.resize(damaged.size() / 2);
    struct Case {
        const char* name;
        std::string fileText; // empty: no file at all
    };
    const std::vector<Case> cases{
        {"wrong password", zipOf({{"list.txt", "AB-BA"}}, "not-the-password")},
        {"damaged archive", damaged},
        {"not an archive", "AB-BA\n"},
        {"missing resource", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both logs are emptied per case; otherwise a line left by the previous case would satisfy
        // the checks below.
        world.clearLog();
        testLog.clear();
        // The missing case needs a path of its own, because the earlier cases leave Bad/file.zip
        // on disk.
        const std::string path = std::string("Bad/") + (c.fileText.empty() ? "absent" : "file");
        if (!c.fileText.empty()) resources.write(path + ".zip", c.fileText);

        std::string text = "kept";
        EXPECT_FALSE(ZipCompress::UnzipFile(path, text));
        EXPECT_EQ(text, "kept");
        EXPECT_EQ(Generalfunction::readZipTxt(path), "");
        EXPECT_TRUE(world.logged("[ZipUtility.UnzipFile]: "));
        // Stops the test here when nothing was logged, since back() on an empty vector is
        // undefined.
        ASSERT_FALSE(testLog.empty());
        EXPECT_THAT(testLog.back(), HasSubstr("[ZipUtility.UnzipFile]: "));
    }
}

TEST_F(ZipCompressTest, AStreamWhoseReadsFailGivesFalseAndALogLine) {
    std::ifstream folder(world.dataDir(), std::ios::binary); // opens, but every read fails
    ASSERT_TRUE(folder.is_open());
    std::string text = "kept";
    EXPECT_FALSE(ZipCompress::UnzipFile(&folder, text));
    EXPECT_EQ(text, "kept");
    EXPECT_TRUE(world.logged("[ZipUtility.UnzipFile]: the zip stream cannot be read"));
}

TEST_F(ZipCompressTest, NullInputsReadNothing) {
    std::string text = "kept";
    EXPECT_FALSE(ZipCompress::UnzipFile(std::string_view(), text));
    EXPECT_FALSE(ZipCompress::UnzipFile(std::span<const std::uint8_t>(), text));
    // The cast selects the stream overload, which a bare nullptr could not name.
    EXPECT_FALSE(ZipCompress::UnzipFile(static_cast<std::istream*>(nullptr), text));
    EXPECT_EQ(text, "kept");
}

TEST_F(ZipCompressTest, ThePasswordComesFromTheSettings) {
    resources.write("Lists/other.zip", zipOf({{"list.txt", "secret"}}, "another-password"));
    EXPECT_EQ(Generalfunction::readZipTxt("Lists/other"), "");
    platform::Settings::set(ZipCompress::kPasswordSetting, "another-password");
    // The same file now opens, so neither the old password nor the earlier empty result may be
    // cached.
    EXPECT_EQ(Generalfunction::readZipTxt("Lists/other"), "secret");
}

} // namespace
} // namespace wordwheel::test
