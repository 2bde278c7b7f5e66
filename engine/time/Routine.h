#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

// What a routine can wait for, written as `co_await WaitForSeconds{0.5f};`.
struct WaitForSeconds {
    float seconds;  // game time: frozen while the time scale is 0
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitUntil {
    std::function<bool()> condition;
};

// A timed sequence across frames, written as a C++ coroutine returning Routine. It does nothing
// until a RoutineScheduler starts it; the scheduler owns it from then on.
class Routine {
public:
    enum class WaitKind { None, NextFrame, GameTime, RealTime, EndOfFrame, Until };

    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        double wakeAtSeconds = 0.0;
        float waitSeconds = 0.0f;
        std::function<bool()> condition;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        std::suspend_always await_transform(WaitForSeconds wait);
        std::suspend_always await_transform(WaitForSecondsRealtime wait);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitForEndOfFrame);
        std::suspend_always await_transform(WaitUntil wait);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    promise_type& promise() const { return handle_.promise(); }
    void Resume() const { std::coroutine_handle<promise_type>(handle_).resume(); }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    std::coroutine_handle<promise_type> handle_;
};

}  // namespace engine
