/*
 * Checks in-memory requests from start to outcome: body, status, error text, time-out, redirects,
 * size cap, logging and cancelling. A test starts a request, steps frames until it is done or a
 * condition holds, and then reads the outcome from the request object. Time is part of many
 * checks: a long time-out combined with a short wait shows that a request ended for the intended
 * reason and not by timing out. The early endings also look at the count of running requests,
 * which the requests share.
 */
#include "platform/engine/Statics.hpp"
#include "tests/platform/net/NetTest.hpp"

#include <gmock/gmock.h>

namespace platform::test {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Shorter than the 5 seconds that stepUntilDone waits by default, so a request that hangs still
// ends with a time-out the test can report.
constexpr float kTimeout = 4.0f;
// Long enough that a request ending "at once" cannot have ended by timing out.
constexpr float kLongTimeout = 30.0f;
// A request that fails before any connection (or at its refusal) is done within this many frames.
constexpr int kFewFrames = 20;

// Takes the bytes as they are, though a literal passed in ends at its first zero byte.
std::vector<std::uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

class WebRequestTest : public NetTest {};

// --- bodies ---

struct BodyCase {
    const char* path;
    std::vector<std::uint8_t> expected;
};

class BodyTest : public NetTest, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(BodyTest, ArrivesUntouched) {
    auto request = WebRequest::get(server.url(GetParam().path), kTimeout);
    stepUntilDone(*request);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "");
    EXPECT_TRUE(request->succeeded());
    EXPECT_EQ(request->status(), 200);
    EXPECT_EQ(request->body(), GetParam().expected);
    // The text must hold the same bytes as the body: the byte-order mark stays, and so does the
    // zero byte of "/bytes".
    EXPECT_EQ(request->text(), std::string(GetParam().expected.begin(), GetParam().expected.end()));
}

INSTANTIATE_TEST_SUITE_P(Bodies, BodyTest,
                         ::testing::Values(BodyCase{"/text", bytesOf("plain words")},
                                           BodyCase{"/bom", bytesOf("\xEF\xBB\xBF{\"ok\":true}")},
                                           BodyCase{"/bytes", allByteValues()}));

// --- statuses ---

struct StatusCase {
    const char* path;
    int status;
    const char* error;
};

class StatusTest : public NetTest, public ::testing::WithParamInterface<StatusCase> {};

// An HTTP error still counts as an answer, so the status is kept beside the error: "/not-there"
// gives 404 and "HTTP 404". A 204 succeeds although it has no body.
TEST_P(StatusTest, OnlyTwoHundredsSucceed) {
    auto request = WebRequest::get(server.url(GetParam().path), kTimeout);
    stepUntilDone(*request);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->status(), GetParam().status);
    EXPECT_EQ(request->error(), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Statuses, StatusTest,
                         ::testing::Values(StatusCase{"/not-there", 404, "HTTP 404"},
                                           StatusCase{"/status/500", 500, "HTTP 500"},
                                           StatusCase{"/status/302", 302, "HTTP 302"}, // no Location to follow
                                           StatusCase{"/status/204", 204, ""}));

// --- no answer ---

TEST_F(WebRequestTest, RefusedConnectionEndsWithinAFewFrames) {
    LoopbackSocket closedPort(false);
    auto request = WebRequest::get(closedPort.url("/text"), kLongTimeout);
    // stepUntilDone returns the frames it stepped. Twenty frames sleep about 100 ms in total, far
    // from the 30 second time-out, so the refusal itself must have ended the request.
    EXPECT_LE(stepUntilDone(*request), kFewFrames);
    ASSERT_TRUE(request->isDone());
    EXPECT_THAT(request->error(), Not(IsEmpty()));
    EXPECT_EQ(request->status(), 0);
    EXPECT_TRUE(world.logged("failed"));
}

