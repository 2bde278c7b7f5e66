#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <unordered_set>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// Plays one-shot clips through the running engine's AudioPlayer. Without a player, or one
// without a device (headless), nothing is heard, but the source still keeps what it was asked
// to play, so a headless run can tell which sounds a player would have heard. A clip whose
// file is missing is logged once and skipped. Main thread only.
class AudioSource final : public Component {
public:
    static constexpr std::size_t RECENT_CLIPS = 32;

    // Starts the clip over whatever is still playing.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.f);

    // The clips asked for, oldest first, at most RECENT_CLIPS of them.
    const std::deque<std::string>& recentClips() const { return recent_; }
    std::size_t playCount() const { return playCount_; }

private:
    std::deque<std::string> recent_;
    std::size_t playCount_ = 0;
    std::unordered_set<std::string> missing_;  // logged once each
};

}  // namespace engine
