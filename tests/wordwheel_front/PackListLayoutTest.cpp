// The pack list's pages, tiles and scroll for the pack counts and current packs that bound them.

#include "wordwheel_front/PackListLayout.hpp"

#include <gtest/gtest.h>

namespace wordwheel_front::test {
namespace {

TEST(PackListLayoutTest, PageCountAndHeightFollowThePackCount) {
    struct Case {
        int packnum, pages, height;
    };
    // Two packs fit page 0 alone; six fill page 1; seven start a third page holding one tile.
    const Case cases[] = {{2, 1, 870}, {3, 2, 1340}, {6, 2, 1880}, {7, 3, 2350}, {10, 3, 2890}, {0, 1, 870}, {1, 1, 870}};
    for (const Case& c : cases) {
        EXPECT_EQ(PackListLayout::pageCount(c.packnum), c.pages) << c.packnum << " packs";
        EXPECT_EQ(PackListLayout::contentHeight(c.packnum), c.height) << c.packnum << " packs";
    }
}

TEST(PackListLayoutTest, PagesHoldTwoThenFourPacksEach) {
    struct Case {
        int page, first, slots, y;
    };
    const Case cases[] = {{0, 0, 2, 0}, {1, 2, 4, -650}, {2, 6, 4, -1660}};
    for (const Case& c : cases) {
        EXPECT_EQ(PackListLayout::firstPack(c.page), c.first) << "page " << c.page;
        EXPECT_EQ(PackListLayout::tileSlots(c.page), c.slots) << "page " << c.page;
        EXPECT_EQ(PackListLayout::pageY(c.page), c.y) << "page " << c.page;
    }
}

TEST(PackListLayoutTest, ScrollBringsTheCurrentPackInViewWithinTheContent) {
    struct Case {
        int pack, height, visible, y;
    };
    const Case cases[] = {
        {1, 2890, 1500, 0},    // page 0: the top
        {6, 5000, 1500, 1660}, // page 2: one page past the first scrolled one
        {6, 2890, 1500, 1390}, // the same, held at the content's end
        {6, 870, 1500, 0},     // a content shorter than the view never scrolls up past its top
    };
    for (const Case& c : cases)
        EXPECT_EQ(PackListLayout::scrollY(c.pack, c.height, c.visible), c.y) << "pack " << c.pack << " height " << c.height;
}

TEST(PackListLayoutTest, TilesBeforeAndAtTheFrontierOpenAndLaterOnesAreLocked) {
    EXPECT_EQ(PackListLayout::tileState(1, 2), PackTileState::Finished);
    EXPECT_EQ(PackListLayout::tileState(2, 2), PackTileState::Current);
    EXPECT_EQ(PackListLayout::tileState(3, 2), PackTileState::Locked);
}

TEST(PackListLayoutTest, TheFrontierShowsItsOwnFinishedLevelsOverItsSize) {
    // Twelve levels finished, the frontier pack holding levels 10 to 19.
    EXPECT_EQ(PackListLayout::progressText(12, 10, 10), "2 / 10");
}

} // namespace
} // namespace wordwheel_front::test
