/*
 * Plays generated tones through the audio player in three surroundings: headless, with SDL's dummy
 * driver, and with its disk driver. The first two must leave the player unavailable and without
 * playing sounds, differing in whether a warning is logged. The disk driver case checks
 * overlapping playback, repeated missing files and stopping. The driver is chosen through
 * environment variables, which have to be set before the player is constructed.
 */
#include "engine/audio/AudioPlayer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/ScopedLogCapture.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// Writes a mono 16-bit PCM WAV of a sine tone.
void WriteTone(const std::filesystem::path& path, float seconds) {
    constexpr std::uint32_t RATE = 22050;
    // For 0.8 seconds this gives 0.8 * 22050 = 17640 samples, or 35280 bytes of sound data.
    const auto samples = static_cast<std::uint32_t>(seconds * RATE);
    std::vector<std::int16_t> data(samples);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // The peak of 8000 is about a quarter of the 16-bit range, so two tones can be mixed
        // without clipping.
        data[i] = static_cast<std::int16_t>(8000.0 * std::sin(i * 2.0 * 3.14159265 * 440.0 / RATE));
    }
    std::ofstream out(path, std::ios::binary);
    const auto put32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto put16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t bytes = samples * 2;
    out.write("RIFF", 4);
    // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data header make 36, plus the samples.
    put32(36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(16);
    put16(1);
    put16(1);
    put32(RATE);
    // Bytes per second: one channel of 2-byte samples, so 22050 * 2 = 44100.
    put32(RATE * 2);
    put16(2);
    put16(16);
    out.write("data", 4);
    put32(bytes);
    out.write(reinterpret_cast<const char*>(data.data()), bytes);
}

using test_support::ScopedEnvironment;

class AudioPlayerTest : public testing::Test {
protected:
    void SetUp() override { WriteTone(tone, 0.8f); }

    test_support::TempFolder folder;
    // Built from folder, so it must be declared after it.
    const std::filesystem::path tone = folder.path() / "tone.wav";
};

TEST_F(AudioPlayerTest, HeadlessIsSilentAndQuiet) {
    ScopedLogCapture log;
    AudioPlayer player(AudioSettings{.headless = true});
    EXPECT_FALSE(player.available());
    player.PlayOneShot(tone);
    // Even a missing file goes unreported in headless mode, as the empty log below confirms.
    player.PlayOneShot(folder.path() / "missing.wav");
    EXPECT_EQ(player.playingCount(), 0);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(AudioPlayerTest, DummyDriverLogsOnceThenDoesNothing) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    ScopedLogCapture log;
    AudioPlayer player;
    EXPECT_FALSE(player.available());
    for (int i = 0; i < 3; ++i) {
        player.PlayOneShot(tone);
    }
    EXPECT_EQ(player.playingCount(), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning, "no audio device"), 1);
    // The warning belongs to the player as a whole, so three play calls add no further lines.
    EXPECT_EQ(log.lines().size(), 1u);
}

// SDL's disk driver is a real device that writes to a file, so mixing really runs.
TEST_F(AudioPlayerTest, OverlappingSoundsPlayTogether) {
    bool hasDisk = false;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        // SDL lists the drivers it was built with, and the disk driver is optional, so the test is
        // skipped where it is absent.
        hasDisk = hasDisk || std::string(SDL_GetAudioDriver(i)) == "disk";
    }
    if (!hasDisk) {
        GTEST_SKIP() << "SDL was built without the disk audio driver";
    }
    ScopedEnvironment driver("SDL_AUDIODRIVER", "disk");
    ScopedEnvironment output("SDL_DISKAUDIOFILE", (folder.path() / "out.raw").c_str());
    ScopedLogCapture log;
    AudioPlayer player;
    ASSERT_TRUE(player.available());
    player.PlayOneShot(tone);
    player.PlayOneShot(tone, 0.5f);
    // The tone lasts 0.8 seconds, long enough for both sounds to be still playing when they are
    // counted.
    EXPECT_EQ(player.playingCount(), 2);
    player.PlayOneShot(folder.path() / "missing.wav");
    player.PlayOneShot(folder.path() / "missing.wav");
    // The same missing file is requested twice but reported once, and neither attempt takes a
    // playing slot.
    EXPECT_EQ(log.Count(LogLevel::Warning, "missing.wav"), 1);
    EXPECT_EQ(player.playingCount(), 2);
    player.StopAll();
    EXPECT_EQ(player.playingCount(), 0);
}

}  // namespace
}  // namespace engine
