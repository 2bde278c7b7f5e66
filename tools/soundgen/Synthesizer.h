#pragma once

#include <cstdint>
#include <vector>

#include "tools/soundgen/SoundRecipe.h"

namespace Kestrova::SoundGen {

// Renders a recipe to 16-bit mono samples. Deterministic: the noise comes from a fixed seed,
// so a build makes the same files every time.
class Synthesizer {
public:
    static constexpr int SAMPLE_RATE = 44100;

    static std::vector<std::int16_t> Render(const SoundRecipe& recipe,
                                            int sampleRate = SAMPLE_RATE);
    // Seconds from the first segment's start to the last one's end.
    static float Duration(const SoundRecipe& recipe);
};

}  // namespace Kestrova::SoundGen
