// The picture level screen: reading a level of the English level XML (the whole text parsed, as
// at every set-up), decoding its picture, opening "MainGame" to a board that takes taps (the
// scene's objects, the XML, the picture, the 18 keys and the slots), an idle frame of it, and a
// frame of the level-complete panel while it reveals a long answer under its fireworks.

#include "app/GameTypes.hpp"
#include "core/GameData.hpp"
#include "picturegame/EmojiBoardSave.hpp"
#include "picturegame/GameControl.hpp"
#include "picturegame/Letter.hpp"
#include "picturegame/Shooter.hpp"
#include "picturegame/SuccessPanel.hpp"
#include "picturegame/WebPResources.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/files/RegularFile.hpp"
#include "platform/store/Prefs.hpp"
#include "tests/support/TestWorld.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

/// Opens "MainGame" on the stored level, after the first launch's keys (level 1 of package 1):
/// without them the stored position is no level and the scene goes back to "Start".
void readyBoard(platform::test::TestWorld& world) {
    core::GameData::writeFirstLaunchKeys();
    platform::SceneManager::load("MainGame");
    for (int i = 0; i < 120; ++i) {
        world.step();
        const picturegame::GameControl* control = picturegame::GameControl::instance();
        if (control && control->boardReady()) return;
    }
}

/// The game's types on an English store of the picture game (not its quiz).
void englishGame() {
    app::registerGameTypes();
    core::GameData::isModeMultiEmoji = false;
    platform::Prefs::setString("Language", "English");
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
    englishGame();
    for (auto _ : state) readyBoard(world);
}
BENCHMARK(OpenMainGameToAReadyBoard)->Unit(benchmark::kMillisecond);

void IdleFrame(benchmark::State& state) {
    platform::test::TestWorld world;
    englishGame();
    readyBoard(world);
    world.stepSeconds(2);
    for (auto _ : state) platform::Engine::runFrame(platform::test::TestWorld::kFrame);
}
BENCHMARK(IdleFrame)->Unit(benchmark::kMicrosecond);

// The board save of a laid-out board with its keys all on the board: the record built from the
// board, written to its temporary name, flushed and renamed, then read back and checked.
void SaveAndReadBackAFullBoard(benchmark::State& state) {
    platform::test::TestWorld world;
    englishGame();
    readyBoard(world);
    world.stepSeconds(2);
    platform::Prefs::setInt("Tutorial Step", -1);
    picturegame::GameControl& control = *picturegame::GameControl::instance();
    // Every slot filled, the last with a letter it does not take, so the board is full but not won.
    for (int slot = 0; slot < control.leng; ++slot) {
        const bool last = slot == control.leng - 1;
        for (std::size_t i = 0; i < control.keybtn.size(); ++i) {
            picturegame::Letter& key = *control.keybtn[i];
            if (key.isClicked || (key.value == control.sValue[std::size_t(slot)]) == last) continue;
            control.OnKeyBtnClick(key.value, int(i));
            key.isClicked = true;
            break;
        }
    }
    if (control.count != control.leng || control.isWin()) state.SkipWithError("the board is not full and unsolved");
    for (auto _ : state) {
        picturegame::EmojiBoardSave::SaveGame(control);
        platform::FileProblem problem;
        const auto bytes = platform::RegularFile::read<std::vector<std::uint8_t>>(control.savepath, 65536, problem);
        std::string why;
        if (!bytes || !picturegame::EmojiBoardSave::decode(*bytes, why)) state.SkipWithError("the save did not read back");
    }
}
BENCHMARK(SaveAndReadBackAFullBoard)->Unit(benchmark::kMicrosecond);

// Every frame of the panel's reveal of a 14-letter answer (BUTTERFLY HOUSE): from the first tile
// to the last tile's fade, with the launcher's rockets in the air from the start. The time is a
// frame's average; the worst frame is a counter.
void FrameOfPanelReveal(benchmark::State& state) {
    platform::test::TestWorld world;
    englishGame();
    readyBoard(world);
    picturegame::GameControl* control = picturegame::GameControl::instance();
    picturegame::SuccessPanel* panel = picturegame::SuccessPanel::current();
    if (!control || !panel) {
        state.SkipWithError("the board or its level-complete panel did not open");
        return;
    }
    // From 0.3 s, when the first tile shows, to 0.4 s after the fourteenth.
    constexpr int kSkipped = 18, kFrames = 108;
    double worst = 0;
    for (auto _ : state) {
        control->sValue = U"BUTTERFLYHOUSE";
        control->phase = {"BUTTERFLY", "HOUSE"};
        panel->Show(3, 1, false);
        for (int frame = 0; frame < kSkipped; ++frame) platform::Engine::runFrame(platform::test::TestWorld::kFrame);
        std::chrono::duration<double> spent{};
        for (int frame = 0; frame < kFrames; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            platform::Engine::runFrame(platform::test::TestWorld::kFrame);
            const std::chrono::duration<double> one = std::chrono::steady_clock::now() - start;
            spent += one;
            worst = std::max(worst, one.count());
        }
        state.SetIterationTime(spent.count() / kFrames);
        // What the frames had to move, as seen at their end: tiles and stars, rockets in the air.
        state.counters["tiles_and_stars"] = panel->wordPos ? panel->wordPos->childCount() : 0;
        const picturegame::Shooter* launcher = picturegame::Shooter::_instance();
        state.counters["rockets"] = launcher ? launcher->gameObject().childCount() : 0;
        panel->CloseSuccess(0);
        world.stepSeconds(1.5);
    }
    state.counters["worst_ms"] = worst * 1000;
}
BENCHMARK(FrameOfPanelReveal)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
