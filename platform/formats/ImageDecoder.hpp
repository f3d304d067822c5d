#pragma once
// WebP and PNG bytes to plain RGBA pixels; the GPU side is the window layer's.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

/// Pixels in memory: rows top to bottom, 4 bytes per pixel in the order R, G, B, A, no padding.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// Decodes untrusted image bytes. Bad bytes, an unknown format or an image wider or taller than
/// the largest side asked for (kMaxSide at most) give nullopt and a log line naming the source;
/// the size is read from the header before any pixel memory is taken.
class ImageDecoder {
public:
    /// The largest width and height accepted.
    static constexpr int kMaxSide = 8192;

    /// WebP or PNG, told apart by their signatures.
    static std::optional<Image> decode(std::span<const std::uint8_t> bytes, std::string_view source = "image",
                                       int maxSide = kMaxSide);
    /// WebP bytes (lossy or lossless, with or without alpha).
    static std::optional<Image> decodeWebp(std::span<const std::uint8_t> bytes, std::string_view source = "image",
                                           int maxSide = kMaxSide);
    /// PNG bytes of any colour type.
    static std::optional<Image> decodePng(std::span<const std::uint8_t> bytes, std::string_view source = "image",
                                          int maxSide = kMaxSide);
};

} // namespace platform
