/*
 * Collects the sizes children report and writes positions and sizes back to their rectangles, as
 * the shared base of groups that arrange children. A group's calculateLayout stores its result
 * with setTotals, and the size getters hand those totals to the group above, so nested groups
 * report like plain elements. The totals of an axis must therefore be fresh before a parent, or
 * the group's own setLayout, reads them.
 */
#include "platform/ui/LayoutGroup.hpp"

#include "platform/ui/Axis.hpp"
#include "platform/ui/LayoutRebuilder.hpp"

#include <algorithm>

namespace platform {

using detail::axisOf;

std::vector<GameObject*> LayoutGroup::layoutChildren() const {
    std::vector<GameObject*> children;
    const GameObject& self = gameObject();
    children.reserve(std::size_t(self.childCount()));
    for (int i = 0; i < self.childCount(); ++i)
        if (GameObject* c = self.child(i); c->activeInHierarchy()) children.push_back(c);
    return children;
}

void LayoutGroup::markDirty() {
    LayoutRebuilder::markDirty(gameObject());
}

// Each value takes its maximum separately, so they may come from different components: min 20,
// preferred 50 beside min 30, preferred 10 gives 30 and 50.
LayoutSizes LayoutGroup::sizesOf(const GameObject& object, int axis) {
    LayoutSizes sizes;
    for (int i = 0; i < object.componentCount(); ++i) {
        const Component* c = object.component(i);
        const auto* element = dynamic_cast<const LayoutElement*>(c);
        if (!element || !c->enabled()) continue;
        sizes.min = std::max(sizes.min, axis == 0 ? element->minWidth() : element->minHeight());
        sizes.preferred = std::max(sizes.preferred, axis == 0 ? element->preferredWidth() : element->preferredHeight());
        sizes.flexible = std::max(sizes.flexible, axis == 0 ? element->flexibleWidth() : element->flexibleHeight());
    }
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

void LayoutGroup::setTotals(int axis, float min, float preferred, float flexible) {
    min_[axis] = min;
    preferred_[axis] = std::max(min, preferred);
    flexible_[axis] = flexible;
}

float LayoutGroup::ownSize(int axis) const { return axisOf(transform().size(), axis); }

float LayoutGroup::alignmentAlong(int axis) const {
    const Vec2 a = anchorPoint(childAlignment_);
    // Anchor points count y upwards, while layout positions run down from the top, hence the flip.
    return axis == 0 ? a.x : 1 - a.y;
}

// Width 200 with padding 10 on both sides and a centred block of 100 starts at 10 + (180 - 100) *
// 0.5 = 50. A block larger than the room gives a negative rest and spills over the edge.
float LayoutGroup::startOffset(int axis, float blockSize) const {
    const float available = ownSize(axis) - paddingAlong(axis);
    const float start = axis == 0 ? padding_.left : padding_.top;
    return start + (available - blockSize) * alignmentAlong(axis);
}

float LayoutGroup::sizeOfChild(const GameObject& child, int axis) { return axisOf(child.transform().size(), axis); }

void LayoutGroup::placeChild(GameObject& child, int axis, float position, float size) {
    RectTransform& t = child.transform();
    Vec2 anchorMin = t.anchorMin(), anchorMax = t.anchorMax();
    const float edge = axis == 0 ? 0.0f : 1.0f; // measured from the left, or from the top
    // With both anchors on one edge the parent's size drops out, so sizeDelta is the child's size
    // itself.
    axisOf(anchorMin, axis) = edge;
    axisOf(anchorMax, axis) = edge;
    t.setAnchorMin(anchorMin);
    t.setAnchorMax(anchorMax);
    Vec2 sizeDelta = t.sizeDelta();
    axisOf(sizeDelta, axis) = size;
    t.setSizeDelta(sizeDelta);
    Vec2 anchored = t.anchoredPosition();
    const float pivot = axisOf(t.pivot(), axis);
    // Position 10, size 40 and pivot 0.5 give 30 for x and -30 for y, as y grows upwards.
    axisOf(anchored, axis) = axis == 0 ? position + size * pivot : -position - size * (1 - pivot);
    t.setAnchoredPosition(anchored);
}

void LayoutGroup::onEnable() {
    LayoutRebuilder::watch(*this);
    markDirty();
}

void LayoutGroup::onDisable() {
    // The watch list holds a plain pointer, so a group must leave it before it goes away.
    LayoutRebuilder::unwatch(*this);
    markDirty();
}

void LayoutGroup::bind(TypeBuilder<LayoutGroup>& b) {
    b.field("padding", &LayoutGroup::padding_).field("childAlignment", &LayoutGroup::childAlignment_);
}

} // namespace platform
