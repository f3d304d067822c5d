/*
 * Checks texture requests and creates Texture objects that carry only a size, which for encoded
 * images is read from the PNG or WebP header without decoding pixels. current() returns the
 * installed factory or, when there is none, a shared headless one. Bad input is logged and
 * answered with null.
 */
#include "platform/ui/TextureFactory.hpp"

#include "platform/engine/Log.hpp"
#include "platform/engine/Statics.hpp"

#include <array>
#include <cstring>
#include <optional>
#include <string>

namespace platform {

namespace {

struct Size {
    int width, height;
};

// Does no bounds check: the caller must have made sure of four bytes from at. The casts keep a top
// byte of 0x80 or more from shifting into an int's sign bit.
std::uint32_t bigEndian32(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// Reads from the highest byte down: 1F 03 00 gives 0x31F, which is 799. The caller checks the
// bounds.
std::uint32_t littleEndian(std::span<const std::uint8_t> b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int k = bytes - 1; k >= 0; --k) v = v << 8 | b[at + std::size_t(k)];
    return v;
}

bool startsWith(std::span<const std::uint8_t> b, std::size_t at, std::string_view tag) {
    return b.size() >= at + tag.size() && std::memcmp(b.data() + at, tag.data(), tag.size()) == 0;
}

std::optional<Size> pngSize(std::span<const std::uint8_t> b) {
    static constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 24 bytes reach just to the end of the height field at 20.
    if (b.size() < 24 || std::memcmp(b.data(), kSignature.data(), kSignature.size()) != 0 || !startsWith(b, 12, "IHDR"))
        return std::nullopt;
    // A value above the int range turns negative here and is refused by the size check in
    // fromEncoded.
    return Size{int(bigEndian32(b, 16)), int(bigEndian32(b, 20))};
}

std::optional<Size> webpSize(std::span<const std::uint8_t> b) {
    // 30 bytes cover the furthest read of all three variants below.
    if (b.size() < 30 || !startsWith(b, 0, "RIFF") || !startsWith(b, 8, "WEBP")) return std::nullopt;
    // This variant and the next store each size less one, hence the + 1.
    if (startsWith(b, 12, "VP8X")) return Size{int(littleEndian(b, 24, 3)) + 1, int(littleEndian(b, 27, 3)) + 1};
    if (startsWith(b, 12, "VP8L") && b[20] == 0x2F) {
        const std::uint32_t bits = littleEndian(b, 21, 4);
        // Two 14-bit fields: 0x95C31F gives 0x31F + 1 = 800 wide and 0x257 + 1 = 600 high.
        return Size{int(bits & 0x3FFF) + 1, int((bits >> 14) & 0x3FFF) + 1};
    }
    if (startsWith(b, 12, "VP8 ") && b[23] == 0x9D && b[24] == 0x01 && b[25] == 0x2A)
        return Size{int(littleEndian(b, 26, 2) & 0x3FFF), int(littleEndian(b, 28, 2) & 0x3FFF)};
    return std::nullopt;
}

struct FactoryState {
    std::shared_ptr<TextureFactory> installed;
};

TextureFactory& headless() {
    static TextureFactory factory;
    return factory;
}

} // namespace

std::shared_ptr<Texture> TextureFactory::fromPixels(int width, int height, std::span<const std::uint8_t> rgba) {
    if (width < 1 || height < 1) {
        Log::warning("texture of size " + std::to_string(width) + "x" + std::to_string(height) + " refused");
        return nullptr;
    }
    // Widened before multiplying, since 40000 x 40000 x 4 does not fit an int. Longer buffers are
    // accepted.
    if (!rgba.empty() && rgba.size() < std::size_t(width) * std::size_t(height) * 4) {
        Log::warning("texture pixels shorter than " + std::to_string(width) + "x" + std::to_string(height) + " RGBA");
        return nullptr;
    }
    return std::make_shared<Texture>(width, height);
}

std::shared_ptr<Texture> TextureFactory::fromEncoded(std::span<const std::uint8_t> bytes, std::string_view name) {
    std::optional<Size> size = pngSize(bytes);
    if (!size) size = webpSize(bytes);
    if (!size || size->width < 1 || size->height < 1) {
        Log::warning("image \"" + std::string(name) + "\" is not a PNG or WebP file that can be read");
        return nullptr;
    }
    return std::make_shared<Texture>(size->width, size->height);
}

std::shared_ptr<Texture> TextureFactory::fromEncodedWhenDrawn(std::vector<std::uint8_t> bytes, std::string_view name) {
    // A virtual call, so a factory that overrides only fromEncoded is used here as well.
    return fromEncoded(bytes, name);
}

// Do not keep the reference across install(), which may destroy the factory behind it.
TextureFactory& TextureFactory::current() {
    auto& installed = staticState<FactoryState>().installed;
    return installed ? *installed : headless();
}

void TextureFactory::install(std::shared_ptr<TextureFactory> factory) {
    staticState<FactoryState>().installed = std::move(factory);
}

} // namespace platform
