#pragma once
// The base of components that place their children.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/LayoutElement.hpp"
#include "platform/ui/TextAnchor.hpp"

#include <vector>

namespace platform {

/// Space kept free inside a rectangle's edges.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;  ///< layout units from each edge
    /// left + right.
    float horizontal() const { return left + right; }
    /// top + bottom.
    float vertical() const { return top + bottom; }
};

/// Reads [left, right, top, bottom].
template <>
struct FieldCodec<RectOffset> {
    static bool read(const Json& j, RectOffset& out, LoadContext&) { return readFloats(j, &out.left, 4); }
};

/// Min, preferred and flexible size along one axis.
struct LayoutSizes {
    float min = 0, preferred = 0, flexible = 0;  ///< layout units; flexible is a share
};

/// Places the active children of its object. The layout pass works per axis: preferred sizes
/// bottom-up, then positions and sizes top-down, the width before the height. Placed children
/// are anchored at the parent's upper-left corner and keep their own pivot.
class LayoutGroup : public Component, public LayoutElement {
public:
    /// Space inside the edges.
    const RectOffset& padding() const { return padding_; }
    void setPadding(RectOffset padding) { padding_ = padding; markDirty(); }
    /// Where the children's block sits when it does not fill the rectangle.
    TextAnchor childAlignment() const { return childAlignment_; }
    void setChildAlignment(TextAnchor a) { childAlignment_ = a; markDirty(); }

    /// Computes the preferred size along an axis (0 x, 1 y) from the children.
    virtual void calculateLayout(int axis) = 0;
    /// Places and sizes the children along an axis.
    virtual void setLayout(int axis) = 0;
    /// The active children that take part, in sibling order.
    std::vector<GameObject*> layoutChildren() const;
    /// Asks for a rebuild in the next layout pass.
    void markDirty();
    /// The largest sizes the enabled layout elements of an object report (all 0 without any).
    static LayoutSizes sizesOf(const GameObject& object, int axis);

    /// Min width found by the last layout pass.
    float minWidth() const override { return min_[0]; }
    /// Preferred width found by the last layout pass.
    float preferredWidth() const override { return preferred_[0]; }
    /// Flexible width found by the last layout pass.
    float flexibleWidth() const override { return flexible_[0]; }
    /// Min height found by the last layout pass.
    float minHeight() const override { return min_[1]; }
    /// Preferred height found by the last layout pass.
    float preferredHeight() const override { return preferred_[1]; }
    /// Flexible height found by the last layout pass.
    float flexibleHeight() const override { return flexible_[1]; }

    /// Declares the fields files set.
    static void bind(TypeBuilder<LayoutGroup>& b);

protected:
    void onEnable() override;
    void onDisable() override;
    /// Records the sizes calculateLayout found for an axis.
    void setTotals(int axis, float min, float preferred, float flexible);
    /// Where a block of a size starts along an axis inside the padded rectangle (from the left or top).
    float startOffset(int axis, float blockSize) const;
    /// Places a child's edge at a position from the left (axis 0) or top (axis 1), giving it a size.
    static void placeChild(GameObject& child, int axis, float position, float size);
    /// The size of the own rectangle along an axis.
    float ownSize(int axis) const;
    /// The padding at both ends of an axis.
    float paddingAlong(int axis) const { return axis == 0 ? padding_.horizontal() : padding_.vertical(); }
    /// Where the alignment puts spare room along an axis: 0 at the left or top, 1 at the right or bottom.
    float alignmentAlong(int axis) const;
    /// A child's current size along an axis.
    static float sizeOfChild(const GameObject& child, int axis);

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;

private:
    float min_[2]{};
    float preferred_[2]{};
    float flexible_[2]{};
};

} // namespace platform
