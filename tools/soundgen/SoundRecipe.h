#pragma once

#include <string_view>
#include <vector>

namespace Kestrova::SoundGen {

enum class Waveform { Sine, Triangle };

// One tone of a segment, gliding exponentially from its start to its end frequency.
struct Partial {
    float startHz = 440.f;
    float endHz = 440.f;
    float amplitude = 1.f;
    Waveform waveform = Waveform::Sine;
};

// A burst of sound: partials plus a little noise, shaped by a short linear attack and an
// exponential decay (decaySeconds is the time to fall to 1/e), faded out at its end.
struct Segment {
    float startSeconds = 0.f;
    float durationSeconds = 0.05f;
    float attackSeconds = 0.002f;
    float decaySeconds = 0.02f;
    float gain = 0.5f;
    float noise = 0.f;  // share of white noise, 0..1, for a click's transient
    std::vector<Partial> partials;
};

// A named sound effect: overlapping segments.
struct SoundRecipe {
    std::string_view name;  // file name without extension
    std::vector<Segment> segments;
};

}  // namespace Kestrova::SoundGen
