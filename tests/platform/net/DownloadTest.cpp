/*
 * Drives file downloads against the loopback server and judges them mainly by what is left on
 * disk. A test starts a request, steps frames so that it can move, and then compares a folder's
 * complete listing with the exact files expected, so a stray temporary fails it just as a missing
 * file does. The same fixture serves the successes, the failures, the early endings and the
 * refused destinations. Several tests place an older file at the destination first, to tell a
 * replaced file from one left alone.
 */
#include "platform/engine/Statics.hpp"
#include "tests/platform/net/NetTest.hpp"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace platform::test {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::Pair;

// Kept below the 5 seconds of NetTest::kPatience, so a stuck request times out before
// stepUntilDone gives up on it.
constexpr float kTimeout = 4.0f;
const std::string kOld = "the old package";

// A file that cannot be opened reads as an empty string, not as an error.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, const std::string& content) {
    // An ofstream creates the file but not its folders, so these must exist first.
    fs::create_directories(path.parent_path());
    // The stream is a temporary, so the content is flushed and the file closed by the end of this
    // statement.
    std::ofstream(path, std::ios::binary) << content;
}

/// Downloads into dataDir/root; the files there are what the tests look at.
class DownloadTest : public NetTest {
protected:
    fs::path root() const { return world.dataDir() / "root"; }
    fs::path folder() const { return root() / "PushAsset"; }
    fs::path package() const { return folder() / "pkg"; }

    /// Every regular file under a folder (recursively), by path relative to it, with its content.
    static std::map<std::string, std::string> filesUnder(const fs::path& dir) {
        std::map<std::string, std::string> files;
        std::error_code error;
        // With the error code, a folder that does not exist gives an empty map instead of an
        // exception; the tests that expect no files rely on this. Folders themselves are not
        // listed, so an empty one left behind goes unnoticed.
        for (const auto& entry : fs::recursive_directory_iterator(dir, error))
            if (entry.is_regular_file()) files[fs::relative(entry.path(), dir).string()] = readFile(entry.path());
        return files;
    }

    // Recognises a temporary by its ".part" ending alone, whatever the rest of its name is.
    bool temporaryExists() const {
        for (const auto& [name, content] : filesUnder(folder()))
            if (name.ends_with(".part")) return true;
        return false;
    }

    // Bound but not listening, and held for the life of the fixture, so connections to its port
    // are refused and no other program can take the port meanwhile.
    LoopbackSocket closedPort{false};
};

TEST_F(DownloadTest, IsWrittenUnderATemporaryNameThenRenamed) {
    // 30 pieces 20 ms apart take about 600 ms: many frames in which to catch the temporary, yet
    // far from the 4 second time-out.
    auto request = WebRequest::download(server.url("/slow?pieces=30&gap=20"), "PushAsset/pkg", root(), kTimeout);
    // Also stops when the request is done, so an early failure shows at once instead of after the
    // whole patience.
    stepUntil([&] { return temporaryExists() || request->isDone(); });
    ASSERT_FALSE(request->isDone());
    EXPECT_FALSE(fs::exists(package())); // nothing stands at the destination while it is written

    stepUntilDone(*request);
    ASSERT_TRUE(request->succeeded()) << request->error();
    EXPECT_EQ(request->status(), 200);
    EXPECT_THAT(request->body(), IsEmpty()); // the bytes went to the file
    std::string expected;
    for (int i = 0; i < 30; ++i) expected += "piece-" + std::to_string(i) + ";";
    // The exact match also proves that the temporary is gone after the rename.
    EXPECT_THAT(filesUnder(folder()), ElementsAre(Pair("pkg", expected)));
}

class DestinationFormTest : public DownloadTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DestinationFormTest, LandsAtTheSameFile) {
    const fs::path given = GetParam();
    // An absolute parameter is moved under the root, which is known only at run time:
    // "/PushAsset/pkg" loses its leading slash and becomes root()/PushAsset/pkg. Relative ones,
    // such as "PushAsset/./new/../pkg", are passed on as written.
    const fs::path destination = given.is_absolute() ? root() / given.relative_path() : given;
    // With an older file in place, success also means replacing it.
    writeFile(package(), kOld);
    auto request = WebRequest::download(server.url("/bytes"), destination, root(), kTimeout);
    stepUntilDone(*request);
    ASSERT_TRUE(request->succeeded()) << request->error();
    const auto bytes = allByteValues();
    EXPECT_THAT(filesUnder(folder()), ElementsAre(Pair("pkg", std::string(bytes.begin(), bytes.end()))));
}

// "/..." stands for the same path made absolute under the root.
INSTANTIATE_TEST_SUITE_P(Forms, DestinationFormTest,
                         ::testing::Values("PushAsset/pkg", "/PushAsset/pkg", "PushAsset/./new/../pkg"));

// --- failures leave no file and no temporary, and never touch an older file ---

enum class Target { Server, ClosedPort };

// One way for a download to fail. The name becomes part of the test's name, and maxBytes stays at
// the general cap unless the case sets its own.
struct FailureCase {
    const char* name;
    Target target;
    std::string path;
    float timeout;
    std::size_t maxBytes = WebRequest::kMaxBodyBytes;
};

class DownloadFailureTest : public DownloadTest,
                            public ::testing::WithParamInterface<std::tuple<FailureCase, bool>> {};

