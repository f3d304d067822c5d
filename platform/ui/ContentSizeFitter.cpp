/*
 * Resizes an object's rectangle to the minimum or preferred size reported by LayoutGroup::sizesOf,
 * one axis at a time. Changing a fit mode or switching the component on or off only marks the
 * layout dirty; the resizing itself happens in fitAxis.
 */
#include "platform/ui/ContentSizeFitter.hpp"

#include "platform/ui/LayoutGroup.hpp"
#include "platform/ui/LayoutRebuilder.hpp"

namespace platform {

void ContentSizeFitter::setHorizontalFit(FitMode mode) {
    horizontal_ = mode;
    LayoutRebuilder::markDirty(gameObject());
}

void ContentSizeFitter::setVerticalFit(FitMode mode) {
    vertical_ = mode;
    LayoutRebuilder::markDirty(gameObject());
}

void ContentSizeFitter::fitAxis(int axis) {
    const FitMode mode = axis == 0 ? horizontal_ : vertical_;
    if (mode == FitMode::Unconstrained) return;
    const LayoutSizes sizes = LayoutGroup::sizesOf(gameObject(), axis);
    // Starts from the current size so that the other axis keeps its value when one component is
    // replaced.
    Vec2 size = transform().size();
    (axis == 0 ? size.x : size.y) = mode == FitMode::MinSize ? sizes.min : sizes.preferred;
    transform().setSize(size);
}

void ContentSizeFitter::onEnable() { LayoutRebuilder::markDirty(gameObject()); }

void ContentSizeFitter::onDisable() { LayoutRebuilder::markDirty(gameObject()); }

void ContentSizeFitter::bind(TypeBuilder<ContentSizeFitter>& b) {
    b.field("horizontalFit", &ContentSizeFitter::horizontal_).field("verticalFit", &ContentSizeFitter::vertical_);
}

} // namespace platform
