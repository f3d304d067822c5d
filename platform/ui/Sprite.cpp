/*
 * Makes sprites from whole textures and reads sprite fields from JSON by loading their paths
 * through SpriteSource.
 */
#include "platform/ui/Sprite.hpp"

#include "platform/ui/SpriteSource.hpp"

namespace platform {

std::shared_ptr<Sprite> Sprite::fromTexture(std::shared_ptr<Texture> texture, std::string name) {
    auto sprite = std::make_shared<Sprite>();
    // Measured before the texture is moved away below; a null texture leaves the default rect.
    if (texture) sprite->rect = {0, 0, float(texture->width()), float(texture->height())};
    sprite->texture = std::move(texture);
    sprite->name = std::move(name);
    return sprite;
}

bool FieldCodec<SpriteRef>::read(const Json& j, SpriteRef& out, LoadContext&) {
    if (j.is_null()) {
        out.reset();
        return true;
    }
    // Only a wrong JSON type fails the read.
    if (!j.is_string()) return false;
    out = SpriteSource::get(j.get<std::string>());
    return true;
}

} // namespace platform
