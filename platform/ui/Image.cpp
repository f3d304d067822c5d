/*
 * Builds an image's triangles in local space and reports its sizes to layout. buildMesh works out
 * the rectangle the sprite covers and its texture rectangle, then passes both to the builder for
 * the image type. Simple, sliced and straight fills end in addQuad, while radial fills make a fan
 * around the centre. Sprite pixels become layout units through pixelsPerUnit, which sizes and
 * slice borders share. Nothing computed is kept, so a changed property shows in the next mesh
 * built.
 */
#include "platform/ui/Image.hpp"

#include "platform/engine/StableSort.hpp"
#include "platform/ui/Canvas.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace platform {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// Maps a point of a rectangle to the same relative point of another (positions to uvs).
Vec2 mapPoint(Vec2 p, const Rect& from, const Rect& to) {
    // A source without width or height maps to the target's lower edge on that axis instead of
    // dividing by zero.
    const float u = from.width != 0 ? (p.x - from.x) / from.width : 0;
    const float v = from.height != 0 ? (p.y - from.y) / from.height : 0;
    return {to.x + u * to.width, to.y + v * to.height};
}

void addQuad(UiMesh& out, const Rect& r, const Rect& uv, Color color) {
    // Lets callers pass collapsed pieces, such as a slice whose border is 0, without adding empty
    // triangles.
    if (r.width <= 0 || r.height <= 0) return;
    const UiVertex ll{r.min(), uv.min(), color};
    const UiVertex ul{{r.x, r.y + r.height}, {uv.x, uv.y + uv.height}, color};
    const UiVertex ur{r.max(), uv.max(), color};
    const UiVertex lr{{r.x + r.width, r.y}, {uv.x + uv.width, uv.y}, color};
    // Two triangles sharing the diagonal from lower left to upper right, both wound the same way.
    out.insert(out.end(), {ll, ul, ur, ll, ur, lr});
}

// The point where a ray from the rectangle's centre at an angle leaves the rectangle.
Vec2 boundaryPoint(const Rect& r, float angle) {
    const Vec2 dir{std::cos(angle), std::sin(angle)};
    const float hw = r.width * 0.5f, hh = r.height * 0.5f;
    // A ray parallel to a pair of edges never meets them; infinity leaves the choice to the other
    // pair. Both cannot be infinite, since the direction has length 1.
    const float tx = std::abs(dir.x) > 1e-6f ? hw / std::abs(dir.x) : INFINITY;
    const float ty = std::abs(dir.y) > 1e-6f ? hh / std::abs(dir.y) : INFINITY;
    return r.center() + dir * std::min(tx, ty);
}

// The angles (from the start, in the fill's direction) at which the sweep passes a corner, in
// order; a fixed list, since the mesh is built every frame.
struct CornerSweeps {
    std::array<float, 4> angles{};
    std::size_t count = 0;
};

CornerSweeps cornerSweeps(const Rect& r, float start, float direction, float sweep) {
    CornerSweeps sweeps;
    const Vec2 c = r.center();
    for (Vec2 corner : {r.min(), r.max(), Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y}}) {
        float delta = direction * (std::atan2(corner.y - c.y, corner.x - c.x) - start);
        // The remainder keeps the sign of delta, so a turn is added and the remainder taken again
        // to land in 0 to 2 pi. Clockwise from the bottom, the lower left corner comes at pi/4 and
        // the lower right one, first -pi/4, at 7 pi/4.
        delta = std::fmod(std::fmod(delta, kTwoPi) + kTwoPi, kTwoPi);
        // Strict at both ends: a corner exactly at the start or end is already a rim point of the
        // caller and would add an empty triangle.
        if (delta > 0 && delta < sweep) sweeps.angles[sweeps.count++] = delta;
    }
    // The corners are visited in no angular order, but the fan needs its rim points in sweep
    // order.
    stableSortInPlace(sweeps.angles.begin(), sweeps.angles.begin() + std::ptrdiff_t(sweeps.count), std::less<float>());
    return sweeps;
}

