// One frame's tween phase with many tweens running: plain values, transforms and sequences.

#include "platform/engine/Time.hpp"
#include "platform/tween/Tweens.hpp"
#include "tests/support/TestWorld.hpp"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace platform;

/// Runs the tween phase of one frame per iteration; every tween loops without end.
void runTweenFrames(benchmark::State& state) {
    for (auto _ : state) {
        // Time advances by the same fixed step before each update, so the work in a frame does not
        // depend on how fast the machine runs.
        Time::beginFrame(test::TestWorld::kFrame);
        Tweens::update();
    }
    // An item is one value or transform tween; for the sequences it is one inner tween, so 1000
    // items there are 100 sequences.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void frameWithValueTweens(benchmark::State& state) {
    test::TestWorld world;
    // Sized once and never grown, since the tweens' lambdas keep references to the elements and a
    // reallocation would leave them dangling.
    std::vector<float> values(std::size_t(state.range(0)));
    for (std::size_t i = 0; i < values.size(); ++i) {
        float& v = values[i];
        const float seconds = 0.5f + float(i) * 0.001f; // spread, so the plays end on different frames
        Tweens::to<float>(nullptr, [&v] { return v; }, [&v](float n) { v = n; }, 1, seconds)
            ->setLoops(-1, LoopType::Yoyo);
    }
    runTweenFrames(state);
    benchmark::DoNotOptimize(values.data());
}

void frameWithTransformTweens(benchmark::State& state) {
    test::TestWorld world;
    GameObject* root = world.makeObject("Root");
    for (int i = 0; i < state.range(0); ++i) {
        GameObject* o = world.makeObject("o" + std::to_string(i), root);
        // Every tween lasts one second, so these all turn round together, unlike the spread
        // durations of the value tweens.
        Tweens::anchorMove(*o, {100, float(i)}, 1)->setEase(Ease::InOutSine).setLoops(-1, LoopType::Yoyo);
    }
    runTweenFrames(state);
}

void frameWithSequences(benchmark::State& state) {
    test::TestWorld world;
    constexpr int kPerSequence = 10;
    std::vector<float> values(std::size_t(state.range(0)));
    for (std::size_t first = 0; first < values.size(); first += kPerSequence) {
        SequenceRef s = Tweens::sequence();
        // The second bound covers a count that is no multiple of ten, where the last sequence is
        // shorter.
        for (std::size_t i = first; i < first + kPerSequence && i < values.size(); ++i) {
            float& v = values[i];
            s->append(Tweens::to<float>(nullptr, [&v] { return v; }, [&v](float n) { v = n; }, 1, 0.2f));
            // Appended tweens run end to end, so each callback falls where its own tween starts:
            // the fourth, i - first = 3, at 0.6 s.
            s->insertCallback(float(i - first) * 0.2f, [] {});
        }
        // The loop belongs to the whole sequence, about two seconds for ten tweens; each inner
        // tween plays once a pass.
        s->setLoops(-1, LoopType::Yoyo);
    }
    runTweenFrames(state);
    benchmark::DoNotOptimize(values.data());
}

BENCHMARK(frameWithValueTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(frameWithTransformTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(frameWithSequences)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
