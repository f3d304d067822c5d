/*
 * Swaps a scaled draw for an unscaled one by pointing the command at a copy already stretched to
 * its target size. Each command passes through substitute, which tracks how long its rectangle and
 * size have been in use and has the copy made from the picture's pixels once they repeat. The
 * command borrows the copy's texture, so the entry must outlive the draw; dropUnused spares
 * entries used in the frame it is given.
 */
#include "platform/backend/StretchCache.hpp"

#include "platform/backend/SceneFrame.hpp"
#include "platform/backend/SdlTexture.hpp"

namespace platform {
namespace {

bool inside(const SDL_Rect& r, const Texture& t) { return r.x >= 0 && r.y >= 0 && r.x + r.w <= t.width() && r.y + r.h <= t.height(); }

} // namespace

void StretchCache::substitute(DrawCommand& command, long frame) {
    if (!command.plain || !command.image || !command.texture) return;
    // The renderer truncates a copy's size to whole pixels and scales the source to it.
    const int width = int(command.quad.target.w), height = int(command.quad.target.h);
    const SDL_Rect source = command.quad.source;
    if (width <= 0 || height <= 0 || (width == source.w && height == source.h)) return;
    if (!inside(source, *command.image)) return;
    auto [at, added] = copies_.try_emplace(Key{command.image->id(), source.x, source.y, source.w, source.h, width, height});
    Copy& copy = at->second;
    // A gap restarts the run. Drawn in frames 10 and 11, since stays 10 and the copy is made in
    // 11; drawn in 10 and 12, since becomes 12 and the copy waits for 13. A copy already made is
    // still used after a gap.
    if (added || copy.lastUsed < frame - 1) copy.since = frame;
    copy.lastUsed = frame;
    if (!copy.texture && copy.since < frame) copy.texture.reset(make(command, width, height));
    if (!copy.texture) return;
    command.texture = copy.texture.get();
    command.quad.source = {0, 0, width, height};
}

SDL_Surface* StretchCache::sourcePixels(const DrawCommand& command) {
    if (!source_ || sourceId_ != command.image->id()) {
        source_ = command.image->pixels();
        sourceId_ = command.image->id();
    }
    return source_.get();
}

SDL_Texture* StretchCache::make(const DrawCommand& command, int width, int height) {
    SDL_Surface* pixels = sourcePixels(command);
    if (!pixels) return nullptr;
    // The stretch needs both surfaces in one format, so the target takes the source's.
    SdlHandle<SDL_Surface> scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, pixels->format->format));
    SDL_Rect source = command.quad.source;
    // The same linear filter the renderer scales with before it blends.
    if (!scaled || SDL_SoftStretchLinear(pixels, &source, scaled.get(), nullptr) != 0) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, scaled.get());
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void StretchCache::dropUnused(long frame) {
    std::erase_if(copies_, [frame](const auto& entry) { return frame - entry.second.lastUsed > kKeepFrames; });
}

std::size_t StretchCache::copies() const {
    std::size_t made = 0;
    for (const auto& entry : copies_) made += entry.second.texture != nullptr;
    return made;
}

} // namespace platform
