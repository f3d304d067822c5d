// The preference store's flush: the whole store written durably at the end of a changed frame.

#include "tests/support/TestWorld.hpp"

#include "platform/store/Prefs.hpp"
#include "platform/store/PrefsFile.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using platform::Prefs;

/// A store shaped like the game's: 100 keys of each type, with the game's kind of names.
void fillStore() {
    const char* languages[] = {"English", "Spanish", "German", "French", "Italian",
                               "Thai",    "Japanese", "Russian", "Polish", "Dutch"};
    for (int i = 0; i < 100; ++i) {
        const std::string language = languages[i % 10];
        Prefs::setInt(language + "Package-" + std::to_string(i), i * 7 % 50);
        Prefs::setFloat(language + "BestTime" + std::to_string(i), 12.5f + float(i) * 0.37f);
        Prefs::setString(language + "Solved Words " + std::to_string(i), "ROSE,SORE,ORES,EROS");
    }
}

/// The headless world's store in a temporary folder, filled and saved once.
class StoreFixture : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        world_ = std::make_unique<platform::test::TestWorld>();
        Prefs::deleteAll();
        fillStore();
        Prefs::save();
    }
    void TearDown(const benchmark::State&) override { world_.reset(); }

private:
    std::unique_ptr<platform::test::TestWorld> world_;
};

// One changed value, then the flush the engine runs at the end of the frame: encode, write,
// fdatasync, rotate the backup.
BENCHMARK_DEFINE_F(StoreFixture, Flush300Keys)(benchmark::State& state) {
    int coins = 0;
    for (auto _ : state) {
        Prefs::setInt("Total Coin", ++coins);
        Prefs::flushIfDirty();
    }
    if (Prefs::dirty()) state.SkipWithError("a flush failed");
}
BENCHMARK_REGISTER_F(StoreFixture, Flush300Keys)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The CPU part of the flush alone: the file's text for the same 300 keys.
BENCHMARK_DEFINE_F(StoreFixture, Encode300Keys)(benchmark::State& state) {
    const auto loaded = platform::detail::PrefsFile::load(Prefs::folder());
    for (auto _ : state) benchmark::DoNotOptimize(platform::detail::PrefsFile::encode(loaded.entries));
    state.SetLabel(std::to_string(loaded.entries.size()) + " keys");
}
BENCHMARK_REGISTER_F(StoreFixture, Encode300Keys)->Unit(benchmark::kMicrosecond);

} // namespace
