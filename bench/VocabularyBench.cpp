// The word list "Vocabulary" of a German player who finished all 1,475 levels, wired as the game
// wires it: the first visit of a process (every level's words collected, the grid measured, the
// pool created and filled), and one scroll frame that moves the pool by a row.

#include "app/GameTypes.hpp"
#include "core/ShareClass.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/store/Prefs.hpp"
#include "tests/support/TestWorld.hpp"
#include "wordwheel/ReadPuzzle.hpp"
#include "wordwheel_front/VocabularyCtrl.hpp"

#include <benchmark/benchmark.h>

namespace {

using core::ShareClass;
using wordwheel_front::VocabularyCtrl;

/// German, with its level lists loaded and every level finished.
void finishedGerman() {
    app::registerGameTypes();
    platform::Settings::load();
    ShareClass::languenow = 1;
    wordwheel::ReadPuzzle::initEnglish();
    platform::Prefs::setInt(ShareClass::FINISHNUM(), ShareClass::Guannum());
}

/// The word list's controller in the active scene.
VocabularyCtrl* openList() {
    platform::SceneManager::load("Vocabulary");
    platform::Engine::runFrame(platform::test::TestWorld::kFrame); // the load
    platform::Engine::runFrame(platform::test::TestWorld::kFrame); // the list's start
    platform::GameObject* canvas = platform::GameObject::find("Canvas");
    return canvas ? canvas->getComponent<VocabularyCtrl>() : nullptr;
}

void FirstVisitAfterEveryGermanLevel(benchmark::State& state) {
    platform::test::TestWorld world;
    finishedGerman();
    int words = 0;
    for (auto _ : state) {
        state.PauseTiming();
        VocabularyCtrl::ListClear(); // a new process has collected nothing
        state.ResumeTiming();
        const VocabularyCtrl* list = openList();
        words = list ? list->wordCount : 0;
    }
    if (words == 0) state.SkipWithError("no word collected");
    state.counters["words"] = words;
    state.counters["levels"] = double(VocabularyCtrl::loadedLevelIndex);
}
BENCHMARK(FirstVisitAfterEveryGermanLevel)->Unit(benchmark::kMillisecond);

void ScrollFrame(benchmark::State& state) {
    platform::test::TestWorld world;
    finishedGerman();
    VocabularyCtrl* list = openList();
    if (!list || !list->content) {
        state.SkipWithError("no word list");
        return;
    }
    platform::RectTransform& content = list->content->transform();
    const float end = content.anchoredPosition().y;
    float y = end;
    list->OnValueChanged(); // the first event takes its bearings
    for (auto _ : state) {
        // A row a frame toward the start and back, so that every frame shifts the pool.
        y -= list->celly;
        if (y < list->celly) y = end;
        content.setAnchoredPosition({content.anchoredPosition().x, y});
        list->OnValueChanged();
        platform::Engine::runFrame(platform::test::TestWorld::kFrame);
    }
    state.counters["pool"] = double(list->btnList.size());
}
BENCHMARK(ScrollFrame)->Unit(benchmark::kMicrosecond);

} // namespace
