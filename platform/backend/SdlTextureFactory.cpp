/*
 * Turns raw RGBA or encoded image bytes into textures, refusing sizes outside the limit before
 * memory is spent on them where the header allows it. For encoded bytes the header is read first:
 * a usable size yields a texture that holds only the bytes and decodes later through the static
 * decode, otherwise decoding happens at once. A texture returned for such a header is therefore no
 * proof that its picture can be read.
 */
#include "platform/backend/SdlTextureFactory.hpp"

#include "platform/backend/SdlTexture.hpp"
#include "platform/engine/Log.hpp"

#include <SDL_image.h>

#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

bool sizeAllowed(int width, int height) {
    return width >= 1 && height >= 1 && width <= SdlTextureFactory::kMaxSide && height <= SdlTextureFactory::kMaxSide;
}

std::string sizeText(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

void ensureImageDecoders() {
    // The static initialiser runs once, so missing decoders are warned about once; decoding goes
    // on regardless, and an image that needs one fails on its own.
    static const bool started = [] {
        const int wanted = IMG_INIT_PNG | IMG_INIT_WEBP | IMG_INIT_JPG;
        if ((IMG_Init(wanted) & wanted) != wanted) Log::warning(std::string("backend: some image decoders are missing: ") + IMG_GetError());
        return true;
    }();
    (void)started;
}

// Neither this nor readLe checks bounds: announcedSize tests the length before it reads. The bytes
// 00 00 02 80 give 640.
std::uint32_t readBe32(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 | b[at + 3];
}

std::uint32_t readLe(std::span<const std::uint8_t> b, std::size_t at, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t k = 0; k < width; ++k) value |= std::uint32_t(b[at + k]) << (8 * k);
    return value;
}

bool hasTag(std::span<const std::uint8_t> b, std::size_t at, std::string_view tag) {
    return b.size() >= at + tag.size() && std::memcmp(b.data() + at, tag.data(), tag.size()) == 0;
}

// The size a PNG or WebP header announces, so that a huge picture is refused before the
// decoder allocates room for it. Nullopt for other formats (their decoder checks alone).
std::optional<std::pair<std::uint32_t, std::uint32_t>> announcedSize(std::span<const std::uint8_t> b) {
    if (hasTag(b, 1, "PNG") && hasTag(b, 12, "IHDR") && b.size() >= 24) return std::pair{readBe32(b, 16), readBe32(b, 20)};
    if (!hasTag(b, 0, "RIFF") || !hasTag(b, 8, "WEBP")) return std::nullopt;
    // Lossy WebP keeps each side in the low 14 bits; the two bits above are a scaling hint and are
    // masked off.
    if (hasTag(b, 12, "VP8 ") && b.size() >= 30) return std::pair{readLe(b, 26, 2) & 0x3FFF, readLe(b, 28, 2) & 0x3FFF};
    if (hasTag(b, 12, "VP8L") && b.size() >= 25) {
        // Lossless WebP packs width - 1 and height - 1 into 14 bits each: 640x480 arrives as 639 |
        // 479 << 14, and adding 1 to both restores it.
        const std::uint32_t bits = readLe(b, 21, 4);
        return std::pair{(bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1};
    }
    // The extended header stores each side less one in 24 bits: the bytes 7F 02 00 are 639, so the
    // width is 640.
    if (hasTag(b, 12, "VP8X") && b.size() >= 30) return std::pair{readLe(b, 24, 3) + 1, readLe(b, 27, 3) + 1};
    return std::nullopt;
}

using Decoder = SDL_Surface* (*)(SDL_RWops*);

// The decoder for the bytes: only the formats the game ships. SDL_image reads many more, but
// the others' decoders are a needless risk for files from outside — and IMG_LoadTyped_RW still
// sniffs for them (a WebP with "<svg" inside reached the SVG reader), so the format's own
// loader is called directly.
Decoder knownDecoder(SDL_RWops* stream) {
    // Each probe puts the stream back where it was, so the next probe and the loader start from
    // the first byte.
    if (IMG_isPNG(stream)) return IMG_LoadPNG_RW;
    if (IMG_isWEBP(stream)) return IMG_LoadWEBP_RW;
    if (IMG_isJPG(stream)) return IMG_LoadJPG_RW;
    return nullptr;
}

// Copies rows of tightly packed RGBA bytes into a surface whose rows may be padded.
void copyRows(SDL_Surface& surface, std::span<const std::uint8_t> rgba) {
    const std::size_t rowBytes = std::size_t(surface.w) * 4;
    auto* target = static_cast<std::uint8_t*>(surface.pixels);
    for (int y = 0; y < surface.h; ++y)
        std::memcpy(target + std::size_t(y) * std::size_t(surface.pitch), rgba.data() + std::size_t(y) * rowBytes, rowBytes);
}

} // namespace

