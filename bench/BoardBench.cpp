// The letter-wheel board of scene "Game2" at work: one frame while a finger swipes across a
// seven-letter wheel with twelve answers (keys, preview and the smooth trail following the
// finger), and the set-up of a level (the board cleared into its pools and built again).

#include "core/CoreTypes.hpp"
#include "core/ShareClass.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/input/Input.hpp"
#include "platform/script/ScriptRunner.hpp"
#include "platform/ui/UiModule.hpp"
#include "tests/support/TestWorld.hpp"
#include "wordwheel/GameScene.hpp"
#include "wordwheel/KeyParent.hpp"
#include "wordwheel/ReadPuzzle.hpp"
#include "wordwheel/WordWheelModule.hpp"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using platform::Input;
using platform::Vec2;
using wordwheel::GameScene;

/// A world with scene "Game2" on a level of the wheel STRANGE and twelve answers, its keys landed.
class BoardWorld {
public:
    BoardWorld() {
        platform::registerUiTypes();
        platform::installUiHooks();
        core::registerCoreTypes();
        wordwheel::registerWordWheelTypes();
        wordwheel::installWordWheelHooks();
        wordwheel::ReadPuzzle::levelletter = {"STRANGE", "STRANGE"};
        const std::string words = "ART;EAR;ERA;NET;RAT;SAT;TAN;TAR;TEN;GATE;RANG;STRANGE";
        wordwheel::ReadPuzzle::levelword = {words, words};
        core::ShareClass::guan = 1;
        platform::SceneManager::load("Game2");
        world.stepSeconds(2.0);
        board = GameScene::single.get();
    }
    Vec2 screenOf(std::size_t key) const { return *platform::ScriptRunner::screenLocator()(board->keylist.at(key)->gameObject()); }

    platform::test::TestWorld world;
    GameScene* board = nullptr;
};

void FrameWhileSwiping(benchmark::State& state) {
    BoardWorld game;
    if (!game.board || game.board->keylist.size() != 7) {
        state.SkipWithError("the board did not build a seven-key level");
        return;
    }
    // Four keys selected, then the finger circles the wheel's centre, keeping the chain.
    Input::injectPointerDown(0, game.screenOf(0));
    game.world.step();
    for (std::size_t k = 1; k < 4; ++k) {
        Input::injectPointerMove(0, game.screenOf(k));
        game.world.step();
    }
    // The wheel's centre, clear of every key: the average of the seven slots.
    Vec2 centre{};
    for (std::size_t k = 0; k < 7; ++k) centre = centre + game.screenOf(k) * (1.0f / 7);
    int frame = 0;
    for (auto _ : state) {
        const float a = float(frame++) * 0.35f;
        Input::injectPointerMove(0, centre + Vec2{std::cos(a), std::sin(a)} * 12.0f);
        platform::Engine::runFrame(platform::test::TestWorld::kFrame);
    }
    state.counters["selected"] = double(wordwheel::KeyParent::keys.size());
    Input::injectPointerUp(0, centre);
    game.world.step(2);
}
BENCHMARK(FrameWhileSwiping)->Unit(benchmark::kMicrosecond);

void SetUpLevel(benchmark::State& state) {
    BoardWorld game;
    if (!game.board) {
        state.SkipWithError("no board");
        return;
    }
    for (auto _ : state) {
        game.board->sucClear();
        benchmark::DoNotOptimize(game.board->valuearr.data());
        // The level plays out its intro untimed, as it does between two set-ups in a game.
        state.PauseTiming();
        game.world.stepSeconds(1.5);
        state.ResumeTiming();
    }
    state.counters["cells"] = double(game.board->valuearr.size());
}
BENCHMARK(SetUpLevel)->Unit(benchmark::kMicrosecond);

} // namespace
