/*
 * Turns a sprite into a coloured quad in local space: localBounds gives its rectangle in world
 * units, and buildMesh adds texture coordinates and appends two triangles.
 */
#include "platform/ui/SpriteRenderer.hpp"

#include <utility>

namespace platform {

Rect SpriteRenderer::localBounds() const {
    if (!sprite_ || sprite_->pixelsPerUnit <= 0) return {};
    const Vec2 size = sprite_->size() * (1 / sprite_->pixelsPerUnit);
    // A 200 by 100 pixel sprite at 100 pixels per unit with a centred pivot gives {-1, -0.5, 2,
    // 1}.
    return {-sprite_->pivot.x * size.x, -sprite_->pivot.y * size.y, size.x, size.y};
}

void SpriteRenderer::buildMesh(UiMesh& out) const {
    const Rect r = localBounds();
    // A null sprite gives empty bounds and stops here, so sprite_ can be dereferenced below.
    if (r.width <= 0 || r.height <= 0) return;
    Rect uv{0, 0, 1, 1};
    if (const Texture* t = sprite_->texture.get(); t && t->width() > 0 && t->height() > 0)
        uv = {sprite_->rect.x / float(t->width()), sprite_->rect.y / float(t->height()), sprite_->rect.width / float(t->width()),
              sprite_->rect.height / float(t->height())};
    float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
    // Flipping swaps texture coordinates only; the corners stay put, even with an off-centre
    // pivot.
    if (flipX_) std::swap(u0, u1);
    if (flipY_) std::swap(v0, v1);
    const UiVertex ll{r.min(), {u0, v0}, color_}, ul{{r.x, r.y + r.height}, {u0, v1}, color_};
    const UiVertex ur{r.max(), {u1, v1}, color_}, lr{{r.x + r.width, r.y}, {u1, v0}, color_};
    out.insert(out.end(), {ll, ul, ur, ll, ur, lr});
}

void SpriteRenderer::bind(TypeBuilder<SpriteRenderer>& b) {
    b.field("sprite", &SpriteRenderer::sprite_)
        .field("color", &SpriteRenderer::color_)
        .field("sortingOrder", &SpriteRenderer::sortingOrder_)
        .field("flipX", &SpriteRenderer::flipX_)
        .field("flipY", &SpriteRenderer::flipY_);
}

} // namespace platform
