#include "platform/backend/SdlTexture.hpp"

#include "platform/backend/SdlTextureFactory.hpp"
#include "platform/engine/Log.hpp"

#include <algorithm>
#include <set>
#include <string>

namespace platform {
namespace {

// Every live texture, so that a renderer going away can take its uploads back first.
std::set<SdlTexture*>& liveTextures() {
    static std::set<SdlTexture*> textures;
    return textures;
}

} // namespace

SdlTexture::SdlTexture(SdlHandle<SDL_Surface> pixels)
    : Texture(pixels->w, pixels->h), pixels_(std::move(pixels)) {
    liveTextures().insert(this);
}

SdlTexture::SdlTexture(int width, int height, std::vector<std::uint8_t> encoded, std::string name)
    : Texture(width, height), encoded_(std::move(encoded)), name_(std::move(name)) {
    liveTextures().insert(this);
}

const SDL_Surface& SdlTexture::pixels() const {
    if (!pixels_) decodePending();
    return *pixels_;
}

void SdlTexture::decodePending() const {
    SdlHandle<SDL_Surface> read = SdlTextureFactory::decode(encoded_, name_);
    std::vector<std::uint8_t>().swap(encoded_);
    if (read && read->w == width() && read->h == height()) {
        pixels_ = std::move(read);
        return;
    }
    // The size was promised to the sprites cut from this texture; they show the checker instead.
    Log::warning("backend: the image \"" + name_ + "\" does not read as its header says; a checker stands in");
    SdlHandle<SDL_Surface> surface =
        SdlTextureFactory::surfaceOf(width(), height(), SdlTextureFactory::checkerPixels(width(), height()));
    // A surface SDL refuses to make leaves a blank pixel, so that drawing never meets a null surface.
    if (!surface) surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32));
    pixels_ = std::move(surface);
}

SdlTexture::~SdlTexture() {
    liveTextures().erase(this);
    for (auto& [renderer, texture] : uploads_) SDL_DestroyTexture(texture);
}

SDL_Texture* SdlTexture::on(SDL_Renderer* renderer) {
    for (auto& [owner, texture] : uploads_)
        if (owner == renderer) return texture;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, const_cast<SDL_Surface*>(&pixels()));
    if (!texture) {
        if (!std::exchange(refused_, true))
            Log::warning("backend: a " + std::to_string(width()) + "x" + std::to_string(height()) +
                         " texture cannot be uploaded: " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    uploads_.emplace_back(renderer, texture);
    return texture;
}

void SdlTexture::forgetRenderer(SDL_Renderer* renderer) {
    for (SdlTexture* texture : liveTextures()) {
        auto& uploads = texture->uploads_;
        for (auto& [owner, upload] : uploads)
            if (owner == renderer) SDL_DestroyTexture(upload);
        std::erase_if(uploads, [renderer](const auto& entry) { return entry.first == renderer; });
    }
}

} // namespace platform
