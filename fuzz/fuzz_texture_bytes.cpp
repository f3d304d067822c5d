// Image bytes of any shape: the texture factory must refuse what it cannot read or what claims
// to be too large, and every texture it makes must have a size within the limits.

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
    return 0;
}