TEST_F(WebRequestTest, SilentServerEndsAtTheTimeout) {
    // The kernel accepts the connection but nothing answers, which leaves the time-out as the way
    // for this request to end.
    LoopbackSocket silent(true);
    auto request = WebRequest::get(silent.url("/text"), 0.5f);
    // Well before the time-out it is still waiting (a time-out read as milliseconds would not be).
    stepFor(std::chrono::milliseconds(200));
    EXPECT_FALSE(request->isDone());
    stepUntilDone(*request);
    ASSERT_TRUE(request->isDone());
    EXPECT_THAT(request->error(), HasSubstr("timed out"));
    // No response line ever arrived, so there is no status to report.
    EXPECT_EQ(request->status(), 0);
}

// --- slow bodies: the time-out covers the whole transfer ---

struct SlowCase {
    const char* query;
    float timeout;
    const char* error; // empty: succeeds
    const char* body;
};

class SlowBodyTest : public NetTest, public ::testing::WithParamInterface<SlowCase> {};

TEST_P(SlowBodyTest, EndsByTheTimeout) {
    auto request = WebRequest::get(server.url(std::string("/slow") + GetParam().query), GetParam().timeout);
    stepUntilDone(*request);
    ASSERT_TRUE(request->isDone());
    // An empty expected text is found in any string, so this check alone would accept an
    // unexpected error; the next one compares whether both are empty.
    EXPECT_THAT(request->error(), HasSubstr(GetParam().error));
    EXPECT_EQ(request->error().empty(), std::string_view(GetParam().error).empty());
    // Holds for the timed-out case too: the headers arrive well before the time runs out, and the
    // status stays available.
    EXPECT_EQ(request->status(), 200);
    if (request->succeeded()) {
        EXPECT_EQ(request->text(), GetParam().body);
    }
}

// The first case needs 5 x 60 = 300 ms of its 3 s. The second needs 40 x 50 = 2000 ms but has 500;
// pieces keep arriving all the while, so a limit on idle time alone would not end it.
INSTANTIATE_TEST_SUITE_P(
    SlowBodies, SlowBodyTest,
    ::testing::Values(SlowCase{"?pieces=5&gap=60", 3.0f, "", "piece-0;piece-1;piece-2;piece-3;piece-4;"},
                      SlowCase{"?pieces=40&gap=50", 0.5f, "timed out", ""}));

// --- what may be fetched ---

struct RefusedCase {
    const char* name;
    std::string url;
};

class RefusedTest : public NetTest, public ::testing::WithParamInterface<RefusedCase> {};

// The refusal must come within a few frames. A request that had got as far as the silent socket
// would still be waiting there, and the frame count would exceed the limit.
TEST_P(RefusedTest, OnlyHttpAndHttpsRun) {
    auto request = WebRequest::get(GetParam().url, kLongTimeout);
    EXPECT_LE(stepUntilDone(*request), kFewFrames);
    ASSERT_TRUE(request->isDone());
    EXPECT_THAT(request->error(), Not(IsEmpty()));
    EXPECT_THAT(request->body(), IsEmpty());
}

// The silent socket would hold any protocol that got as far as connecting until the time-out.
const LoopbackSocket& silentSocket() {
    // Created on first use, because the parameter lists below call this while the program's
    // globals are still being set up. It lives until the program ends, which keeps the port in the
    // listed addresses silent; once closed, it would refuse connections and the cases would prove
    // nothing.
    static const LoopbackSocket socket(true);
    return socket;
}

// "garbage" has an opening bracket for an IPv6 address that is never closed, so no host can be
// read from it.
INSTANTIATE_TEST_SUITE_P(Schemes, RefusedTest,
                         ::testing::Values(RefusedCase{"file", "file:///etc/hostname"},
                                           RefusedCase{"ftp", silentSocket().url("/x", "ftp")},
                                           RefusedCase{"gopher", silentSocket().url("/x", "gopher")},
                                           RefusedCase{"empty", ""},
                                           RefusedCase{"garbage", "http://[::1"}),
                         [](const auto& testCase) { return testCase.param.name; });

