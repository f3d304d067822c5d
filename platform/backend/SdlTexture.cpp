#include "platform/backend/SdlTexture.hpp"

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

SdlTexture::~SdlTexture() {
    liveTextures().erase(this);
    for (auto& [renderer, texture] : uploads_) SDL_DestroyTexture(texture);
}

SDL_Texture* SdlTexture::on(SDL_Renderer* renderer) {
    for (auto& [owner, texture] : uploads_)
        if (owner == renderer) return texture;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, pixels_.get());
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
