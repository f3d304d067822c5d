// The swipe game of scene "Swipe", wired as the game wires it: one frame in the middle of a drag,
// the finger stepping to the next key of a climbing row and back, so that every frame selects or
// releases a key while the nine rows, the time bar and the clock run.

#include "app/GameTypes.hpp"
#include "minigames/SwipeControl.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/input/Input.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Canvas.hpp"
#include "tests/support/TestWorld.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using minigames::SwipeControl;
using platform::Engine;
using platform::test::TestWorld;

/// Frames a run lasts: under the three hearts' minute, so the game never ends during it.
constexpr int kFrames = 3000;

platform::Vec2 screenPoint(const platform::GameObject& object) {
    const platform::Vec3 at = object.transform().position();
    return platform::Canvas::worldToScreenFor(object).apply({at.x, at.y});
}

/// Puts the finger down on the first key of a hidden word in reach; the keys of that word.
std::vector<platform::GameObject*> pressAWord(SwipeControl& game) {
    platform::Input::injectPointerUp(0, platform::Input::mousePosition());
    Engine::runFrame(TestWorld::kFrame);
    std::vector<platform::GameObject*> keys;
    while ((keys = game.RightAnswerPath()).size() < 2) Engine::runFrame(TestWorld::kFrame);
    platform::Input::injectPointerDown(0, screenPoint(*keys[0]));
    Engine::runFrame(TestWorld::kFrame);
    return keys;
}

void FrameMidDrag(benchmark::State& state) {
    TestWorld world;
    app::registerGameTypes();
    platform::Settings::load();
    platform::Prefs::setInt("SwipeGuide", 1);
    platform::SceneManager::load("Swipe");
    Engine::runFrame(TestWorld::kFrame); // the load
    Engine::runFrame(TestWorld::kFrame); // the game's start
    SwipeControl* game = SwipeControl::Instance();
    if (!game) {
        state.SkipWithError("no swipe game");
        return;
    }
    std::vector<platform::GameObject*> keys;
    int frame = 0, drags = 0;
    for (auto _ : state) {
        if (!game->lastKey) {
            // The row reached the top and ended the drag: a new one on a row in reach.
            state.PauseTiming();
            keys = pressAWord(*game);
            ++drags;
            state.ResumeTiming();
        }
        platform::Input::injectPointerMove(0, screenPoint(*keys[std::size_t(++frame % 2)]));
        Engine::runFrame(TestWorld::kFrame);
    }
    state.counters["drags"] = drags;
}
BENCHMARK(FrameMidDrag)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

} // namespace
