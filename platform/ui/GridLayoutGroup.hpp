#pragma once
// Children in a grid of equal cells.

#include "platform/ui/LayoutGroup.hpp"

namespace platform {

/// The corner the first cell sits in.
enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
/// The direction cells fill first.
enum class GridAxis { Horizontal, Vertical };
/// What fixes the number of columns or rows.
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

/// Places the children in cells of one size, row by row (horizontal start axis) or column by column,
/// from a start corner; the whole grid is aligned in the padded rectangle by the child alignment.
class GridLayoutGroup : public LayoutGroup {
public:
    /// Size of every cell.
    Vec2 cellSize() const { return cellSize_; }
    void setCellSize(Vec2 size) { cellSize_ = size; markDirty(); }
    /// Gap between cells.
    Vec2 spacing() const { return spacing_; }
    void setSpacing(Vec2 spacing) { spacing_ = spacing; markDirty(); }
    /// The corner of the first cell.
    GridCorner startCorner() const { return startCorner_; }
    void setStartCorner(GridCorner c) { startCorner_ = c; markDirty(); }
    /// The direction filled first.
    GridAxis startAxis() const { return startAxis_; }
    void setStartAxis(GridAxis a) { startAxis_ = a; markDirty(); }
    /// Fixed column or row count, or as many as fit.
    GridConstraint constraint() const { return constraint_; }
    void setConstraint(GridConstraint c, int count) { constraint_ = c; constraintCount_ = count < 1 ? 1 : count; markDirty(); }
    /// The fixed count.
    int constraintCount() const { return constraintCount_; }

    /// Columns and rows for a child count in the current rectangle.
    void gridSize(int childCount, int& columns, int& rows) const;

    /// Computes the preferred size along an axis.
    void calculateLayout(int axis) override;
    /// Places the children along an axis.
    void setLayout(int axis) override;

    /// Declares the fields files set.
    static void bind(TypeBuilder<GridLayoutGroup>& b);

private:
    int fittingCount(int axis) const;

    Vec2 cellSize_{100, 100};
    Vec2 spacing_{};
    GridCorner startCorner_ = GridCorner::UpperLeft;
    GridAxis startAxis_ = GridAxis::Horizontal;
    GridConstraint constraint_ = GridConstraint::Flexible;
    int constraintCount_ = 2;
};

} // namespace platform
