/*
 * Adds all segments of a recipe into one float buffer and converts it to 16-bit samples at the
 * end, so overlapping segments simply sum and limiting happens once, on the total. Each segment
 * starts with fresh phases and a fresh noise generator, so its sound does not depend on the
 * others.
 */
#include "tools/soundgen/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Kestrova::SoundGen {

namespace {

constexpr float TWO_PI = 2.f * std::numbers::pi_v<float>;
constexpr float FADE_OUT_SECONDS = 0.004f;  // every segment ends at silence: no click
constexpr std::uint32_t NOISE_SEED = 0x6B657374u;

float Wave(Waveform waveform, float phase) {
    switch (waveform) {
        case Waveform::Triangle:
            // asin(sin) folds the phase into a straight-edged wave between -π/2 and π/2, and the
            // factor scales it to -1..1: a phase of π/4 gives 0.5.
            return 2.f / std::numbers::pi_v<float> * std::asin(std::sin(phase));
        case Waveform::Sine:
            break;
    }
    return std::sin(phase);
}

// A small xorshift generator, so the noise is the same on every machine.
class Noise {
public:
    float Next() {
        // A state of 0 would stay 0 forever, so the seed must not be 0.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.f - 1.f;
    }

private:
    std::uint32_t state = NOISE_SEED;
};

// Zero attack or decay switches that part off and avoids a division by zero.
float Envelope(const Segment& segment, float t) {
    const float attack =
        segment.attackSeconds > 0.f ? std::min(1.f, t / segment.attackSeconds) : 1.f;
    const float decay =
        segment.decaySeconds > 0.f
            ? std::exp(-std::max(0.f, t - segment.attackSeconds) / segment.decaySeconds)
            : 1.f;
    const float untilEnd = segment.durationSeconds - t;
    const float fade = std::clamp(untilEnd / FADE_OUT_SECONDS, 0.f, 1.f);
    return attack * decay * fade;
}

void AddSegment(const Segment& segment, int sampleRate, std::vector<float>& mix) {
    const auto first = static_cast<std::size_t>(segment.startSeconds * sampleRate);
    const auto count = static_cast<std::size_t>(segment.durationSeconds * sampleRate);
    std::vector<float> phases(segment.partials.size(), 0.f);
    Noise noise;
    const float dt = 1.f / static_cast<float>(sampleRate);
    for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
        const float t = static_cast<float>(i) * dt;
        const float progress = t / segment.durationSeconds;
        float value = 0.f;
        for (std::size_t p = 0; p < segment.partials.size(); ++p) {
            const Partial& partial = segment.partials[p];
            const float hz = partial.startHz * std::pow(partial.endHz / partial.startHz, progress);
            // The phase is summed sample by sample because the frequency glides; wrapping it keeps
            // float precision.
            phases[p] = std::fmod(phases[p] + TWO_PI * hz * dt, TWO_PI);
            value += partial.amplitude * Wave(partial.waveform, phases[p]);
        }
        value = value * (1.f - segment.noise) + noise.Next() * segment.noise;
        mix[first + i] += value * segment.gain * Envelope(segment, t);
    }
}

}  // namespace

std::vector<std::int16_t> Synthesizer::Render(const SoundRecipe& recipe, int sampleRate) {
    // Rounded up, while AddSegment rounds down: 0.035 s gives 1544 samples, the last one silent.
    const auto length = static_cast<std::size_t>(std::ceil(Duration(recipe) * sampleRate));
    std::vector<float> mix(length, 0.f);
    for (const Segment& segment : recipe.segments) {
        AddSegment(segment, sampleRate, mix);
    }
    std::vector<std::int16_t> samples(length);
    std::transform(mix.begin(), mix.end(), samples.begin(), [](float v) {
        // Clamped first, since a sum of 1.2 would become 39320 and overflow 16 bits.
        return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.f, 1.f) * 32767.f));
    });
    return samples;
}

float Synthesizer::Duration(const SoundRecipe& recipe) {
    float end = 0.f;
    for (const Segment& segment : recipe.segments) {
        end = std::max(end, segment.startSeconds + segment.durationSeconds);
    }
    return end;
}

}  // namespace Kestrova::SoundGen
