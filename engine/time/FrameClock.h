#pragma once

#include <cstdint>

namespace engine {

// The frame clock: game time (scaled, frozen at time scale 0) and unscaled time, advanced once per
// frame by the runtime. A test drives it with fixed steps, which makes it a virtual clock.
class FrameClock {
public:
    // Starts the next frame, unscaledDeltaSeconds after the previous one.
    void Advance(float unscaledDeltaSeconds);

    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale);
    std::int64_t frameCount() const { return frameCount_; }

private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    float timeScale_ = 1.0f;
    std::int64_t frameCount_ = 0;
};

}  // namespace engine
