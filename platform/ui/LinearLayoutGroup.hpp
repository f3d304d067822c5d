#pragma once
// The shared logic of the vertical and horizontal layout groups.

#include "platform/ui/LayoutGroup.hpp"

namespace platform {

/// Places the children one after another along an axis with spacing. When it controls the
/// children's size it sets them from their min, preferred and flexible sizes; force expand gives
/// every child a share of the spare room (as size when controlled, as room otherwise).
class LinearLayoutGroup : public LayoutGroup {
public:
    /// Gap between neighbours.
    float spacing() const { return spacing_; }
    void setSpacing(float spacing) { spacing_ = spacing; markDirty(); }
    /// Whether the group sets the children's widths.
    bool childControlWidth() const { return controlWidth_; }
    /// Whether the group sets the children's heights.
    bool childControlHeight() const { return controlHeight_; }
    void setChildControlSize(bool width, bool height) { controlWidth_ = width; controlHeight_ = height; markDirty(); }
    /// Whether children share spare width.
    bool childForceExpandWidth() const { return expandWidth_; }
    /// Whether children share spare height.
    bool childForceExpandHeight() const { return expandHeight_; }
    void setChildForceExpand(bool width, bool height) { expandWidth_ = width; expandHeight_ = height; markDirty(); }
    /// Whether the children are placed last to first.
    bool reverseArrangement() const { return reverse_; }

    /// Computes the preferred size along an axis.
    void calculateLayout(int axis) override;
    /// Places the children along an axis.
    void setLayout(int axis) override;

    /// Declares the fields files set.
    static void bind(TypeBuilder<LinearLayoutGroup>& b);

protected:
    /// The axis children follow each other on (0 horizontal, 1 vertical).
    explicit LinearLayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes childSizes(GameObject& child, int axis) const;
    void setAlongAxis(const std::vector<GameObject*>& children, int axis);
    void setAcrossAxis(const std::vector<GameObject*>& children, int axis);

    int mainAxis_;
    float spacing_ = 0;
    bool controls(int axis) const { return axis == 0 ? controlWidth_ : controlHeight_; }
    bool expands(int axis) const { return axis == 0 ? expandWidth_ : expandHeight_; }

    bool controlWidth_ = false;
    bool controlHeight_ = false;
    bool expandWidth_ = true;
    bool expandHeight_ = true;
    bool reverse_ = false;
};

} // namespace platform
