// The picture level screen: reading a level of the English level XML (the whole text parsed, as
// at every set-up), decoding its picture, opening "MainGame" to a board that takes taps (the
// scene's objects, the XML, the picture, the 18 keys and the slots), and an idle frame of it.

#include "app/GameTypes.hpp"
#include "core/GameData.hpp"
#include "picturegame/GameControl.hpp"
#include "picturegame/WebPResources.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/store/Prefs.hpp"
#include "tests/support/TestWorld.hpp"

#include <benchmark/benchmark.h>

namespace {

void readyBoard(platform::test::TestWorld& world) {
    platform::SceneManager::load("MainGame");
    for (int i = 0; i < 120; ++i) {
        world.step();
        const picturegame::GameControl* control = picturegame::GameControl::instance();
        if (control && control->boardReady()) return;
    }
}

void GetValueEnglish(benchmark::State& state) {
    platform::test::TestWorld world;
    platform::Prefs::setString("Language", "English");
    core::GameData::isModeMultiEmoji = false;
    for (auto _ : state) benchmark::DoNotOptimize(core::GameData::GetValue(5, 25));
}
BENCHMARK(GetValueEnglish)->Unit(benchmark::kMicrosecond);

void LevelPicture(benchmark::State& state) {
    platform::test::TestWorld world;
    for (auto _ : state) benchmark::DoNotOptimize(picturegame::WebPResources::GetSprite("sun__flower"));
}
BENCHMARK(LevelPicture)->Unit(benchmark::kMicrosecond);

void OpenMainGameToAReadyBoard(benchmark::State& state) {
    platform::test::TestWorld world;
    app::registerGameTypes();
    core::GameData::isModeMultiEmoji = false;
    platform::Prefs::setString("Language", "English");
    for (auto _ : state) readyBoard(world);
}
BENCHMARK(OpenMainGameToAReadyBoard)->Unit(benchmark::kMillisecond);

void IdleFrame(benchmark::State& state) {
    platform::test::TestWorld world;
    app::registerGameTypes();
    core::GameData::isModeMultiEmoji = false;
    platform::Prefs::setString("Language", "English");
    readyBoard(world);
    world.stepSeconds(2);
    for (auto _ : state) platform::Engine::runFrame(platform::test::TestWorld::kFrame);
}
BENCHMARK(IdleFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
