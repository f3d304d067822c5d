/*
 * Builds small UI trees under a canvas and compares the rectangles they end up with against
 * hand-computed numbers. The anchor cases read world corners straight after the setters, while the
 * scaler and layout group cases set their properties first and then step the world, since the new
 * sizes and positions are expected only after a frame. Expected centres are written as sums from
 * the container's edge inwards (padding, then earlier children and gaps, then half the child), so
 * each term can be matched to a setting. Screen size and its change event are static state shared
 * with the fixture, which sets 1080 x 1920 before each test.
 */
#include "UiTest.hpp"

#include "platform/ui/ContentSizeFitter.hpp"
#include "platform/ui/GridLayoutGroup.hpp"
#include "platform/ui/HorizontalLayoutGroup.hpp"
#include "platform/ui/LayoutRebuilder.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/VerticalLayoutGroup.hpp"

#include <cmath>

namespace platform::test {
namespace {

// Coordinates here reach 1920, where neighbouring floats lie about 0.0001 apart, so this leaves
// room for a few rounding steps and still catches a real shift.
constexpr float kTol = 1e-3f;

// Corners 0 and 2 are the lower left and upper right, so the two of them fix both position and
// size of an unrotated rectangle. The expected rectangle starts at its lower left with y growing
// upwards.
void expectRect(const GameObject& o, Rect expected) {
    Vec2 c[4];
    o.transform().worldCorners(c);
    EXPECT_NEAR(c[0].x, expected.x, kTol);
    EXPECT_NEAR(c[0].y, expected.y, kTol);
    EXPECT_NEAR(c[2].x, expected.x + expected.width, kTol);
    EXPECT_NEAR(c[2].y, expected.y + expected.height, kTol);
}

// The local position is that of the pivot, so it equals the centre only while the object's pivot
// is (0.5, 0.5). The expected values also count from the middle of the parent, so a test that
// moves either pivot can't use this helper unchanged.
Vec2 centreOf(const GameObject& o) { return o.transform().localPosition().xy(); }

class LayoutTest : public UiTest {};

// ---- anchors and pivots in a canvas fitted to the screen ----

struct AnchorCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Rect expected; // in screen pixels
    friend void PrintTo(const AnchorCase& c, std::ostream* os) { *os << c.name; }
};

class AnchorTest : public LayoutTest, public testing::WithParamInterface<AnchorCase> {};

// No frame is stepped here, so the canvas must fit the screen as soon as it is made and the
// corners must follow the setters at once. For TopBand the anchors span 1080 across and nothing in
// height: the width is 1080 - 40 = 1040 from x = 540 - 520 = 20, and the top pivot sits at 1920 -
// 100 = 1820, which puts the lower edge at 1620.
TEST_P(AnchorTest, RectangleLandsOnTheScreen) {
    const AnchorCase& c = GetParam();
    GameObject* canvas = makeCanvas("Canvas");
    GameObject* o = world.makeObject("O", canvas);
    RectTransform& t = o->transform();
    t.setAnchorMin(c.anchorMin);
    t.setAnchorMax(c.anchorMax);
    t.setPivot(c.pivot);
    t.setAnchoredPosition(c.anchored);
    t.setSizeDelta(c.sizeDelta);
    expectRect(*o, c.expected);
}

// The size delta is added to the span between the anchors, so it is the plain size when both
// anchors coincide and a negative margin when they stretch. StretchedWithMargins gives 1080 - 100
// = 980 by 1920 - 200 = 1720, which leaves 50 at each side and 100 above and below.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorTest,
    testing::Values(AnchorCase{"Centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {490, 935, 100, 50}},
                    AnchorCase{"TopLeft", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {10, 1850, 100, 50}},
                    AnchorCase{"BottomRight", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {100, 100}, {970, 10, 100, 100}},
                    AnchorCase{"Stretched", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {0, 0, 1080, 1920}},
                    AnchorCase{"StretchedWithMargins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-100, -200}, {50, 100, 980, 1720}},
                    AnchorCase{"TopBand", {0, 1}, {1, 1}, {.5f, 1}, {0, -100}, {-40, 200}, {20, 1620, 1040, 200}}),
    CaseName());

// ---- the canvas scaler ----

struct ScalerCase {
    const char* name;
    Vec2 screen;
    // 0 takes the scale from the width, 1 from the height, and values between blend the two
    // ratios.
    float match;
    float scale;
    friend void PrintTo(const ScalerCase& c, std::ostream* os) { *os << c.name; }
};

class ScalerTest : public LayoutTest, public testing::WithParamInterface<ScalerCase> {};

// The canvas size is the screen size divided by the scale: TallByHeight has 2400 / 1920 = 1.25, so
// the canvas measures 864 x 1920 units and still covers 1080 x 2400 pixels.
TEST_P(ScalerTest, ScaleFactorAndCanvasSizeFollowTheScreen) {
    const ScalerCase& c = GetParam();
    Screen::setSize(int(c.screen.x), int(c.screen.y));
    GameObject* canvas = makeCanvas("Canvas");
    auto* scaler = canvas->addComponent<CanvasScaler>();
    scaler->setReferenceResolution({1080, 1920});
    scaler->setMatchWidthOrHeight(c.match);
    GameObject* full = world.makeObject("Full", canvas);
    full->transform().setAnchorMin({0, 0});
    full->transform().setAnchorMax({1, 1});
    full->transform().setSizeDelta({0, 0});
    // The scaler's settings are given after the canvas exists, so a frame has to pass before the
    // factor and the canvas size are read.
    world.step();

    EXPECT_NEAR(canvas->getComponent<Canvas>()->scaleFactor(), c.scale, 1e-4);
    EXPECT_NEAR(canvas->transform().size().x, c.screen.x / c.scale, 1e-2);
    EXPECT_NEAR(canvas->transform().size().y, c.screen.y / c.scale, 1e-2);
    expectRect(*full, {0, 0, c.screen.x, c.screen.y}); // whatever the scale, it fills the screen
}

// The halfway cases tell a geometric blend from a plain average. For 1080 x 2400 the ratios are 1
// and 1.25, and the expected value is the square root of 1.25, 1.118034, where an average would
// give 1.125.
INSTANTIATE_TEST_SUITE_P(Cases, ScalerTest,
                         testing::Values(ScalerCase{"ReferenceWidth", {1080, 1920}, 0, 1},
                                         ScalerCase{"ReferenceHeight", {1080, 1920}, 1, 1},
                                         ScalerCase{"HalfSizeAnyMatch", {540, 960}, 0.5f, 0.5f},
                                         ScalerCase{"TallByWidth", {1080, 2400}, 0, 1},
                                         ScalerCase{"TallByHeight", {1080, 2400}, 1, 1.25f},
                                         ScalerCase{"TallHalfway", {1080, 2400}, 0.5f, 1.118034f},
                                         ScalerCase{"WideByWidth", {1440, 1920}, 0, 1.333333f},
                                         ScalerCase{"WideByHeight", {1440, 1920}, 1, 1},
                                         ScalerCase{"WideHalfway", {1440, 1920}, 0.5f, 1.154701f},
                                         ScalerCase{"MatchAboveOneActsAsOne", {1080, 2400}, 3, 1.25f}),
                         CaseName());

TEST_F(LayoutTest, ScreenResizeRefitsTheCanvasNextFrame) {
    GameObject* canvas = makeCanvas("Canvas");
    Screen::setSize(720, 1280);
    world.step();
    EXPECT_NEAR(canvas->transform().size().x, 720, kTol);
    // The canvas sits at the middle of the screen, so its height of 1280 puts it at y = 640.
    EXPECT_NEAR(canvas->transform().position().y, 640, kTol);
}

TEST_F(LayoutTest, ASizeChangeIsAnnouncedOnceInTheNextFrame) {
    int announced = 0;
    Screen::sizeChanged().add(this, [&announced] { ++announced; });
    Screen::setSize(Screen::width(), Screen::height());
    world.step();
    EXPECT_EQ(announced, 0) << "the same size is no change";
    Screen::setSize(720, 1280);
    Screen::setSize(800, 1280);
    EXPECT_EQ(announced, 0) << "not while the size is being set";
    // Three frames rather than one, so that an announcement repeated in later frames would show up
    // in the count.
    world.step(3);
    EXPECT_EQ(announced, 1) << "two sizes before a frame are one change";
    // Sizes below one pixel are raised to 1 on each side. The result, 1 x 1, differs from 800 x
    // 1280 and so counts as a second change.
    Screen::setSize(0, -5);
    world.step();
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(Screen::size(), (Vec2{1, 1}));
    // The listener holds a reference to the local counter and is registered on a static event, so
    // it has to go before the counter does.
    Screen::sizeChanged().remove(this);
}

// ---- grid layout ----

struct GridCase {
    const char* name;
    GridCorner corner;
    GridAxis axis;
    GridConstraint constraint;
    // Number of children passed to gridSize and checked. It may exceed neither the five children
    // the test makes nor the length of cells.
    int count;
    TextAnchor alignment;
    int columns, rows;
    std::vector<std::pair<int, int>> cells; // (column, row) of each child, counted from the upper left
    friend void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }
};

class GridTest : public LayoutTest, public testing::WithParamInterface<GridCase> {};

// Cells repeat every 110 units (100 plus a gap of 10) inside a 400 x 400 grid. The block is
// aligned as a whole within the inner width of 390. For CentredBlock two columns take 210, so the
// left edge is -200 + 5 + 180 / 2 = -105 and the first centre lies at x = -55.
TEST_P(GridTest, ChildrenFillCellsFromTheStartCorner) {
    const GridCase& c = GetParam();
    GameObject* canvas = makeCanvas("Canvas");
    GameObject* gridObject = world.makeObject("Grid", canvas);
    gridObject->transform().setSizeDelta({400, 400});
    auto* grid = gridObject->addComponent<GridLayoutGroup>();
    grid->setCellSize({100, 100});
    grid->setSpacing({10, 10});
    grid->setPadding({5, 5, 7, 7});
    grid->setStartCorner(c.corner);
    grid->setStartAxis(c.axis);
    // The 2 is passed in every case, but FlexibleFitsThreeColumns expects three columns, so the
    // number must have no effect when the constraint is Flexible.
    grid->setConstraint(c.constraint, 2);
    grid->setChildAlignment(c.alignment);
    std::vector<GameObject*> children;
    for (int i = 0; i < 5; ++i) children.push_back(world.makeObject("Cell" + std::to_string(i), gridObject));
    world.step();

    int columns = 0, rows = 0;
    grid->gridSize(c.count, columns, rows);
    EXPECT_EQ(columns, c.columns);
    EXPECT_EQ(rows, c.rows);
    // Each column brings a gap with it, and the last one has none after it, hence the - 10.
    const float blockWidth = float(c.columns) * 110 - 10;
    const float left = -200 + 5 + (390 - blockWidth) * anchorPoint(c.alignment).x;
    for (int i = 0; i < c.count; ++i) {
        const auto [col, row] = c.cells[std::size_t(i)];
        const Vec2 centre = centreOf(*children[std::size_t(i)]);
        EXPECT_NEAR(centre.x, left + float(col) * 110 + 50, kTol) << "child " << i;
        // The block is taken to start right below the top padding of 7. That holds for the upper
        // alignments used in the cases; a middle or lower one would need a vertical offset worked
        // out the way left is.
        EXPECT_NEAR(centre.y, 200 - 7 - float(row) * 110 - 50, kTol) << "child " << i;
        EXPECT_NEAR(children[std::size_t(i)]->transform().size().x, 100, kTol);
    }
}

// The start corner decides the filling direction, while cells are still counted from the upper
// left. In LowerLeftColumns two rows are filled upwards column by column, so child 0 is at row 1,
// child 1 at row 0 and child 4 alone at (2, 1). The flexible case gets three columns because they
// need 320 of the 390 units and four would need 430.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridTest,
    testing::Values(
        GridCase{"UpperLeftRows", GridCorner::UpperLeft, GridAxis::Horizontal, GridConstraint::FixedColumnCount, 5,
                 TextAnchor::UpperLeft, 2, 3, {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}},
        GridCase{"UpperRightRows", GridCorner::UpperRight, GridAxis::Horizontal, GridConstraint::FixedColumnCount, 5,
                 TextAnchor::UpperLeft, 2, 3, {{1, 0}, {0, 0}, {1, 1}, {0, 1}, {1, 2}}},
        GridCase{"LowerLeftColumns", GridCorner::LowerLeft, GridAxis::Vertical, GridConstraint::FixedRowCount, 5,
                 TextAnchor::UpperLeft, 3, 2, {{0, 1}, {0, 0}, {1, 1}, {1, 0}, {2, 1}}},
        GridCase{"FlexibleFitsThreeColumns", GridCorner::UpperLeft, GridAxis::Horizontal, GridConstraint::Flexible, 5,
                 TextAnchor::UpperLeft, 3, 2, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}},
        GridCase{"CentredBlock", GridCorner::UpperLeft, GridAxis::Horizontal, GridConstraint::FixedColumnCount, 5,
                 TextAnchor::UpperCenter, 2, 3, {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}}),
    CaseName());

