#pragma once
// A sprite drawn in world space.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/UiVertex.hpp"

namespace platform {

/// Draws a sprite at its object's transform, sized by the sprite's pixels per unit.
class SpriteRenderer : public Component {
public:
    /// The sprite, or null (nothing drawn).
    const SpriteRef& sprite() const { return sprite_; }
    void setSprite(SpriteRef sprite) { sprite_ = std::move(sprite); }
    /// Colour multiplied into the sprite.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    /// Draw order among world renderers and canvases: higher is drawn later.
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    /// Mirrors the sprite horizontally.
    bool flipX() const { return flipX_; }
    /// Mirrors the sprite vertically.
    bool flipY() const { return flipY_; }

    /// The sprite's rectangle in local (world-unit) space, its pivot at the origin.
    Rect localBounds() const;
    /// Appends the sprite's two triangles in local space.
    void buildMesh(UiMesh& out) const;

    /// Declares the fields files set.
    static void bind(TypeBuilder<SpriteRenderer>& b);

private:
    SpriteRef sprite_;
    Color color_{};
    int sortingOrder_ = 0;
    bool flipX_ = false;
    bool flipY_ = false;
};

} // namespace platform
