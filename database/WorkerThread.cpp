/*
 * Runs a job behind a catch-all guard, on its own thread or inline, and clears alive once the
 * guard returns.
 */
#include "database/WorkerThread.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/platform/Debug.h"
#include "engine/platform/PlatformTraits.h"

namespace Kestrova {

namespace {

// An exception leaving a thread's function would end the program through std::terminate, so it
// stops here.
void RunGuarded(const WorkerThread::Job& job, std::stop_token stop) {
    try {
        job(stop);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("WorkerThread: job ended by an error: ") + e.what());
    } catch (...) {
        engine::Debug::LogError("WorkerThread: job ended by an unknown error");
    }
}

}  // namespace

WorkerThread::WorkerThread(Job job) {
    if constexpr (!engine::HAS_THREADS) {
        // Without threads the job runs here; its hand-over is read on the next frame as usual.
        RunGuarded(job, thread.get_stop_token());
        alive.store(false);
        return;
    }
    thread = std::jthread([this, job = std::move(job)](std::stop_token stop) {
        RunGuarded(job, stop);
        alive.store(false);
    });
}

WorkerThread::~WorkerThread() {
    Cancel();
    Join();
}

void WorkerThread::Join() {
    // False after an inline run or an earlier Join, when join would throw; the destructor may thus
    // follow an explicit Join.
    if (thread.joinable()) {
        thread.join();
    }
}

}  // namespace Kestrova
