#pragma once
// Test support for the worker-thread hand-over: a virtual clock whose frames land on the 0.55 s
// poll, and a background job that waits for the test to release it.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <future>
#include <memory>
#include <stop_token>

#include "database/UiHandOver.h"
#include "database/WorkerThread.h"
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"

namespace Kestrova::testing {

// 20 frames a second, one float step longer: 11 frames of 0.05f fall a hair short of the 0.55f
// wait, which would stretch every poll to 12 frames.
inline const float FRAME_SECONDS = std::nextafter(0.05f, 1.0f);
inline constexpr double POLL_SECONDS = 0.55;
inline constexpr double CLOCK_SLACK = 1e-6;

// Stands for a screen controller: the object an adapter is made under.
class Controller : public engine::Component {};

// A job on a worker thread that blocks until Release, then runs its body.
class GatedJob {
public:
    explicit GatedJob(std::function<void(std::stop_token)> body)
        : worker(std::make_unique<WorkerThread>(
              [body = std::move(body), opened = gate.get_future().share()](std::stop_token stop) {
                  opened.wait();
                  body(stop);
              })) {}
    ~GatedJob() { Release(); }

    // Lets the job run and waits until it has ended.
    void ReleaseAndJoin() {
        Release();
        worker->Join();
    }
    void Release() {
        if (!released) {
            released = true;
            gate.set_value();
        }
    }
    WorkerThread& thread() { return *worker; }

private:
    std::promise<void> gate;
    bool released = false;
    std::unique_ptr<WorkerThread> worker;
};

}  // namespace Kestrova::testing
