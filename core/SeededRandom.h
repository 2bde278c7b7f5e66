#pragma once
// A small generator whose numbers depend on the seed alone, on every compiler and standard
// library (SplitMix64, with draws below a bound by rejection): the daily game needs every
// player's draw to be the same. engine::Random stays the game's generator for everything else.

#include <cstdint>
#include <string_view>

namespace Kestrova {

class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next();
    // A number in [0, bound); 0 for a bound of 0.
    std::uint64_t Below(std::uint64_t bound);

    // FNV-1a of the text: a seed from a date such as "2026-12-24".
    static std::uint64_t SeedOf(std::string_view text);

private:
    std::uint64_t state;
};

}  // namespace Kestrova
