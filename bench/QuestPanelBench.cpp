// Opening the quest panel from the game's own templates, as the quest button opens it: the popup
// made over the dim panel and, in its first two frames, the six rows of a weekend with the frog
// and letter-count quests switched on, each built from the store, placed and started on its slide.

#include "core/CoreTypes.hpp"
#include "core/ShareClass.hpp"
#include "core/tanchuang.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/formats/DateTime.hpp"
#include "platform/store/Prefs.hpp"
#include "rewards/RewardsModule.hpp"
#include "rewards/Seams.hpp"
#include "rewards/Taskcontrol.hpp"
#include "rewards/questitem.hpp"
#include "rewards/taskInformation.hpp"
#include "tests/support/TestWorld.hpp"

#include <benchmark/benchmark.h>

namespace {

using platform::Prefs;

/// A Saturday's weekend quest with six rows, the level and frog quests claimable.
void weekendWithSixRows(platform::test::TestWorld& world) {
    core::registerCoreTypes();
    core::installCoreHooks();
    rewards::registerRewardTypes();
    rewards::installRewardHooks();
    rewards::seams().NewCelue_questActive = [] { return true; };
    rewards::seams().NewCelue_frogQuest = [] { return true; };
    const auto saturday = platform::DateTime::fromParts(2026, 12, 26, 12, 0, 0)->toTimePoint();
    platform::DateTime::setClock([saturday] { return saturday; });
    world.makeObject("zhepanl", world.makeObject("Canvas"))->setActive(false);
    Prefs::setInt(core::ShareClass::kMaxEnglishLevelsKey, 1915);
    Prefs::setInt("buykeyyd4_6", -1);
    Prefs::setInt(rewards::questitem::kGuideKey, 1);
    rewards::taskInformation& store = rewards::taskInformation::instance();
    store.init();
    store.initWeek();
    Prefs::setInt("finishnum", 35);
    Prefs::setInt(rewards::taskInformation::kCatchFrogTotal, 5);
}

void OpenThePanel(benchmark::State& state) {
    platform::test::TestWorld world;
    weekendWithSixRows(world);
    int rows = 0;
    for (auto _ : state) {
        rewards::Taskcontrol::Open();
        world.step(2);
        state.PauseTiming();
        auto* panel = dynamic_cast<rewards::Taskcontrol*>(core::tanchuang::nowPopup());
        rows = panel ? int(panel->tranl.size()) : 0;
        if (panel) panel->back();
        world.step(2);
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(OpenThePanel)->Unit(benchmark::kMicrosecond);

} // namespace
