#pragma once

#include <cstdint>

namespace engine {

// The game's random numbers: one generator behind a lock, so worker threads may draw too.
// Seeded from the system at start; InitState gives a repeatable sequence (tests).
class Random {
public:
    // Uniform in [min, maxExclusive); min when maxExclusive <= min.
    static int Range(int min, int maxExclusive);
    // Uniform in [min, max], both ends included (the bounds may come in either order).
    static float Range(float min, float max);
    static void InitState(std::uint32_t seed);
};

}  // namespace engine
