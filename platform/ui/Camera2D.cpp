/*
 * Converts between screen pixels and world units around the camera's position, with one scale for
 * both axes taken from the view size and screen height. Enabled cameras share a list from which
 * main picks.
 */
#include "platform/ui/Camera2D.hpp"

#include "platform/engine/Statics.hpp"
#include "platform/ui/Screen.hpp"

#include <algorithm>
#include <vector>

namespace platform {

namespace {
struct CameraState {
    std::vector<Camera2D*> enabled; // in the order they were enabled
};
CameraState& state() { return staticState<CameraState>(); }
} // namespace

void Camera2D::setOrthographicSize(float size) { size_ = std::max(size, 0.0001f); }

// size_ is half the view height: size 5 on a 1000 pixel high screen gives 0.01 units per pixel.
// The floor is repeated because bind exposes size_ directly, bypassing the setter.
float Camera2D::unitsPerPixel() const { return 2 * std::max(size_, 0.0001f) / float(Screen::height()); }

Vec3 Camera2D::screenToWorld(Vec2 screen, float depth) const {
    const Vec3 centre = position();
    const Vec2 offset = (screen - Screen::size() * 0.5f) * unitsPerPixel();
    return {centre.x + offset.x, centre.y + offset.y, centre.z + depth};
}

Vec2 Camera2D::worldToScreen(Vec3 world) const { return worldToScreenMatrix().apply(world.xy()); }

Affine2D Camera2D::worldToScreenMatrix() const {
    const float k = 1 / unitsPerPixel();
    const Vec3 centre = position();
    const Vec2 half = Screen::size() * 0.5f;
    // The offset puts the camera's position at mid-screen: with k 100, centre.x 3 and half.x 500
    // it is 200, so world x 3 lands on 500.
    return {k, 0, 0, k, half.x - centre.x * k, half.y - centre.y * k};
}

Rect Camera2D::viewRect() const {
    const Vec3 low = screenToWorld({0, 0});
    const Vec3 high = screenToWorld(Screen::size());
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Camera2D* Camera2D::main() {
    const auto& cameras = state().enabled;
    // The earliest enabled camera marked main wins; without one, the earliest enabled camera
    // stands in.
    for (Camera2D* c : cameras)
        if (c->isMain_) return c;
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera2D::onEnable() { state().enabled.push_back(this); }

void Camera2D::onDisable() { std::erase(state().enabled, this); }

void Camera2D::bind(TypeBuilder<Camera2D>& b) {
    b.field("orthographicSize", &Camera2D::size_)
        .field("isMain", &Camera2D::isMain_)
        .field("backgroundColor", &Camera2D::background_)
        .field("collidersOverCanvases", &Camera2D::collidersOverCanvases_);
}

} // namespace platform
