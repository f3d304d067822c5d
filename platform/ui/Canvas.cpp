/*
 * Keeps a shared list of enabled canvases, and from it works out which canvases draw on their own,
 * how large they are and how their world space maps to screen pixels. onEnable and onDisable
 * maintain the list; rootCanvases filters and sorts it for fitting, drawing and hit testing. Scale
 * and mapping questions are first passed up to the outermost enabled canvas, so a nested canvas
 * answers with its root's values. The static helpers do the same for arbitrary objects and fall
 * back to the main camera outside canvases.
 */
#include "platform/ui/Canvas.hpp"

#include "platform/engine/StableSort.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/UiTypeInfos.hpp"

#include <algorithm>

namespace platform {

namespace {
struct CanvasState {
    // Raw pointers: onDisable has to remove a canvas before it goes away.
    std::vector<Canvas*> enabled; // in the order they were enabled
};
CanvasState& state() { return staticState<CanvasState>(); }

// The camera a camera-mode canvas follows; null in overlay mode.
Camera2D* cameraOf(const Canvas& canvas) {
    // A camera-mode canvas that finds no usable camera also gives null, so callers treat it as an
    // overlay.
    return canvas.renderMode() == RenderMode::ScreenSpaceCamera ? canvas.worldCamera() : nullptr;
}
} // namespace

Camera2D* Canvas::worldCamera() const {
    // An assigned camera that is inactive or disabled is passed over in favour of the main one.
    if (Camera2D* own = camera_.get(); own && own->isActiveAndEnabled()) return own;
    return Camera2D::main();
}

float Canvas::scaleFactor() const {
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    const auto* scaler = root->getComponent<CanvasScaler>();
    const float f = scaler && scaler->enabled() ? scaler->scaleFactorFor(Screen::size()) : 1.0f;
    // fitToScreen divides by this factor, so zero and negative values become 1.
    return f > 0 ? f : 1.0f;
}

float Canvas::referencePixelsPerUnit() const {
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    const auto* scaler = root->getComponent<CanvasScaler>();
    return scaler ? scaler->referencePixelsPerUnit() : 100.0f;
}

bool Canvas::isRootCanvas() const {
    for (const GameObject* p = gameObject().parent(); p; p = p->parent())
        if (detail::enabledComponentOfType<const Canvas>(*p, detail::uiTypes().canvas)) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // The walk goes on past the first match, so the last canvas found is the outermost one.
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (auto* c = detail::enabledComponentOfType<Canvas>(*p, detail::uiTypes().canvas)) root = c;
    return root;
}

void Canvas::fitToScreen() {
    // fitAllToScreen also passes in nested canvases that override sorting; they stop here and keep
    // their own layout.
    if (!isRootCanvas()) return;
    const float factor = scaleFactor();
    RectTransform& t = transform();
    t.setPivot({0.5f, 0.5f});
    t.setLocalEulerAngles({});
    // Size times scale gives back the screen: at 1600x1200 with factor 2 the rectangle is 800x600
    // units, scaled by 2.
    t.setSize(Screen::size() * (1 / factor));
    if (const Camera2D* camera = cameraOf(*this)) {
        // The size was divided by factor, so multiplying by it here leaves screen pixels times
        // units per pixel, which is the camera's visible area.
        const float k = factor * camera->unitsPerPixel();
        const Vec3 c = camera->position();
        t.setLocalScale({k, k, k});
        t.setPosition({c.x, c.y, c.z + planeDistance_});
        return;
    }
    t.setLocalScale({factor, factor, factor});
    const Vec2 centre = Screen::size() * 0.5f;
    t.setPosition({centre.x, centre.y, 0});
}

Affine2D Canvas::worldToScreenMatrix() const {
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    if (const Camera2D* camera = cameraOf(*root)) return camera->worldToScreenMatrix();
    // Identity, because an overlay canvas's world units already are pixels.
    return {};
}

Vec2 Canvas::screenToWorld(Vec2 screen) const { return worldToScreenMatrix().inverse().apply(screen); }

Canvas* Canvas::of(const GameObject& object) {
    Canvas* found = nullptr;
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* c = detail::enabledComponentOfType<Canvas>(*o, detail::uiTypes().canvas)) found = c;
    return found;
}

Affine2D Canvas::worldToScreenFor(const GameObject& object) {
    if (const Canvas* canvas = of(object)) return canvas->worldToScreenMatrix();
    if (const Camera2D* camera = Camera2D::main()) return camera->worldToScreenMatrix();
    return {};
}

Vec2 Canvas::screenToWorldFor(const GameObject& object, Vec2 screen) {
    return worldToScreenFor(object).inverse().apply(screen);
}

Vec2 Canvas::screenToLocal(const RectTransform& rect, Vec2 screen) {
    return rect.inverseTransformPoint(screenToWorldFor(rect.gameObject(), screen));
}

std::vector<Canvas*> Canvas::rootCanvases() {
    std::vector<Canvas*> roots;
    rootCanvases(roots);
    return roots;
}

bool Canvas::startsOwnOrder(const GameObject& object) {
    const auto* c = detail::enabledComponentOfType<const Canvas>(object, detail::uiTypes().canvas);
    // A root canvas is excluded even when it overrides sorting, since no parent canvas would
    // otherwise draw it.
    return c && c->overrideSorting_ && !c->isRootCanvas();
}

void Canvas::rootCanvases(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : state().enabled)
        if (c->overrideSorting_ || c->isRootCanvas()) out.push_back(c);
    // The sort must be stable: canvases with equal order keep the sequence in which they were
    // enabled.
    stableSortInPlace(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder_ < b->sortingOrder_; });
}

void Canvas::fitAllToScreen() {
    for (Canvas* c : rootCanvases()) c->fitToScreen();
}

void Canvas::onEnable() {
    state().enabled.push_back(this);
    fitToScreen();
}

void Canvas::onDisable() { std::erase(state().enabled, this); }

void Canvas::bind(TypeBuilder<Canvas>& b) {
    b.field("renderMode", &Canvas::mode_)
        .field("worldCamera", &Canvas::camera_)
        .field("planeDistance", &Canvas::planeDistance_)
        .field("sortingOrder", &Canvas::sortingOrder_)
        .field("overrideSorting", &Canvas::overrideSorting_);
}

} // namespace platform
