#pragma once
// The root of a tree of UI objects drawn on the screen.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Camera2D.hpp"

#include <vector>

namespace platform {

/// Where a canvas lives: straight on the screen, or in front of a camera.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

/// A screen-space root. Each frame (and when enabled) a root canvas sizes its own transform to
/// the screen in canvas units (screen pixels divided by the scale factor). In overlay mode its
/// world space is screen pixels; in camera mode it sits planeDistance in front of its camera
/// and fills the camera's view. A canvas under another canvas is part of that one.
class Canvas : public Component {
public:
    /// Screen-space overlay (default) or in front of a camera.
    RenderMode renderMode() const { return mode_; }
    void setRenderMode(RenderMode mode) { mode_ = mode; }
    /// The camera of a camera-mode canvas (null: the main camera).
    Camera2D* worldCamera() const;
    void setWorldCamera(Camera2D* camera) { camera_ = camera; }
    /// Distance in front of the camera in camera mode.
    float planeDistance() const { return planeDistance_; }
    /// Draw order among canvases: higher is drawn later, on top.
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    /// Whether this canvas, under another, draws and takes taps at its own sorting order.
    bool overrideSorting() const { return overrideSorting_; }
    void setOverrideSorting(bool on) { overrideSorting_ = on; }

    /// Canvas units to screen pixels (from a CanvasScaler on the object, else 1).
    float scaleFactor() const;
    /// Sprite pixels per canvas unit at native size (from the scaler, else 100).
    float referencePixelsPerUnit() const;
    /// Whether no ancestor holds a canvas.
    bool isRootCanvas() const;
    /// The outermost canvas this one belongs to.
    Canvas* rootCanvas();
    /// Sizes and places the root transform for the current screen (root canvases only).
    void fitToScreen();

    /// World space of this canvas to screen pixels.
    Affine2D worldToScreenMatrix() const;
    /// A screen point in this canvas's world space.
    Vec2 screenToWorld(Vec2 screen) const;

    /// The canvas an object's graphics belong to (its nearest canvas ancestor's root), or null.
    static Canvas* of(const GameObject& object);
    /// World space of an object to screen pixels: through its root canvas, or the main camera
    /// for objects outside canvases (identity when there is no camera).
    static Affine2D worldToScreenFor(const GameObject& object);
    /// A screen point in the world space an object lives in.
    static Vec2 screenToWorldFor(const GameObject& object, Vec2 screen);
    /// A screen point in a rectangle's local space (pivot at the origin).
    static Vec2 screenToLocal(const RectTransform& rect, Vec2 screen);
    /// Whether an object holds an enabled canvas that overrides sorting, so it is drawn apart from its parents.
    static bool startsOwnOrder(const GameObject& object);
    /// The enabled canvases that draw on their own (the roots and those overriding sorting) in draw
    /// order (sorting order, then the order they were enabled).
    static std::vector<Canvas*> rootCanvases();
    /// The same into a list that keeps its room from frame to frame.
    static void rootCanvases(std::vector<Canvas*>& out);
    /// Fits every enabled root canvas to the screen.
    static void fitAllToScreen();

    /// Declares the fields files set.
    static void bind(TypeBuilder<Canvas>& b);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    RenderMode mode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera2D> camera_;
    float planeDistance_ = 100;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
};

} // namespace platform
