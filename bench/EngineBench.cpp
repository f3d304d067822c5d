// One frame of a scene with 2,000 active objects, each with a component that updates.

#include "platform/engine/Component.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "tests/support/TestWorld.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace platform;

/// A component with a little work per frame, like a widget that follows a value.
class Mover : public Component {
public:
    float phase = 0;

protected:
    void update() override {
        phase += 0.01f;
        if (phase > 1) phase -= 1;
        transform().setAnchoredPosition({phase, -phase});
    }
};

void frameWithUpdatingObjects(benchmark::State& state) {
    test::TestWorld world;
    registerType<Mover>("Mover");
    GameObject* root = world.makeObject("Root");
    for (int i = 0; i < state.range(0); ++i) world.makeObject("o" + std::to_string(i), root)->addComponent<Mover>();
    world.step();  // the first frame runs every start
    for (auto _ : state) Engine::runFrame(test::TestWorld::kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(frameWithUpdatingObjects)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
