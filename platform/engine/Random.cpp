/*
 * Draws numbers from a Mersenne Twister engine, either one owned by the caller or the single
 * global one behind Random. Each draw makes a fresh distribution, so the engine holds all the
 * state and reseeding it restarts the sequence.
 */
#include "platform/engine/Random.hpp"

#include "platform/engine/Statics.hpp"

#include <limits>

namespace platform {

int SeededRandom::next() {
    return std::uniform_int_distribution<int>(0, std::numeric_limits<int>::max() - 1)(engine_);
}

int SeededRandom::next(int maxExclusive) { return next(0, maxExclusive); }

int SeededRandom::next(int minInclusive, int maxExclusive) {
    // An empty range must not reach the distribution, which requires its lower bound not to exceed
    // the upper. The distribution includes both ends, hence the minus one: next(2, 5) draws 2, 3
    // or 4.
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
}

double SeededRandom::nextDouble() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

float SeededRandom::range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // The distribution excludes its upper bound, so the next float above is passed: for 0 to 1
    // that is the float just after 1.
    return std::uniform_real_distribution<float>(minInclusive, std::nextafter(maxInclusive, maxInclusive + 1.0f))(engine_);
}

namespace {

struct GlobalRandom {
    SeededRandom source{std::random_device{}()};
};

SeededRandom& global() { return staticState<GlobalRandom>().source; }

} // namespace

int Random::range(int minInclusive, int maxExclusive) { return global().next(minInclusive, maxExclusive); }
float Random::range(float minInclusive, float maxInclusive) { return global().range(minInclusive, maxInclusive); }
float Random::value() { return global().range(0.0f, 1.0f); }
void Random::setSeed(std::uint32_t seed) { global() = SeededRandom(seed); }

} // namespace platform
