#pragma once
// Random numbers: one global source for gameplay and separate seeded generators.

#include <cstdint>
#include <random>

namespace platform {

/// A generator with its own seed, for sequences that must repeat (shuffles, draws in tests).
class SeededRandom {
public:
    /// A generator started from the seed.
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
    /// A non-negative int below 2^31 - 1.
    int next();
    /// An int in [0, maxExclusive); 0 when maxExclusive <= 0.
    int next(int maxExclusive);
    /// An int in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int next(int minInclusive, int maxExclusive);
    /// A double in [0, 1).
    double nextDouble();
    /// A float in [minInclusive, maxInclusive].
    float range(float minInclusive, float maxInclusive);

private:
    std::mt19937 engine_;
};

/// The global random source of the game.
class Random {
public:
    /// An int in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int range(int minInclusive, int maxExclusive);
    /// A float in [minInclusive, maxInclusive].
    static float range(float minInclusive, float maxInclusive);
    /// A float in [0, 1].
    static float value();
    /// Restarts the global source from a seed.
    static void setSeed(std::uint32_t seed);
};

} // namespace platform
