/*
 * Brings the process-wide engine state to a known start for one test and takes it down again. The
 * constructor resets the statics before the runtime starts and routes log lines into lines_, which
 * the log queries read under linesMutex_. The stepping methods move the manual clock by whole
 * engine frames. Clock, log and store are shared by the process, so two worlds must not overlap.
 */
#include "tests/support/TestWorld.hpp"

#include "platform/Runtime.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Time.hpp"
#include "platform/store/Prefs.hpp"

#include <atomic>
#include <cmath>
#include <unistd.h>

namespace platform::test {
namespace {

// The process id keeps parallel test programs apart and the counter keeps the worlds of one
// program apart; remove_all clears what an earlier process with the same id left behind.
std::filesystem::path freshDataDir() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("duoglyph-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

} // namespace

TestWorld::TestWorld() : dataDir_(freshDataDir()) {
    resetStatics();
    Time::setManualClock(true);
    Log::setConsole(false);
    Log::setMinimumLevel(LogLevel::Debug);
    // The handler slot stays free for the game's overlays, which tests install as the game does.
    Log::setHandler({});
    Log::setCapture([this](LogLevel level, std::string_view text) {
        std::lock_guard lock(linesMutex_);
        lines_.push_back({level, std::string(text)});
    });
    RuntimeOptions options;
    options.dataDir = dataDir_;
    // The resources are the ones linked beside the test program (tests/CMakeLists.txt).
    if (!Runtime::start(options)) ADD_FAILURE() << "the test world could not start: no resource or data folder";
}

TestWorld::~TestWorld() {
    Runtime::stop();
    Prefs::close();
    // The capture holds this world's address, so it must go before lines_ and the mutex are
    // destroyed.
    Log::setCapture({});
    Log::setHandler({});
    Log::setConsole(true);
    Log::setMinimumLevel(LogLevel::Info);
    resetStatics();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
}

void TestWorld::step(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) Engine::runFrame(seconds);
}

void TestWorld::stepSeconds(double seconds, float frame) {
    // The small slack keeps rounding in the summed frame times from costing an extra frame when
    // the target is met exactly.
    const double end = Time::unscaledTime() + seconds - 1e-9;
    while (Time::unscaledTime() < end) Engine::runFrame(frame);
}

GameObject* TestWorld::makeObject(std::string name, GameObject* parent) {
    return GameObject::create(std::move(name), parent);
}

void TestWorld::restartStore() {
    Prefs::close();
    Prefs::open(dataDir_);
}

std::vector<LogLine> TestWorld::logLines(LogLevel minimum) const {
    std::lock_guard lock(linesMutex_);
    std::vector<LogLine> selected;
    for (const auto& line : lines_)
        if (line.level >= minimum) selected.push_back(line);
    return selected;
}

bool TestWorld::logged(std::string_view text) const {
    std::lock_guard lock(linesMutex_);
    for (const auto& line : lines_)
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

void TestWorld::clearLog() {
    std::lock_guard lock(linesMutex_);
    lines_.clear();
}

} // namespace platform::test
