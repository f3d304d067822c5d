/*
 * Keeps a memory surface, a software renderer on it and a scene renderer on that, and makes all
 * three anew when the Screen's size no longer matches the surface. Each draw() brings the surface
 * up to date, and saving or copying then reads whatever the last draw left there.
 */
#include "platform/backend/OffscreenRenderer.hpp"

#include "platform/engine/Log.hpp"
#include "platform/ui/Screen.hpp"

#include <SDL_image.h>

#include <string>

namespace platform {

OffscreenRenderer::OffscreenRenderer() { create(Screen::width(), Screen::height()); }

OffscreenRenderer::~OffscreenRenderer() { destroy(); }

bool OffscreenRenderer::draw() {
    if (!surface_ || surface_->w != Screen::width() || surface_->h != Screen::height()) {
        destroy();
        create(Screen::width(), Screen::height());
    }
    if (!scene_ || !scene_->draw()) return false;
    // SDL may hold draw calls back in a queue; the flush runs them now, so that code reading the
    // surface's memory directly finds this frame.
    SDL_RenderFlush(renderer_.get());
    return true;
}

void OffscreenRenderer::redrawAll() {
    if (scene_) scene_->redrawAll();
}

bool OffscreenRenderer::savePng(const std::filesystem::path& file) const {
    if (!surface_) {
        Log::error("backend: no frame to write to " + file.string());
        return false;
    }
    if (IMG_SavePNG(surface_.get(), file.c_str()) != 0) {
        Log::error("backend: cannot write the screenshot " + file.string() + ": " + IMG_GetError());
        return false;
    }
    Log::info("backend: screenshot written to " + file.string());
    return true;
}

void OffscreenRenderer::copyTo(SDL_Surface& target, const SDL_Rect* rect) const {
    if (!surface_) return;
    // The blit writes the clipped rectangle back into its destination argument, so it gets a local
    // copy and the caller's rectangle stays as it was.
    SDL_Rect at = rect ? *rect : SDL_Rect{0, 0, surface_->w, surface_->h};
    SDL_BlitSurface(surface_.get(), rect, &target, &at);
}

void OffscreenRenderer::create(int width, int height) {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    renderer_.reset(surface_ ? SDL_CreateSoftwareRenderer(surface_.get()) : nullptr);
    if (!renderer_) {
        Log::error("backend: no offscreen renderer of " + std::to_string(width) + "x" + std::to_string(height) + ": " +
                   SDL_GetError());
        // With no surface left, the next draw() takes the resize path and tries again.
        surface_.reset();
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    // Copied out as it is, not blended over what the copy lands on.
    SDL_SetSurfaceBlendMode(surface_.get(), SDL_BLENDMODE_NONE);
    scene_ = std::make_unique<SceneRenderer>(renderer_.get());
}

void OffscreenRenderer::destroy() {
    scene_.reset();
    renderer_.reset();
    surface_.reset();
}

} // namespace platform
