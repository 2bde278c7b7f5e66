#include "tools/soundgen/GameSounds.h"

#include <vector>

namespace Kestrova::SoundGen {

namespace {

std::vector<SoundRecipe> MakeSounds() {
    using W = Waveform;
    return {
        // A soft wooden tick as the thumb goes down.
        {"press",
         {{0.f,
           0.045f,
           0.001f,
           0.012f,
           0.55f,
           0.18f,
           {{1500.f, 900.f, 1.f, W::Sine}, {3100.f, 2400.f, 0.25f, W::Sine}}}}},
        // The same tick, lighter and higher, as it comes up.
        {"release",
         {{0.f,
           0.035f,
           0.001f,
           0.009f,
           0.38f,
           0.12f,
           {{1900.f, 1500.f, 1.f, W::Sine}, {3800.f, 3200.f, 0.2f, W::Sine}}}}},
        // The answer button: a warm rising fifth over a click.
        {"big_press",
         {{0.f, 0.03f, 0.001f, 0.008f, 0.4f, 0.25f, {{1200.f, 800.f, 1.f, W::Sine}}},
          {0.005f,
           0.19f,
           0.006f,
           0.07f,
           0.5f,
           0.f,
           {{523.f, 540.f, 1.f, W::Sine},
            {784.f, 810.f, 0.55f, W::Sine},
            {1046.f, 1080.f, 0.18f, W::Sine}}}}},
        // Two low falling buzzes: not allowed.
        {"error",
         {{0.f,
           0.09f,
           0.004f,
           0.06f,
           0.5f,
           0.f,
           {{233.f, 220.f, 1.f, W::Triangle}, {466.f, 440.f, 0.3f, W::Sine}}},
          {0.12f,
           0.13f,
           0.004f,
           0.08f,
           0.5f,
           0.f,
           {{208.f, 185.f, 1.f, W::Triangle}, {416.f, 370.f, 0.3f, W::Sine}}}}},
    };
}

}  // namespace

std::span<const SoundRecipe> GameSounds::All() {
    static const std::vector<SoundRecipe> sounds = MakeSounds();
    return sounds;
}

}  // namespace Kestrova::SoundGen
