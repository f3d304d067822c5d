/*
 * Turns drawables into SDL vertices and draw calls, gathered in three flat arrays that refer to
 * each other by index. For each drawable the caller runs beginItem(), any number of addMesh()
 * calls and endItem(), after one begin() for the frame. Meshes are mapped to target pixels and
 * tested for being a plain rectangle as they arrive; closing the drawable then works out its
 * bounds and fingerprint. Whatever would leave no mark on the target is taken off the ends of the
 * arrays again, so each drawable's calls and vertices stay contiguous.
 */
#include "platform/backend/SceneFrame.hpp"

#include "platform/backend/SdlTexture.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <string_view>

namespace platform {
namespace {

// Pixels a draw call may touch beyond its vertices' box: edge filtering and rounding.
constexpr int kBoundsMargin = 1;

Uint8 channel(float value) { return Uint8(std::lround(clamp01(value) * 255.0f)); }

SDL_Color toSdl(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

bool near(float a, float b) { return std::abs(a - b) < 1e-3f; }

/// The quad the six vertices of two triangles make, when they make a plain one (no rotation,
/// no mirrored texture, one colour); its source in pixels of a texture of the given size.
std::optional<PlainQuad> plainQuad(const SDL_Vertex* v, int count, int textureWidth, int textureHeight) {
    if (count != 6) return std::nullopt;
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (int i = 0; i < count; ++i) {
        x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
    }
    bool seenMin = false, seenMax = false;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    for (int i = 0; i < count; ++i) {
        const SDL_Vertex& p = v[i];
        const bool left = near(p.position.x, x0), top = near(p.position.y, y0);
        // Each vertex must lie on a corner of the bounding box; a rotated or slanted quad fails
        // here and stays a triangle list.
        if ((!left && !near(p.position.x, x1)) || (!top && !near(p.position.y, y1))) return std::nullopt;
        if (std::memcmp(&p.color, &v[0].color, sizeof(SDL_Color)) != 0) return std::nullopt;
        if (left && top) seenMin = true, u0 = p.tex_coord.x, v0 = p.tex_coord.y;
        if (!left && !top) seenMax = true, u1 = p.tex_coord.x, v1 = p.tex_coord.y;
    }
    // Every vertex must also carry the texture coordinate of its corner.
    for (int i = 0; i < count; ++i) {
        const SDL_Vertex& p = v[i];
        const float u = near(p.position.x, x0) ? u0 : u1, w = near(p.position.y, y0) ? v0 : v1;
        if (!near(p.tex_coord.x, u) || !near(p.tex_coord.y, w)) return std::nullopt;
    }
    // A flat quad has every vertex on its left or top edge, so seenMax stays false and it is
    // refused. Mirrored coordinates are refused because a source rectangle cannot express them.
    if (!seenMin || !seenMax || u1 <= u0 || v1 <= v0) return std::nullopt;
    const auto pixels = [](float at, int size) { return int(std::lround(at * float(size))); };
    // Coordinates 0.25 to 0.75 on a texture 64 pixels wide give x 16 and width 32.
    const SDL_Rect source{pixels(u0, textureWidth), pixels(v0, textureHeight), pixels(u1 - u0, textureWidth),
                          pixels(v1 - v0, textureHeight)};
    return PlainQuad{{x0, y0, x1 - x0, y1 - y0}, source, v[0].color};
}

// Whether the renderer scales a copy's texture rectangle to draw it (it truncates the size).
bool scaled(const DrawCommand& command) {
    const PlainQuad& q = command.quad;
    // Truncated as the renderer does it: a target 32.6 wide over a 32 pixel source counts as
    // unscaled, one 33.0 wide as scaled.
    return command.plain && command.texture && (int(q.target.w) != q.source.w || int(q.target.h) != q.source.h);
}

// The result depends on the order of the values, so the same parts in another order give another
// hash.
std::uint64_t mix(std::uint64_t hash, std::uint64_t value) {
    return hash ^ (value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2));
}

} // namespace

void SceneFrame::begin(int width, int height, Color clear) {
    width_ = width;
    height_ = height;
    clear_ = toSdl(clear);
    clear_.a = 255;
    items_.clear();
    commands_.clear();
    vertices_.clear();
}

void SceneFrame::beginItem(const Component* source) {
    items_.push_back({source, int(commands_.size())});
}

DrawCommand* SceneFrame::addMesh(const UiVertex* mesh, std::size_t count, const Affine2D& toScreen, float alpha,
                         SdlTexture* image, SDL_Texture* texture) {
    if (count < 3) return nullptr;
    const std::size_t first = vertices_.size();
    bool visible = false;
    for (std::size_t i = 0; i < count; ++i) {
        Color color = mesh[i].color;
        color.a *= alpha;
        const Vec2 at = toScreen.apply(mesh[i].position);
        // Both axes flip, since y and v run up in the mesh and down in SDL: on a target 100 high,
        // y 30 becomes 70, and v 0.25 becomes 0.75.
        const SDL_Vertex vertex{{at.x, float(height_) - at.y}, toSdl(color), {mesh[i].uv.x, 1.0f - mesh[i].uv.y}};
        visible = visible || vertex.color.a != 0;
        vertices_.push_back(vertex);
    }
    // Blending nothing over the target leaves it as it was.
    if (!visible) {
        // Leftover vertices would fall inside the range endItem() measures and hashes.
        vertices_.resize(first);
        return nullptr;
    }
    if (!texture) image = nullptr;
    DrawCommand command{image, texture, int(first), int(count)};
    const int width = image ? image->width() : 1, height = image ? image->height() : 1;
    if (auto quad = plainQuad(&vertices_[first], int(count), width, height)) command.plain = true, command.quad = *quad;
    // The pointer leads into commands_, so it holds only until the next call is added or the array
    // is cut back.
    return &commands_.emplace_back(command);
}

void SceneFrame::endItem() {
    FrameItem& item = items_.back();
    item.commandCount = int(commands_.size()) - item.firstCommand;
    if (item.commandCount == 0) {
        items_.pop_back();
        return;
    }
    const DrawCommand& first = commands_[std::size_t(item.firstCommand)];
    const DrawCommand& last = commands_.back();
    const SDL_Vertex* begin = &vertices_[std::size_t(first.firstVertex)];
    // Adding one to the last vertex's address avoids indexing the vector at its size, which is out
    // of range when this drawable is the newest.
    const SDL_Vertex* end = &vertices_[std::size_t(last.firstVertex + last.vertexCount - 1)] + 1;
    float x0 = begin->position.x, x1 = x0, y0 = begin->position.y, y1 = y0;
    for (const SDL_Vertex* v = begin; v != end; ++v) {
        x0 = std::min(x0, v->position.x), x1 = std::max(x1, v->position.x);
        y0 = std::min(y0, v->position.y), y1 = std::max(y1, v->position.y);
    }
    // Rounded outwards, then widened: x from 10.3 to 20.6 gives left 9 and right 22, a width of
    // 13.
    const int left = int(std::floor(x0)) - kBoundsMargin, top = int(std::floor(y0)) - kBoundsMargin;
    const SDL_Rect box{left, top, int(std::ceil(x1)) + kBoundsMargin - left, int(std::ceil(y1)) + kBoundsMargin - top};
    const SDL_Rect whole = area();
    // A drawable wholly off the target is undone. The reference `item` dies with pop_back(), so
    // its indices are used before that.
    if (!SDL_IntersectRect(&box, &whole, &item.bounds)) {
        vertices_.resize(std::size_t(first.firstVertex));
        commands_.resize(std::size_t(item.firstCommand));
        items_.pop_back();
        return;
    }
    // Hashing raw bytes works because SDL_Vertex is floats and four colour bytes without padding;
    // padding could differ between equal vertices.
    const auto bytes = std::string_view(reinterpret_cast<const char*>(begin), std::size_t(end - begin) * sizeof(SDL_Vertex));
    std::uint64_t hash = std::hash<std::string_view>{}(bytes);
    for (int i = item.firstCommand; i < int(commands_.size()); ++i) {
        const DrawCommand& command = commands_[std::size_t(i)];
        // The image's id stands for the texture, with 0 for none. The vertex count tells apart
        // equal vertices divided differently among the calls.
        hash = mix(mix(hash, command.image ? std::uint64_t(command.image->id()) : 0), std::uint64_t(command.vertexCount));
        item.scaled = item.scaled || scaled(command);
    }
    item.fingerprint = hash;
}

bool SceneFrame::sameCanvas(const SceneFrame& other) const {
    return width_ == other.width_ && height_ == other.height_ && std::memcmp(&clear_, &other.clear_, sizeof(SDL_Color)) == 0;
}

} // namespace platform
