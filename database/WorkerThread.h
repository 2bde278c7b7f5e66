#pragma once
// One background job on a thread of its own (not a pooled one). Whoever owns the WorkerThread
// owns the thread: destroying it asks the job to stop and waits for it to end. A screen component
// that keeps its worker this way can hand the job references to long-lived managers and know
// the job is over before the screen is gone. Cancel only asks: the job sees it through its
// stop_token at its next check, and its result must then be dropped (see UiHandOver::Cancel).
// A job must not throw; an exception that escapes is logged and ends the job.

#include <atomic>
#include <functional>
#include <stop_token>
#include <thread>

namespace Kestrova {

class WorkerThread {
public:
    using Job = std::function<void(std::stop_token)>;

    // Starts job on a new thread (runs it to its end here where there are no threads).
    explicit WorkerThread(Job job);
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;
    // Cancels and waits for the job to end.
    ~WorkerThread();

    // True until the job has returned.
    bool IsAlive() const { return alive.load(); }
    void Cancel() { thread.request_stop(); }
    // Waits for the job to end (main thread; the job must not be waiting for the main thread).
    void Join();

private:
    std::atomic<bool> alive{true};
    std::jthread thread;  // last: starts once alive is set up
};

}  // namespace Kestrova
