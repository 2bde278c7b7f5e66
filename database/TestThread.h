#pragma once
// Test screen of the worker pattern: its button runs a job on a worker thread that hands an
// action to an adapter which is never started, so the action never runs. Kept as a check that
// a hand-over alone runs nothing.

#include <memory>
#include <string>
#include <string_view>

#include "database/WorkerThread.h"
#include "engine/core/Component.h"

namespace Kestrova {

class ThreadAdapter;

class TestThread : public engine::Component {
public:
    // Bound to the screen's button: starts the job with an empty text and a new adapter.
    void GetAnswers();
    // The action handed over; logs "TestThread:After Thread calls testMethod: ".
    void testMethod();

    // Waits for the last job (tests).
    void WaitForJob();

protected:
    // Logs "TestThread Start begins" and "WindowAspect: {0}" (screen height / width).
    void Start() override;
    void OnDestroy() override;

private:
    std::unique_ptr<WorkerThread> job;
};

}  // namespace Kestrova
