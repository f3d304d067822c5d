/*
 * Turns a picture id or emoji name into a sprite. GetSprite and GetEmoji differ in the folder and
 * in whether the path is logged; load does the work for both: it checks the name, looks the
 * resource up, decodes the bytes and builds the texture. A failure at the name, lookup or decoding
 * step is logged and gives a null sprite.
 */
#include "picturegame/WebPResources.hpp"

#include "platform/assets/Resources.hpp"
#include "platform/engine/Log.hpp"
#include "platform/formats/ImageDecoder.hpp"
#include "platform/ui/TextureFactory.hpp"

#include <algorithm>
#include <cctype>

namespace picturegame {
namespace {

using platform::Log;

constexpr std::string_view kExtension = ".webp";

} // namespace

bool WebPResources::isSafeName(std::string_view name) {
    // The character is taken as unsigned because std::isalnum is undefined for negative values;
    // "cat_1" passes, "../cat" and an empty name do not.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
}

platform::SpriteRef WebPResources::GetSprite(std::string_view textureID) { return load(kPictureFolder, textureID, true); }

platform::SpriteRef WebPResources::GetEmoji(std::string_view name) { return load(kEmojiFolder, name, false); }

platform::SpriteRef WebPResources::load(const std::string& folder, std::string_view name, bool logPath) {
    if (!isSafeName(name)) {
        Log::error("Webp is lost or load failed : the name \"" + std::string(name) + "\" is not a picture name");
        return nullptr;
    }
    const std::string path = folder + std::string(name);
    if (logPath) Log::info("WebPResources: " + path + std::string(kExtension));
    const auto file = platform::Resources::find(path);
    // The path was looked up without an extension, so a resource of another type under that name
    // is refused here.
    if (!file || file->extension() != kExtension) {
        Log::error("Webp is lost or load failed : " + path + std::string(kExtension));
        return nullptr;
    }
    const std::vector<std::uint8_t> bytes = platform::Resources::loadBytes(path);
    std::optional<platform::Image> image = platform::ImageDecoder::decodeWebp(bytes, path);
    if (!image) {
        Log::error("Webp Load Error : " + path + " does not decode");
        return nullptr;
    }
    auto texture = platform::TextureFactory::current().fromPixels(image->width, image->height, image->rgba);
    platform::SpriteRef sprite = platform::Sprite::fromTexture(std::move(texture), path);
    if (sprite) sprite->pivot = {0, 0};
    return sprite;
}

} // namespace picturegame
