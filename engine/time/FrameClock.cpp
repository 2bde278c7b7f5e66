/*
 * Adds each frame's step to two running times, one scaled and one not; negative steps and scales
 * count as 0, so neither time runs backwards.
 */
#include "engine/time/FrameClock.h"

#include <algorithm>

namespace engine {

void FrameClock::Advance(float unscaledDeltaSeconds) {
    unscaledDeltaTime_ = std::max(0.0f, unscaledDeltaSeconds);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
    ++frameCount_;
}

void FrameClock::SetTimeScale(float scale) {
    timeScale_ = std::max(0.0f, scale);
}

}  // namespace engine
