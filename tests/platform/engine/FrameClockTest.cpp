// The frame clock: the wall clock set to a moment, then running with the unscaled frame time.

#include "platform/engine/FrameClock.hpp"
#include "platform/engine/Time.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

namespace platform::test {
namespace {

// Sets the wall clock to a parsed moment and steps frames to see how DateTime::now() moves with
// them. The tests cover which texts are accepted, a run across midnight and a second start that
// replaces the first.
class FrameClockTest : public WorldTest {};

TEST_F(FrameClockTest, ReadsOnlyTheFullDateAndTime) {
    EXPECT_EQ(FrameClock::parse("2026-12-26 23:59:30"), DateTime::fromParts(2026, 12, 26, 23, 59, 30));
    // In turn: no time, slashes for hyphens, a day that February does not have, a trailing blank,
    // and nothing at all.
    for (const char* text : {"2026-12-26", "2026/12/26 10:00:00", "2026-02-30 10:00:00", "2026-12-26 10:00:00 ", ""}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(FrameClock::parse(text));
    }
}

TEST_F(FrameClockTest, RunsWithTheFrameTimeAcrossMidnight) {
    world.step(30); // time already passed does not count
    FrameClock::start(*FrameClock::parse("2026-12-26 23:59:59"));
    EXPECT_EQ(DateTime::now(), *DateTime::fromParts(2026, 12, 26, 23, 59, 59));
    // 60 frames of 1/60 s make one second, which takes 23:59:59 to 00:00:00 on the 27th.
    world.step(60, 1.0f / 60);
    const DateTime later = DateTime::now();
    EXPECT_EQ(later.date(), *DateTime::fromParts(2026, 12, 27));
    EXPECT_EQ(later.second(), 0);
    EXPECT_EQ(DateTime::now(), later) << "no frame, no time";
}

TEST_F(FrameClockTest, ARestartedClockCountsFromItsNewMoment) {
    FrameClock::start(*FrameClock::parse("2026-12-26 10:00:00"));
    // Two seconds pass on the first clock. Had the second start kept them, it would read 08:00:02.
    world.step(120, 1.0f / 60);
    FrameClock::start(*FrameClock::parse("2027-01-02 08:00:00"));
    EXPECT_EQ(DateTime::now(), *DateTime::fromParts(2027, 1, 2, 8, 0, 0));
}

} // namespace
} // namespace platform::test