// ---- vertical and horizontal layout ----

class LinearLayoutTest : public LayoutTest {
protected:
    // Makes the container with children of 100 x 50 and 80 x 60 and stores all three in the
    // fixture's fields. No frame is stepped, so a test can still change the returned group before
    // the first layout.
    template <class Group>
    Group* makeGroup(Vec2 size, TextAnchor alignment) {
        GameObject* canvas = makeCanvas("Canvas");
        container = world.makeObject("Group", canvas);
        container->transform().setSizeDelta(size);
        auto* group = container->addComponent<Group>();
        // The order is left, right, top, bottom, and the four values differ so that a mixed-up
        // side changes a result.
        group->setPadding({10, 20, 30, 40});
        group->setSpacing(5);
        group->setChildAlignment(alignment);
        // Without expansion the spare room stays outside the children, which leaves the alignment
        // something to distribute.
        group->setChildForceExpand(false, false);
        first = world.makeObject("First", container);
        first->transform().setSizeDelta({100, 50});
        second = world.makeObject("Second", container);
        second->transform().setSizeDelta({80, 60});
        return group;
    }

    GameObject* container = nullptr;
    GameObject* first = nullptr;
    GameObject* second = nullptr;
};

// Both left edges lie at -140, so the centres differ by half the difference in width: -90 and
// -100.
TEST_F(LinearLayoutTest, VerticalStacksFromTheTopInsideThePadding) {
    makeGroup<VerticalLayoutGroup>({300, 500}, TextAnchor::UpperLeft);
    world.step();
    EXPECT_NEAR(centreOf(*first).x, -150 + 10 + 50, kTol);
    EXPECT_NEAR(centreOf(*first).y, 250 - 30 - 25, kTol);
    EXPECT_NEAR(centreOf(*second).x, -150 + 10 + 40, kTol);
    EXPECT_NEAR(centreOf(*second).y, 250 - 30 - 50 - 5 - 30, kTol);
}