TEST_P(DownloadFailureTest, LeavesNothingNewBehind) {
    const auto& [failure, hadOldFile] = GetParam();
    if (hadOldFile) writeFile(package(), kOld);
    const std::string url = failure.target == Target::Server ? server.url(failure.path) : closedPort.url(failure.path);
    auto request = WebRequest::download(url, package(), root(), failure.timeout, failure.maxBytes);
    // Longer than the usual patience, because the "overTheCap" case has to stream a body of the
    // full cap before it can fail.
    stepUntilDone(*request, std::chrono::seconds(20));
    ASSERT_TRUE(request->isDone());
    EXPECT_THAT(request->error(), Not(IsEmpty()));
    if (hadOldFile) EXPECT_THAT(filesUnder(folder()), ElementsAre(Pair("pkg", kOld)));
    else EXPECT_THAT(filesUnder(folder()), IsEmpty());
}

// Each of the six failures runs with and without an older file, twelve tests in all. "timedOut"
// would need 40 x 50 ms = 2 s but gets 0.5 s. The last two exceed a cap of 1024 by one byte:
// "/chunked/1025" announces no length, so the excess shows only as bytes arrive, while
// "/sized/1025" declares it in the headers.
INSTANTIATE_TEST_SUITE_P(
    Failures, DownloadFailureTest,
    ::testing::Combine(
        ::testing::Values(FailureCase{"notFound", Target::Server, "/not-there", kTimeout},
                          FailureCase{"timedOut", Target::Server, "/slow?pieces=40&gap=50", 0.5f},
                          FailureCase{"overTheCap", Target::Server,
                                      "/chunked/" + std::to_string(WebRequest::kMaxBodyBytes + 1), 30.0f},
                          FailureCase{"refusedConnection", Target::ClosedPort, "/bytes", kTimeout},
                          FailureCase{"overItsOwnCap", Target::Server, "/chunked/1025", kTimeout, 1024},
                          FailureCase{"announcedOverItsOwnCap", Target::Server, "/sized/1025", kTimeout, 1024}),
        ::testing::Bool()),
    [](const auto& testCase) {
        // GoogleTest needs distinct names, so the flag adds a suffix: "timedOut" and
        // "timedOutOverAnOldFile".
        return std::string(std::get<0>(testCase.param).name) + (std::get<1>(testCase.param) ? "OverAnOldFile" : "");
    });

// The counterpart of the 1025-byte failures: the cap itself is still allowed.
TEST_F(DownloadTest, ABodyOfExactlyItsCapArrives) {
    auto request = WebRequest::download(server.url("/sized/1024"), package(), root(), kTimeout, 1024);
    stepUntilDone(*request);
    ASSERT_TRUE(request->succeeded()) << request->error();
    EXPECT_EQ(fs::file_size(package()), 1024u);
}

// --- ending a download early ---

enum class Ending { Dispose, DropReference, ResetStatics };

class DownloadEndingTest : public DownloadTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(DownloadEndingTest, RemovesTheTemporaryAndKeepsTheOldFile) {
    writeFile(package(), kOld);
    // 100 pieces 50 ms apart take about 5 s, longer than the time-out, so the transfer cannot
    // complete before the test ends it.
    auto request = WebRequest::download(server.url("/slow?pieces=100&gap=50"), package(), root(), kTimeout);
    stepUntil([&] { return temporaryExists() || request->isDone(); });
    ASSERT_TRUE(temporaryExists());
    switch (GetParam()) {
    case Ending::Dispose: request->dispose(); break;
    case Ending::DropReference: request.reset(); break;
    case Ending::ResetStatics: resetStatics(); break;
    }
    // No frame is stepped after the ending, so the count and the files must already be right when
    // the call returns.
    EXPECT_EQ(WebRequests::runningCount(), 0u);
    // After DropReference the pointer is null and there is no outcome left to ask for.
    if (request) {
        EXPECT_EQ(request->error(), "cancelled");
    }
    EXPECT_THAT(filesUnder(folder()), ElementsAre(Pair("pkg", kOld)));
}

INSTANTIATE_TEST_SUITE_P(Endings, DownloadEndingTest,
                         ::testing::Values(Ending::Dispose, Ending::DropReference, Ending::ResetStatics));

// --- destinations outside the root are refused before anything is sent ---

class RefusedDestinationTest : public DownloadTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RefusedDestinationTest, IsDoneAtOnceAndSendsNothing) {
    fs::create_directories(root());
    fs::create_directories(world.dataDir() / "outside");
    // "link/escape" looks as if it lies under the root, but the link leads to a folder beside it,
    // so comparing path text alone would not catch it.
    fs::create_directory_symlink(world.dataDir() / "outside", root() / "link");
    std::string given = GetParam();
    // The data folder is not known when the parameters are listed, so a marker stands in for an
    // absolute path outside the root.
    if (given == "<absolute>") given = (world.dataDir() / "elsewhere").string();

    auto request = WebRequest::download(server.url("/bytes"), given, root(), kTimeout);
    EXPECT_TRUE(request->isDone());
    EXPECT_THAT(request->error(), HasSubstr("refused"));
    EXPECT_EQ(request->status(), 0);
    // A request that had been queued despite the refusal would get its chance to reach the server
    // in these frames.
    world.step(5);
    EXPECT_EQ(server.hits(), 0);
    // Looks at the whole data folder, since an escaped file would land beside the root, not in it.
    EXPECT_THAT(filesUnder(world.dataDir()), IsEmpty());
}

// Besides the ways out of the root, the list has destinations that name no file: "." is the root
// itself and "PushAsset/" a folder.
INSTANTIATE_TEST_SUITE_P(Destinations, RefusedDestinationTest,
                         ::testing::Values("../escape", "PushAsset/../../escape", "<absolute>", "link/escape", "",
                                           ".", "PushAsset/"));

TEST_F(DownloadTest, RefusesAnEmptyRoot) {
    auto request = WebRequest::download(server.url("/bytes"), package(), "", kTimeout);
    EXPECT_TRUE(request->isDone());
    EXPECT_THAT(request->error(), HasSubstr("refused"));
}

} // namespace
} // namespace platform::test
