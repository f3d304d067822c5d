/*
 * Answers what the canvas groups at and above an object add up to: its alpha, and whether raycasts
 * and interaction are allowed. The three queries share one upward walk, which ends at a group that
 * ignores its parents or as soon as a visitor has its answer. Nothing is cached, so a changed
 * group shows up in the next query.
 */
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/UiTypeInfos.hpp"

namespace platform {

namespace {

// Visits the enabled groups (one per object) from the object up, stopping after one that ignores its parents or
// when the visitor returns false.
template <class Visit>
void forEachGroup(const GameObject& object, Visit&& visit) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        const auto* g = detail::enabledComponentOfType<const CanvasGroup>(*o, detail::uiTypes().canvasGroup);
        if (!g) continue;
        // The group is visited before its ignore flag is tested, so its own values still count.
        if (!visit(*g) || g->ignoreParentGroups()) return;
    }
}

} // namespace

float CanvasGroup::alphaAt(const GameObject& object) {
    float alpha = 1;
    forEachGroup(object, [&alpha](const CanvasGroup& g) {
        // Clamped here as well as in setAlpha, because bind exposes the field directly. Groups of
        // 0.5 and 0.8 give 0.4.
        alpha *= clamp01(g.alpha());
        return true;
    });
    return alpha;
}

bool CanvasGroup::raycastsAllowedAt(const GameObject& object) {
    bool allowed = true;
    forEachGroup(object, [&allowed](const CanvasGroup& g) {
        allowed = g.blocksRaycasts();
        // One refusing group settles the answer, so returning false ends the walk.
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::interactableAt(const GameObject& object) {
    bool allowed = true;
    forEachGroup(object, [&allowed](const CanvasGroup& g) {
        allowed = g.interactable();
        return allowed;
    });
    return allowed;
}

void CanvasGroup::bind(TypeBuilder<CanvasGroup>& b) {
    b.field("alpha", &CanvasGroup::alpha_)
        .field("interactable", &CanvasGroup::interactable_)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts_)
        .field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
}

} // namespace platform
