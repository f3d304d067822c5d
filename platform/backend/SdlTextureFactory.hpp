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
    /// a side over kMaxSide, or damaged bytes of a picture whose header gives no size. A PNG or
    /// WebP header gives it: such a picture is decoded when first drawn (see SdlTexture).
    std::shared_ptr<Texture> fromEncoded(std::span<const std::uint8_t> bytes, std::string_view name) override;
    /// The RGBA32 pixels of PNG, WebP or JPEG bytes; null (logged under the name) when they cannot be read.
    static SdlHandle<SDL_Surface> decode(std::span<const std::uint8_t> bytes, std::string_view name);

    /// Installs a new SdlTextureFactory as the current factory.
    static void install();
};

} // namespace platform
