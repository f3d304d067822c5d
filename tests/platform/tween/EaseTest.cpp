// The easing curves against values worked out by hand.

#include "platform/tween/Ease.hpp"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <ostream>
#include <string>

namespace platform::test {
namespace {

// Checks evaluateEase from three sides: a table of curves sampled at five points, the adjustable
// overshoot of the back curves, and the limits of output and input. Each EaseCase is one row of
// the table, and EaseTable runs the same comparison on it. The tests are plain function calls
// without a world or shared state, so their order does not matter.
struct EaseCase {
    // Becomes part of the generated test name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    Ease ease;
    std::array<float, 5> expected; // at t = 0, 0.25, 0.5, 0.75, 1
    // GoogleTest finds this by argument lookup and prints the name instead of the bytes of the
    // row.
    friend void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.name; }
};

class EaseTable : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTable, MatchesHandComputedValues) {
    const EaseCase& c = GetParam();
    // These times are exact in binary, so they add no error. Traced for OutBounce at 0.25: 7.5625
    // * 0.0625 = 0.47265625.
    constexpr std::array<float, 5> ts{0, 0.25f, 0.5f, 0.75f, 1};
    for (std::size_t i = 0; i < ts.size(); ++i)
        EXPECT_NEAR(evaluateEase(c.ease, ts[i]), c.expected[i], 1e-5f) << "t = " << ts[i];
}

// Back eases with the usual overshoot s = 1.70158 (InOutBack uses s * 1.525 on each half);
// bounce with its four parabolas of 7.5625 t^2 over a span of 2.75.
INSTANTIATE_TEST_SUITE_P(Curves, EaseTable, ::testing::Values(
    EaseCase{"Linear", Ease::Linear, {0, 0.25f, 0.5f, 0.75f, 1}},
    EaseCase{"InQuad", Ease::InQuad, {0, 0.0625f, 0.25f, 0.5625f, 1}},
    EaseCase{"OutQuad", Ease::OutQuad, {0, 0.4375f, 0.75f, 0.9375f, 1}},
    EaseCase{"InOutQuad", Ease::InOutQuad, {0, 0.125f, 0.5f, 0.875f, 1}},
    EaseCase{"InCubic", Ease::InCubic, {0, 0.015625f, 0.125f, 0.421875f, 1}},
    EaseCase{"OutCubic", Ease::OutCubic, {0, 0.578125f, 0.875f, 0.984375f, 1}},
    EaseCase{"InOutCubic", Ease::InOutCubic, {0, 0.0625f, 0.5f, 0.9375f, 1}},
    EaseCase{"InSine", Ease::InSine, {0, 0.0761205f, 0.2928932f, 0.6173166f, 1}},
    EaseCase{"OutSine", Ease::OutSine, {0, 0.3826834f, 0.7071068f, 0.9238795f, 1}},
    EaseCase{"InOutSine", Ease::InOutSine, {0, 0.1464466f, 0.5f, 0.8535534f, 1}},
    EaseCase{"InBack", Ease::InBack, {0, -0.0641366f, -0.0876975f, 0.1825903f, 1}},
    EaseCase{"OutBack", Ease::OutBack, {0, 0.8174097f, 1.0876975f, 1.0641366f, 1}},
    EaseCase{"InOutBack", Ease::InOutBack, {0, -0.0996818f, 0.5f, 1.0996818f, 1}},
    EaseCase{"InBounce", Ease::InBounce, {0, 0.02734375f, 0.234375f, 0.52734375f, 1}},
    EaseCase{"OutBounce", Ease::OutBounce, {0, 0.47265625f, 0.765625f, 0.97265625f, 1}},
    EaseCase{"InOutBounce", Ease::InOutBounce, {0, 0.1171875f, 0.5f, 0.8828125f, 1}},
    EaseCase{"InQuart", Ease::InQuart, {0, 0.00390625f, 0.0625f, 0.31640625f, 1}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Ease, OutBackOvershootsAboveOneAndFollowsTheOvershoot) {
    // With u = 0.6 - 1 = -0.4 the curve is 1 + 2.70158 * u^3 + 1.70158 * u^2, about 1.099. An
    // overshoot of 3 gives 1 - 0.256 + 0.48 = 1.224.
    EXPECT_GT(evaluateEase(Ease::OutBack, 0.6f), 1.05f);
    // A stronger overshoot swings further; none at all is a plain cubic that never passes 1.
    EXPECT_GT(evaluateEase(Ease::OutBack, 0.6f, 3), evaluateEase(Ease::OutBack, 0.6f));
    // Without overshoot only the cubic is left: 1 - 0.5^3 = 0.875 here, and 0.5^3 = 0.125 for
    // InBack.
    EXPECT_NEAR(evaluateEase(Ease::OutBack, 0.5f, 0), 0.875f, 1e-6f);
    EXPECT_NEAR(evaluateEase(Ease::InBack, 0.5f, 0), 0.125f, 1e-6f);
}

TEST(Ease, BounceStaysInsideZeroToOne) {
    for (Ease ease : {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce}) {
        for (int i = 0; i <= 10000; ++i) {
            const float v = evaluateEase(ease, float(i) / 10000);
            // ASSERT leaves the test at the first bad sample, which avoids thousands of failure
            // lines from one curve.
            ASSERT_GE(v, 0.0f) << int(ease) << " at " << i;
            ASSERT_LE(v, 1.0f) << int(ease) << " at " << i;
        }
    }
}

TEST(Ease, TimeOutsideZeroToOneIsClamped) {
    for (Ease ease : {Ease::Linear, Ease::OutQuad, Ease::InBack, Ease::OutBounce}) {
        // Exact comparison: a clamped time must give the end values themselves, with no rounding
        // left over.
        EXPECT_EQ(evaluateEase(ease, -0.5f), 0.0f);
        EXPECT_EQ(evaluateEase(ease, 1.5f), 1.0f);
        // NaN compares false with everything, so a clamp made of plain comparisons can let it
        // through. It has to count as time 0.
        EXPECT_EQ(evaluateEase(ease, std::numeric_limits<float>::quiet_NaN()), 0.0f);
    }
}

} // namespace
} // namespace platform::test