TEST_F(LinearLayoutTest, VerticalCentresTheBlockAndEachChild) {
    makeGroup<VerticalLayoutGroup>({300, 500}, TextAnchor::MiddleCenter);
    world.step();
    // Inner width 270; block height 115 centred in the inner 430 below the top padding.
    EXPECT_NEAR(centreOf(*first).x, -150 + 10 + (270 - 100) / 2.0f + 50, kTol);
    // 187.5 is the top padding of 30 plus half the spare height, (430 - 115) / 2 = 157.5.
    EXPECT_NEAR(centreOf(*first).y, 250 - 187.5f - 25, kTol);
    EXPECT_NEAR(centreOf(*second).y, 250 - 187.5f - 55 - 30, kTol);
}

TEST_F(LinearLayoutTest, ControlledSizesShareTheSpareRoom) {
    auto* group = makeGroup<VerticalLayoutGroup>({300, 500}, TextAnchor::UpperLeft);
    group->setChildControlSize(true, true);
    group->setChildForceExpand(true, true);
    world.step();
    // Neither child asks for a height of its own, so the room left after padding and gap is split
    // evenly: 425 / 2 = 212.5.
    const float each = (500 - 70 - 5) / 2.0f;
    EXPECT_NEAR(first->transform().size().y, each, kTol);
    EXPECT_NEAR(first->transform().size().x, 270, kTol);
    EXPECT_NEAR(centreOf(*second).y, 250 - 30 - each - 5 - each / 2, kTol);
}

