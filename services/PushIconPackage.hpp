#pragma once
// A cross-promotion icon package: a data-only file holding one PNG or WebP picture of the
// promoted app. Nothing in it is ever run; it is told by its signature, held to a size in bytes
// and in pixels, and decoded by the platform's image decoder.

#include "platform/formats/ImageDecoder.hpp"
#include "platform/ui/Sprite.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace services {

/// Reads icon packages. Main thread only (the sprite's texture is made on it).
class PushIconPackage {
public:
    PushIconPackage() = delete;

    /// The largest package file read, in bytes (the largest a document may announce).
    static constexpr std::size_t kMaxBytes = std::size_t(1) << 20;
    /// The largest width and height of the picture, in pixels.
    static constexpr int kMaxSide = 512;

    /// The picture in the bytes; nullopt, logged with the name, for anything but one PNG or WebP
    /// of at most kMaxBytes and kMaxSide pixels a side.
    static std::optional<platform::Image> decode(std::span<const std::uint8_t> bytes, std::string_view name);
    /// The icon of a cached package file as a sprite; null, logged, when the file is missing,
    /// too large or no icon package.
    static platform::SpriteRef load(const std::filesystem::path& file, std::string_view name);
};

} // namespace services
