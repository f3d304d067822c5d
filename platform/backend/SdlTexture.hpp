#pragma once
// A texture whose pixels are uploaded to each renderer that draws it: kept in memory when they
// were made there, decoded from the image's file bytes when a renderer needs them otherwise.

#include "platform/backend/SdlHandle.hpp"
#include "platform/ui/Texture.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// The backend's texture: RGBA32 pixels uploaded on first use by each renderer (the window's and
/// the offscreen one of screenshots). A texture made from an encoded image keeps only the file's
/// bytes: it decodes them for an upload and lets the pixels go again once the renderer has them,
/// so a picture lives once in memory, in the renderer. Main thread only.
class SdlTexture final : public Texture {
public:
    /// Takes an RGBA32 surface (not null), kept for the texture's life.
    explicit SdlTexture(SdlHandle<SDL_Surface> pixels);
    /// An encoded image of a known size (name for logs): decoded when a renderer first needs its
    /// pixels, or given decoded already. Pixels that cannot be decoded, or decode to another
    /// size, are logged once and replaced by the magenta checker of that size.
    SdlTexture(int width, int height, std::vector<std::uint8_t> encoded, std::string name,
               SdlHandle<SDL_Surface> decoded = nullptr);
    ~SdlTexture() override;

    /// A copy of the pixels (an image is decoded for it); null only when SDL cannot allocate.
    SdlHandle<SDL_Surface> pixels() const;
    /// Whether the pixels are in memory beside the renderers' uploads.
    bool holdsPixels() const { return pixels_ != nullptr; }
    /// The texture on a renderer, uploaded on first use; null when the renderer refuses it (logged once).
    SDL_Texture* on(SDL_Renderer* renderer);
    /// Drops every upload to a renderer; call before destroying the renderer, which frees them itself.
    static void forgetRenderer(SDL_Renderer* renderer);
    /// A magenta and black checker of a size, what stands in for a picture that cannot be read.
    static SdlHandle<SDL_Surface> checker(int width, int height);

private:
    SdlHandle<SDL_Surface> decodeImage() const;

    SdlHandle<SDL_Surface> pixels_;       // null while an encoded image waits in encoded_
    mutable std::vector<std::uint8_t> encoded_; // the image's file bytes, emptied if they prove unreadable
    std::string name_;
    std::vector<std::pair<SDL_Renderer*, SDL_Texture*>> uploads_;
    bool refused_ = false;
};

} // namespace platform
