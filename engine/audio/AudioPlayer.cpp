/*
 * Plays short sounds through SDL_mixer and stays silent when there is no usable audio. The
 * constructor brings audio up in stages and sets a flag after each, so it can stop at any stage:
 * the destructor undoes just the stages reached, and the playing methods do nothing unless
 * deviceOpen is set. Loaded sounds stay cached until the player is destroyed.
 */
#include "engine/audio/AudioPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/platform/Debug.h"

namespace engine {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int OUTPUT_CHANNELS = 2;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int MAX_CHANNELS = 64;

AudioPlayer* currentPlayer = nullptr;  // main thread only

}  // namespace

AudioPlayer* AudioPlayer::Current() {
    return currentPlayer;
}

void AudioPlayer::Use(AudioPlayer* player) {
    currentPlayer = player;
}

void AudioPlayer::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

AudioPlayer::AudioPlayer(const AudioSettings& settings) {
    if (settings.headless) {
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("AudioPlayer: no audio, sound is off: ") + SDL_GetError());
        return;
    }
    subsystemStarted = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    // SDL's dummy driver accepts sound but plays nothing, so it is treated as no device.
    if (driver == nullptr || std::string_view(driver) == "dummy") {
        Debug::LogWarning("AudioPlayer: no audio device, sound is off");
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    decodersLoaded = true;
    if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, OUTPUT_CHANNELS, BUFFER_SAMPLES) != 0) {
        Debug::LogWarning(std::string("AudioPlayer: cannot open the audio device, sound is off: ") +
                          Mix_GetError());
        return;
    }
    deviceOpen = true;
    // Keeps the count within 1 to 64: a setting of 0 gives 1, and 100 gives 64.
    Mix_AllocateChannels(std::clamp(settings.channels, 1, MAX_CHANNELS));
}

AudioPlayer::~AudioPlayer() {
    if (deviceOpen) {
        Mix_HaltChannel(-1);
        // Chunks are freed after playback has stopped, so no channel still reads them, and before
        // the mixer closes.
        chunks.clear();
        Mix_CloseAudio();
    }
    if (decodersLoaded) {
        Mix_Quit();
    }
    if (subsystemStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void AudioPlayer::PlayOneShot(const std::filesystem::path& file, float volumeScale) {
    if (!deviceOpen) {
        return;
    }
    Mix_Chunk* chunk = Load(file);
    if (chunk == nullptr) {
        return;
    }
    // Channel -1 takes the first free one, and 0 means no repeats. With all channels busy the call
    // returns -1 and the sound is dropped.
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) {
        return;
    }
    // Master volume 0.5 with scale 1.5 gives 0.75, which is 96 of SDL_mixer's 128. A product above
    // 1 is capped.
    const float volume = std::clamp(masterVolume * volumeScale, 0.f, 1.f);
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void AudioPlayer::StopAll() {
    if (deviceOpen) {
        Mix_HaltChannel(-1);
    }
}

int AudioPlayer::playingCount() const {
    return deviceOpen ? Mix_Playing(-1) : 0;
}

void AudioPlayer::SetVolume(float volume) {
    // Affects sounds started from now on; channels already playing keep their volume.
    masterVolume = std::clamp(volume, 0.f, 1.f);
}

Mix_Chunk* AudioPlayer::Load(const std::filesystem::path& file) {
    const std::string key = file.lexically_normal().string();
    if (auto it = chunks.find(key); it != chunks.end()) {
        return it->second.get();
    }
    ChunkPtr chunk(Mix_LoadWAV(key.c_str()));
    if (chunk == nullptr) {
        Debug::LogWarning("AudioPlayer: cannot load sound " + key + ": " + Mix_GetError());
    }
    // A failed load is cached as null too, so a missing file is tried and logged once, not at
    // every play.
    return chunks.emplace(key, std::move(chunk)).first->second.get();
}

}  // namespace engine
