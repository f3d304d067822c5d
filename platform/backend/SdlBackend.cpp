#include "platform/backend/SdlBackend.hpp"

#include "platform/assets/Settings.hpp"
#include "platform/backend/SdlEvents.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Screen.hpp"

#include <utility>
#include <string>

namespace platform {
namespace {

SDL_Renderer* makeRenderer(SDL_Window* window) {
    if (SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) return accelerated;
    Log::info(std::string("backend: no accelerated renderer (") + SDL_GetError() + "); drawing in software");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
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
    if (window_) renderer_.reset(makeRenderer(window_.get()));
    if (!renderer_) {
        Log::error(std::string("backend: cannot open a window with a renderer: ") + SDL_GetError());
        stop();
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    Log::info("backend: " + std::to_string(width) + "x" + std::to_string(height) + " window, " + info.name + " renderer");
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    // A window's back buffer is undefined after each present: the frame is kept in a texture.
    scene_ = std::make_unique<SceneRenderer>(renderer_.get(), SceneRenderer::Output::Lost);
    activate();
    syncScreen();
    return true;
}

void SdlBackend::stop() {
    deactivate();
    scene_.reset();
    renderer_.reset();
    window_.reset();
    if (std::exchange(videoStarted_, false)) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlBackend::pumpEvents() {
    if (!window_) return;
    SdlEvents::pump(SdlEvents::spaceOf(window_.get(), renderer_.get()));
    syncScreen();
}

void SdlBackend::resize(int width, int height) {
    if (window_) SDL_SetWindowSize(window_.get(), width, height);
}

void SdlBackend::drawFrame() {
    if (!scene_) return;
    syncScreen();
    const bool lost = SdlEvents::takePictureLost();
    if (lost || everyFrame()) scene_->redrawAll();
    if (!scene_->draw() && !lost) return;
    scene_->show();
    present();
}

void SdlBackend::render() {
    if (!scene_) return;
    syncScreen();
    scene_->draw();
    scene_->show();
}

void SdlBackend::present() {
    if (!renderer_) return;
    SDL_RenderPresent(renderer_.get());
    countShown();
}

void SdlBackend::syncScreen() {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer_.get(), &width, &height) != 0 || width < 1 || height < 1) return;
    if (width != Screen::width() || height != Screen::height()) Screen::setSize(width, height);
}

} // namespace platform
