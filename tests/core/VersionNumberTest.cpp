// Stored version texts read as the decimal numbers the A/B gates compare: the leading
// major.minor in the invariant culture, nothing for a text that does not start with a number.

#include "core/VersionNumber.hpp"

#include <gmock/gmock.h>

#include <optional>

namespace core::test {
namespace {

TEST(VersionNumberTest, AVersionReadsItsLeadingMajorMinor) {
    struct Case {
        std::string text;
        std::optional<long long> tenths;
        double value;
    };
    const std::vector<Case> cases{
        {"1.6", 16, 1.6},         {"1.6.2", 16, 1.6},    {"2", 20, 2.0},          {" 1.65", 16, 1.65},
        {"10.0.1", 100, 10.0},    {"1.", 10, 1.0},       {"1,5", 10, 1.0},        {"2.3", 23, 2.3},
        {"abc", std::nullopt, 0}, {"", std::nullopt, 0}, {"-1.5", std::nullopt, 0}, {".5", std::nullopt, 0},
        {"1234567.0", std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto version = VersionNumber::parse(c.text);
        ASSERT_EQ(version.has_value(), c.tenths.has_value());
        if (!version) continue;
        EXPECT_EQ(version->tenths(), *c.tenths);
        EXPECT_DOUBLE_EQ(version->value(), c.value);
    }
}

} // namespace
} // namespace core::test
