// The seven-day box's new-day check: days since the stored "date" and the box template queued
// for preloading once.

#include "rewards/Daily.hpp"

#include "platform/store/Prefs.hpp"
#include "tests/rewards/RewardsTest.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace rewards::test {
namespace {

using platform::Prefs;

// Records the template names handed to the preloader, in place of a real load.
class DailyTest : public RewardsTest {
protected:
    DailyTest() {
        // Ten minutes past midnight: 23:50 of the day before is only 20 minutes ago and still has
        // to count as one day, so dates are compared and not hours.
        setNow(2024, 5, 6, 0, 10);
        seams().PreLoading_GlobalandTimeAdd = [this](const std::string& name) { queued.push_back(name); };
    }

    std::vector<std::string> queued;
};

// -1 tells "not checked yet" apart from 0, which means that the box was dated today.
TEST_F(DailyTest, DailytypeIsUnsetBeforeTheFirstCheck) { EXPECT_EQ(Daily::dailytype(), -1); }

TEST_F(DailyTest, IsdadlyCountsWholeDaysSinceTheStoredDate) {
    struct Case {
        const char* name;
        std::optional<std::string> date;
        int days;
    };
    // A missing date counts as one day, so a new player gets the box, and a future date gives 0,
    // not a negative number. "03/05/2024" is 3 May; month-first it would be 62 days ago.
    // Unreadable text is taken as 1 January of year 1, which is 739,011 days before 6 May 2024.
    const std::vector<Case> cases{
        {"no date: the box is due", std::nullopt, 1},
        {"today", "2024/05/06", 0},
        {"three days ago", "2024/05/03", 3},
        {"late yesterday counts a whole day", "2024-05-05 23:50:00", 1},
        {"day-first short form", "03/05/2024", 3},
        {"a future date", "2024/05/09", 0},
        {"unreadable: long ago", "someday", 739'011},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::deleteKey(Daily::kDateKey);
        if (c.date) Prefs::setString(Daily::kDateKey, *c.date);
        Daily::isdadly();
        EXPECT_EQ(Daily::dailytype(), c.days);
    }
}

TEST_F(DailyTest, ANewDayQueuesTheBoxTemplateOnce) {
    Daily::isdadly();
    Daily::isdadly();
    // A different date that is also due: the template is still not queued again, so the limit
    // holds across dates and not just for repeated calls.
    Prefs::setString(Daily::kDateKey, "2024/05/01");
    Daily::isdadly();
    EXPECT_EQ(queued, std::vector<std::string>{"box7"});
    EXPECT_EQ(Daily::name(), "box7");
}

TEST_F(DailyTest, NoNewDayQueuesNothing) {
    Prefs::setString(Daily::kDateKey, "2024/05/06");
    Daily::isdadly();
    EXPECT_TRUE(queued.empty());
    // The name is filled in when the template is queued, so it stays empty here.
    EXPECT_EQ(Daily::name(), "");
}

TEST_F(DailyTest, WithoutTheLoaderTheTemplateIsQueuedOnceItIsThere) {
    // The day count does not depend on the loader and is still set. A failed attempt must not
    // count as queued, or the template would be lost; the first call after the seam is installed
    // queues it, and the second adds nothing.
    seams().PreLoading_GlobalandTimeAdd = nullptr;
    Daily::isdadly();
    Daily::isdadly();
    EXPECT_TRUE(world.logged("PreLoading_GlobalandTimeAdd is not installed"));
    EXPECT_EQ(Daily::dailytype(), 1);
    seams().PreLoading_GlobalandTimeAdd = [this](const std::string& name) { queued.push_back(name); };
    Daily::isdadly();
    Daily::isdadly();
    EXPECT_EQ(queued, std::vector<std::string>{"box7"});
}

} // namespace
} // namespace rewards::test
