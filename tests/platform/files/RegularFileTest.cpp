// Whole-file reads and writes: what a regular file gives and takes, and how everything else
// standing at the path is refused at once, with a reason, instead of hanging or throwing.

#include "platform/files/RegularFile.hpp"
#include "tests/support/TestWorld.hpp"

#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Replaces whatever the file held. The length comes from the string, so zero bytes are written
// too, and the temporary stream closes at the end of the statement, before anyone reads the file.
void writeText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// One thing that can stand at a path, with the refusal it must cause. The reason needs to match
// only a part of the problem's text.
struct RefusedCase {
    const char* name;
    std::function<void(const fs::path&)> plant; // puts something at the path
    // True only where no file can be found at the path; something that exists but cannot be used
    // gives false, as the symlink loop does.
    bool missing;
    const char* reason;
};

// Shared by the read and the map tests, which both pass a limit of 16 bytes, so the 17 bytes of
// the last row are one too many.
const RefusedCase kRefused[] = {
    {"Nothing", [](const fs::path&) {}, true, "does not exist"},
    {"UnderARegularFile",
     [](const fs::path& file) {
         // A path that continues below a regular file fails with a different system error
         // (ENOTDIR) from a plain missing name (ENOENT), yet both must be reported as missing.
         writeText(file.parent_path() / "plain", "x");
         fs::create_symlink(file.parent_path() / "plain" / "below", file);
     },
     true, "does not exist"},
    {"Folder", [](const fs::path& file) { fs::create_directory(file); }, false, "is not a regular file (a folder)"},
    {"Fifo", [](const fs::path& file) { ::mkfifo(file.c_str(), 0644); }, false, "is not a regular file (a FIFO)"},
    {"Device", [](const fs::path& file) { fs::create_symlink("/dev/null", file); }, false,
     "is not a regular file (a device)"},
    {"SymlinkLoop", [](const fs::path& file) { fs::create_symlink(file, file); }, false, "cannot be opened"},
    // Reading this process's memory from address 0 fails with EIO, even for root.
    {"ReadError", [](const fs::path& file) { fs::create_symlink("/proc/self/mem", file); }, false,
     "cannot be read: Input/output error"},
    {"OverTheLimit", [](const fs::path& file) { writeText(file, std::string(17, 'x')); }, false,
     "is larger than 16 bytes (17 bytes)"},
};

using RegularFileTest = WorldTest;

