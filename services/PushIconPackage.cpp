/*
 * Turns a cached file into a sprite through a capped read, a decode and a texture built from the
 * pixels. Each step needs the one before it, and a failed read or decode ends the load with null,
 * so a caller can simply try again on a later pass. decode can also be used alone on bytes already
 * in memory, so it checks the size itself.
 */
#include "services/PushIconPackage.hpp"

#include "platform/engine/Log.hpp"
#include "platform/files/RegularFile.hpp"
#include "platform/ui/TextureFactory.hpp"

#include <string>
#include <vector>

namespace services {

std::optional<platform::Image> PushIconPackage::decode(std::span<const std::uint8_t> bytes, std::string_view name) {
    const std::string source = "icon package " + std::string(name);
    // The limit is inclusive: 1048576 bytes pass, and 1048577 are refused before the decoder runs.
    if (bytes.size() > kMaxBytes) {
        platform::Log::warning(source + ": " + std::to_string(bytes.size()) + " bytes is more than " +
                               std::to_string(kMaxBytes));
        return std::nullopt;
    }
    // The decoder tells PNG from WebP by the signature and refuses everything else.
    return platform::ImageDecoder::decode(bytes, source, kMaxSide);
}

platform::SpriteRef PushIconPackage::load(const std::filesystem::path& file, std::string_view name) {
    platform::FileProblem problem;
    const auto bytes = platform::RegularFile::read<std::vector<std::uint8_t>>(file, kMaxBytes, problem);
    if (!bytes) {
        // A package not downloaded yet is no fault; one that cannot be read is.
        if (problem.missing) platform::Log::info("icon package " + std::string(name) + ": not cached yet");
        else platform::Log::warning("icon package " + std::string(name) + ": " + file.string() + " " + problem.text);
        return nullptr;
    }
    std::optional<platform::Image> image = decode(*bytes, name);
    if (!image) return nullptr;
    auto texture = platform::TextureFactory::current().fromPixels(image->width, image->height, image->rgba);
    return platform::Sprite::fromTexture(std::move(texture), "PushAsset/" + std::string(name));
}

} // namespace services
