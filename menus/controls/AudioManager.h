#pragma once
// The game's sound effects: a press, a release, a big press and an error, played once each over
// whatever still sounds, and only while the settings store allows it (its Sound is YES) or
// there is no settings store at all. Screens bind the effects to their controls (ControlSound)
// and the game screen's verdicts to the big press and the error. The first instance survives
// scene changes; a later one destroys its own object. Main thread only.

#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace Kestrova {

class AudioManager final : public engine::Component, public engine::SingleInstance<AudioManager> {
public:
    static constexpr std::string_view loggerClassName = "Kestrova.AudioManager";
    static constexpr std::string_view OBJECT_NAME = "AudioManager";

    // Set with the screen.
    engine::AudioSource* sfxAudioSource = nullptr;
    engine::AudioClip errorAudioClip;
    engine::AudioClip bigPressClip;
    engine::AudioClip pressClip;
    engine::AudioClip releaseClip;

    // The single instance, or null.
    static AudioManager* instance() { return GetInstance(); }

    void PlayErrorSound();
    void PlayReleaseSound();
    void PlayBigPressSound();
    void PlayPressSound();
    void PlayCustomSound(const engine::AudioClip& clip);

    // The manager as the screens place it: its source and the game's four effects from the
    // packaged Sounds/ folder, on `object`.
    static AudioManager& AddTo(engine::GameObject& object);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Kestrova
