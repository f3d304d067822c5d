// The twenty offer's conditions: install age, purchase tier and the offer visit counter.

#include "rewards/NormalTwenty.hpp"

#include "platform/store/Prefs.hpp"
#include "tests/rewards/RewardsTest.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace rewards::test {
namespace {

using platform::Prefs;

// Checks when the twenty offer opens, from three inputs: the install age given by the strategy
// seam, and the "hsales" tier and "specoallevel5_1" counter in the prefs. Each test sets these,
// calls NormalTwenty::Open and compares its return value with the recorded popups or the log.
class NormalTwentyTest : public RewardsTest {
protected:
    NormalTwentyTest() { recordPopups(); }
};

TEST_F(NormalTwentyTest, OpensOnlyForOldInstallsWithoutPurchaseAtCounterThreeOrTwenty) {
    struct Case {
        std::optional<int> days; // none: the strategy is not there (0 days)
        int hsales, visits;
        bool opens;
    };
    // The rows bracket each limit: 11 days opens and 10 does not, and the counter must be exactly
    // 3 or 20, so 2, 4, 19 and 21 are refused.
    const std::vector<Case> cases{
        {11, 0, 3, true},  {11, 0, 20, true}, {400, 0, 20, true}, {10, 0, 3, false}, {0, 0, 20, false},
        {std::nullopt, 0, 3, false}, {11, 1, 3, false}, {11, 17, 20, false}, {11, 0, 0, false},
        {11, 0, 2, false}, {11, 0, 4, false}, {11, 0, 19, false}, {11, 0, 21, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "days " << c.days.value_or(-1) << " hsales " << c.hsales << " visits " << c.visits);
        popups.clear();
        // Cleared for each row, so that a row without days does not inherit the age set by the row
        // before it.
        seams().chelue_dayanz = nullptr;
        if (c.days) seams().chelue_dayanz = [d = *c.days] { return d; };
        Prefs::setInt("hsales", c.hsales);
        Prefs::setInt("specoallevel5_1", c.visits);
        EXPECT_EQ(NormalTwenty::Open(), c.opens);
        const std::vector<OpenedPopup> expected = c.opens ? std::vector<OpenedPopup>{{"NormalTwenty", 0, true}} : std::vector<OpenedPopup>();
        EXPECT_EQ(popups, expected);
        EXPECT_EQ(Prefs::getInt("specoallevel5_1"), c.visits) << "the counter is not changed";
    }
}

TEST_F(NormalTwentyTest, OpensAgainAtEveryLevelWhileTheCounterStays) {
    seams().chelue_dayanz = [] { return 30; };
    Prefs::setInt("specoallevel5_1", 3);
    // Open does not change the counter, so the second call meets the same 3 and opens again.
    EXPECT_TRUE(NormalTwenty::Open());
    EXPECT_TRUE(NormalTwenty::Open());
    EXPECT_EQ(popups.size(), 2u);
}

TEST_F(NormalTwentyTest, WithoutThePopupFrameworkNothingOpens) {
    // Takes away the fixture's recorder. The conditions are all met, but a popup that cannot be
    // shown must be reported as false.
    seams().tanchuang_CreatPopupForName = nullptr;
    seams().chelue_dayanz = [] { return 30; };
    Prefs::setInt("specoallevel5_1", 20);
    EXPECT_FALSE(NormalTwenty::Open());
    EXPECT_TRUE(world.logged("popup \"NormalTwenty\" not shown"));
}

} // namespace
} // namespace rewards::test
