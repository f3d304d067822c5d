// The launch home of scene "Start" while its buttons pop in, wired as the game wires it: one
// headless frame with its draw list (the pop-in tweens, the sparks, every image and label of the
// screen), and the same frame drawn into memory by the headless backend, as a screenshot is.

#include "app/GameTypes.hpp"
#include "platform/backend/Backend.hpp"
#include "platform/backend/HeadlessBackend.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/DrawList.hpp"
#include "tests/support/TestWorld.hpp"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

/// Seconds from the home's start to its first button growing, and to the last one at rest.
constexpr double kPopInStarts = 1.85, kPopInEnds = 2.6;

/// Opens "Start" afresh and plays its intro up to the pop-in.
void toThePopIn(platform::test::TestWorld& world, double& elapsed) {
    platform::SceneManager::load("Start");
    world.step();
    world.stepSeconds(kPopInStarts);
    elapsed = kPopInStarts;
}

/// Frames of the pop-in, each followed by `after`; the home opens again whenever its pop-in is over.
void popInFrames(benchmark::State& state, platform::test::TestWorld& world, const std::function<void()>& after) {
    app::registerGameTypes();
    double elapsed = 0;
    toThePopIn(world, elapsed);
    for (auto _ : state) {
        if (elapsed > kPopInEnds) {
            state.PauseTiming();
            toThePopIn(world, elapsed);
            state.ResumeTiming();
        }
        platform::Engine::runFrame(platform::test::TestWorld::kFrame);
        after();
        elapsed += platform::test::TestWorld::kFrame;
    }
}

void FrameDuringThePopIn(benchmark::State& state) {
    platform::test::TestWorld world;
    platform::DrawList list;
    popInFrames(state, world, [&list] { list.collect(); });
    state.counters["drawn"] = double(list.items().size());
}
BENCHMARK(FrameDuringThePopIn)->Unit(benchmark::kMicrosecond);

void FrameDuringThePopInDrawnOffscreen(benchmark::State& state) {
    platform::test::TestWorld world;
    platform::HeadlessBackend backend;
    if (!backend.start()) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    platform::Backend::installHooks();
    popInFrames(state, world, [] {});
    backend.stop();
}
BENCHMARK(FrameDuringThePopInDrawnOffscreen)->Unit(benchmark::kMicrosecond);

} // namespace
