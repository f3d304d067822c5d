#include "platform/backend/SdlBackend.hpp"

#include "platform/assets/Settings.hpp"
#include "platform/backend/SdlEvents.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Screen.hpp"

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

namespace platform {
namespace {

// Whether the machine has a GPU that OpenGL can draw with: a DRM render node.
bool hasRenderNode() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().starts_with("renderD")) return true;
    return false;
}

// The window's renderer when it has one that draws on a graphics card; else null (logged), and
// the frame is drawn in software. Without a GPU, OpenGL is emulated by a rasteriser that compiles
// shaders, runs a thread per core and fills every pixel of every frame on the CPU: some 60 MB and
// far more CPU than drawing in software and sending the window only the changed rectangles. A
// renderer named in SDL_RENDER_DRIVER is still taken.
SDL_Renderer* acceleratedRenderer(SDL_Window* window) {
    if (!hasRenderNode() && !SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
        Log::info("backend: no GPU render node; drawing in software");
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) Log::info(std::string("backend: no accelerated renderer (") + SDL_GetError() + "); drawing in software");
    return renderer;
}

} // namespace

SdlBackend::~SdlBackend() { stop(); }

bool SdlBackend::start() {
    if (window_) return true;
    SdlEvents::configureHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::error(std::string("backend: no video driver: ") + SDL_GetError());
        return false;
    }
    videoStarted_ = true;
    const auto [width, height] = settingsSize();
    const std::string title = Settings::getString("app.name", "duoglyph");
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_) renderer_.reset(acceleratedRenderer(window_.get()));
    if (!window_ || !(renderer_ ? startAccelerated() : startSoftware())) {
        Log::error(std::string("backend: cannot open a window with a renderer: ") + SDL_GetError());
        stop();
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer(), &info);
    Log::info("backend: " + std::to_string(width) + "x" + std::to_string(height) + " window, " + info.name + " renderer");
    activate();
    return true;
}

bool SdlBackend::startAccelerated() {
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    scene_ = std::make_unique<SceneRenderer>(renderer_.get(), SceneRenderer::Output::Lost);
    syncScreen();
    return true;
}

bool SdlBackend::startSoftware() {
    // The window's own surface, not a texture of an OpenGL renderer standing in for it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(window_.get())) return false;
    syncScreen();
    frame_ = std::make_unique<OffscreenRenderer>();
    return frame_->valid();
}

void SdlBackend::stop() {
    deactivate();
    scene_.reset();
    frame_.reset();
    renderer_.reset();
    window_.reset();
    if (std::exchange(videoStarted_, false)) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

SDL_Renderer* SdlBackend::renderer() const { return frame_ ? frame_->renderer() : renderer_.get(); }

void SdlBackend::pumpEvents() {
    if (!window_) return;
    SdlEvents::pump(SdlEvents::spaceOf(window_.get(), renderer_.get()));
    syncScreen();
}

void SdlBackend::resize(int width, int height) {
    if (window_) SDL_SetWindowSize(window_.get(), width, height);
}

void SdlBackend::drawFrame() {
    if (!window_) return;
    syncScreen();
    const bool lost = SdlEvents::takePictureLost();
    if (lost || everyFrame()) redrawAll();
    showWhole_ = showWhole_ || lost;
    if (!drawChanges() && !lost) return;
    if (scene_) scene_->show();
    present();
}

void SdlBackend::render() {
    if (!window_) return;
    syncScreen();
    drawChanges();
    if (scene_) scene_->show();
    showWhole_ = true;
}

void SdlBackend::present() {
    if (!window_) return;
    if (frame_) updateSurface();
    else SDL_RenderPresent(renderer_.get());
    countShown();
}

void SdlBackend::redrawAll() {
    if (scene_) scene_->redrawAll();
    if (frame_) frame_->redrawAll();
}

bool SdlBackend::drawChanges() { return scene_ ? scene_->draw() : frame_->draw(); }

// Copies into the window's surface what the last draw changed (all of it after a lost picture or
// an explicit render) and sends the window those rectangles.
void SdlBackend::updateSurface() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (!surface || !frame_->valid()) return;
    const DamageRegion& damage = frame_->scene().lastDamage();
    if (std::exchange(showWhole_, false) || damage.whole() || damage.empty()) {
        frame_->copyTo(*surface, nullptr);
        SDL_UpdateWindowSurface(window_.get());
        return;
    }
    for (const SDL_Rect& rect : damage.rects()) frame_->copyTo(*surface, &rect);
    SDL_UpdateWindowSurfaceRects(window_.get(), damage.rects().data(), int(damage.rects().size()));
}

void SdlBackend::syncScreen() {
    int width = 0, height = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    else SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
    if (width < 1 || height < 1) return;
    if (width != Screen::width() || height != Screen::height()) Screen::setSize(width, height);
}

} // namespace platform
