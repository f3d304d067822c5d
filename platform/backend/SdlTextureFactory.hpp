#pragma once
// The texture factory of the backend: real pixels from RGBA data and from PNG or WebP bytes.

#include "platform/backend/SdlHandle.hpp"
#include "platform/ui/TextureFactory.hpp"

namespace platform {

/// Makes SdlTextures. Installed by the backends; usable without a window (textures upload to a
/// renderer when first drawn).
class SdlTextureFactory final : public TextureFactory {
public:
    /// The largest width and height accepted.
    static constexpr int kMaxSide = 8192;

    /// A texture from straight-alpha RGBA pixels; null (logged) for a bad size or a short buffer.
    std::shared_ptr<Texture> fromPixels(int width, int height, std::span<const std::uint8_t> rgba) override;
    /// A texture from PNG, WebP or JPEG bytes read by SDL2_image; null (logged) for other formats,
    /// damaged bytes or a side over kMaxSide.
    std::shared_ptr<Texture> fromEncoded(std::span<const std::uint8_t> bytes, std::string_view name) override;
    /// A texture of the size a PNG or WebP header announces, whose bytes are read when it is first
    /// drawn; pixels that then turn out damaged show the checker of a missing picture (logged).
    /// Null (logged) for a size over kMaxSide; other bytes are read at once, as by fromEncoded.
    std::shared_ptr<Texture> fromEncodedWhenDrawn(std::vector<std::uint8_t> bytes, std::string_view name) override;

    /// The RGBA32 pixels of PNG, WebP or JPEG bytes; null (logged) for other or damaged bytes and
    /// for a side over kMaxSide.
    static SdlHandle<SDL_Surface> decode(std::span<const std::uint8_t> bytes, std::string_view name);
    /// Straight-alpha RGBA pixels of the magenta checker that stands in for a missing picture.
    static std::vector<std::uint8_t> checkerPixels(int width, int height);
    /// An RGBA32 surface of a valid size holding the pixels (cleared when there are none); null
    /// (logged) when SDL cannot make it.
    static SdlHandle<SDL_Surface> surfaceOf(int width, int height, std::span<const std::uint8_t> rgba);

    /// Installs a new SdlTextureFactory as the current factory.
    static void install();
};

} // namespace platform
