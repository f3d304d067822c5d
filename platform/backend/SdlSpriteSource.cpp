#include "platform/backend/SdlSpriteSource.hpp"

#include "platform/assets/Resources.hpp"
#include "platform/backend/SdlTextureFactory.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/TextureFactory.hpp"

#include <cstdint>
#include <vector>

namespace platform {

SpriteRef SdlSpriteSource::load(std::string_view path) {
    const std::optional<std::string> key = Resources::normalize(path);
    if (!key) return placeholder();
    if (auto it = cache_.find(*key); it != cache_.end()) return it->second;
    SpriteRef sprite = decode(*key);
    if (!sprite) sprite = frame(*key);
    if (!sprite) {
        Log::warning("backend: no image for the sprite \"" + *key + "\"; a checker stands in");
        sprite = placeholder();
    }
    cache_.emplace(*key, sprite);
    return sprite;
}

SpriteRef SdlSpriteSource::placeholder() {
    if (placeholder_) return placeholder_;
    const std::vector<std::uint8_t> pixels = SdlTextureFactory::checkerPixels(kPlaceholderSide, kPlaceholderSide);
    std::shared_ptr<Texture> texture = TextureFactory::current().fromPixels(kPlaceholderSide, kPlaceholderSide, pixels);
    placeholder_ = Sprite::fromTexture(std::move(texture), "placeholder");
    return placeholder_;
}

void SdlSpriteSource::install() { SpriteSource::install(std::make_shared<SdlSpriteSource>()); }

SpriteRef SdlSpriteSource::decode(const std::string& path) {
    const std::vector<std::uint8_t> bytes = Resources::loadBytes(path);
    if (bytes.empty()) return nullptr;
    std::shared_ptr<Texture> texture = TextureFactory::current().fromEncoded(bytes, path);
    if (!texture) return nullptr;
    return Sprite::fromTexture(std::move(texture), path);
}

SpriteRef SdlSpriteSource::frame(const std::string& path) {
    const auto names = SpriteSheet::splitPath(path);
    if (!names) return nullptr;
    const LoadedSheet& loaded = sheet(names->first);
    if (!loaded.sheet || !loaded.texture) return nullptr;
    const SpriteFrame* found = loaded.sheet->find(names->second);
    if (!found) return nullptr;
    SpriteRef sprite = SpriteSheet::makeSprite(*found, loaded.texture);
    if (!sprite) Log::warning("backend: the frame \"" + path + "\" lies outside its sheet's image");
    return sprite;
}

const SdlSpriteSource::LoadedSheet& SdlSpriteSource::sheet(const std::string& name) {
    if (auto it = sheets_.find(name); it != sheets_.end()) return it->second;
    LoadedSheet loaded;
    const std::string base = "Sprites/" + name;
    if (Resources::exists(base + ".json")) {
        loaded.sheet = SpriteSheet::parse(Resources::loadText(base + ".json"), base);
        // A sheet is read when first drawn: a headless run that takes no picture never decodes one.
        std::vector<std::uint8_t> bytes = Resources::loadBytes(base + ".png");
        if (!bytes.empty()) loaded.texture = TextureFactory::current().fromEncodedWhenDrawn(std::move(bytes), base);
        if (!loaded.texture) Log::warning("backend: the sprite sheet \"" + base + "\" has no readable image");
    }
    return sheets_.emplace(name, std::move(loaded)).first->second;
}

} // namespace platform