// Angles are taken in the rectangle's normalised square, so an eighth of a turn from an edge's
// midpoint reaches a corner whatever the aspect ratio.
void addRadial(UiMesh& out, const Rect& r, const Rect& uv, Color color, int origin, bool clockwise, float amount) {
    static constexpr float kStarts[4] = {-0.5f, 0.0f, 0.5f, 1.0f}; // bottom, right, top, left (x pi)
    static constexpr Rect kSquare{-1, -1, 2, 2};
    // An origin outside 0 to 3 takes the nearest valid side, keeping the table index in range.
    const float start = kStarts[std::clamp(origin, 0, 3)] * std::numbers::pi_v<float>;
    const float direction = clockwise ? -1.0f : 1.0f;
    const float sweep = amount * kTwoPi;
    // The start, the corners passed and the end.
    std::array<Vec2, 6> rim{boundaryPoint(kSquare, start)};
    std::size_t points = 1;
    const CornerSweeps corners = cornerSweeps(kSquare, start, direction, sweep);
    for (std::size_t i = 0; i < corners.count; ++i) rim[points++] = boundaryPoint(kSquare, start + direction * corners.angles[i]);
    // A quarter clockwise from the bottom has three rim points (bottom middle, lower left corner,
    // left middle) and so two triangles; a full turn passes four corners and uses all six places.
    rim[points++] = boundaryPoint(kSquare, start + direction * sweep);
    // Position and uv come from the same point of the square, so the sprite stays still while the
    // fill uncovers it.
    const auto vertex = [&](Vec2 p) { return UiVertex{mapPoint(p, kSquare, r), mapPoint(p, kSquare, uv), color}; };
    for (std::size_t i = 0; i + 1 < points; ++i) {
        out.push_back(vertex({0, 0}));
        out.push_back(vertex(rim[i]));
        out.push_back(vertex(rim[i + 1]));
    }
}

} // namespace

void Image::setSprite(SpriteRef sprite) {
    // Setting the same sprite again must not trigger a layout rebuild.
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    markLayoutDirty();
}

float Image::pixelsPerUnit() const {
    const Canvas* c = canvas();
    const float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    const float spritePpu = sprite_ ? sprite_->pixelsPerUnit : 100.0f;
    // The result is above zero, because callers divide by it. A sprite at 200 on a canvas with
    // reference 100 gives 2, so 64 sprite pixels span 32 layout units.
    return reference > 0 && spritePpu > 0 ? spritePpu / reference : 1.0f;
}

void Image::setNativeSize() {
    if (!sprite_) return;
    transform().setSize(sprite_->size() * (1 / pixelsPerUnit()));
    markLayoutDirty();
}

Rect Image::drawRect() const {
    Rect r = transform().rect();
    // Slicing stretches the sprite by design, so it ignores the aspect; the height checks protect
    // the divisions below.
    if (!preserveAspect_ || !sprite_ || type_ == ImageType::Sliced || sprite_->rect.height <= 0 || r.height <= 0) return r;
    const float spriteAspect = sprite_->rect.width / sprite_->rect.height;
    const Vec2 pivot = transform().pivot();
    if (r.width / r.height > spriteAspect) {
        const float w = r.height * spriteAspect;
        // The pivot shares out the room left over: a square sprite in a 200 by 100 rectangle is
        // 100 wide, and pivot 0.5 moves it 50 to the right.
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        const float h = r.width / spriteAspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

Rect Image::uvRect() const {
    // Without a usable texture the uvs span the full 0 to 1 range, which also avoids dividing by a
    // zero size.
    if (!sprite_ || !sprite_->texture || sprite_->texture->width() <= 0 || sprite_->texture->height() <= 0) return {0, 0, 1, 1};
    const float tw = float(sprite_->texture->width()), th = float(sprite_->texture->height());
    const Rect& s = sprite_->rect;
    return {s.x / tw, s.y / th, s.width / tw, s.height / th};
}

Borders Image::layoutBorders() const {
    if (!sprite_) return {};
    const float k = 1 / pixelsPerUnit();
    const Borders& b = sprite_->borders;
    return {b.left * k, b.bottom * k, b.right * k, b.top * k};
}

void Image::buildMesh(UiMesh& out) const {
    const Rect r = drawRect();
    const Rect uv = uvRect();
    switch (type_) {
    case ImageType::Simple: buildSimple(out, r, uv); break;
    case ImageType::Sliced: buildSliced(out, r, uv); break;
    case ImageType::Filled: buildFilled(out, r, uv); break;
    }
}

void Image::buildSimple(UiMesh& out, const Rect& r, const Rect& uv) const { addQuad(out, r, uv, vertexColor()); }

void Image::buildSliced(UiMesh& out, const Rect& r, const Rect& uv) const {
    if (!sprite_) return buildSimple(out, r, uv);
    Borders b = layoutBorders();
    // Borders wider than the rectangle shrink in proportion so the corners still meet.
    const float sx = b.left + b.right > r.width && b.left + b.right > 0 ? r.width / (b.left + b.right) : 1.0f;
    const float sy = b.bottom + b.top > r.height && b.bottom + b.top > 0 ? r.height / (b.bottom + b.top) : 1.0f;
    // Borders of 30 and 30 in a width of 40 scale by 2/3 to 20 each; the middle column is then
    // empty and addQuad skips it.
    b = {b.left * sx, b.bottom * sy, b.right * sx, b.top * sy};
    // The uvs use the unscaled pixel borders, so a shrunken corner still shows its whole part of
    // the sprite.
    const Borders& px = sprite_->borders;
    const float tw = sprite_->rect.width > 0 ? uv.width / sprite_->rect.width : 0;
    const float th = sprite_->rect.height > 0 ? uv.height / sprite_->rect.height : 0;
    // Four grid lines per axis bound the three columns and rows; neighbouring patches share them,
    // in position and in uv.
    const float xs[4] = {r.x, r.x + b.left, r.x + r.width - b.right, r.x + r.width};
    const float ys[4] = {r.y, r.y + b.bottom, r.y + r.height - b.top, r.y + r.height};
    const float us[4] = {uv.x, uv.x + px.left * tw, uv.x + uv.width - px.right * tw, uv.x + uv.width};
    const float vs[4] = {uv.y, uv.y + px.bottom * th, uv.y + uv.height - px.top * th, uv.y + uv.height};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter_) continue;
            addQuad(out, {xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]},
                    {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]}, vertexColor());
        }
}

