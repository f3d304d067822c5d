/*
 * Checks how a server address is joined from the "server.host" setting and a path, and that
 * requests advance with the world's frames. The joining tests need no server; the others fetch
 * "/text" from the loopback server.
 */
#include "platform/assets/Settings.hpp"
#include "tests/platform/net/NetTest.hpp"

namespace platform::test {
namespace {

struct ServerUrlCase {
    const char* host;
    const char* path;
    const char* expected;
};

class ServerUrlTest : public WorldTest, public ::testing::WithParamInterface<ServerUrlCase> {};

TEST_P(ServerUrlTest, JoinsHostAndPathWithOneSlash) {
    Settings::set("server.host", GetParam().host);
    EXPECT_EQ(WebRequests::serverUrl(GetParam().path), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Joins, ServerUrlTest,
    ::testing::Values(ServerUrlCase{"http://127.0.0.1:8080", "/WordServer/a.json", "http://127.0.0.1:8080/WordServer/a.json"},
                      ServerUrlCase{"http://127.0.0.1:8080/", "/WordServer/a.json", "http://127.0.0.1:8080/WordServer/a.json"},
                      ServerUrlCase{"http://host//", "//a", "http://host/a"},
                      ServerUrlCase{"http://host", "a?b=1", "http://host/a?b=1"},
                      ServerUrlCase{"https://host/base", "/a/", "https://host/base/a/"}));

using ServerHostTest = WorldTest;

TEST_F(ServerHostTest, WarnsWhenUnset) {
    Settings::set("server.host", "");
    // Without a host the path comes back unchanged, and the warning names the setting.
    EXPECT_EQ(WebRequests::serverUrl("/a"), "/a");
    EXPECT_TRUE(world.logged("server.host"));
}

class WebRequestsTest : public NetTest {};

TEST_F(WebRequestsTest, ServerUrlReachesTheConfiguredServer) {
    // The host ends in a slash here and the path starts with one, so the fetch depends on the
    // joining as well.
    Settings::set("server.host", server.url("/"));
    auto request = WebRequest::get(WebRequests::serverUrl("/text"), 4.0f);
    stepUntilDone(*request);
    EXPECT_EQ(request->text(), "plain words");
}

TEST_F(WebRequestsTest, RequestsWaitForTheFrames) {
    auto request = WebRequest::get(server.url("/text"), 4.0f);
    // Ample real time for a loopback answer, so a request still not done shows that time alone
    // does not advance it.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(request->isDone()); // nothing moves between frames
    EXPECT_EQ(WebRequests::runningCount(), 1u);
    stepUntilDone(*request);
    EXPECT_TRUE(request->succeeded());
}

} // namespace
} // namespace platform::test
