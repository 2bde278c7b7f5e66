/*
 * Steps a 64-bit state by a fixed odd increment and scrambles a copy of it into each draw.
 */
#include "core/SeededRandom.h"

#include <limits>

namespace Kestrova {

std::uint64_t SeededRandom::Next() {
    state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t SeededRandom::Below(std::uint64_t bound) {
    if (bound == 0) {
        return 0;
    }
    // The largest multiple of bound that fits; numbers above it would favour the low values.
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() -
                                std::numeric_limits<std::uint64_t>::max() % bound;
    // For bound 10 the limit is 18446744073709551610, so the six highest values are redrawn and
    // one call can use up several steps.
    std::uint64_t value = Next();
    while (value >= limit) {
        value = Next();
    }
    return value % bound;
}

std::uint64_t SeededRandom::SeedOf(std::string_view text) {
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (const char c : text) {
        // Without the cast, bytes above 127 would hash differently where plain char is signed.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3ull;
    }
    return hash;
}

}  // namespace Kestrova
