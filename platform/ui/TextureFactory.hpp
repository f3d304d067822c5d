#pragma once
// The seam through which textures are made: headless by default, replaced by the backend.

#include "platform/ui/Texture.hpp"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

/// Makes textures. The default keeps only sizes; the backend installs one that uploads pixels.
class TextureFactory {
public:
    virtual ~TextureFactory() = default;

    /// A texture from straight-alpha RGBA pixels (4 bytes each, rows top to bottom); pixels may be
    /// empty for a blank texture. Null for a size below 1.
    virtual std::shared_ptr<Texture> fromPixels(int width, int height, std::span<const std::uint8_t> rgba);
    /// A texture from encoded image bytes (PNG, WebP...); null with a log line when they cannot be
    /// read. The headless factory reads the size of PNG and WebP headers only.
    virtual std::shared_ptr<Texture> fromEncoded(std::span<const std::uint8_t> bytes, std::string_view name);
    /// A texture from encoded bytes whose pixels may be read only when it is first drawn (a sprite
    /// sheet a headless run never draws costs no decoding); this factory reads them at once.
    virtual std::shared_ptr<Texture> fromEncodedWhenDrawn(std::vector<std::uint8_t> bytes, std::string_view name);

    /// The factory in use.
    static TextureFactory& current();
    /// Installs a factory (null puts the headless one back).
    static void install(std::shared_ptr<TextureFactory> factory);
};

} // namespace platform
