/*
 * Runs the job inside a catch-all, because an exception leaving a thread function would end the
 * whole program through std::terminate.
 */
#include "database/WorkerThread.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/platform/Debug.h"

namespace Kestrova {

WorkerThread::WorkerThread(Job job)
    : thread([this, job = std::move(job)](std::stop_token stop) {
          try {
              job(stop);
          } catch (const std::exception& e) {
              engine::Debug::LogError(std::string("WorkerThread: job ended by an error: ") +
                                      e.what());
          } catch (...) {
              engine::Debug::LogError("WorkerThread: job ended by an unknown error");
          }
          // Reached after a normal return and after either catch, so a failed job also counts as
          // ended.
          alive.store(false);
      }) {}

WorkerThread::~WorkerThread() {
    Cancel();
    Join();
}

void WorkerThread::Join() {
    // False after the first join, so the destructor may follow an explicit Join.
    if (thread.joinable()) {
        thread.join();
    }
}

}  // namespace Kestrova
