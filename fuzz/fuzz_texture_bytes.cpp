// Image bytes of any shape: the texture factory must refuse what it cannot read or what claims
// to be too large, every texture it makes must have a size within the limits, and a sheet read
// when drawn must fill the size its header promised.

#include "platform/backend/SdlTexture.hpp"
#include "platform/backend/SdlTextureFactory.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

namespace {

bool withinLimits(const platform::Texture& texture) {
    return texture.width() >= 1 && texture.height() >= 1 && texture.width() <= platform::SdlTextureFactory::kMaxSide &&
           texture.height() <= platform::SdlTextureFactory::kMaxSide;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::SdlTextureFactory factory;
    const auto texture = factory.fromEncoded(std::span(data, size), "fuzz");
    if (texture && !withinLimits(*texture)) std::abort();
    // A sheet read when drawn: its pixels, read now, must fill the size its header promised.
    const auto later = factory.fromEncodedWhenDrawn(std::vector<std::uint8_t>(data, data + size), "fuzz");
    if (!later) return 0;
    const SDL_Surface& pixels = dynamic_cast<const platform::SdlTexture&>(*later).pixels();
    if (!withinLimits(*later) || pixels.w != later->width() || pixels.h != later->height()) std::abort();
    return 0;
}
