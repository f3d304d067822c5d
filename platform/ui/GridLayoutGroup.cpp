/*
 * Sizes and places children in a grid of equal cells, one axis per call. calculateLayout reports
 * the minimum and preferred extent of an axis from the child count and the constraint; setLayout
 * then asks gridSize for the actual columns and rows and turns each child's index into a cell. The
 * vertical extent of a flexible grid depends on the current width, so the width has to be settled
 * before calculateLayout(1).
 */
#include "platform/ui/GridLayoutGroup.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Absorbs float rounding, so an exact fit neither loses a cell nor gains a line.
constexpr float kSlack = 0.001f;

// Lines needed for count items: 7 by 3 gives 3, 6 by 3 gives 2. A non-positive divisor gives 0.
int ceilDiv(int count, int per) { return per > 0 ? int(std::ceil(float(count) / float(per) - kSlack)) : 0; }
} // namespace

int GridLayoutGroup::fittingCount(int axis) const {
    const float cell = axis == 0 ? cellSize_.x : cellSize_.y;
    const float gap = axis == 0 ? spacing_.x : spacing_.y;
    if (cell + gap <= 0) return 1;
    // The last cell has no gap after it, so one gap is added before dividing: 320 wide without
    // padding, cells of 100 and gaps of 10 give 330 / 110 = 3. A rectangle smaller than a cell
    // still counts one.
    return std::max(1, int(std::floor((ownSize(axis) - paddingAlong(axis) + gap + kSlack) / (cell + gap))));
}

void GridLayoutGroup::gridSize(int childCount, int& columns, int& rows) const {
    int countX = 1, countY = 1;
    if (constraint_ == GridConstraint::FixedColumnCount) {
        countX = constraintCount_;
        countY = ceilDiv(childCount, countX);
    } else if (constraint_ == GridConstraint::FixedRowCount) {
        countY = constraintCount_;
        countX = ceilDiv(childCount, countY);
    } else {
        countX = fittingCount(0);
        countY = fittingCount(1);
    }
    // Keeps the upper bound of the clamps at 1 or more, as std::clamp requires; no children gives
    // a 1 by 1 grid.
    const int count = std::max(childCount, 1);
    if (startAxis_ == GridAxis::Horizontal) {
        columns = std::clamp(countX, 1, count);
        // Capped at the lines the children need, so unused room does not count when the grid is
        // aligned: 5 children with room for 4 by 4 give 4 columns and 2 rows.
        rows = std::clamp(countY, 1, std::max(1, ceilDiv(childCount, std::max(countX, 1))));
    } else {
        rows = std::clamp(countY, 1, count);
        columns = std::clamp(countX, 1, std::max(1, ceilDiv(childCount, std::max(countY, 1))));
    }
}

void GridLayoutGroup::calculateLayout(int axis) {
    const int count = int(layoutChildren().size());
    const float cell = axis == 0 ? cellSize_.x : cellSize_.y;
    const float gap = axis == 0 ? spacing_.x : spacing_.y;
    int minCells = 1, preferredCells = 1;
    if (axis == 0) {
        // A flexible grid can shrink to one column but prefers a roughly square shape: 10 children
        // prefer 4 columns.
        if (constraint_ == GridConstraint::FixedColumnCount) minCells = preferredCells = constraintCount_;
        else if (constraint_ == GridConstraint::FixedRowCount) minCells = preferredCells = ceilDiv(count, constraintCount_);
        else preferredCells = int(std::ceil(std::sqrt(float(count))));
    } else {
        if (constraint_ == GridConstraint::FixedColumnCount) minCells = ceilDiv(count, constraintCount_);
        else if (constraint_ == GridConstraint::FixedRowCount) minCells = constraintCount_;
        else minCells = ceilDiv(count, fittingCount(0));
        preferredCells = minCells;
    }
    // n cells have n - 1 gaps between them, so one is taken off; with no cells there is none to
    // take off and only the padding remains.
    const auto extent = [&](int cells) { return paddingAlong(axis) + (cell + gap) * float(cells) - (cells > 0 ? gap : 0); };
    setTotals(axis, extent(minCells), extent(preferredCells), 0);
}

void GridLayoutGroup::setLayout(int axis) {
    const std::vector<GameObject*> children = layoutChildren();
    const int count = int(children.size());
    int columns = 1, rows = 1;
    gridSize(count, columns, rows);
    const bool byRow = startAxis_ == GridAxis::Horizontal;
    // At least 1 after gridSize's clamps, so the division and remainder below are defined.
    const int perLine = byRow ? columns : rows;
    const float cell = axis == 0 ? cellSize_.x : cellSize_.y;
    const float gap = axis == 0 ? spacing_.x : spacing_.y;
    const int cellsOnAxis = axis == 0 ? columns : rows;
    const float start = startOffset(axis, float(cellsOnAxis) * cell + float(cellsOnAxis - 1) * gap);
    // Relies on the order of GridCorner: odd values are the right corners, the last two the lower
    // ones.
    const bool flipped = axis == 0 ? (int(startCorner_) % 2 == 1) : (int(startCorner_) / 2 == 1);
    for (int i = 0; i < count; ++i) {
        const bool alongLine = (axis == 0) == byRow;
        // With 3 columns filled row by row, child 4 gets column 4 % 3 = 1 and row 4 / 3 = 1.
        int index = alongLine ? i % perLine : i / perLine;
        if (flipped) index = cellsOnAxis - 1 - index;
        placeChild(*children[std::size_t(i)], axis, start + (cell + gap) * float(index), cell);
    }
}

void GridLayoutGroup::bind(TypeBuilder<GridLayoutGroup>& b) {
    b.field("cellSize", &GridLayoutGroup::cellSize_)
        .field("spacing", &GridLayoutGroup::spacing_)
        .field("startCorner", &GridLayoutGroup::startCorner_)
        .field("startAxis", &GridLayoutGroup::startAxis_)
        .field("constraint", &GridLayoutGroup::constraint_)
        .field("constraintCount", &GridLayoutGroup::constraintCount_);
}

} // namespace platform
