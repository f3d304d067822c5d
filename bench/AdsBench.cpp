// The ad client's blocking round trip: IsRewardLoaded posts the SDK's query to the UI thread and
// waits on the hand-over event until the answer is back, on the desktop ad network with a video
// loaded. A button press or a level end pays this once on the main thread.

#include "platform/assets/Settings.hpp"
#include "platform/device/DesktopAdSdk.hpp"
#include "platform/device/Device.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "services/RavelkitClient.hpp"
#include "tests/support/TestWorld.hpp"

#include <benchmark/benchmark.h>

namespace {

/// The component the client's start-up waits on.
class BenchHost : public platform::Component {};

void IsRewardLoadedRoundTrip(benchmark::State& state) {
    platform::test::TestWorld world;
    platform::registerType<BenchHost>("BenchHost");
    platform::Settings::set("ads.desktop.fillRate", 1.0);
    platform::Settings::set("ads.desktop.loadSeconds", 0.1);
    auto sdk = std::make_shared<platform::DesktopAdSdk>(false);
    platform::Device::installAds(sdk);
    services::RavelkitClient client;
    bool ready = false;
    client.initialize(world.makeObject("Bench")->addComponent<BenchHost>(), [&ready] { ready = true; });
    while (!ready) world.step();
    client.LoadRewardVideo();
    world.stepSeconds(0.5);
    if (!client.IsRewardLoaded()) state.SkipWithError("no video loaded");
    for (auto _ : state) benchmark::DoNotOptimize(client.IsRewardLoaded());
    client.CleanUp();
}
BENCHMARK(IsRewardLoadedRoundTrip)->Unit(benchmark::kMicrosecond);

} // namespace
