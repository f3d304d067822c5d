/*
 * Connects the active backend to the engine: activating one installs the SDL texture, sprite and
 * font services and makes it current, and the frame hooks then pump events and draw through it.
 * Deactivating, which the destructor also does, takes the services out again.
 */
#include "platform/backend/Backend.hpp"

#include "platform/backend/OffscreenRenderer.hpp"
#include "platform/backend/SdlFontMetrics.hpp"
#include "platform/backend/SdlSpriteSource.hpp"
#include "platform/backend/SdlTextureFactory.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/ui/Screen.hpp"

#include <string>
#include <utility>

namespace platform {
namespace {

// Not part of the per-test reset: a backend is an object its owner starts and stops.
Backend*& currentBackend() {
    static Backend* backend = nullptr;
    return backend;
}

constexpr int kMaxSide = 8192;

// Accepts 1 to 8192; a width of 0, say, is logged and replaced by the fallback.
int settingSide(const char* key, int fallback) {
    const int side = Settings::getInt(key, fallback);
    if (side >= 1 && side <= kMaxSide) return side;
    Log::warning(std::string("backend: the setting ") + key + " = " + std::to_string(side) + " is no window size; " +
                 std::to_string(fallback) + " is used");
    return fallback;
}

} // namespace

Backend::~Backend() { deactivate(); }

Backend* Backend::current() { return currentBackend(); }

void Backend::installHooks() {
    struct Hooks {
        bool installed = false;
    };
    // Repeated calls stop here, so events are not pumped, nor frames drawn, twice.
    if (std::exchange(staticState<Hooks>().installed, true)) return;
    Engine::addHook(FramePhase::Input, [] {
        // Looked up at each call, so the hooks may outlive a backend and do nothing when there is
        // none.
        if (Backend* backend = current()) backend->pumpEvents();
    });
    Engine::addHook(FramePhase::Render, [] {
        if (Backend* backend = current()) backend->drawFrame();
    });
}

void Backend::resize(int width, int height) { Screen::setSize(width, height); }

bool Backend::saveScreenshot(const std::filesystem::path& file) {
    OffscreenRenderer target;
    if (!target.valid()) return false;
    target.draw();
    return target.savePng(file);
}

std::pair<int, int> Backend::settingsSize() {
    return {settingSide("window.width", kDefaultWidth), settingSide("window.height", kDefaultHeight)};
}

void Backend::activate() {
    SdlTextureFactory::install();
    SdlSpriteSource::install();
    SdlFontMetrics::install();
    // Read at activation, so overrides and flags must be in Settings before.
    everyFrame_ = Settings::getBool("render.everyFrame", false);
    currentBackend() = this;
}

void Backend::deactivate() {
    // A backend that another has replaced must not remove the services its successor installed.
    if (currentBackend() != this) return;
    currentBackend() = nullptr;
    TextureFactory::install(nullptr);
    SpriteSource::install(nullptr);
    FontMetrics::install(nullptr);
}

} // namespace platform
