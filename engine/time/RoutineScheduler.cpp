/*
 * Keeps started routines in two lists: entries_, which Tick walks, and incoming_, which takes new
 * ones until Collect moves them over. Step resumes a routine up to its next wait, and Arm then
 * notes when that wait began and when it ends. Stopping only marks an entry; Collect destroys
 * marked ones, and only while tickDepth_ is 0, that is, when no routine body or tick is on the
 * stack. The same FrameClock should be passed throughout, as wake times and frame numbers are
 * compared against it.
 */
#include "engine/time/RoutineScheduler.h"

#include <algorithm>

#include "engine/time/FrameClock.h"

namespace engine {

namespace {

bool IsReady(const Routine::promise_type& p, std::int64_t armedFrame, const FrameClock& clock) {
    if (clock.frameCount() <= armedFrame) {
        return false;  // every wait lasts at least until the next frame
    }
    switch (p.waitKind) {
        case Routine::WaitKind::None:
        case Routine::WaitKind::NextFrame:
            return true;
        case Routine::WaitKind::GameTime:
            // Wakes on the first frame at or past the wake time: a wait of 0.5 begun at 2.0 ends
            // on the first frame whose time is at least 2.5.
            return clock.time() >= p.wakeAtSeconds;
        case Routine::WaitKind::RealTime:
            return clock.unscaledTime() >= p.wakeAtSeconds;
        case Routine::WaitKind::EndOfFrame:
            // These are resumed by TickEndOfFrame, which does not ask this function.
            return false;
        case Routine::WaitKind::Until:
            // An empty condition counts as met, since calling an empty std::function would throw.
            return !p.condition || p.condition();
    }
    return true;
}

}  // namespace

RoutineScheduler::~RoutineScheduler() = default;

// The routine runs to its first wait inside this call. The result is 0 when the routine is invalid
// or has already finished by then, so a handle other than 0 stands for a routine that was left
// waiting.
RoutineHandle RoutineScheduler::Start(const void* owner, Routine routine, const FrameClock& clock) {
    if (!routine.valid()) {
        return 0;
    }
    Entry entry{nextHandle_++, owner, std::move(routine), false, clock.frameCount()};
    const RoutineHandle handle = entry.handle;
    // End-of-frame waits are resumed in the same frame; others from the next frame on.
    entry.routine.promise().waitKind = Routine::WaitKind::None;
    const bool alive = Step(entry, clock);
    if (alive) {
        // Goes to incoming_ rather than entries_, because a routine may call Start while Tick is
        // walking entries_.
        incoming_.push_back(std::move(entry));
    }
    // When called from inside a running routine, the outermost tick or call does the collecting.
    if (tickDepth_ == 0) {
        Collect();
    }
    return alive ? handle : 0;
}

bool RoutineScheduler::Step(Entry& entry, const FrameClock& clock) {
    // The raised depth makes a Stop called by the routine's own body only mark entries, so the
    // frame being executed is not destroyed under it.
    ++tickDepth_;
    entry.routine.Resume();
    --tickDepth_;
    // The body may have stopped its own entry while it ran; it is then finished even though it
    // suspended at a wait.
    if (entry.routine.done() || entry.stopped) {
        entry.stopped = true;
        return false;
    }
    Arm(entry, clock);
    return true;
}

// Turns a relative wait into an absolute wake time, on the scaled clock for GameTime and the
// unscaled one for RealTime. A wait of 3 begun at time 10 gets wake time 13.
void RoutineScheduler::Arm(Entry& entry, const FrameClock& clock) {
    auto& p = entry.routine.promise();
    if (p.waitKind == Routine::WaitKind::GameTime) {
        p.wakeAtSeconds = clock.time() + static_cast<double>(p.waitSeconds);
    } else if (p.waitKind == Routine::WaitKind::RealTime) {
        p.wakeAtSeconds = clock.unscaledTime() + static_cast<double>(p.waitSeconds);
    }
    // IsReady compares against this frame number, so even a wait of 0 seconds lasts until the next
    // frame.
    entry.armedFrame = clock.frameCount();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto* list : {&entries_, &incoming_}) {
        for (Entry& e : *list) {
            if (e.handle == handle) {
                e.stopped = true;
            }
        }
    }
    if (tickDepth_ == 0) {
        Collect();
    }
}

// Matches by pointer value alone; the owner is never dereferenced.
void RoutineScheduler::StopAll(const void* owner) {
    for (auto* list : {&entries_, &incoming_}) {
        for (Entry& e : *list) {
            if (e.owner == owner) {
                e.stopped = true;
            }
        }
    }
    if (tickDepth_ == 0) {
        Collect();
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (const auto* list : {&entries_, &incoming_}) {
        for (const Entry& e : *list) {
            if (e.handle == handle && !e.stopped) {
                return true;
            }
        }
    }
    return false;
}

std::size_t RoutineScheduler::size() const {
    std::size_t n = 0;
    for (const auto* list : {&entries_, &incoming_}) {
        n += static_cast<std::size_t>(
            std::count_if(list->begin(), list->end(), [](const Entry& e) { return !e.stopped; }));
    }
    return n;
}

void RoutineScheduler::Tick(const FrameClock& clock) {
    ++tickDepth_;
    // entries_ neither grows nor shrinks during the loop, as Start adds to incoming_ and Collect
    // returns early, so the reference e stays valid while its routine runs.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (!e.stopped && e.routine.promise().waitKind != Routine::WaitKind::EndOfFrame &&
            IsReady(e.routine.promise(), e.armedFrame, clock)) {
            Step(e, clock);
        }
    }
    --tickDepth_;
    Collect();
}

// armedFrame is not checked here, so a routine that began this wait earlier in the same frame is
// resumed in that frame. incoming_ is walked too, for routines started since the last Collect.
void RoutineScheduler::TickEndOfFrame(const FrameClock& clock) {
    ++tickDepth_;
    for (auto* list : {&entries_, &incoming_}) {
        const std::size_t count = list->size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry& e = (*list)[i];
            if (!e.stopped && e.routine.promise().waitKind == Routine::WaitKind::EndOfFrame) {
                Step(e, clock);
            }
        }
    }
    --tickDepth_;
    Collect();
}

void RoutineScheduler::Collect() {
    if (tickDepth_ != 0) {
        return;
    }
    // Destroying a frame can run destructors that stop or start routines; loop until settled.
    while (true) {
        std::vector<Entry> finished;
        auto split = [&finished](std::vector<Entry>& list) {
            // A stable partition keeps the surviving routines in the order they were started,
            // which is also the order they are resumed in.
            auto it = std::stable_partition(list.begin(), list.end(),
                                            [](const Entry& e) { return !e.stopped; });
            std::move(it, list.end(), std::back_inserter(finished));
            list.erase(it, list.end());
        };
        split(entries_);
        split(incoming_);
        for (Entry& e : incoming_) {
            entries_.push_back(std::move(e));
        }
        incoming_.clear();
        // A pass that finds nothing marked ends the loop; until then, each round picks up what the
        // destructors of the round before stopped or started.
        if (finished.empty()) {
            break;
        }
        // Clearing destroys the frames. The raised depth makes Stop or Start calls from their
        // destructors leave the collecting to this loop instead of entering it again.
        ++tickDepth_;
        finished.clear();
        --tickDepth_;
    }
}

}  // namespace engine
