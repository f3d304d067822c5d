// The mini-games' first "Words" load, as the first mini-game of a process does it: the shipped
// zipped list read and unzipped, split into words, the first 12,000 put in their length groups
// and the whole list put in the dictionary set. The unzip is also timed on its own.

#include "minigames/DataManager.hpp"
#include "minigames/Seams.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/engine/Statics.hpp"
#include "tests/support/TestWorld.hpp"
#include "wordwheel/Generalfunction.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

using minigames::DataManager;

/// A process that has loaded nothing yet, its resources at root, with the zipped-text reader.
void freshProcess(const std::filesystem::path& root, const std::filesystem::path& rendered) {
    platform::resetStatics();
    platform::Resources::setRoot(root, rendered);
    platform::Settings::load();
    minigames::MiniGameSeams::get().Generalfunction_readZipTxt = [](const std::string& path) {
        return wordwheel::Generalfunction::readZipTxt(path);
    };
}

void FirstWordsLoad(benchmark::State& state) {
    platform::test::TestWorld world;
    const std::filesystem::path root = platform::Resources::root();
    const std::filesystem::path rendered = platform::Resources::renderedRoot();
    for (auto _ : state) {
        state.PauseTiming();
        freshProcess(root, rendered);
        state.ResumeTiming();
        DataManager::InitSwipe();
        benchmark::DoNotOptimize(DataManager::WordList().data());
    }
    if (DataManager::PoolSize() < DataManager::kPoolSize) state.SkipWithError("the word list did not load");
    state.counters["words"] = double(DataManager::WordList().size());
}
BENCHMARK(FirstWordsLoad)->Unit(benchmark::kMillisecond);

// The unzip part of that load alone.
void UnzipWords(benchmark::State& state) {
    platform::test::TestWorld world;
    platform::Settings::load();
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = wordwheel::Generalfunction::readZipTxt(DataManager::kWordsResource).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["textBytes"] = double(bytes);
}
BENCHMARK(UnzipWords)->Unit(benchmark::kMillisecond);

} // namespace
