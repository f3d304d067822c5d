// Invariant number text and composite formatting: the texts the game shows and stores, the
// numbers read back bit for bit, and bad formats that stay visible instead of failing.

#include "platform/formats/TextFormat.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace platform::test {
namespace {

// The text is the fewest digits that still read back as the same float: 2.1f prints as 2.1, while
// a third needs eight digits. Size alone does not decide between plain and exponent form, since
// 16777216 stays plain and the smaller 1e7f becomes 1E+07. On the small side the switch falls
// between 0.0001 and 1E-05.
TEST(NumberTextTest, FloatsAreShortestInvariantText) {
    const std::pair<float, const char*> cases[] = {
        {2.1f, "2.1"},          {0.1f, "0.1"},          {-1.5f, "-1.5"},       {100.0f, "100"},
        {1234567.0f, "1234567"}, {16777216.0f, "16777216"}, {1e7f, "1E+07"},    {1e20f, "1E+20"},
        {0.0001f, "0.0001"},     {1e-5f, "1E-05"},        {1.25e-7f, "1.25E-07"}, {0.0f, "0"},
        {-0.0f, "-0"},           {3.4028235e38f, "3.4028235E+38"}, {1.0f / 3.0f, "0.33333334"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(TextFormat::toText(value), text) << text;
    EXPECT_EQ(TextFormat::toText(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(TextFormat::toText(-std::numeric_limits<float>::infinity()), "-Infinity");
}

TEST(NumberTextTest, DoublesAndIntegers) {
    // The sum is not the double nearest to 0.3, so it needs 17 digits to stay distinct from it.
    EXPECT_EQ(TextFormat::toText(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(TextFormat::toText(1e14), "100000000000000");
    // Doubles keep plain digits longer than floats: 1e14 is written out, 1e15 gets an exponent.
    EXPECT_EQ(TextFormat::toText(1e15), "1E+15");
    EXPECT_EQ(TextFormat::toText(123.456), "123.456");
    EXPECT_EQ(TextFormat::toText(1.5e300), "1.5E+300");
    // The smallest value is spelled as a subtraction because 9223372036854775808 without its sign
    // does not fit a signed 64-bit literal.
    EXPECT_EQ(TextFormat::toText(std::int64_t(-9'223'372'036'854'775'807 - 1)), "-9223372036854775808");
}

TEST(NumberTextTest, EveryFloatReadsBackBitForBit) {
    // A stride through all bit patterns covers every exponent and many mantissas.
    for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 104729) {
        // The counter is 64 bits wide so it can pass 0xFFFFFFFF and end the loop; a 32-bit one
        // would wrap round forever. Within the loop it fits 32 bits, so this cast loses nothing.
        const float value = std::bit_cast<float>(std::uint32_t(bits));
        // NaN has many bit patterns but a single text, so its bits cannot come back.
        if (std::isnan(value)) continue;
        const auto back = TextFormat::parseFloat(TextFormat::toText(value));
        ASSERT_TRUE(back.has_value()) << TextFormat::toText(value);
        // Bits are compared instead of floats because == would accept 0 in place of -0.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(*back), std::uint32_t(bits)) << TextFormat::toText(value);
    }
}

TEST(NumberTextTest, DoublesReadBackBitForBit) {
    // The list includes both ends of the range: 5e-324 is the smallest positive double and
    // 1.7976931348623157e308 the largest finite one. It holds no zero and no NaN, so == is as
    // strict here as comparing bits.
    for (const double value : {0.1, 1.0 / 3.0, 6.02214076e23, 5e-324, 1.7976931348623157e308, -2.5e-7, 1e21}) {
        const auto back = TextFormat::parseDouble(TextFormat::toText(value));
        ASSERT_TRUE(back.has_value()) << TextFormat::toText(value);
        EXPECT_EQ(*back, value) << TextFormat::toText(value);
    }
}

TEST(NumberTextTest, ParsingIntegers) {
    // Spaces around the number, one sign and leading zeros are accepted, and 007 is decimal.
    // Spaces inside, grouping commas, a fraction or a hex prefix make the whole text fail. A value
    // out of range gives no number instead of being clamped: 2147483647 is read, 2147483648 is
    // not.
    const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
        {"42", 42}, {" 42 ", 42}, {"+7", 7}, {"-0", 0}, {"007", 7},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt}, {"-2147483649", std::nullopt}, {"99999999999999999999", std::nullopt},
        {"", std::nullopt}, {" ", std::nullopt}, {"-", std::nullopt}, {"4 2", std::nullopt}, {"1.0", std::nullopt},
        {"0x10", std::nullopt}, {"1,000", std::nullopt}, {"--1", std::nullopt}, {"\xD9\xA3", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(TextFormat::parseInt(text), expected) << '"' << text << '"';
    // The smallest value has no positive counterpart, so a parser that reads the digits first and
    // negates afterwards would overflow on it.
    EXPECT_EQ(TextFormat::parseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(TextFormat::parseInt64("9223372036854775808"), std::nullopt);
}

TEST(NumberTextTest, ParsingFloats) {
    // Unlike integers, floats out of range still give a value: 1e50 becomes infinity and 1e-50
    // becomes 0. Digits on one side of the point are enough, but a lone point or an exponent
    // without digits is refused. Infinity is accepted as a word, inf is not.
    const std::pair<const char*, std::optional<float>> cases[] = {
        {"2.1", 2.1f}, {" 1.9 ", 1.9f}, {"2.13", 2.13f}, {".5", 0.5f}, {"5.", 5.0f}, {"-1.5E-2", -0.015f},
        {"+1e3", 1000.0f}, {"1e50", std::numeric_limits<float>::infinity()}, {"-1e50", -std::numeric_limits<float>::infinity()},
        {"1e-50", 0.0f}, {"Infinity", std::numeric_limits<float>::infinity()},
        {"", std::nullopt}, {".", std::nullopt}, {"e5", std::nullopt}, {"1e", std::nullopt}, {"1.2.3", std::nullopt},
        {"2,1", std::nullopt}, {"abc", std::nullopt}, {"inf", std::nullopt}, {"0x1p3", std::nullopt}, {"1 e5", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(TextFormat::parseFloat(text), expected) << '"' << text << '"';
    // NaN is unequal to itself, so it cannot be a row of the table above. Falling back to 0 turns
    // a failed parse into a failed check instead of reading an empty optional.
    EXPECT_TRUE(std::isnan(TextFormat::parseFloat("NaN").value_or(0)));
    // Versions are read as floats and scaled: the 1 added before truncating absorbs rounding.
    EXPECT_EQ(int(*TextFormat::parseFloat("2.1") * 100 + 1) / 10, 21);
}

struct CompositeCase {
    const char* pattern;
    std::vector<FormatArg> args;
    std::string expected;
    bool logged; // whether an error must be logged
};

class CompositeFormatTest : public WorldTest {};

TEST_F(CompositeFormatTest, Table) {
    // Halves round away from zero: 2.25 gives 2.3, 2.5 gives 3 and -1.25 gives -1.3. A result that
    // rounds to zero loses its minus sign. A positive width pads on the left, a negative one on
    // the right, and widths count letters, so the two-byte é in width 3 gets two spaces. A bad
    // item stays as written while the good ones around it are still filled in, as in "7 and {1}".
    const CompositeCase cases[] = {
        {"{0}_group_{1}", {"A", 2}, "A_group_2", false},
        {"{0}-{1:D2}-{2:D2} 23:59:59", {2010, 9, 1}, "2010-09-01 23:59:59", false},
        {"{0:00}:{1:00}:{2:00}", {1, 5, 9}, "01:05:09", false},
        {"{0:00}:{1:00}", {125, 0}, "125:00", false},
        {"{0}{0}{1}", {1, 2}, "112", false},
        {"<{0}> {{ {1}:{2} }}", {"ev", "k", 3}, "<ev> { k:3 }", false},
        {"{0}|{1}", {2.1f, 0.1}, "2.1|0.1", false},
        {"{0:F1}|{1:F1}|{2:F2}|{3:F0}", {2.0f, 2.25, 3, 2.5}, "2.0|2.3|3.00|3", false},
        {"{0:F1}", {9.96}, "10.0", false},
        {"{0:F1}|{1:F1}", {-1.25, -0.01}, "-1.3|0.0", false},
        {"{0:N0}|{1:N2}|{2:N0}", {1234567, 1234.5, -1000}, "1,234,567|1,234.50|-1,000", false},
        {"{0:D3}|{1:D}|{2:D1}", {-5, 42, 123}, "-005|42|123", false},
        {"{0:#.##}|{1:0.00}|{2:#,##0}|{3:0.#}", {0.5, 3.14159, 1234, 2.0}, ".5|3.14|1,234|2", false},
        {"{0:$ 0.00}", {4.99f}, "$ 4.99", false},
        {"{0} {1}", {true, false}, "True False", false},
        {"{0}{1}", {U'ß', 'x'}, "ßx", false},
        {"[{0,4}|{0,-4}|{1,3}]", {42, "é"}, "[  42|42  |  é]", false},
        {"{0} and {1}", {7}, "7 and {1}", true},
        {"{0:D2}", {2.5}, "{0:D2}", true},
        {"{0:Q}", {1}, "{0:Q}", true},
        {"{0:F1}", {"x"}, "{0:F1}", true},
        {"{x}|{-1}|{}", {1}, "{x}|{-1}|{}", true},
        {"a {0", {1}, "a {0", true},
        {"a } b", {1}, "a } b", true},
        {"{0}", {}, "{0}", true},
    };
    for (const CompositeCase& c : cases) {
        // Without this, an error logged by an earlier row would count for the present one.
        world.clearLog();
        EXPECT_EQ(TextFormat::format(c.pattern, c.args), c.expected) << c.pattern;
        // This checks both directions: a bad pattern must log an error and a good one must stay
        // silent.
        EXPECT_EQ(!world.logLines(LogLevel::Error).empty(), c.logged) << c.pattern;
    }
}

TEST_F(CompositeFormatTest, ErrorsSayWhatIsWrong) {
    // Arguments can also be passed directly, without building a vector as the table does.
    TextFormat::format("{0} and {1}", 7);
    EXPECT_TRUE(world.logged("text format \"{0} and {1}\": no argument for {1}"));
    TextFormat::format("{0:D2}", 2.5);
    EXPECT_TRUE(world.logged("the format of {0:D2} does not suit its argument"));
}

} // namespace
} // namespace platform::test
