// The desktop launcher: parses the flags, starts the services and runs the main loop.

#include "app/GameTypes.hpp"
#include "app/LaunchOptions.hpp"

#include "platform/Runtime.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/device/UrlOpener.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/FrameClock.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Time.hpp"
#include "platform/script/ScriptRunner.hpp"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

namespace {

volatile std::sig_atomic_t interrupted = 0;

void onSignal(int) { interrupted = 1; }

/// The step of a fixed-step run, whatever the target frame rate.
constexpr double kFixedStepSeconds = 1.0 / 60.0;

/// Runs frames until the game quits, the run time is over or a signal arrives.
void runMainLoop(const app::LaunchOptions& options) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!platform::Engine::quitRequested() && !interrupted) {
        float delta = float(kFixedStepSeconds);
        if (!options.fixedStep) {
            // Pace to the target frame rate the game set last; the frame's duration is what really passed.
            const std::chrono::duration<double> period(1.0 / platform::Time::targetFrameRate());
            const auto due = last + std::chrono::duration_cast<Clock::duration>(period);
            std::this_thread::sleep_until(due);
            const auto now = Clock::now();
            delta = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        platform::Engine::runFrame(delta);
        if (options.runSeconds > 0 && platform::Time::time() >= options.runSeconds - 1e-9) platform::Engine::quit();
    }
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = app::LaunchOptions::parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), app::LaunchOptions::usage().c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", app::LaunchOptions::usage().c_str());
        return 0;
    }
    if (!options->logFile.empty() && !platform::Log::setFile(options->logFile.string())) {
        std::fprintf(stderr, "cannot write the log file %s\n", options->logFile.c_str());
        return 2;
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    platform::Time::setManualClock(options->fixedStep);
    const auto backend = options->headless ? platform::BackendKind::Headless : platform::BackendKind::Window;
    if (!platform::Runtime::start({options->dataDir, options->settingsFile, backend, options->resourceDir})) return 1;
    if (!options->configServer.empty()) platform::Settings::set("server.host", options->configServer);
    // Nobody sits at a headless run: a link it opens is logged, never handed to the desktop's browser.
    if (options->headless) platform::UrlOpener::setBackend([](const std::string&) { return true; });
    // Before the first frame, so the first screen already reads the chosen date.
    if (options->clock) platform::FrameClock::start(*options->clock);
    app::registerGameTypes();
    platform::SceneManager::load(options->firstScene);
    if (!options->scriptFile.empty() && !platform::ScriptRunner::start(options->scriptFile)) return 2;
    runMainLoop(*options);
    if (!options->screenshotFile.empty()) platform::Runtime::saveScreenshot(options->screenshotFile);
    const int exitCode = platform::ScriptRunner::exitCode(); // stopping resets every static
    platform::Runtime::stop();
    return exitCode;
}
