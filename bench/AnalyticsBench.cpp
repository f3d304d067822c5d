// Analytics: a finished frontier level's report set followed by a watched video's fan-out, for an
// English player who belongs to every A/B-test group, through the desktop back end that journals
// each event to "analytics.jsonl" in the data folder.
//
// The A/B-test families are not built yet; stand-ins in their seams send as many events as each
// family sends for such a player (one per map entry), so the journal sees the full load.

#include "core/ShareClass.hpp"
#include "platform/device/Device.hpp"
#include "platform/files/RegularFile.hpp"
#include "platform/store/Prefs.hpp"
#include "services/Flurry.hpp"
#include "services/Seams.hpp"
#include "services/StasticsReporter.hpp"
#include "tests/support/TestWorld.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using platform::Prefs;
using services::ServiceSeams;

/// The group keys of every test family, as the strategy interpreter stores them.
const std::vector<std::pair<std::string, int>> kEveryGroup{
    {"isindia5_4testuser", 1}, {"india5_4hareoreasyword", 1}, {"is5_5jiliicontesttype", 1}, {"hint5_5price", 20},
    {"hint5_5ga_number", 3},   {"jili5_5coins", 30},          {"jili5_5ga_number", 2},     {"fullads5_5typenumber", 1},
    {"fullads5_5ga_number", 4}, {"isnewvideoentrytestusertype", 1}, {"MiniGameUser", 1},  {"MiniGameGA_Number", 2},
    {"videonumber5_0", 12}};

/// A family stand-in: the event with as many parameters as the family's map has entries.
std::function<void()> family(std::string name, int entries) {
    services::EventParameters map;
    for (int i = 0; i < entries; ++i) map.emplace_back("key" + std::to_string(i), std::to_string(i));
    return [name = std::move(name), map = std::move(map)] { services::Flurry::LogEvent(name, map); };
}

std::function<void(int)> familyWithCode(std::string name, int entries) {
    return [send = family(std::move(name), entries)](int) { send(); };
}

void installFamilies() {
    ServiceSeams& s = services::seams();
    s.StasticsReporter_ReportNewRewardVideoEntryLevelcomplet = family("zTest_V1.2_Video_Levels:Test", 1);
    s.StasticsReporter_ReportV54IndiaLevelsPlay = family("zTest-V5.5-Words-LevelsPlay", 1);
    s.StasticsReporter_ReportV55HintLevels = family("zTest_V5.5_Hint_3_Levels", 2);
    s.StasticsReporter_ReportV55JiliLevels = family("zTest_V5.5_Video_2_Levels", 2);
    s.StasticsReporter_ReportV55FullADSLevels = family("zTest_V5.5_FAD_4_Levels", 2);
    s.StasticsReporter_MiniGameUserLevelPassReport = family("zTest_MiniGame_2_Levels", 1);
    s.StasticsReporter_ReportV54IndiaJiliAd = familyWithCode("zTest-V5.5-Words-Video", 1);
    s.StasticsReporter_ReportV55AdIconJiliAd = familyWithCode("zTest_V5.5_ADicon_Video", 1);
    s.StasticsReporter_ReportV55HintjiliADS = familyWithCode("zTest_V5.5_Hint_3_Videos", 2);
    s.StasticsReporter_ReportV55JilijiliADS = familyWithCode("zTest_V5.5_Video_2_Videos", 2);
    s.StasticsReporter_ReportV55FullADSjiliADS = familyWithCode("zTest_V5.5_FAD_4_Videos", 2);
    s.StasticsReporter_ReportNewRewardVideoEntryJiliAdReport = familyWithCode("zTest_V1.2_Video_VideoWatch", 1);
    s.StasticsReporter_MiniGameUserRewardReport = familyWithCode("zTest_MiniGame_2_Videos", 1);
    s.StasticsReporter_ReportNewRewardVideoEntryLevelPassReport = familyWithCode("zTest_V1.2_TestVideo", 1);
}

/// Waits for the desktop back end's dependency check, which completes on a worker thread.
bool backEndReady() {
    platform::Device::analytics().checkDependencies();
    for (int i = 0; i < 1000 && !services::Flurry::firebaseInit(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return services::Flurry::firebaseInit();
}

/// The events the desktop back end journalled: one line each.
std::size_t journalLines(const platform::test::TestWorld& world) {
    platform::FileProblem problem;
    const auto text = platform::RegularFile::read<std::string>(world.dataDir() / "analytics.jsonl", 1u << 30, problem);
    return text ? std::size_t(std::count(text->begin(), text->end(), '\n')) : 0;
}

void LevelCompleteAndVideo(benchmark::State& state) {
    platform::test::TestWorld world;
    if (!backEndReady()) {
        state.SkipWithError("the desktop analytics never became ready");
        return;
    }
    installFamilies();
    for (const auto& [key, value] : kEveryGroup) Prefs::setInt(key, value);
    core::ShareClass::languenow = 0;
    core::ShareClass::guan = 120;
    core::ShareClass::jiliADStartType = 3;
    for (auto _ : state) {
        services::StasticsReporter::levelComplete();
        services::StasticsReporter::reportVideo(1);
        state.PauseTiming();
        world.clearLog();
        state.ResumeTiming();
    }
    state.counters["events"] = double(journalLines(world)) / double(state.iterations());
}
BENCHMARK(LevelCompleteAndVideo)->Unit(benchmark::kMicrosecond);

} // namespace
