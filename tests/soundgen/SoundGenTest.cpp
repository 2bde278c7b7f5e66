/*
 * Renders each of the game's sound recipes and checks first the samples, then the files made from
 * them. A recipe goes through Synthesizer::Render into 16-bit samples, through WavFile::Write to
 * disk and back through SDL_LoadWAV, where the bytes must match. The last test covers a write that
 * fails.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "tools/soundgen/GameSounds.h"
#include "tools/soundgen/Synthesizer.h"
#include "tools/soundgen/WavFile.h"

namespace Kestrova::SoundGen {
namespace {

constexpr int EDGE_LIMIT = 200;  // |sample| at the ends: a louder edge is an audible click

// Widening to int first lets -32768 become 32768, which 16 bits can't hold. No samples give 0.
int Peak(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (auto s : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    return peak;
}

// Each effect is short, audible without clipping and starts and ends at silence.
TEST(SoundGenTest, EveryEffectIsShortCleanAndAudible) {
    // Pins the number of recipes, so an empty list can't let the loop pass without checking
    // anything.
    ASSERT_EQ(GameSounds::All().size(), 4u);
    for (const SoundRecipe& recipe : GameSounds::All()) {
        const auto samples = Synthesizer::Render(recipe);
        const float seconds = static_cast<float>(samples.size()) / Synthesizer::SAMPLE_RATE;
        EXPECT_GT(seconds, 0.02f) << recipe.name;
        EXPECT_LT(seconds, 0.3f) << recipe.name;
        const int peak = Peak(samples);
        // The peak must lie above 6553, a fifth of full scale, and below 32767, since a sample at
        // the limit counts as clipped.
        EXPECT_GT(peak, 32767 / 5) << recipe.name;
        EXPECT_LT(peak, 32767) << recipe.name << " clips";
        EXPECT_LT(std::abs(samples.front()), EDGE_LIMIT) << recipe.name;
        EXPECT_LT(std::abs(samples.back()), EDGE_LIMIT) << recipe.name;
    }
}

TEST(SoundGenTest, RenderingIsDeterministic) {
    for (const SoundRecipe& recipe : GameSounds::All()) {
        EXPECT_EQ(Synthesizer::Render(recipe), Synthesizer::Render(recipe)) << recipe.name;
    }
}

// SDL, which the game plays them with, reads the files back as written.
TEST(SoundGenTest, WrittenFilesLoadInSdl) {
    const auto folder = std::filesystem::temp_directory_path() / "kestrova_soundgen_test";
    std::filesystem::create_directories(folder);
    for (const SoundRecipe& recipe : GameSounds::All()) {
        const auto samples = Synthesizer::Render(recipe);
        const auto file = folder / (std::string(recipe.name) + ".wav");
        ASSERT_TRUE(WavFile::Write(file, samples, Synthesizer::SAMPLE_RATE)) << recipe.name;

        SDL_AudioSpec spec{};
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        ASSERT_NE(SDL_LoadWAV(file.c_str(), &spec, &buffer, &length), nullptr) << SDL_GetError();
        EXPECT_EQ(spec.freq, Synthesizer::SAMPLE_RATE);
        EXPECT_EQ(spec.channels, 1);
        EXPECT_EQ(spec.format, AUDIO_S16LSB);
        // SDL gives the length in bytes, two per sample. This must be an ASSERT, because memcmp
        // below reads that many bytes from both buffers.
        ASSERT_EQ(length, samples.size() * 2);
        EXPECT_EQ(std::memcmp(buffer, samples.data(), length), 0) << recipe.name;
        // SDL allocated the buffer, so SDL has to free it.
        SDL_FreeWAV(buffer);
    }
    std::filesystem::remove_all(folder);
}

TEST(SoundGenTest, UnwritableFileIsReported) {
    const std::vector<std::int16_t> samples(10, 0);
    std::string error;
    EXPECT_FALSE(WavFile::Write("/nonexistent-folder/x.wav", samples, 44100, &error));
    // The message must name the path that could not be written.
    EXPECT_NE(error.find("/nonexistent-folder/x.wav"), std::string::npos);
}

}  // namespace
}  // namespace Kestrova::SoundGen
