/*
 * Gives each renderer its own upload of one picture and takes the uploads back when the renderer
 * or the texture goes. A renderer's first request finds or decodes the pixels, uploads them and
 * records the pair; later requests return that upload. Pixels with file bytes behind them are
 * dropped after the upload, while bytes that fail to decode are emptied, leaving a checker from
 * then on. Textures register in a shared set, so one static call can reach them all.
 */
#include "platform/backend/SdlTexture.hpp"

#include "platform/backend/SdlTextureFactory.hpp"
#include "platform/engine/Log.hpp"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

namespace platform {
namespace {

constexpr int kCheckerCell = 8;

// Every live texture, so that a renderer going away can take its uploads back first.
std::set<SdlTexture*>& liveTextures() {
    static std::set<SdlTexture*> textures;
    return textures;
}

SdlHandle<SDL_Surface> copyOf(SDL_Surface* surface) {
    return SdlHandle<SDL_Surface>(surface ? SDL_DuplicateSurface(surface) : nullptr);
}

} // namespace

// The base class is initialised before pixels_, so the size is read while the parameter still owns
// the surface.
SdlTexture::SdlTexture(SdlHandle<SDL_Surface> pixels)
    : Texture(pixels->w, pixels->h), pixels_(std::move(pixels)) {
    liveTextures().insert(this);
}

SdlTexture::SdlTexture(int width, int height, std::vector<std::uint8_t> encoded, std::string name,
                       SdlHandle<SDL_Surface> decoded)
    : Texture(width, height), pixels_(std::move(decoded)), encoded_(std::move(encoded)), name_(std::move(name)) {
    liveTextures().insert(this);
}

SdlTexture::~SdlTexture() {
    liveTextures().erase(this);
    for (auto& [renderer, texture] : uploads_) SDL_DestroyTexture(texture);
}

// The decoded result is not kept in pixels_, so an image whose pixels were let go is decoded again
// on each call.
SdlHandle<SDL_Surface> SdlTexture::pixels() const { return pixels_ ? copyOf(pixels_.get()) : decodeImage(); }

SDL_Texture* SdlTexture::on(SDL_Renderer* renderer) {
    for (auto& [owner, texture] : uploads_)
        if (owner == renderer) return texture;
    // Must come before the test of encoded_ below: a failed decode empties it, so the checker
    // stays in pixels_ for other renderers.
    if (!pixels_) pixels_ = decodeImage();
    SDL_Texture* texture = pixels_ ? SDL_CreateTextureFromSurface(renderer, pixels_.get()) : nullptr;
    // The file bytes make the pixels again for another renderer; until then the upload is the copy.
    if (!encoded_.empty()) pixels_.reset();
    if (!texture) {
        // Nothing is recorded for this renderer, so the next call tries again; only the warning is
        // held to once per texture.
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
        // Destroyed while the pair still names it; erasing the entry afterwards keeps the
        // destructor from destroying the same upload again.
        for (auto& [owner, upload] : uploads)
            if (owner == renderer) SDL_DestroyTexture(upload);
        std::erase_if(uploads, [renderer](const auto& entry) { return entry.first == renderer; });
    }
}

SdlHandle<SDL_Surface> SdlTexture::checker(int width, int height) {
    SdlHandle<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return surface;
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + std::size_t(y) * std::size_t(surface->pitch);
        for (int x = 0; x < width; ++x) {
            // Cells alternate by the parity of column plus row: pixel (9, 0) gives 1 + 0, black,
            // and (9, 9) gives 1 + 1, magenta.
            const bool magenta = ((x / kCheckerCell) + (y / kCheckerCell)) % 2 == 0;
            const std::uint8_t pixel[4] = {std::uint8_t(magenta ? 255 : 0), 0, std::uint8_t(magenta ? 255 : 0), 255};
            std::memcpy(row + std::size_t(x) * 4, pixel, 4);
        }
    }
    return surface;
}

SdlHandle<SDL_Surface> SdlTexture::decodeImage() const {
    if (encoded_.empty()) return checker(width(), height()); // found unreadable before
    SdlHandle<SDL_Surface> decoded = SdlTextureFactory::decode(encoded_, name_);
    if (decoded && decoded->w == width() && decoded->h == height()) return decoded;
    if (decoded)
        Log::warning("backend: the image \"" + name_ + "\" decodes to " + std::to_string(decoded->w) + "x" +
                     std::to_string(decoded->h) + " pixels, not the " + std::to_string(width()) + "x" +
                     std::to_string(height()) + " its header announced");
    Log::warning("backend: the image \"" + name_ + "\" shows a checker in its place");
    // Unreadable bytes stay so: the checker becomes the texture's own pixels.
    encoded_.clear();
    return checker(width(), height());
}

} // namespace platform
