/*
 * Notes each request for a non-empty clip before looking for a player or a file, so the history
 * and count grow even when nothing can be heard.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/platform/Resources.h"

namespace engine {

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (clip.IsEmpty()) {
        return;
    }
    ++playCount_;
    recent_.push_back(clip.path);
    // A 33rd entry pushes out the oldest, which keeps the list at 32.
    if (recent_.size() > RECENT_CLIPS) {
        recent_.pop_front();
    }
    AudioPlayer* player = AudioPlayer::Current();
    if (player == nullptr || !player->available()) {
        return;
    }
    const auto file = Resources::FindSound(clip.path);
    if (!file) {
        if (missing_.insert(clip.path).second) {
            Debug::LogWarning(Format("AudioSource: no sound file for \"{0}\"", clip.path));
        }
        return;
    }
    player->PlayOneShot(*file, volumeScale);
}

}  // namespace engine
