// Links opened on the desktop: only web and mail links reach the backend.

#include "tests/platform/device/DeviceTest.hpp"

#include "platform/device/UrlOpener.hpp"

namespace platform::test {
namespace {

using namespace std::string_literals;

// Runs a table of links through UrlOpener::open and checks three results for each: the return
// value, whether the link reached the backend caught by the fixture, and whether a refusal was
// logged. A second test lets the backend itself fail.
struct Case {
    std::string url;
    bool allowed;
};

TEST_F(DeviceTest, OnlyWebAndMailLinksReachTheBackend) {
    // Schemes match in any letter case. Line breaks are refused only in raw form: the mail link
    // with %0d%0a passes, the web link with a real one does not. The last row is 20 characters
    // over the limit, the length of its prefix.
    const Case cases[] = {
        {"https://example.com/store/apps/details?id=com.example.game", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM/", true},
        {"https://user@example.com:8443/a#b", true},
        {"mailto:support@example.com?subject=Hi&body=a%0d%0ab", true},
        {"MailTo:support@example.com", true},
        {"", false},
        {"example.com", false},  // no scheme
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"market://details?id=com.example.game", false},
        {"ftp://example.com/file", false},
        {"https:example.com", false},  // no authority
        {"https://", false},           // no host
        {"https:///path", false},
        {"https://@example.com", false},
        {"mailto:", false},
        {"https://example.com/a b", false},  // blank
        {"https://example.com/\n--flag", false},
        {"https://example.com/\0x"s, false},
        {"https://example.com/\x7f", false},
        {" https://example.com", false},
        {"https://example.com/" + std::string(UrlOpener::kMaxLength, 'a'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // All rows share one fixture. Without clearing, the second row would find two links where
        // it expects one.
        openedUrls.clear();
        world.clearLog();
        EXPECT_EQ(UrlOpener::open(c.url), c.allowed);
        EXPECT_EQ(openedUrls.size(), c.allowed ? 1u : 0u);
        EXPECT_EQ(warned("link refused"), !c.allowed);
    }
}

TEST_F(DeviceTest, BackendFailureIsReported) {
    backendAnswer = false;
    EXPECT_FALSE(UrlOpener::open("https://example.com"));
    // The link did reach the backend, so the false above is the backend's answer passed on and not
    // a refusal.
    EXPECT_EQ(openedUrls, std::vector<std::string>{"https://example.com"});
}

} // namespace
} // namespace platform::test
