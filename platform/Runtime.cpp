#include "platform/Runtime.hpp"

#include "platform/assets/ResourceFolder.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/audio/AudioTypes.hpp"
#include "platform/backend/HeadlessBackend.hpp"
#include "platform/backend/SdlBackend.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/net/WebRequests.hpp"
#include "platform/script/ScriptRunner.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/store/SecurePrefs.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/UiModule.hpp"

#include <cstdlib>
#include <memory>
#include <system_error>

namespace platform {
namespace {

struct RuntimeState {
    std::unique_ptr<SdlBackend> window;
    std::unique_ptr<HeadlessBackend> headless;
};

RuntimeState& state() { return staticState<RuntimeState>(); }

void startBackend(BackendKind kind) {
    auto& s = state();
    if (kind == BackendKind::Window) {
        s.window = std::make_unique<SdlBackend>();
        if (s.window->start()) return;
        Log::warning("no window could be opened; running headless");
        s.window.reset();
    }
    if (kind != BackendKind::None) {
        // Nobody sees a headless frame but a screenshot, which draws what it shows.
        s.headless = std::make_unique<HeadlessBackend>(HeadlessBackend::Drawing::OnDemand);
        if (!s.headless->start()) s.headless.reset();
    }
}

/// The places the binary looked for its resources, for the log.
std::string placesLooked() {
    std::string places;
    for (const std::filesystem::path& place : ResourceFolder::candidates(ResourceFolder::executable()))
        places += (places.empty() ? "" : ", ") + place.string();
    return places.empty() ? "nowhere (the binary's own path cannot be read)" : places;
}

/// Points the resources at the folder asked for, or keeps the one found beside the binary; false
/// (logged) when that is not a folder or none was found.
bool useResources(const std::filesystem::path& asked) {
    if (!asked.empty()) {
        std::error_code error;
        if (!std::filesystem::is_directory(asked, error)) {
            Log::error("the resource folder " + asked.string() + " is not a folder");
            return false;
        }
        // The rendered pictures stay those found beside the binary.
        Resources::setRoot(std::filesystem::absolute(asked), Resources::renderedRoot());
    } else if (Resources::root().empty()) {
        Log::error("no resource folder beside the game: looked in " + placesLooked() + "; pass --resources DIR");
        return false;
    }
    Log::info("resources from " + Resources::root().string());
    return true;
}

/// Where the script driver taps an object: the centre of its rectangle on the screen.
std::optional<Vec2> screenCentre(GameObject& object) {
    const Vec2 world = object.transform().transformPoint(object.transform().rect().center());
    const Vec2 screen = Canvas::worldToScreenFor(object).apply(world);
    const bool onScreen = screen.x >= 0 && screen.y >= 0 && screen.x <= float(Screen::width()) &&
                          screen.y <= float(Screen::height());
    return onScreen ? std::optional<Vec2>(screen) : std::nullopt;
}

} // namespace

bool Runtime::start(const RuntimeOptions& options) {
    Engine::setMainThread();
    if (!useResources(options.resourceDir)) return false;
    Settings::load();
    if (!options.settingsFile.empty()) Settings::loadOverrides(options.settingsFile);

    std::error_code error;
    std::filesystem::create_directories(options.dataDir, error);
    if (error) {
        Log::error("cannot use the data folder " + options.dataDir.string() + ": " + error.message());
        return false;
    }
    Prefs::open(options.dataDir);
    Prefs::installHooks();
    SecurePrefs::setCipherKey(Settings::getString("store.cipherKey", ""));

    // The backend pumps its events before the UI kit reads input in the same frame.
    startBackend(options.backend);
    Backend::installHooks();
    registerUiTypes();
    installUiHooks();
    registerAudioTypes();
    // A run that shows frames opens the sound system beside its start-up (probing for a device can
    // take a tenth of a second); tests open it when they first play, on the driver they chose.
    if (options.backend != BackendKind::None) AudioDevice::openInBackground();
    WebRequests::installHooks();
    Engine::addHook(FramePhase::Tweens, &Tweens::update);
    ScriptRunner::setScreenLocator(screenCentre);
    ScriptRunner::setScreenshotTaker(&Runtime::saveScreenshot);
    ScriptRunner::setScreenResizer(&Runtime::resizeScreen);
    return true;
}

void Runtime::stop() {
    Engine::shutdown();
    auto& s = state();
    std::unique_ptr<SdlBackend> window = std::move(s.window);
    std::unique_ptr<HeadlessBackend> headless = std::move(s.headless);
    // Static state (sprite tables, caches) may still hold textures and sounds: they are released
    // here, while the backend that made them is up, not at exit after it is gone.
    resetStatics();
    if (window) window->stop();
    if (headless) headless->stop();
}

bool Runtime::saveScreenshot(const std::filesystem::path& file) {
    Backend* backend = Backend::current();
    if (!backend) {
        Log::error("screenshot: nothing draws in this run");
        return false;
    }
    return backend->saveScreenshot(file);
}

void Runtime::resizeScreen(int width, int height) {
    if (Backend* backend = Backend::current()) backend->resize(width, height);
    else Screen::setSize(width, height);
}

std::filesystem::path Runtime::defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "duoglyph";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "duoglyph";
    return std::filesystem::current_path() / "duoglyph-data";
}

} // namespace platform
