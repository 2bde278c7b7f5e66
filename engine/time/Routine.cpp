/*
 * Each co_await only records in the promise what the routine waits for and then suspends it;
 * RoutineScheduler reads that record and decides when to resume. A Routine owns its coroutine
 * frame through the handle, so exactly one Routine holds a given frame at a time.
 */
#include "engine/time/Routine.h"

#include <cstdio>
#include <exception>

namespace engine {

void Routine::promise_type::unhandled_exception() noexcept {
    // Nothing is thrown across components; an escaping exception is a programming error.
    std::fputs("Routine: unhandled exception in a routine\n", stderr);
    std::terminate();
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds wait) {
    waitKind = WaitKind::GameTime;
    // Still a length, not a point in time: RoutineScheduler::Arm adds the clock's time once the
    // routine has suspended.
    waitSeconds = wait.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime wait) {
    waitKind = WaitKind::RealTime;
    waitSeconds = wait.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    waitKind = WaitKind::NextFrame;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForEndOfFrame) {
    waitKind = WaitKind::EndOfFrame;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil wait) {
    waitKind = WaitKind::Until;
    condition = std::move(wait.condition);
    return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        // Emptying the other handle keeps its destructor from destroying the same frame a second
        // time.
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

}  // namespace engine
