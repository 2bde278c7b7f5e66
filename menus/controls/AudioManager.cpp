/*
 * Plays the game's effects through one path: the four named methods each hand their clip to
 * PlayCustomSound, which asks the settings store first and the audio source second. Awake claims
 * the single instance and installs PlayVerdict as the game screen's verdict hook, and OnDestroy
 * takes it out again. PlayVerdict looks the manager up at each call and keeps no pointer to it.
 */
#include "menus/controls/AudioManager.h"

#include "core/PrefsManager.h"
#include "core/PrefsValues.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/GameScreenHooks.h"

namespace Kestrova {

namespace {

constexpr const char* ERROR_CLIP = "Sounds/error";
constexpr const char* BIG_PRESS_CLIP = "Sounds/big_press";
constexpr const char* PRESS_CLIP = "Sounds/press";
constexpr const char* RELEASE_CLIP = "Sounds/release";

// A right answer sounds the warm big press, a wrong or missing one the error.
void PlayVerdict(bool isCorrect) {
    if (AudioManager* audio = AudioManager::instance()) {
        isCorrect ? audio->PlayBigPressSound() : audio->PlayErrorSound();
    }
}

}  // namespace

AudioManager& AudioManager::AddTo(engine::GameObject& object) {
    auto& source = object.AddComponent<engine::AudioSource>();
    auto& manager = object.AddComponent<AudioManager>();
    // Awake reads none of these fields, so they may be filled after AddComponent has returned.
    manager.sfxAudioSource = &source;
    manager.errorAudioClip = {ERROR_CLIP};
    manager.bigPressClip = {BIG_PRESS_CLIP};
    manager.pressClip = {PRESS_CLIP};
    manager.releaseClip = {RELEASE_CLIP};
    return manager;
}

void AudioManager::Awake() {
    // A duplicate fails the claim and leaves the hook as the first instance set it.
    if (ClaimSingleInstance(*this)) {
        GameScreenHooks::Current().answerVerdict = PlayVerdict;
    }
}

void AudioManager::OnDestroy() {
    // Only the holder of the claim clears the hook, or a dying duplicate would mute the verdicts
    // of the surviving manager. The test stands before the release, while this object still counts
    // as the instance.
    if (GetInstance() == this) {
        GameScreenHooks::Current().answerVerdict = nullptr;
    }
    ReleaseSingleInstance(*this);
}

void AudioManager::PlayErrorSound() {
    PlayCustomSound(errorAudioClip);
}

void AudioManager::PlayReleaseSound() {
    PlayCustomSound(releaseClip);
}

void AudioManager::PlayBigPressSound() {
    PlayCustomSound(bigPressClip);
}

void AudioManager::PlayPressSound() {
    PlayCustomSound(pressClip);
}

void AudioManager::PlayCustomSound(const engine::AudioClip& clip) {
    const PrefsManager* prefs = PrefsManager::GetInstance();
    // Read at each call, so a changed setting takes effect with the next sound.
    if (prefs != nullptr && prefs->Sound() != PrefsValues::YesNoValue::YES) {
        return;
    }
    if (sfxAudioSource != nullptr) {
        sfxAudioSource->PlayOneShot(clip);
    }
}

}  // namespace Kestrova
