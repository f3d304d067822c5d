#pragma once
// A texture whose pixels live in memory and are uploaded to each renderer that draws it.

#include "platform/backend/SdlHandle.hpp"
#include "platform/ui/Texture.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// The backend's texture: RGBA32 pixels kept in a surface, uploaded on first use by each
/// renderer (the window's and the offscreen one of screenshots). A texture made from encoded
/// bytes of a known size reads them when its pixels are first needed. Main thread only.
class SdlTexture final : public Texture {
public:
    /// Takes an RGBA32 surface (not null).
    explicit SdlTexture(SdlHandle<SDL_Surface> pixels);
    /// A texture of a size whose PNG or WebP bytes are read when its pixels are first needed.
    SdlTexture(int width, int height, std::vector<std::uint8_t> encoded, std::string name);
    ~SdlTexture() override;

    /// The pixels, read first when they are still encoded (a checker when they cannot be read).
    const SDL_Surface& pixels() const;
    /// Whether the pixels are in memory (false until a texture made from bytes is first drawn).
    bool decoded() const { return bool(pixels_); }
    /// The texture on a renderer, uploaded on first use; null when the renderer refuses it (logged once).
    SDL_Texture* on(SDL_Renderer* renderer);
    /// Drops every upload to a renderer; call before destroying the renderer, which frees them itself.
    static void forgetRenderer(SDL_Renderer* renderer);

private:
    void decodePending() const;

    mutable SdlHandle<SDL_Surface> pixels_;
    mutable std::vector<std::uint8_t> encoded_;
    std::string name_;
    std::vector<std::pair<SDL_Renderer*, SDL_Texture*>> uploads_;
    bool refused_ = false;
};

} // namespace platform
