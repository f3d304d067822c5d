// The level list's parts, rows and scroll for each pack size the packs come in.

#include "wordwheel_front/LevelListLayout.hpp"

#include <gtest/gtest.h>

namespace wordwheel_front::test {
namespace {

// Checks the pure arithmetic of the level list, without a world or scene. parts() cuts a pack into
// titled blocks, rowY() places rows inside a block, scrollY() turns the first unfinished level
// into a scroll offset, and rowState() decides how a row opens. The heights from the first table
// return as inputs of the scroll table, so both must change together.
TEST(LevelListLayoutTest, EachPackSizeSplitsIntoItsParts) {
    struct Case {
        int count, height;
        std::vector<LevelPart> parts; // from level 100
    };
    // A part is 270 plus 150 per level high, with a gap of 30 between parts. For 15 levels: 7 give
    // 1320, the next part starts at -1350, 8 give 1470, and the total is 2820.
    const std::vector<Case> cases = {
        {5, 1020, {{100, 5, 0, 1020}}},
        {10, 2070, {{100, 5, 0, 1020}, {105, 5, -1050, 1020}}},
        {15, 2820, {{100, 7, 0, 1320}, {107, 8, -1350, 1470}}},
        {20, 3570, {{100, 10, 0, 1770}, {110, 10, -1800, 1770}}},
        {30, 5370, {{100, 10, 0, 1770}, {110, 10, -1800, 1770}, {120, 10, -3600, 1770}}},
        {40, 7170, {{100, 10, 0, 1770}, {110, 10, -1800, 1770}, {120, 10, -3600, 1770}, {130, 10, -5400, 1770}}},
        {35, 0, {}}, // a size the packs never have: nothing listed
        {0, 0, {}},  // a missing pack
    };
    for (const Case& c : cases) {
        const LevelParts got = LevelListLayout::parts(100, c.count);
        EXPECT_EQ(got.height, c.height) << c.count << " levels";
        EXPECT_EQ(got.parts, c.parts) << c.count << " levels";
    }
}

TEST(LevelListLayoutTest, RowsStackDownFromUnderThePartTitle) {
    EXPECT_EQ(LevelListLayout::rowY(0), -300);
    // Rows are 150 apart: -300 - 4 * 150 = -900.
    EXPECT_EQ(LevelListLayout::rowY(4), -900);
}

TEST(LevelListLayoutTest, ScrollShowsTheFirstUnfinishedLevel) {
    struct Case {
        const char* what;
        int offset, count, height, visible;
        std::optional<int> y;
    };
    // The offset is 210 + 150 per level above + 300 per title step, capped at height minus
    // visible. Offset 25 of forty gives 210 + 3750 + 600 = 4560; offset 39 would give 6960 and is
    // held at 7170 - 1500 = 5670.
    const Case cases[] = {
        {"forty, offset 25: two part titles above", 25, 40, 7170, 1500, 4560},
        {"forty, offset 39: held at the end", 39, 40, 7170, 1500, 5670},
        {"ten, first row of part B: no title step", 5, 10, 2070, 500, 960},
        {"ten, second row of part B", 6, 10, 2070, 500, 1410},
        {"fifteen, first row", 0, 15, 2820, 1500, 210},
        {"five: no title step, held at the end", 4, 5, 1020, 300, 720},
        {"finished pack", 10, 10, 2070, 500, std::nullopt},
        {"pack after the first unfinished level", -3, 10, 2070, 500, std::nullopt},
        {"content shorter than the view", 2, 5, 1020, 1500, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelListLayout::scrollY(100 + c.offset, 100, c.count, c.height, c.visible), c.y) << c.what;
}

TEST(LevelListLayoutTest, OnlyFinishedRowsAndTheFirstUnfinishedOneOpen) {
    EXPECT_EQ(LevelListLayout::rowState(3, 4), LevelRowState::Finished);
    EXPECT_EQ(LevelListLayout::rowState(4, 4), LevelRowState::Current);
    EXPECT_EQ(LevelListLayout::rowState(5, 4), LevelRowState::Locked);
}

} // namespace
} // namespace wordwheel_front::test