// The block is pushed right as a whole and ends at 195 + 105 + 80 = 380, which is 400 less the
// right padding of 20. Vertically each child stands on the bottom padding by itself, so the
// centres differ with the heights.
TEST_F(LinearLayoutTest, HorizontalRunsLeftToRightAlignedLowerRight) {
    makeGroup<HorizontalLayoutGroup>({400, 300}, TextAnchor::LowerRight);
    world.step();
    // Block width 185 with padding: starts at 10 + (370 - 185) = 195 from the left.
    EXPECT_NEAR(centreOf(*first).x, -200 + 195 + 50, kTol);
    EXPECT_NEAR(centreOf(*second).x, -200 + 195 + 105 + 40, kTol);
    EXPECT_NEAR(centreOf(*first).y, -150 + 40 + 25, kTol);
    EXPECT_NEAR(centreOf(*second).y, -150 + 40 + 30, kTol);
}

// No rebuild is requested here: hiding a child or adding one has to mark the group for layout. The
// hidden child gives up its gap as well as its height, so the second one starts right at the top
// padding.
TEST_F(LinearLayoutTest, NewAndHiddenChildrenRelayoutByThemselves) {
    makeGroup<VerticalLayoutGroup>({300, 500}, TextAnchor::UpperLeft);
    world.step();
    first->setActive(false);
    world.step();
    EXPECT_NEAR(centreOf(*second).y, 250 - 30 - 30, kTol);
    GameObject* third = world.makeObject("Third", container);
    third->transform().setSizeDelta({10, 10});
    world.step();
    EXPECT_NEAR(centreOf(*third).y, 250 - 30 - 60 - 5 - 5, kTol);
}

