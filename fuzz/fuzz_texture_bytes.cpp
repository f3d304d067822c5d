// Image bytes of any shape: the texture factory must refuse what it cannot read or what claims
// to be too large, and every texture it makes must have a size within the limits.

#include "platform/backend/SdlTexture.hpp"
#include "platform/backend/SdlTextureFactory.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::SdlTextureFactory factory;
    const auto texture = factory.fromEncoded(std::span(data, size), "fuzz");
    if (texture && (texture->width() < 1 || texture->height() < 1 || texture->width() > factory.kMaxSide ||
                    texture->height() > factory.kMaxSide))
        std::abort();
    // A picture whose header gives its size is decoded only when drawn: decode it here, so the
    // decoders still see every input (a damaged body gives the checker of that size).
    if (const auto* image = dynamic_cast<const platform::SdlTexture*>(texture.get())) {
        const platform::SdlHandle<SDL_Surface> pixels = image->pixels();
        if (pixels && (pixels->w != texture->width() || pixels->h != texture->height())) std::abort();
    }
    return 0;
}
