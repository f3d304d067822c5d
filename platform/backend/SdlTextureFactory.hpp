#pragma once
// The texture factory of the backend: real pixels from RGBA data and from PNG or WebP bytes.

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

    /// Installs a new SdlTextureFactory as the current factory.
    static void install();
};

} // namespace platform