TEST_F(LinearLayoutTest, FitterSizesTheGroupToItsChildren) {
    makeGroup<VerticalLayoutGroup>({300, 500}, TextAnchor::UpperLeft);
    container->addComponent<ContentSizeFitter>()->setVerticalFit(FitMode::PreferredSize);
    // Lays out at once, without a frame. The fitter changes the container's height from 500 to
    // 185, and the children must be placed against the new height: the top is then at 92.5 and the
    // first centre at 37.5.
    LayoutRebuilder::forceRebuild(container->transform());
    EXPECT_NEAR(container->transform().size().y, 30 + 50 + 5 + 60 + 40, kTol);
    EXPECT_NEAR(centreOf(*first).y, (185 / 2.0f) - 30 - 25, kTol);
}

// The width follows the text at 0.55 x 20 = 11 units a character, the space included: 55 for five
// characters, then 121 for eleven. Expansion is off, so the spare room of the 1000 wide group is
// not added to it.
TEST_F(LinearLayoutTest, TextChangeResizesAControlledChildNextFrame) {
    auto* group = makeGroup<HorizontalLayoutGroup>({1000, 300}, TextAnchor::UpperLeft);
    group->setChildControlSize(true, false);
    auto* label = first->addComponent<Text>();
    label->setFontSize(20);
    label->setText("Hello");
    world.step();
    EXPECT_NEAR(first->transform().size().x, 5 * 0.55f * 20, kTol);
    label->setText("Hello there");
    world.step();
    EXPECT_NEAR(first->transform().size().x, 11 * 0.55f * 20, kTol);
    EXPECT_NEAR(centreOf(*second).x, -500 + 10 + 121 + 5 + 0, kTol); // controlled: no element means width 0
}

} // namespace
} // namespace platform::test
