// Loading the letter-wheel level data of one language from the shipped zipped resources: the
// three word lists (unzip, split, key the bonus and star words) and the chapter file with the
// widest wheel of every chapter, as a language change does, and German's with its crossword table. The definitions archive, read once
// at start-up, is timed on its own.

#include "core/ShareClass.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/store/Prefs.hpp"
#include "tests/support/TestWorld.hpp"
#include "wordwheel/DictionaryValue.hpp"
#include "wordwheel/Generalfunction.hpp"
#include "wordwheel/ReadChapter.hpp"
#include "wordwheel/ReadPuzzle.hpp"

#include <benchmark/benchmark.h>

namespace {

using wordwheel::ReadChapter;
using wordwheel::ReadPuzzle;

// Argument: the language index (0 English, 1 German with the most levels, 14 Japanese with the largest lists).
void LoadLanguageTables(benchmark::State& state) {
    platform::test::TestWorld world;
    platform::Settings::load();
    platform::Prefs::setInt(core::ShareClass::kMaxEnglishLevelsKey, core::ShareClass::MaxEnglishLevel);
    core::ShareClass::languenow = int(state.range(0));
    for (auto _ : state) {
        ReadPuzzle::initEnglish();
        ReadChapter::sr.reset();
        ReadChapter::read();
        benchmark::DoNotOptimize(ReadPuzzle::levelletter.data());
    }
    if (ReadPuzzle::levelletter.size() < std::size_t(core::ShareClass::Guannum())) state.SkipWithError("the lists did not load");
    state.counters["levels"] = double(ReadPuzzle::levelletter.size());
    state.SetLabel(core::ShareClass::Getlanguage());
}
BENCHMARK(LoadLanguageTables)->Arg(0)->Arg(1)->Arg(14)->Unit(benchmark::kMillisecond);

// The unzip part of that load alone: the three archives of the language read to text.
void UnzipLanguageLists(benchmark::State& state) {
    platform::test::TestWorld world;
    platform::Settings::load();
    core::ShareClass::languenow = int(state.range(0));
    const std::string base = "English/" + ReadPuzzle::GetCountryFilePath();
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const char* list : {"levelword", "eword", "sword"}) bytes += wordwheel::Generalfunction::readZipTxt(base + list).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["textBytes"] = double(bytes);
}
BENCHMARK(UnzipLanguageLists)->Arg(0)->Arg(1)->Arg(14)->Unit(benchmark::kMillisecond);

// A German language change with its crossword table: the three lists, the chapter file and the
// crossword levels (unzip, read, every level checked against the grid rules, the maps keyed).
void ChangeLanguageWithCrossword(benchmark::State& state) {
    platform::test::TestWorld world;
    platform::Settings::load();
    core::ShareClass::languenow = 1;
    for (auto _ : state) {
        ReadPuzzle::initEnglish();
        ReadPuzzle::initCross();
        ReadChapter::sr.reset();
        ReadChapter::read();
        benchmark::DoNotOptimize(ReadPuzzle::germancrosslevel.data());
    }
    if (!ReadPuzzle::coversCross()) state.SkipWithError("the crossword table did not load");
    state.counters["crosswordLevels"] = double(ReadPuzzle::germancrosslevel.size());
}
BENCHMARK(ChangeLanguageWithCrossword)->Unit(benchmark::kMillisecond);

// The crossword part of that change alone.
void LoadCrosswordTable(benchmark::State& state) {
    platform::test::TestWorld world;
    platform::Settings::load();
    core::ShareClass::languenow = 1;
    for (auto _ : state) {
        ReadPuzzle::initCross();
        benchmark::DoNotOptimize(ReadPuzzle::germancrosslevel.data());
    }
    if (!ReadPuzzle::coversCross()) state.SkipWithError("the crossword table did not load");
}
BENCHMARK(LoadCrosswordTable)->Unit(benchmark::kMillisecond);

void LoadDefinitions(benchmark::State& state) {
    platform::test::TestWorld world;
    platform::Settings::load();
    for (auto _ : state) {
        wordwheel::DictionaryValue::init();
        benchmark::DoNotOptimize(wordwheel::DictionaryValue::value.size());
    }
    state.counters["words"] = double(wordwheel::DictionaryValue::value.size());
}
BENCHMARK(LoadDefinitions)->Unit(benchmark::kMillisecond);

} // namespace
