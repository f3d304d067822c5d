/*
 * Flattens the canvases and the scene's sprite, line and particle renderers into one list sorted
 * for drawing. collect runs two passes into the same vector, canvases first and world renderers
 * second, then sorts it stably, so the order in which items are appended decides ties. The canvas
 * pass hands alpha down as it descends, while the renderer pass asks CanvasGroup and Canvas afresh
 * for each renderer it finds. Each item carries a finished local-to-pixel matrix, so its consumer
 * needs no further hierarchy lookups.
 */
#include "platform/ui/DrawList.hpp"

#include "platform/engine/Scene.hpp"
#include "platform/engine/StableSort.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/LineRenderer.hpp"
#include "platform/ui/ParticleEffect.hpp"
#include "platform/ui/SpriteRenderer.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiTypeInfos.hpp"

#include <algorithm>

namespace platform {

namespace {

// Alpha below an object, given the alpha above it.
float alphaBelow(const GameObject& object, float above) {
    const auto* g = detail::enabledComponentOfType<const CanvasGroup>(object, detail::uiTypes().canvasGroup);
    if (!g) return above;
    // With 0.5 above and a group alpha of 0.8 the result is 0.4, or 0.8 if the group ignores its
    // parents. This is one step of the product that CanvasGroup::alphaAt computes by walking up.
    return clamp01(g->alpha()) * (g->ignoreParentGroups() ? 1.0f : above);
}

void collectGraphics(const GameObject& object, const Affine2D& canvasToScreen, int order, float alphaAbove,
                     std::vector<DrawItem>& out) {
    // An inactive object ends the descent, so its whole subtree is left out.
    if (!object.activeInHierarchy()) return;
    const float alpha = alphaBelow(object, alphaAbove);
    const detail::UiTypeInfos& types = detail::uiTypes();
    for (int i = 0; i < object.componentCount(); ++i) {
        const Component* c = object.component(i);
        if (!c->enabled() || !c->type().isA(*types.graphic)) continue;
        const auto* g = static_cast<const Graphic*>(c);
        // Text is tested by type because both kinds arrive as graphics; whatever is not text is
        // recorded as an image.
        const DrawKind kind = c->type().isA(*types.text) ? DrawKind::Text : DrawKind::Image;
        // The matrices apply right to left: local to world first, then world to pixels.
        out.push_back({kind, g, canvasToScreen * object.transform().localToWorld(), alpha, order});
    }
    for (int i = 0; i < object.childCount(); ++i) {
        // A canvas that overrides sorting is drawn on its own, at its order.
        const GameObject& child = *object.child(i);
        // Such a child gets its own entry from Canvas::rootCanvases; descending here too would
        // draw it twice.
        if (!Canvas::startsOwnOrder(child)) collectGraphics(child, canvasToScreen, order, alpha, out);
    }
}

// The world renderer on a component, if it is one: its kind, order and whether it draws in world space.
bool worldRenderer(const Component& c, DrawKind& kind, int& order, bool& worldSpace) {
    const detail::UiTypeInfos& types = detail::uiTypes();
    const TypeInfo& type = c.type();
    if (type.isA(*types.spriteRenderer)) {
        kind = DrawKind::Sprite, order = static_cast<const SpriteRenderer&>(c).sortingOrder(), worldSpace = false;
        return true;
    }
    if (type.isA(*types.lineRenderer)) {
        const auto& l = static_cast<const LineRenderer&>(c);
        kind = DrawKind::Line, order = l.sortingOrder(), worldSpace = l.useWorldSpace();
        return true;
    }
    if (type.isA(*types.particleEffect)) {
        const auto& p = static_cast<const ParticleEffect&>(c);
        kind = DrawKind::Particles, order = p.sortingOrder(), worldSpace = p.simulationSpace() == SimulationSpace::World;
        return true;
    }
    return false;
}

void collectRenderers(const GameObject& object, std::vector<DrawItem>& out) {
    if (!object.activeInHierarchy()) return;
    for (int i = 0; i < object.componentCount(); ++i) {
        const Component* c = object.component(i);
        DrawKind kind{};
        int order = 0;
        bool worldSpace = false;
        if (!c->enabled() || !worldRenderer(*c, kind, order, worldSpace)) continue;
        const Affine2D toScreen = Canvas::worldToScreenFor(object);
        // Points of a world-space line or effect are already in world units, so applying
        // localToWorld would move them a second time.
        out.push_back({kind, c, worldSpace ? toScreen : toScreen * object.transform().localToWorld(), CanvasGroup::alphaAt(object), order, true});
    }
    for (int i = 0; i < object.childCount(); ++i) collectRenderers(*object.child(i), out);
}

void collectScene(const Scene& scene, std::vector<DrawItem>& out) {
    for (int i = 0; i < scene.rootCount(); ++i) collectRenderers(*scene.root(i), out);
}

} // namespace

void DrawList::collect() {
    items_.clear();
    // Both passes append to items_, and the stable sort relies on their sequence for equal keys.
    collectCanvases();
    collectWorldRenderers();
    // Canvases first at equal order; each group keeps its own sequence.
    stableSortInPlace(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        // At order 0 a canvas graphic precedes a sprite, but a sprite at order -1 still precedes
        // both.
        return !a.worldRenderer && b.worldRenderer;
    });
}

void DrawList::collectCanvases() {
    Canvas::rootCanvases(canvases_);
    for (const Canvas* canvas : canvases_) {
        if (!canvas->isActiveAndEnabled()) continue;
        const GameObject& root = canvas->gameObject();
        // Starts from the parent's alpha, because collectGraphics applies the group on the canvas
        // object itself; starting at the canvas would count that group twice.
        const float alpha = root.parent() ? CanvasGroup::alphaAt(*root.parent()) : 1.0f;
        collectGraphics(root, canvas->worldToScreenMatrix(), canvas->sortingOrder(), alpha, items_);
    }
}

void DrawList::collectWorldRenderers() {
    // At equal order, renderers of the active scene come before those of the persistent scene.
    collectScene(SceneManager::activeScene(), items_);
    collectScene(SceneManager::persistentScene(), items_);
}

} // namespace platform
