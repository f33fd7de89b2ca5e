#pragma once
// The random source: a seedable xoshiro256** generator with the engine's ranges. The same seed
// gives the same numbers on every machine (no std distributions), so tools and tests replay.
#include <cstdint>

namespace eng {

class Random {
public:
    explicit Random(uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }
    void Seed(uint64_t seed);

    // An int in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive], both ends included.
    float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1], both ends included.
    float Value();
    uint64_t NextU64();

    // The game's shared source; tests and tools reseed it for repeatable runs.
    static Random& Default();

private:
    uint64_t m_State[4];
};

} // namespace eng