std::shared_ptr<Texture> SdlTextureFactory::fromPixels(int width, int height, std::span<const std::uint8_t> rgba) {
    if (!sizeAllowed(width, height)) {
        Log::warning("backend: no texture of size " + sizeText(width, height));
        return nullptr;
    }
    // The sides are limited by now, so the largest product is 8192 x 8192 x 4 = 268435456. A
    // buffer must match exactly, since copyRows reads that many bytes unchecked; an empty one asks
    // for a transparent texture.
    const std::size_t needed = std::size_t(width) * std::size_t(height) * 4;
    if (!rgba.empty() && rgba.size() != needed) {
        Log::warning("backend: " + std::to_string(rgba.size()) + " bytes of pixels for a " + sizeText(width, height) +
                     " texture (" + std::to_string(needed) + " wanted)");
        return nullptr;
    }
    SdlHandle<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        Log::error(std::string("backend: cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    if (rgba.empty()) SDL_FillRect(surface.get(), nullptr, 0);
    else copyRows(*surface, rgba);
    return std::make_shared<SdlTexture>(std::move(surface));
}

std::shared_ptr<Texture> SdlTextureFactory::fromEncoded(std::span<const std::uint8_t> bytes, std::string_view name) {
    const auto size = announcedSize(bytes);
    // Compared unsigned, before the casts to int below: a PNG side of 0xFFFFFFFF would turn into
    // -1 and slip under the limit.
    if (size && (size->first > std::uint32_t(kMaxSide) || size->second > std::uint32_t(kMaxSide))) {
        Log::warning("backend: the image \"" + std::string(name) + "\" announces " + std::to_string(size->first) + "x" +
                     std::to_string(size->second) + " pixels, over the " + std::to_string(kMaxSide) + " pixel limit");
        return nullptr;
    }
    std::vector<std::uint8_t> encoded(bytes.begin(), bytes.end());
    // A header that gives the size lets decoding wait until a renderer draws the picture.
    if (size && sizeAllowed(int(size->first), int(size->second)))
        return std::make_shared<SdlTexture>(int(size->first), int(size->second), std::move(encoded), std::string(name));
    // Reached when the header gives no size, as with JPEG, or a zero side. The pixels go along
    // with the bytes, so the first upload needs no second decode.
    SdlHandle<SDL_Surface> decoded = decode(bytes, name);
    if (!decoded) return nullptr;
    const int width = decoded->w, height = decoded->h;
    return std::make_shared<SdlTexture>(width, height, std::move(encoded), std::string(name), std::move(decoded));
}

SdlHandle<SDL_Surface> SdlTextureFactory::decode(std::span<const std::uint8_t> bytes, std::string_view name) {
    ensureImageDecoders();
    SDL_RWops* stream = bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    const Decoder decoder = stream ? knownDecoder(stream) : nullptr;
    if (!decoder) {
        if (stream) SDL_RWclose(stream);
        Log::warning("backend: the image \"" + std::string(name) + "\" cannot be read: not a PNG, WebP or JPEG file");
        return nullptr;
    }
    SdlHandle<SDL_Surface> decoded(decoder(stream));
    // The format loaders leave the stream open, so it is closed here, ahead of the null test, for
    // success and failure alike.
    SDL_RWclose(stream);
    if (!decoded) {
        Log::warning("backend: the image \"" + std::string(name) + "\" cannot be read: " + IMG_GetError());
        return nullptr;
    }
    // The decoded size is tested as well, because a JPEG had none to test beforehand.
    if (!sizeAllowed(decoded->w, decoded->h)) {
        Log::warning("backend: the image \"" + std::string(name) + "\" is " + sizeText(decoded->w, decoded->h) +
                     ", over the " + std::to_string(kMaxSide) + " pixel limit");
        return nullptr;
    }
    // Most pictures decode straight to RGBA: converting them anyway would hold them twice.
    if (decoded->format->format == SDL_PIXELFORMAT_RGBA32) return decoded;
    SdlHandle<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) Log::warning("backend: the image \"" + std::string(name) + "\" cannot be converted: " + SDL_GetError());
    return rgba;
}

void SdlTextureFactory::install() { TextureFactory::install(std::make_shared<SdlTextureFactory>()); }

} // namespace platform
