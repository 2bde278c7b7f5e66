#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

struct Mix_Chunk;

namespace engine {

// headless: no device is opened and every call is a no-op (tests, screenshot runs).
struct AudioSettings {
    bool headless = false;
    int channels = 16;  // how many sounds may overlap
};

// One-shot sound effects (WAV, OGG) through SDL_mixer, each file decoded once. Without an audio
// device (none present, or SDL's dummy driver) it logs that once and then stays silent; a file
// that cannot be read is logged once and skipped. Main thread only.
class AudioPlayer {
public:
    explicit AudioPlayer(const AudioSettings& settings = {});
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // True when sounds are really played.
    bool available() const { return deviceOpen; }

    // Starts the sound on a free channel; when all are busy the sound is dropped.
    void PlayOneShot(const std::filesystem::path& file, float volumeScale = 1.f);
    void StopAll();
    int playingCount() const;

    // Master volume 0..1 for sounds started from now on.
    void SetVolume(float volume);
    float volume() const { return masterVolume; }

    // The running engine's player (installed by its host), or null when there is none.
    static AudioPlayer* Current();
    static void Use(AudioPlayer* player);

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

    // Decoded on first use; null (remembered) when the file cannot be read.
    Mix_Chunk* Load(const std::filesystem::path& file);

    bool subsystemStarted = false;
    bool decodersLoaded = false;
    bool deviceOpen = false;
    float masterVolume = 1.f;
    std::unordered_map<std::string, ChunkPtr> chunks;  // nullptr: could not be read
};

}  // namespace engine