void Image::buildFilled(UiMesh& out, const Rect& r, const Rect& uv) const {
    if (fillAmount_ <= 0) return;
    if (fillMethod_ == FillMethod::Radial360) return addRadial(out, r, uv, vertexColor(), fillOrigin_, fillClockwise_, fillAmount_);
    Rect part = r;
    if (fillMethod_ == FillMethod::Horizontal) {
        part.width = r.width * fillAmount_;
        // Origin 1 moves the part to the far edge: a quarter of a 200 wide rectangle is 50 wide
        // and starts 150 in. Other values leave it at the near edge.
        if (fillOrigin_ == 1) part.x = r.x + r.width - part.width;
    } else {
        part.height = r.height * fillAmount_;
        if (fillOrigin_ == 1) part.y = r.y + r.height - part.height;
    }
    // Cuts the uvs by the same share as the rectangle, so a half fill shows half the sprite rather
    // than squeezing all of it.
    const Vec2 uvMin = mapPoint(part.min(), r, uv), uvMax = mapPoint(part.max(), r, uv);
    addQuad(out, part, {uvMin.x, uvMin.y, uvMax.x - uvMin.x, uvMax.y - uvMin.y}, vertexColor());
}

float Image::minWidth() const {
    // Only slice borders set a lower limit; other types may shrink to nothing.
    if (type_ != ImageType::Sliced) return 0;
    const Borders b = layoutBorders();
    return b.left + b.right;
}

float Image::preferredWidth() const { return sprite_ ? sprite_->rect.width / pixelsPerUnit() : 0; }

float Image::minHeight() const {
    if (type_ != ImageType::Sliced) return 0;
    const Borders b = layoutBorders();
    return b.bottom + b.top;
}

float Image::preferredHeight() const { return sprite_ ? sprite_->rect.height / pixelsPerUnit() : 0; }

void Image::bind(TypeBuilder<Image>& b) {
    // The strings are the names files use, so they must stay the same even if a member is renamed.
    b.field("sprite", &Image::sprite_)
        .field("imageType", &Image::type_)
        .field("fillMethod", &Image::fillMethod_)
        .field("fillOrigin", &Image::fillOrigin_)
        .field("fillClockwise", &Image::fillClockwise_)
        .field("fillAmount", &Image::fillAmount_)
        .field("fillCenter", &Image::fillCenter_)
        .field("preserveAspect", &Image::preserveAspect_)
        .method("setNativeSize", &Image::setNativeSize);
}

} // namespace platform
