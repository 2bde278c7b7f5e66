/*
 * Runs one database job at a time on a worker and passes its result to the main thread. StartJob
 * takes the hand-over from the adapter made by CreateThreadAdapter, so the adapter has to exist
 * first. The worker computes an action, and that action goes through the hand-over unless the job
 * was cancelled.
 */
#include "database/DatabaseJobHelper.h"

#include <string>
#include <utility>

#include "database/SQLDatabaseManager.h"
#include "engine/platform/Debug.h"

namespace Kestrova {

using SQLiter::SQLDatabaseManager;

void DatabaseJobHelper::Awake() {
    // An existing manager takes precedence over the template, so a helper that wakes later adds no
    // second one.
    if (SQLDatabaseManager::GetInstance() != nullptr) {
        return;
    }
    if (sqliteManager.build) {
        engine::Instantiate(sqliteManager);
    } else {
        SQLDatabaseManager::GetOrCreate(std::string(MANAGER_OBJECT_NAME));
    }
}

void DatabaseJobHelper::OnDestroy() {
    if (jobHandOver) {
        // Cancelled before the worker is released, because that release waits for a query that may
        // still be running.
        jobHandOver->Cancel();
    }
    myThread.reset();
}

void DatabaseJobHelper::AbortMyThread() {
    LogDebug("AbortMyThread");
    if (myThread == nullptr) {
        LogDebug("AbortMyThread is null");
    } else if (myThread->IsAlive()) {
        LogDebug("AbortMyThread: IsAlive");
        myThread->Cancel();
    } else {
        LogDebug("AbortMyThread: IsNotAlive");
    }
    // A finished worker may have handed over a result that the adapter has not run yet.
    if (jobHandOver) {
        jobHandOver->Cancel();
    }
}

void DatabaseJobHelper::WaitForJob() {
    if (myThread) {
        myThread->Join();
    }
}

void DatabaseJobHelper::LogDebug(std::string_view line) const {
    if (DebugEnabled()) {
        engine::Debug::Log(line);
    }
}

ThreadAdapter& DatabaseJobHelper::CreateThreadAdapter(engine::Component* controller) {
    ThreadAdapter& created = ThreadAdapter::CreateUnder(controller, NULL_CONTROLLER_LOG);
    // Kept as a weak reference, since the adapter lives under the controller; once it is gone,
    // adapter() gives null.
    adapterRef = &created;
    return created;
}

void DatabaseJobHelper::StartJob(Job job) {
    std::shared_ptr<UiHandOver> handOver;
    if (ThreadAdapter* current = adapter()) {
        current->StartAdapter();
        // The shared hand-over is fetched on the calling thread, so the worker never touches the
        // adapter itself.
        handOver = current->handOver();
    }
    myThread.reset();  // waits for the previous worker
    jobHandOver = handOver;
    myThread = std::make_unique<WorkerThread>(
        [job = std::move(job), handOver = std::move(handOver)](std::stop_token stop) {
            UiHandOver::Action deliver = job();
            // The stop request is looked at only after job returns, so a cancelled query still
            // runs to its end and its action is then discarded.
            if (handOver != nullptr && !stop.stop_requested()) {
                handOver->ExecuteOnUi(std::move(deliver));
            }
        });
}

SQLiter::SQLDatabaseManager* DatabaseJobHelper::DatabaseForJob() const {
    SQLDatabaseManager* manager = SQLDatabaseManager::GetInstance();
    if (manager == nullptr) {
        engine::Debug::LogError("DatabaseJobHelper: no SQLDatabaseManager; the job is not run");
    }
    return manager;
}

}  // namespace Kestrova
