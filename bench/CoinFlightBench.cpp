// The letter-wheel coin flight: one frame with ten coins of a payment in the air, each bursting
// out, spinning through its frames and flying its 27-point path into the coin icon.

#include "platform/engine/Engine.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiModule.hpp"
#include "rewards/RewardsModule.hpp"
#include "rewards/Seams.hpp"
#include "rewards/Theme_CoinAnim.hpp"
#include "tests/support/TestWorld.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

/// A payment's ten coins made at a point, with the flight times the counter gives them.
std::vector<platform::Ref<platform::GameObject>> payTenCoins(platform::test::TestWorld& world, platform::GameObject& icon) {
    std::vector<platform::Ref<platform::GameObject>> coins;
    for (int k = 1; k <= 10; ++k) {
        platform::GameObject* coin = world.makeObject("coin");
        coin->transform().setPosition({-2, -6, 0});
        coin->addComponent<platform::Image>();
        rewards::Theme_CoinAnim* anim = coin->addComponent<rewards::Theme_CoinAnim>();
        anim->Scatter();
        anim->delay = 1 + 0.1f * float(k);
        anim->target = &icon;
        coins.emplace_back(coin);
    }
    return coins;
}

/// How many of a payment's coins are still flying.
int inTheAir(const std::vector<platform::Ref<platform::GameObject>>& coins) {
    int n = 0;
    for (const auto& coin : coins) n += coin ? 1 : 0;
    return n;
}

// The frames timed are the first 1.5 s of each payment: bursts, then all ten coins on their paths.
void FrameWithTenFlyingCoins(benchmark::State& state) {
    platform::registerUiTypes();
    platform::installUiHooks();
    platform::test::TestWorld world;
    rewards::registerRewardTypes();
    // Eight frames, as the coin sprite list gives them.
    std::vector<platform::SpriteRef> frames;
    for (int i = 0; i < 8; ++i) frames.push_back(std::make_shared<platform::Sprite>());
    rewards::seams().SpriteListAsset_load = [frames](const std::string&) { return frames; };
    platform::GameObject* icon = world.makeObject("coinIcon");
    icon->transform().setPosition({3, 9, 0});
    constexpr int kFrames = 90;
    double flying = 0;
    for (auto _ : state) {
        const auto coins = payTenCoins(world, *icon);
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kFrames; ++frame) platform::Engine::runFrame(platform::test::TestWorld::kFrame);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(spent.count() / kFrames);
        flying += inTheAir(coins);
        world.stepSeconds(1.0);
    }
    state.counters["coins"] = flying / double(state.iterations());
    rewards::seams() = rewards::RewardsSeams{};
}
BENCHMARK(FrameWithTenFlyingCoins)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

} // namespace
