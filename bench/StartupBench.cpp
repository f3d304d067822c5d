// Start-up: the splash from its first frame to "Start" active, headless with the fixed step and
// no server, and the CPU part of it that matters, parsing the built-in strategy configuration and
// the interpreter's start-up chain on a first launch.

#include "core/ConfigClass.hpp"
#include "core/NewCelue.hpp"
#include "core/Splash.hpp"

#include "platform/assets/Resources.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/net/WebRequests.hpp"
#include "platform/store/Prefs.hpp"
#include "tests/support/TestWorld.hpp"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using core::ConfigClass;
using core::NewCelue;

// A fresh install each time: parse, then the whole chain of group draws.
void ConfigParseAndInit(benchmark::State& state) {
    platform::test::TestWorld world;
    const std::string text = platform::Resources::loadText(core::Splash::kBuiltInConfig);
    for (auto _ : state) {
        state.PauseTiming();
        platform::Prefs::deleteAll();
        state.ResumeTiming();
        auto parsed = ConfigClass::parse(text);
        NewCelue celue;
        celue.config = std::move(parsed.value());
        celue.init();
        benchmark::DoNotOptimize(celue.config);
    }
}
BENCHMARK(ConfigParseAndInit)->Unit(benchmark::kMillisecond);

// The splash scene to "Start", the configuration server refusing at once (the built-in copy wins).
void SplashToStart(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        platform::test::TestWorld world;
        platform::WebRequests::installHooks();
        platform::registerType<core::Splash>("Splash");
        platform::Settings::set("server.host", "http://127.0.0.1:9");
        platform::SceneManager::loadFromText("Splash", R"({"objects":[{"name":"Canvas","components":[{"type":"Splash"}]}]})");
        frames = 0;
        while (platform::SceneManager::activeScene().name() != "Start" && frames < 2000) {
            world.step();
            ++frames;
        }
        if (frames >= 2000) state.SkipWithError("\"Start\" never became active");
    }
    state.counters["frames"] = frames;
}
BENCHMARK(SplashToStart)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
