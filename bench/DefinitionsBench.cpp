// The English definitions on their way to the player: the board's preparation of the read (the
// main thread's part: the archive's bytes and the worker's start), the first look-up once the
// worker has read them, and the after-level pager opening twelve pages of a long definition each,
// bought before: from its opening to the first page showing its definition, every frame between
// included (a page builds its rows as it comes into view), and one page turn that shows the next.

#include "core/CoreTypes.hpp"
#include "core/ShareClass.hpp"
#include "core/tanchuang.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiModule.hpp"
#include "tests/support/TestWorld.hpp"
#include "wordwheel/DictionaryBuy.hpp"
#include "wordwheel/DictionaryItem.hpp"
#include "wordwheel/DictionaryValue.hpp"
#include "wordwheel/GameScene.hpp"
#include "wordwheel/LevelDictionaryPanel.hpp"
#include "wordwheel/WordWheelModule.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using wordwheel::DictionaryValue;

/// Long enough for the worker's read of the shipped archive on a busy machine.
constexpr auto kReadTime = std::chrono::milliseconds(300);

void PrepareDefinitions(benchmark::State& state) {
    platform::test::TestWorld world;
    platform::Settings::load();
    for (auto _ : state) {
        DictionaryValue::prepare();
        state.PauseTiming();
        benchmark::DoNotOptimize(DictionaryValue::getV("RAM")); // waits for the read
        platform::resetStatics();
        platform::Settings::load();
        state.ResumeTiming();
    }
}
// Fixed counts: the paused waits for the worker do not count towards the run time.
BENCHMARK(PrepareDefinitions)->Unit(benchmark::kMillisecond)->Iterations(20);

void FirstLookUpAfterThePreparedRead(benchmark::State& state) {
    platform::test::TestWorld world;
    platform::Settings::load();
    std::size_t words = 0;
    for (auto _ : state) {
        state.PauseTiming();
        platform::resetStatics();
        platform::Settings::load();
        DictionaryValue::prepare();
        std::this_thread::sleep_for(kReadTime);
        state.ResumeTiming();
        benchmark::DoNotOptimize(DictionaryValue::getV("RAM"));
        words = DictionaryValue::value.size();
    }
    state.counters["words"] = double(words);
}
BENCHMARK(FirstLookUpAfterThePreparedRead)->Unit(benchmark::kMicrosecond)->Iterations(10);

/// A definition of three parts of speech, four meanings each, every meaning with three long examples.
std::vector<wordwheel::meanP> longDefinition() {
    const std::string sentence = "a long sentence that wraps over more than one line of the page, as the longest meanings do";
    std::vector<wordwheel::meanP> parts;
    for (const char* type : {"noun", "verb", "adjective"}) {
        wordwheel::meanP part{type, {}};
        for (int m = 0; m < 4; ++m) part.mean.push_back({{sentence, sentence, sentence, sentence}});
        parts.push_back(part);
    }
    return parts;
}

/// Whether the open pager has twelve pages and page n shows its definition.
bool pageShown(int n) {
    const wordwheel::LevelDictionaryPanel* pager = wordwheel::LevelDictionaryPanel::Instence.get();
    if (!pager || pager->DicContent->childCount() != 12) return false;
    return pager->DicContent->child(n)->getComponent<wordwheel::DictionaryItem>()->content->childCount() > 0;
}

/// A world with a board whose level found twelve words, each bought before with a long definition.
class PagerWorld {
public:
    PagerWorld() {
        platform::Settings::load();
        platform::registerUiTypes();
        platform::installUiHooks();
        core::registerCoreTypes();
        wordwheel::registerWordWheelTypes();
        wordwheel::installWordWheelHooks();
        DictionaryValue::init();
        std::string bought;
        for (int i = 0; i < 12; ++i) {
            words.push_back("WORD" + std::to_string(i));
            DictionaryValue::value[words.back()] = longDefinition();
            bought += "," + words.back();
        }
        platform::Prefs::setString(wordwheel::DictionaryBuy::kBoughtKey, bought);
        platform::GameObject* canvas = world.makeObject("Canvas");
        world.makeObject("zhepanl", canvas)->addComponent<platform::Image>();
        platform::GameObject* holder = world.makeObject("Board");
        holder->setActive(false);
        board = holder->addComponent<wordwheel::GameScene>();
        wordwheel::GameScene::single = board;
    }

    /// Opens the pager and runs frames until its first page shows its definition.
    bool open() {
        board->vstrFLevelDic = words;
        wordwheel::LevelDictionaryPanel::Open();
        for (int frame = 0; frame < 120 && !pageShown(0); ++frame) world.step();
        return pageShown(0);
    }

    /// Closes every popup.
    void close() {
        core::ShareClass::zhepanlset(false);
        world.stepSeconds(1.5);
    }

    platform::test::TestWorld world;
    std::vector<std::string> words;
    wordwheel::GameScene* board = nullptr;
};

void PagerTurnsToTheNextPage(benchmark::State& state) {
    PagerWorld pager;
    for (auto _ : state) {
        state.PauseTiming();
        if (!pager.open()) state.SkipWithError("the pager did not show its first definition");
        state.ResumeTiming();
        wordwheel::LevelDictionaryPanel::Instence->indexchange(1);
        for (int frame = 0; frame < 60 && !pageShown(1); ++frame) pager.world.step();
        state.PauseTiming();
        if (!pageShown(1)) state.SkipWithError("the turn did not show the second definition");
        pager.close();
        state.ResumeTiming();
    }
}
BENCHMARK(PagerTurnsToTheNextPage)->Unit(benchmark::kMillisecond)->Iterations(20);

void PagerOpensTwelvePages(benchmark::State& state) {
    PagerWorld pager;
    for (auto _ : state) {
        if (!pager.open()) state.SkipWithError("the pager did not show its first definition");
        state.PauseTiming();
        pager.close();
        state.ResumeTiming();
    }
}
BENCHMARK(PagerOpensTwelvePages)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
