#pragma once

#include <cstdint>
#include <vector>

#include "engine/time/Routine.h"

namespace engine {

class FrameClock;

// Identifies one started routine; 0 is "none".
using RoutineHandle = std::uint64_t;

// Runs routines frame by frame. Each routine has an owner (a component) so that all routines of an
// owner can be stopped when it is disabled or destroyed. A routine may stop itself or others while
// it runs: frames are only destroyed once no routine body is executing.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine at once up to its first wait, then on the frames it waits for.
    RoutineHandle Start(const void* owner, Routine routine, const FrameClock& clock);
    void Stop(RoutineHandle handle);
    void StopAll(const void* owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t size() const;

    // Resumes the routines whose wait ended this frame (after the frame's updates).
    void Tick(const FrameClock& clock);
    // Resumes the routines waiting for the end of the frame.
    void TickEndOfFrame(const FrameClock& clock);

private:
    struct Entry {
        RoutineHandle handle = 0;
        const void* owner = nullptr;
        Routine routine;
        bool stopped = false;
        std::int64_t armedFrame = 0;  // every wait lasts at least until a later frame
    };

    // Runs one step; returns false when the routine has finished.
    bool Step(Entry& entry, const FrameClock& clock);
    void Arm(Entry& entry, const FrameClock& clock);
    void Collect();

    std::vector<Entry> entries_;
    std::vector<Entry> incoming_;
    RoutineHandle nextHandle_ = 1;
    int tickDepth_ = 0;
};

}  // namespace engine
