/*
 * Decodes WebP and PNG bytes into an Image of four bytes per pixel, red, green, blue and alpha,
 * with the rows packed without gaps. The format is chosen by the leading bytes, so a file name or
 * extension plays no part. Both paths read the size from the header and compare it with the limit
 * before memory for pixels is allocated. A failure goes through one helper that logs the source
 * with the reason and yields an empty result, so callers need not log it again.
 */
#include "platform/formats/ImageDecoder.hpp"

#include "platform/engine/Log.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <webp/decode.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

namespace platform {
namespace {

// A plain array without a closing zero, so sizeof gives exactly the eight bytes to compare.
constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Lets the early returns in decodePng drop their surfaces without a call of their own.
struct SurfaceReleaser {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceReleaser>;

// Returning nullopt_t lets a caller log and leave in one return statement, whatever its optional
// holds.
std::nullopt_t refuse(std::string_view source, std::string_view reason) {
    Log::error(std::string(source) + ": cannot decode image: " + std::string(reason));
    return std::nullopt;
}

bool startsWith(std::span<const std::uint8_t> bytes, std::string_view prefix, std::size_t at = 0) {
    // The length is tested first, so bytes too short for the prefix give false without being read
    // past their end.
    return bytes.size() >= at + prefix.size() && std::memcmp(bytes.data() + at, prefix.data(), prefix.size()) == 0;
}

// RIFF also wraps other formats, such as WAV, so the tag behind the four size bytes has to match
// too.
bool isWebp(std::span<const std::uint8_t> bytes) { return startsWith(bytes, "RIFF") && startsWith(bytes, "WEBP", 8); }

bool isPng(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= sizeof kPngSignature && std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) == 0;
}

std::uint32_t bigEndian32(const std::uint8_t* p) {
    // Each byte is widened before the shift; as a plain int, a first byte of 0x80 or more would
    // reach the sign bit. The bytes 00 00 01 00 give 256.
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | std::uint32_t(p[3]);
}

/// The largest side asked for, never above the decoder's own limit.
std::uint64_t sideLimit(int maxSide) { return std::uint64_t(std::clamp(maxSide, 1, ImageDecoder::kMaxSide)); }

// The sides come as 64 bits, so a PNG width beyond the range of int is still compared correctly,
// and a negative int turns into a huge number and is refused.
bool sizeAllowed(std::uint64_t width, std::uint64_t height, int maxSide) {
    return width > 0 && height > 0 && width <= sideLimit(maxSide) && height <= sideLimit(maxSide);
}

std::string sizeText(std::uint64_t width, std::uint64_t height, int maxSide) {
    return std::to_string(width) + "x" + std::to_string(height) + " is outside 1.." + std::to_string(sideLimit(maxSide)) +
           " on a side";
}

/// Copies an RGBA32 surface row by row (its pitch may pad the rows).
Image copyPixels(const SDL_Surface& surface) {
    Image image{surface.w, surface.h, {}};
    // A row 3 pixels wide has 12 bytes; if the pitch is 16, the 4 bytes of padding are left
    // behind.
    const std::size_t row = std::size_t(surface.w) * 4;
    image.rgba.resize(row * std::size_t(surface.h));
    const auto* pixels = static_cast<const std::uint8_t*>(surface.pixels);
    for (int y = 0; y < surface.h; ++y)
        std::memcpy(image.rgba.data() + row * std::size_t(y), pixels + std::size_t(surface.pitch) * std::size_t(y), row);
    return image;
}

} // namespace

std::optional<Image> ImageDecoder::decode(std::span<const std::uint8_t> bytes, std::string_view source, int maxSide) {
    if (isWebp(bytes)) return decodeWebp(bytes, source, maxSide);
    if (isPng(bytes)) return decodePng(bytes, source, maxSide);
    return refuse(source, "neither WebP nor PNG");
}

std::optional<Image> ImageDecoder::decodeWebp(std::span<const std::uint8_t> bytes, std::string_view source, int maxSide) {
    int width = 0;
    int height = 0;
    // Reads the header alone; no pixels are decoded yet.
    if (!WebPGetInfo(bytes.data(), bytes.size(), &width, &height)) return refuse(source, "not a WebP image");
    if (!sizeAllowed(std::uint64_t(width), std::uint64_t(height), maxSide))
        return refuse(source, sizeText(std::uint64_t(width), std::uint64_t(height), maxSide));
    Image image{width, height, {}};
    const int stride = width * 4;
    // Multiplied as size_t, since the product of two ints could overflow.
    image.rgba.resize(std::size_t(stride) * std::size_t(height));
    // Decodes straight into the image's own buffer, whose size is passed along as the bound for
    // writing.
    if (!WebPDecodeRGBAInto(bytes.data(), bytes.size(), image.rgba.data(), image.rgba.size(), stride))
        return refuse(source, "damaged WebP data");
    return image;
}

std::optional<Image> ImageDecoder::decodePng(std::span<const std::uint8_t> bytes, std::string_view source, int maxSide) {
    // The header chunk comes first in every PNG: check the size before anything is allocated.
    constexpr std::size_t kHeaderEnd = 24;
    // The first 24 bytes are the signature (8), the chunk's length (4), its type at 12 (4), the
    // width at 16 and the height at 20 (4 each).
    if (!isPng(bytes) || bytes.size() < kHeaderEnd || !startsWith(bytes, "IHDR", 12)) return refuse(source, "not a PNG image");
    const std::uint32_t width = bigEndian32(bytes.data() + 16);
    const std::uint32_t height = bigEndian32(bytes.data() + 20);
    if (!sizeAllowed(width, height, maxSide)) return refuse(source, sizeText(width, height, maxSide));
    // SDL takes the length as an int, so a larger count would be cut in the cast below.
    if (bytes.size() > std::size_t(std::numeric_limits<int>::max())) return refuse(source, "too many bytes");
    // The stream reads bytes in place without copying them, so they must stay alive until it is
    // closed.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!stream) return refuse(source, SDL_GetError());
    // The PNG reader itself: IMG_LoadTyped_RW would still sniff for other formats.
    SurfaceHandle loaded(IMG_LoadPNG_RW(stream));
    // The loader leaves the stream open; closing it before the test covers success and failure
    // alike.
    SDL_RWclose(stream);
    if (!loaded) return refuse(source, std::string("damaged PNG data: ") + SDL_GetError());
    // A PNG may hold a palette, grey levels or no alpha. RGBA32 names the byte order in memory, so
    // the result is the same on little- and big-endian machines.
    SurfaceHandle converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) return refuse(source, std::string("cannot convert to RGBA: ") + SDL_GetError());
    // SDL requires the lock before pixels is touched on surfaces that need it; on others it does
    // nothing.
    if (SDL_LockSurface(converted.get()) != 0) return refuse(source, SDL_GetError());
    Image image = copyPixels(*converted);
    SDL_UnlockSurface(converted.get());
    return image;
}

} // namespace platform