struct RedirectCase {
    const char* name;
    std::string path;
    const char* body; // empty: fails
};

class RedirectTest : public NetTest, public ::testing::WithParamInterface<RedirectCase> {};

// With the long time-out, a redirect followed to the silent socket would still be waiting.
TEST_P(RedirectTest, FollowsAFewOverHttpOnly) {
    auto request = WebRequest::get(server.url(GetParam().path), kLongTimeout);
    stepUntilDone(*request);
    // The wait ends after 5 s and the request's time-out is 30 s, so one stuck at the silent
    // socket fails here.
    ASSERT_TRUE(request->isDone());
    const std::string expected = GetParam().body;
    EXPECT_EQ(request->succeeded(), !expected.empty()) << request->error();
    if (!expected.empty()) {
        EXPECT_EQ(request->text(), expected);
    }
}

// "/redirect/N" gives exactly N redirects, so the second and third cases lie on either side of the
// limit. The last two start on HTTP and are sent to another scheme, which tests the redirect
// target and not the first address.
INSTANTIATE_TEST_SUITE_P(
    Redirects, RedirectTest,
    ::testing::Values(RedirectCase{"none", "/redirect/0", "arrived"},
                      RedirectCase{"atTheLimit", "/redirect/" + std::to_string(WebRequest::kMaxRedirects), "arrived"},
                      RedirectCase{"overTheLimit", "/redirect/" + std::to_string(WebRequest::kMaxRedirects + 1), ""},
                      RedirectCase{"toAFile", "/redirect-to?url=file:///etc/hostname", ""},
                      RedirectCase{"toFtp", "/redirect-to?url=" + silentSocket().url("/x", "ftp"), ""}),
    [](const auto& testCase) { return testCase.param.name; });

// --- body size cap ---

struct SizeCase {
    const char* name;
    std::string path;
    bool succeeds;
};

class BodyCapTest : public NetTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(BodyCapTest, RefusesBodiesOverTheCap) {
    auto request = WebRequest::get(server.url(GetParam().path), kLongTimeout);
    // Bodies of this size may need more than the default patience, even over loopback.
    stepUntilDone(*request, std::chrono::seconds(20));
    ASSERT_TRUE(request->isDone());
    if (GetParam().succeeds) {
        EXPECT_EQ(request->error(), "");
        // The body at the cap must arrive whole, not cut short.
        EXPECT_EQ(request->body().size(), WebRequest::kMaxBodyBytes);
    } else {
        EXPECT_THAT(request->error(), HasSubstr("64 MiB"));
    }
}

// These two must stay above the list that uses them: globals of one source file are initialised in
// the order they are defined.
const std::string kCap = std::to_string(WebRequest::kMaxBodyBytes);
const std::string kOverCap = std::to_string(WebRequest::kMaxBodyBytes + 1);

// Over the cap is tried in two ways: "/sized" announces the excess in its Content-Length, while
// "/chunked" gives no length, so it can be noticed only by counting what arrives.
INSTANTIATE_TEST_SUITE_P(Sizes, BodyCapTest,
                         ::testing::Values(SizeCase{"atTheCap", "/sized/" + kCap, true},
                                           SizeCase{"announcedOverTheCap", "/sized/" + kOverCap, false},
                                           SizeCase{"streamedOverTheCap", "/chunked/" + kOverCap, false}),
                         [](const auto& testCase) { return testCase.param.name; });

// --- several at once, logging ---

