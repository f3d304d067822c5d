#pragma once
// The orthographic camera that maps world units to screen pixels.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace platform {

/// An orthographic camera looking down +z at its object's position. It shows orthographicSize
/// world units above and below its centre; the width follows the screen's aspect.
class Camera2D : public Component {
public:
    /// Half the visible height in world units.
    float orthographicSize() const { return size_; }
    /// Sets the half height (values below 0.0001 are raised to it).
    void setOrthographicSize(float size);
    /// The centre of the view in world space (its object's position).
    Vec3 position() const { return transform().position(); }
    /// Whether this camera answers main() before cameras without the flag.
    bool isMain() const { return isMain_; }
    /// Colour the backend clears the screen with.
    Color backgroundColor() const { return background_; }
    /// Whether pointer events reach 2D colliders before canvas graphics.
    bool collidersOverCanvases() const { return collidersOverCanvases_; }
    void setCollidersOverCanvases(bool on) { collidersOverCanvases_ = on; }

    /// World units per screen pixel.
    float unitsPerPixel() const;
    /// A screen point (pixels) in world space, at the camera's z plus depth.
    Vec3 screenToWorld(Vec2 screen, float depth = 0) const;
    /// A world point in screen pixels.
    Vec2 worldToScreen(Vec3 world) const;
    /// World space to screen pixels.
    Affine2D worldToScreenMatrix() const;
    /// The visible rectangle in world space.
    Rect viewRect() const;

    /// The active camera flagged main, else the first active camera, else null.
    static Camera2D* main();

    /// Declares the fields files set.
    static void bind(TypeBuilder<Camera2D>& b);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    float size_ = 5;
    bool isMain_ = true;
    Color background_{0, 0, 0, 1};
    bool collidersOverCanvases_ = false;
};

} // namespace platform
