#pragma once
// Owning handles for the SDL objects the backend creates.

#include <SDL.h>

#include <memory>

namespace platform {

/// Frees each kind of SDL object with its own destroy function.
struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

/// A uniquely owned SDL object: `SdlHandle<SDL_Surface>`.
template <class T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

} // namespace platform
