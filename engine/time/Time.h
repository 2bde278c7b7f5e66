#pragma once

#include <cstdint>

namespace engine {

class FrameClock;

// Read access to the clock of the running frame loop, as every component sees it. All values are
// seconds. Main thread only.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();
    static double unscaledTime();
    // Seconds since the runtime started, whatever the time scale.
    static double realtimeSinceStartup();
    static float timeScale();
    // 0 freezes game time (countdowns, game-time waits); real time goes on.
    static void SetTimeScale(float scale);
    static std::int64_t frameCount();

    // The clock the values come from; nullptr restores a built-in clock that never advances.
    static void Use(FrameClock* clock);
};

}  // namespace engine
