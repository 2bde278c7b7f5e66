/*
 * Draws integers and floats from one process-wide Mersenne Twister, created and seeded at first
 * use. Both kinds of draw advance the same state, so after InitState() a sequence repeats only
 * when the same calls come in the same order.
 */
#include "engine/platform/Random.h"

#include <algorithm>
#include <mutex>
#include <random>

namespace engine {

namespace {

struct Generator {
    std::mutex mutex;
    std::mt19937 engine{std::random_device{}()};
};

Generator& Shared() {
    static Generator generator;
    return generator;
}

}  // namespace

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    Generator& generator = Shared();
    std::lock_guard lock(generator.mutex);
    // The distribution includes both ends, hence the - 1: Range(0, 3) gives 0, 1 or 2. The check
    // above keeps the subtraction from overflowing.
    std::uniform_int_distribution<int> distribution(min, maxExclusive - 1);
    return distribution(generator.engine);
}

float Random::Range(float min, float max) {
    std::uint32_t bits = 0;
    {
        Generator& generator = Shared();
        std::lock_guard lock(generator.mutex);
        bits = generator.engine();
    }
    // bits / (2^32 - 1) reaches both 0 and 1, so both ends can come out.
    const double unit = static_cast<double>(bits) / static_cast<double>(std::mt19937::max());
    // Doubles keep the difference of two large floats from overflowing. Range(10, 4) with unit 0.5
    // gives 10 - 6 * 0.5 = 7; clamp needs its low bound first, so the ends are sorted.
    const double value = min + (static_cast<double>(max) - min) * unit;
    return std::clamp(static_cast<float>(value), std::min(min, max), std::max(min, max));
}

void Random::InitState(std::uint32_t seed) {
    Generator& generator = Shared();
    std::lock_guard lock(generator.mutex);
    generator.engine.seed(seed);
}

}  // namespace engine