TEST_F(WebRequestTest, ConcurrentRequestsKeepTheirOwnOutcomes) {
    // Four requests with different endings overlap: a success, an HTTP error, a refused connection
    // and a body that takes about 90 ms. Each must keep its own result.
    LoopbackSocket closedPort(false);
    auto text = WebRequest::get(server.url("/text"), kTimeout);
    auto missing = WebRequest::get(server.url("/not-there"), kTimeout);
    auto refused = WebRequest::get(closedPort.url("/text"), kTimeout);
    auto slow = WebRequest::get(server.url("/slow?pieces=3&gap=30"), kTimeout);
    // Checked before the first frame: a request counts as running from the moment it is made.
    EXPECT_EQ(WebRequests::runningCount(), 4u);
    stepUntil([&] { return text->isDone() && missing->isDone() && refused->isDone() && slow->isDone(); });
    EXPECT_EQ(text->text(), "plain words");
    EXPECT_EQ(missing->error(), "HTTP 404");
    EXPECT_EQ(refused->status(), 0);
    EXPECT_THAT(refused->error(), Not(IsEmpty()));
    EXPECT_EQ(slow->text(), "piece-0;piece-1;piece-2;");
    EXPECT_EQ(WebRequests::runningCount(), 0u);
}

TEST_F(WebRequestTest, LogsHostAndPathButNotTheQuery) {
    auto request = WebRequest::get(server.url("/text?token=s3cret-value"), kTimeout);
    stepUntilDone(*request);
    ASSERT_TRUE(request->succeeded());
    // The address is looked for without its query, so the first check shows that the request was
    // logged at all; otherwise the second could pass on an empty log.
    EXPECT_TRUE(world.logged(server.url("/text")));
    EXPECT_FALSE(world.logged("s3cret"));
}

// --- ending early ---

TEST_F(WebRequestTest, DisposeCancelsARunningTransfer) {
    // About 5 s of sending against a time-out of 4 s, so the request cannot finish by itself
    // before it is disposed.
    auto request = WebRequest::get(server.url("/slow?pieces=100&gap=50"), kTimeout);
    // Waits for the server to begin its answer, so that a transfer under way is cancelled and not
    // one still waiting to start.
    stepUntil([&] { return server.slowStarted(); });
    ASSERT_FALSE(request->isDone());
    request->dispose();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "cancelled");
    EXPECT_EQ(WebRequests::runningCount(), 0u);
    // Further frames must not replace the outcome with a late result of the transfer.
    world.step(3);
    EXPECT_EQ(request->error(), "cancelled");
    request->dispose(); // twice is harmless
}

TEST_F(WebRequestTest, DisposeKeepsAFinishedOutcome) {
    auto request = WebRequest::get(server.url("/text"), kTimeout);
    stepUntilDone(*request);
    // Disposing of a finished request must neither turn it into "cancelled" nor drop its body.
    request->dispose();
    EXPECT_TRUE(request->succeeded());
    EXPECT_EQ(request->text(), "plain words");
}

TEST_F(WebRequestTest, DroppingTheLastReferenceCancels) {
    auto request = WebRequest::get(server.url("/slow?pieces=100&gap=50"), kTimeout);
    stepUntil([&] { return server.slowStarted(); });
    request.reset();
    // Checked without stepping a frame, so letting go of the last reference must itself take the
    // request off the count.
    EXPECT_EQ(WebRequests::runningCount(), 0u);
    world.step(3); // the pool no longer knows the freed request
}

TEST_F(WebRequestTest, ResetStaticsCancelsEveryRunningRequest) {
    auto first = WebRequest::get(server.url("/slow?pieces=100&gap=50"), kTimeout);
    auto second = WebRequest::get(server.url("/slow?pieces=100&gap=50"), kTimeout);
    // The flag is raised by whichever of the two answers starts first, so the other may be at an
    // earlier stage; both must end as cancelled.
    stepUntil([&] { return server.slowStarted(); });
    resetStatics();
    // The test's own references keep both objects alive through the reset, so their outcomes can
    // still be read.
    EXPECT_EQ(first->error(), "cancelled");
    EXPECT_EQ(second->error(), "cancelled");
    EXPECT_EQ(WebRequests::runningCount(), 0u);
    first->dispose(); // after the pool is gone
    // Covers the other late path: the destructor, too, has to cope with the pool being gone.
    second.reset();
}

} // namespace
} // namespace platform::test
