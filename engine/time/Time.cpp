/*
 * Forwards the static time queries to the FrameClock last given to Use. Until then, and after
 * Use(nullptr), they read idleClock, whose times and frame count stay at 0.
 */
#include "engine/time/Time.h"

#include "engine/time/FrameClock.h"

namespace engine {

namespace {
FrameClock idleClock;
FrameClock* currentClock = &idleClock;
}  // namespace

float Time::deltaTime() {
    return currentClock->deltaTime();
}
float Time::unscaledDeltaTime() {
    return currentClock->unscaledDeltaTime();
}
double Time::time() {
    return currentClock->time();
}
double Time::unscaledTime() {
    return currentClock->unscaledTime();
}
double Time::realtimeSinceStartup() {
    // The sum of the frame steps, so it stands still within a frame.
    return currentClock->unscaledTime();
}
float Time::timeScale() {
    return currentClock->timeScale();
}
void Time::SetTimeScale(float scale) {
    currentClock->SetTimeScale(scale);
}
std::int64_t Time::frameCount() {
    return currentClock->frameCount();
}

// The clock is not owned: it must outlive its use here, so call Use(nullptr) before destroying it.
void Time::Use(FrameClock* clock) {
    currentClock = clock != nullptr ? clock : &idleClock;
}

}  // namespace engine