class RegularFileRefusedTest : public WorldTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RegularFileRefusedTest, GivesNothingAndTheReasonAtOnce) {
    const fs::path file = world.dataDir() / "target";
    GetParam().plant(file);
    FileProblem problem;
    // Nothing ever writes to the FIFO, so an open that waits for a writer would hang the test
    // here. The device row leads to /dev/null, which reads as empty and would pass for an empty
    // file if its type were not checked.
    EXPECT_EQ(RegularFile::read<std::string>(file, 16, problem), std::nullopt);
    EXPECT_EQ(problem.missing, GetParam().missing);
    EXPECT_THAT(problem.text, HasSubstr(GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(Paths, RegularFileRefusedTest, ::testing::ValuesIn(kRefused),
                         [](const auto& each) { return std::string(each.param.name); });

TEST_F(RegularFileTest, ARegularFileIsReadWholeInEitherBuffer) {
    const fs::path file = world.dataDir() / "text";
    // The explicit length keeps the zero byte, where a plain literal would end: 5 + 1 + 8 = 14
    // bytes.
    const std::string text("bytes\0and more", 14);
    writeText(file, text);
    FileProblem problem;
    // The limit equals the file's size, so it is inclusive: 14 bytes pass a limit of 14.
    EXPECT_EQ(RegularFile::read<std::string>(file, 14, problem), text);
    const std::optional<std::vector<std::uint8_t>> bytes = RegularFile::read<std::vector<std::uint8_t>>(file, 14, problem);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), text);
    writeText(file, "");
    // An empty file is a valid result, an empty string, and not the nullopt that marks a refusal.
    EXPECT_EQ(RegularFile::read<std::string>(file, 14, problem), "");
}

TEST_F(RegularFileTest, AMappedFileShowsItsBytesAndWhatCannotBeReadIsRefusedAlike) {
    const fs::path file = world.dataDir() / "face";
    writeText(file, "mapped bytes");
    FileProblem problem;
    const std::optional<MappedFile> mapped = RegularFile::map(file, 64, problem);
    ASSERT_TRUE(mapped.has_value()) << problem.text;
    EXPECT_EQ(std::string(mapped->bytes().begin(), mapped->bytes().end()), "mapped bytes");
    // The mapped bytes are compared before this line, because it cuts the file short while the
    // mapping is still held, and pages past a file's end cannot be read. The same empty file that
    // can be read is refused for mapping.
    writeText(file, "");
    EXPECT_FALSE(RegularFile::map(file, 64, problem).has_value());
    EXPECT_EQ(problem.text, "is empty");
    int planted = 0;
    for (const RefusedCase& refused : kRefused) {
        if (std::string(refused.name) == "ReadError") continue; // it claims no bytes: "is empty"
        // Each row leaves its object behind, so each gets a path of its own: target0, target1 and
        // so on.
        const fs::path target = world.dataDir() / ("target" + std::to_string(planted++));
        refused.plant(target);
        EXPECT_FALSE(RegularFile::map(target, 16, problem).has_value()) << refused.name;
        EXPECT_THAT(problem.text, HasSubstr(refused.reason)) << refused.name;
    }
}

TEST_F(RegularFileTest, AFileThatClaimsNoSizeIsStillReadToItsEnd) {
    // /proc files report a size of 0 and hold text all the same.
    FileProblem problem;
    // A reader that relied on the reported size would return nothing here; the content has to be
    // read until the end, within the limit of 1048576 bytes.
    const std::optional<std::string> status = RegularFile::read<std::string>("/proc/self/status", 1u << 20, problem);
    ASSERT_TRUE(status.has_value()) << problem.text;
    EXPECT_THAT(*status, HasSubstr("Name:"));
    // The reported size of 0 is below 8, so this refusal can come only from counting the bytes
    // actually read.
    EXPECT_EQ(RegularFile::read<std::string>("/proc/self/status", 8, problem), std::nullopt);
    EXPECT_THAT(problem.text, HasSubstr("is larger than 8 bytes"));
}

struct WriteRefusedCase {
    const char* name;
    std::function<void(const fs::path&)> plant;
    const char* reason;
};

// The rows fail at different points. The folder, the FIFO without a reader and the missing folder
// are refused by open itself, the FIFO because a non-blocking open for writing finds no reader.
// /dev/null opens normally, so only a check of its type can refuse it.
const WriteRefusedCase kWriteRefused[] = {
    {"Folder", [](const fs::path& file) { fs::create_directory(file); }, "cannot be opened for writing: Is a directory"},
    {"FifoWithoutAReader", [](const fs::path& file) { ::mkfifo(file.c_str(), 0644); },
     "cannot be opened for writing: No such device or address"},
    {"Device", [](const fs::path& file) { fs::create_symlink("/dev/null", file); }, "is not a regular file (a device)"},
    {"MissingFolder", [](const fs::path& file) { fs::remove(file.parent_path()); }, "cannot be opened for writing"},
};

class RegularFileWriteRefusedTest : public WorldTest, public ::testing::WithParamInterface<WriteRefusedCase> {};

TEST_P(RegularFileWriteRefusedTest, GivesNoDescriptorAndTheReasonAtOnce) {
    // The extra folder lets the MissingFolder row remove the file's parent without touching the
    // world's data directory. It is still empty then, which fs::remove requires.
    const fs::path file = world.dataDir() / "below" / "target";
    fs::create_directory(file.parent_path());
    GetParam().plant(file);
    FileProblem problem;
    EXPECT_FALSE(RegularFile::write(file, "text", O_CREAT | O_TRUNC, problem));
    EXPECT_THAT(problem.text, HasSubstr(GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(Paths, RegularFileWriteRefusedTest, ::testing::ValuesIn(kWriteRefused),
                         [](const auto& each) { return std::string(each.param.name); });

TEST_F(RegularFileTest, AFifoWithAReaderIsStillNoFileToWrite) {
    const fs::path file = world.dataDir() / "fifo";
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    // Non-blocking, so the open returns although there is no writer. With this reader in place,
    // opening the FIFO for writing would succeed, which leaves the type check as the only ground
    // for refusal.
    const int reader = ::open(file.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    FileProblem problem;
    // The result is a descriptor, so failure is -1 rather than false.
    EXPECT_EQ(RegularFile::openForWriting(file, 0, problem), -1);
    EXPECT_THAT(problem.text, HasSubstr("is not a regular file (a FIFO)"));
    ::close(reader);
}

TEST_F(RegularFileTest, WritingCreatesReplacesAndAppends) {
    const fs::path file = world.dataDir() / "text";
    FileProblem problem;
    // O_TRUNC makes the second write replace "first" entirely, and O_APPEND then adds to the end
    // without clearing, so "second" and " line" become "second line".
    ASSERT_TRUE(RegularFile::write(file, "first", O_CREAT | O_TRUNC, problem)) << problem.text;
    ASSERT_TRUE(RegularFile::write(file, "second", O_CREAT | O_TRUNC, problem)) << problem.text;
    ASSERT_TRUE(RegularFile::write(file, " line", O_CREAT | O_APPEND, problem)) << problem.text;
    EXPECT_EQ(RegularFile::read<std::string>(file, 64, problem), "second line");
}

} // namespace
} // namespace platform::test
