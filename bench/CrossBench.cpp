// The crossword board of scene "Game2": the set-up of a level on a 10 x 10 grid of eight words
// from the shipped German crossword table (the board cleared into its pools, the grid laid out
// with its crossings, sorted into columns and rows, the wave started, the wheel placed and the
// progress looked up).

#include "core/CoreTypes.hpp"
#include "core/ShareClass.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/UiModule.hpp"
#include "tests/support/TestWorld.hpp"
#include "wordwheel/CrossGame.hpp"
#include "wordwheel/ReadPuzzle.hpp"
#include "wordwheel/WordWheelModule.hpp"

#include <benchmark/benchmark.h>

namespace {

using core::ShareClass;
using wordwheel::ReadPuzzle;

/// The first level of the loaded crossword table on a 10 x 10 grid of eight words; -1 when none.
int tenByTenLevel() {
    for (int k = 0; k < int(ReadPuzzle::germancrosslevel.size()); ++k) {
        const wordwheel::LevelBean& level = ReadPuzzle::germancrosslevel[std::size_t(k)];
        if (level.columnLength == 10 && level.rowLength == 10 && level.PuzzleItems.size() == 8 && ReadPuzzle::GetGermanCrossLevel(k))
            return k;
    }
    return -1;
}

void SetUpCrosswordLevel(benchmark::State& state) {
    platform::test::TestWorld world;
    platform::registerUiTypes();
    platform::installUiHooks();
    core::registerCoreTypes();
    wordwheel::registerWordWheelTypes();
    wordwheel::installWordWheelHooks();
    platform::Settings::load();
    ShareClass::languenow = 1;
    ShareClass::isCrossGame = true;
    ReadPuzzle::initCross();
    const int level = tenByTenLevel();
    if (level < 0) {
        state.SkipWithError("the German crossword table has no 10 x 10 level of eight words");
        return;
    }
    ShareClass::guan = level;
    platform::SceneManager::load("Game2");
    world.stepSeconds(2.0);
    auto* board = dynamic_cast<wordwheel::CrossGame*>(wordwheel::GameScene::single.get());
    if (!board || board->tempVp.size() != 10) {
        state.SkipWithError("the crossword board did not build the 10 x 10 level");
        return;
    }
    for (auto _ : state) {
        board->sucClear();
        benchmark::DoNotOptimize(board->tempVp.data());
        // The level plays out its wave and intro untimed, as it does between two set-ups in a game.
        state.PauseTiming();
        world.stepSeconds(1.5);
        state.ResumeTiming();
    }
    state.counters["level"] = double(level + 1);
    state.counters["cells"] = double(board->lvp.size());
}
BENCHMARK(SetUpCrosswordLevel)->Unit(benchmark::kMicrosecond);

} // namespace
