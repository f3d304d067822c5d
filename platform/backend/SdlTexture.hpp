#pragma once
// A texture whose pixels live in memory and are uploaded to each renderer that draws it.

#include "platform/backend/SdlHandle.hpp"
#include "platform/ui/Texture.hpp"

#include <utility>
#include <vector>

namespace platform {

/// The backend's texture: RGBA32 pixels kept in a surface, uploaded on first use by each
/// renderer (the window's and the offscreen one of screenshots). Main thread only.
class SdlTexture final : public Texture {
public:
    /// Takes an RGBA32 surface (not null).
    explicit SdlTexture(SdlHandle<SDL_Surface> pixels);
    ~SdlTexture() override;

    /// The pixels.
    const SDL_Surface& pixels() const { return *pixels_; }
    /// The texture on a renderer, uploaded on first use; null when the renderer refuses it (logged once).
    SDL_Texture* on(SDL_Renderer* renderer);
    /// Drops every upload to a renderer; call before destroying the renderer, which frees them itself.
    static void forgetRenderer(SDL_Renderer* renderer);

private:
    SdlHandle<SDL_Surface> pixels_;
    std::vector<std::pair<SDL_Renderer*, SDL_Texture*>> uploads_;
    bool refused_ = false;
};

} // namespace platform
