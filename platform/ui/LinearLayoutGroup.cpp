/*
 * Arranges children in a row or column in two steps per axis. calculateLayout adds the children's
 * sizes up along the main axis and takes the largest across it; setLayout then divides the group's
 * actual size among them. Both steps read children through childSizes, and setAlongAxis compares
 * the actual size with the stored totals, so calculateLayout must have run for that axis with the
 * same children and settings.
 */
#include "platform/ui/LinearLayoutGroup.hpp"

#include <algorithm>

namespace platform {

LinearLayoutGroup::ChildSizes LinearLayoutGroup::childSizes(GameObject& child, int axis) const {
    ChildSizes s{};
    if (controls(axis)) {
        const LayoutSizes sizes = sizesOf(child, axis);
        s = {sizes.min, sizes.preferred, sizes.flexible};
    } else {
        // A child the group does not size counts with its current size as both min and preferred,
        // so its slot is never squeezed below that.
        s.min = s.preferred = sizeOfChild(child, axis);
    }
    // Force expand lifts the share to at least 1; a child that asks for 3 keeps 3.
    if (expands(axis)) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void LinearLayoutGroup::calculateLayout(int axis) {
    const float pad = paddingAlong(axis);
    const bool across = axis != mainAxis_;
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
    const std::vector<GameObject*> children = layoutChildren();
    for (GameObject* child : children) {
        const ChildSizes s = childSizes(*child, axis);
        if (across) {
            totalMin = std::max(totalMin, s.min + pad);
            totalPreferred = std::max(totalPreferred, s.preferred + pad);
            totalFlexible = std::max(totalFlexible, s.flexible);
        } else {
            totalMin += s.min + spacing_;
            totalPreferred += s.preferred + spacing_;
            totalFlexible += s.flexible;
        }
    }
    // The loop added a gap after each child, one too many: padding 10, children 30 and 50 and
    // spacing 5 give 10 + 35 + 55 - 5 = 95. An empty group added none and keeps just its padding.
    if (!across && !children.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    setTotals(axis, totalMin, totalPreferred, totalFlexible);
}

void LinearLayoutGroup::setLayout(int axis) {
    std::vector<GameObject*> children = layoutChildren();
    if (reverse_) std::reverse(children.begin(), children.end());
    if (axis == mainAxis_) setAlongAxis(children, axis);
    else setAcrossAxis(children, axis);
}

void LinearLayoutGroup::setAcrossAxis(const std::vector<GameObject*>& children, int axis) {
    const float size = ownSize(axis);
    const float inner = size - paddingAlong(axis);
    for (GameObject* child : children) {
        const ChildSizes s = childSizes(*child, axis);
        // With 100 inside the padding, min 20 and preferred 60, a flexible child gets 100 and
        // another 60; with 10 inside, both get 20. The inner max keeps the upper bound from
        // falling below the lower one, which clamp requires.
        const float space = std::clamp(inner, s.min, std::max(s.min, s.flexible > 0 ? size : s.preferred));
        const float start = startOffset(axis, space);
        if (controls(axis)) {
            placeChild(*child, axis, start, space);
        } else {
            const float own = sizeOfChild(*child, axis);
            placeChild(*child, axis, start + (space - own) * alignmentAlong(axis), own);
        }
    }
}

void LinearLayoutGroup::setAlongAxis(const std::vector<GameObject*>& children, int axis) {
    const float size = ownSize(axis);
    const float totalMin = axis == 0 ? minWidth() : minHeight();
    const float totalPreferred = axis == 0 ? preferredWidth() : preferredHeight();
    const float totalFlexible = axis == 0 ? flexibleWidth() : flexibleHeight();
    float position = axis == 0 ? padding_.left : padding_.top;
    float perFlexible = 0;
    const float surplus = size - totalPreferred;
    if (surplus > 0) {
        // Nobody takes the surplus, so the whole block moves by the alignment. startOffset adds
        // the padding itself, so it is taken off the block here.
        if (totalFlexible == 0) position = startOffset(axis, totalPreferred - paddingAlong(axis));
        else perFlexible = surplus / totalFlexible;
    }
    // Totals of 100 and 200 in a size of 150 give 0.5, so a child with min 20 and preferred 60
    // gets 40. Below the total min the children keep their min and overflow. Equal totals would
    // divide by zero.
    const float minToPreferred = totalMin != totalPreferred ? clamp01((size - totalMin) / (totalPreferred - totalMin)) : 0.0f;
    for (GameObject* child : children) {
        const ChildSizes s = childSizes(*child, axis);
        const float space = lerp(s.min, s.preferred, minToPreferred) + s.flexible * perFlexible;
        if (controls(axis)) {
            placeChild(*child, axis, position, space);
        } else {
            const float own = sizeOfChild(*child, axis);
            placeChild(*child, axis, position + (space - own) * alignmentAlong(axis), own);
        }
        // Advances by the slot and not by the child's own size, so a child that keeps its size
        // still takes up its full share of room.
        position += space + spacing_;
    }
}

void LinearLayoutGroup::bind(TypeBuilder<LinearLayoutGroup>& b) {
    b.field("spacing", &LinearLayoutGroup::spacing_)
        .field("childControlWidth", &LinearLayoutGroup::controlWidth_)
        .field("childControlHeight", &LinearLayoutGroup::controlHeight_)
        .field("childForceExpandWidth", &LinearLayoutGroup::expandWidth_)
        .field("childForceExpandHeight", &LinearLayoutGroup::expandHeight_)
        .field("reverseArrangement", &LinearLayoutGroup::reverse_);
}

} // namespace platform
