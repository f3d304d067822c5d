/*
 * Finds the sprite for a path by trying it as an image of its own, then as a frame of a sprite
 * sheet, and falls back to a shared placeholder. Sprites and sheet textures are remembered weakly,
 * so their users keep them alive; parsed sheets and failed paths are held by the source itself.
 */
#include "platform/backend/SdlSpriteSource.hpp"

#include "platform/assets/Resources.hpp"
#include "platform/backend/SdlTexture.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/TextureFactory.hpp"

#include <vector>

namespace platform {

SpriteRef SdlSpriteSource::load(std::string_view path) {
    const std::optional<std::string> key = Resources::normalize(path);
    if (!key || missing_.contains(*key)) return placeholder();
    // An entry whose sprite has been released fails to lock, and the image is then loaded again.
    if (auto it = cache_.find(*key); it != cache_.end())
        if (SpriteRef live = it->second.lock()) return live;
    SpriteRef sprite = decode(*key);
    if (!sprite) sprite = frame(*key);
    if (!sprite) {
        Log::warning("backend: no image for the sprite \"" + *key + "\"; a checker stands in");
        // Later loads of this path return the placeholder at once, without another file lookup or
        // warning.
        missing_.insert(*key);
        return placeholder();
    }
    // Each newly loaded sprite sweeps out the dead entries, which keeps released paths from piling
    // up in the cache.
    std::erase_if(cache_, [](const auto& entry) { return entry.second.expired(); });
    cache_.insert_or_assign(*key, sprite);
    return sprite;
}

SpriteRef SdlSpriteSource::placeholder() {
    if (placeholder_) return placeholder_;
    std::shared_ptr<Texture> texture;
    if (SdlHandle<SDL_Surface> checker = SdlTexture::checker(kPlaceholderSide, kPlaceholderSide))
        texture = std::make_shared<SdlTexture>(std::move(checker));
    placeholder_ = Sprite::fromTexture(std::move(texture), "placeholder");
    return placeholder_;
}

void SdlSpriteSource::install() { SpriteSource::install(std::make_shared<SdlSpriteSource>()); }

// Missing bytes and undecodable ones both give null, which sends load() on to frame().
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
    LoadedSheet& loaded = sheet(names->first);
    if (!loaded.sheet) return nullptr;
    // The frame is looked up before the texture is fetched, so an unknown frame name doesn't cost
    // an image decode.
    const SpriteFrame* found = loaded.sheet->find(names->second);
    if (!found) return nullptr;
    std::shared_ptr<Texture> texture = sheetTexture(names->first, loaded);
    if (!texture) return nullptr;
    SpriteRef sprite = SpriteSheet::makeSprite(*found, texture);
    if (!sprite) Log::warning("backend: the frame \"" + path + "\" lies outside its sheet's image");
    return sprite;
}

SdlSpriteSource::LoadedSheet& SdlSpriteSource::sheet(const std::string& name) {
    if (auto it = sheets_.find(name); it != sheets_.end()) return it->second;
    LoadedSheet loaded;
    const std::string base = "Sprites/" + name;
    if (Resources::exists(base + ".json")) loaded.sheet = SpriteSheet::parse(Resources::loadText(base + ".json"), base);
    // A sheet without a JSON file is stored too, with no parsed sheet in it, so its name is
    // checked on disk only once.
    return sheets_.emplace(name, std::move(loaded)).first->second;
}

// Frames of one sheet share a texture for as long as something holds it; after that the image is
// decoded again on demand.
std::shared_ptr<Texture> SdlSpriteSource::sheetTexture(const std::string& name, LoadedSheet& loaded) {
    if (std::shared_ptr<Texture> live = loaded.texture.lock()) return live;
    if (loaded.imageUnreadable) return nullptr;
    const std::string base = "Sprites/" + name;
    const std::vector<std::uint8_t> bytes = Resources::loadBytes(base + ".png");
    std::shared_ptr<Texture> texture = bytes.empty() ? nullptr : TextureFactory::current().fromEncoded(bytes, base);
    if (!texture) {
        Log::warning("backend: the sprite sheet \"" + base + "\" has no readable image");
        // Stops further attempts and repeated warnings for the other frames of this sheet.
        loaded.imageUnreadable = true;
    }
    loaded.texture = texture;
    return texture;
}

} // namespace platform
