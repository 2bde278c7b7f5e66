/*
 * Calls the frame function on the calling thread until it returns Stop, pacing frames to 60 a
 * second when asked.
 */
#include <chrono>
#include <thread>

#include "engine/platform/MainLoop.h"

namespace engine::platform {

namespace {

constexpr std::chrono::duration<double> FRAME_TIME{1.0 / 60.0};

}  // namespace

void RunMainLoop(std::function<FrameEnd()> frame) {
    using Clock = std::chrono::steady_clock;
    while (true) {
        const Clock::time_point start = Clock::now();
        const FrameEnd end = frame();
        if (end == FrameEnd::Stop) {
            return;
        }
        const auto spent = Clock::now() - start;
        // A Paced frame that took 5 ms sleeps about 11.7 ms more; one already over 16.7 ms does
        // not sleep.
        if (end == FrameEnd::Paced && spent < FRAME_TIME) {
            std::this_thread::sleep_for(FRAME_TIME - spent);
        }
    }
}

bool MainLoopBlocks() {
    return true;
}

}  // namespace engine::platform
