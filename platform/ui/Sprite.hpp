#pragma once
// A sprite: a rectangle of a texture with its borders, pivot and scale to world units.

#include "platform/engine/FieldCodec.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/ui/Texture.hpp"

#include <memory>
#include <string>

namespace platform {

/// Border widths in pixels of a nine-sliced sprite.
struct Borders {
    float left = 0, bottom = 0, right = 0, top = 0;  ///< pixels from each edge
    friend constexpr bool operator==(const Borders&, const Borders&) = default;
};

/// A part of a texture drawn as one picture. Shared by every image that shows it.
struct Sprite {
    std::shared_ptr<Texture> texture;  ///< may be null (headless sprite of a size only)
    Rect rect;                         ///< pixels in the texture, origin at its lower-left corner
    Borders borders;                   ///< nine-slice borders in pixels
    Vec2 pivot{0.5f, 0.5f};            ///< normalised point of the rect that sits at the position
    float pixelsPerUnit = 100;         ///< pixels per world unit
    std::string name;                  ///< resource path or name, for logs

    /// The sprite's size in pixels.
    Vec2 size() const { return {rect.width, rect.height}; }
    /// A sprite covering a whole texture.
    static std::shared_ptr<Sprite> fromTexture(std::shared_ptr<Texture> texture, std::string name);
};

using SpriteRef = std::shared_ptr<Sprite>;

/// A sprite field in a file is its resource path, loaded through SpriteSource; null clears it.
/// A path that loads nothing leaves the field null (SpriteSource logs it).
template <>
struct FieldCodec<SpriteRef> {
    static bool read(const Json& j, SpriteRef& out, LoadContext& ctx);
};

} // namespace platform
