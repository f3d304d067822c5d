// Package identifiers from outside: which are accepted before a link is built.

#include "platform/device/PackageId.hpp"
#include "tests/support/TestWorld.hpp"

#include <string>

namespace platform::test {
namespace {

using namespace std::string_literals;

struct Case {
    std::string id;
    bool valid;
};

TEST(PackageIdTest, SyntaxTable) {
    const std::string longestSegment(PackageId::kMaxLength - 2, 'a');
    const Case cases[] = {
        {"com.example.game", true},
        {"a.b", true},
        {"Com.Example_2.Game_", true},
        {"com.x1_y2.z", true},
        {"a." + longestSegment, true},  // exactly 255 characters
        {"a." + longestSegment + "b", false},  // 256
        {"", false},
        {"com", false},           // one segment
        {".com.example", false},  // empty first segment
        {"com..example", false},  // empty segment inside
        {"com.example.", false},  // empty last segment
        {"com.1example", false},  // a segment starting with a digit
        {"com._example", false},  // a segment starting with an underscore
        {"com.exa-mple", false},  // hyphen
        {"com.exa mple", false},  // blank
        {"com.example/../x", false},
        {"com.example?id=x", false},
        {"com.example&x=1", false},
        {"com.ex\u00e4mple", false},  // non-ASCII letter
        {"com.ex\0ample"s, false},
        {"com.example\n", false},
    };
    for (const Case& c : cases) EXPECT_EQ(PackageId::isValid(c.id), c.valid) << '"' << c.id << '"';
}

TEST(PackageIdTest, CheckLogsTheRefusalWithThePurpose) {
    TestWorld world;
    EXPECT_TRUE(PackageId::check("com.example.game", "store page"));
    EXPECT_TRUE(world.logLines(LogLevel::Warning).empty());
    EXPECT_FALSE(PackageId::check("javascript:alert(1)", "store page"));
    EXPECT_TRUE(world.logged("store page refused"));
    EXPECT_TRUE(world.logged("javascript:alert(1)"));
}

} // namespace
} // namespace platform::test
