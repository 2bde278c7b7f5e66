#pragma once
// What the two background preparations (quiz list, all persons) share: the database manager
// made from its template when there is none yet, one worker thread at a time with its
// ThreadAdapter under the waiting screen's controller, and cancelling.
//
// Threads and lifetime: the helper owns its worker. Starting a new job, or the helper going away
// with its screen, waits for the previous worker to end (at most the query it is running), so
// a worker never outlives the screen that started it. Workers get copies of what they read and
// the adapter's shared hand-over, never a screen object. The database manager is a kept object
// that the engine destroys only after every screen.

#include <functional>
#include <memory>
#include <string_view>

#include "database/ThreadAdapter.h"
#include "database/WorkerThread.h"
#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Object.h"

namespace SQLiter {
class SQLDatabaseManager;
}

namespace Kestrova {

class DatabaseJobHelper : public engine::Component {
public:
    static constexpr std::string_view MANAGER_OBJECT_NAME = "SQLDatabaseManager";
    static constexpr std::string_view NULL_CONTROLLER_LOG =
        "CreateThreadAdapter: the scene controller is null";

    // Main thread. When a worker is still running it is cancelled ("AbortMyThread: IsAlive"),
    // else "AbortMyThread: IsNotAlive" (or "AbortMyThread is null" without one). In every case
    // a result handed over but not yet run is dropped: nothing of that job reaches its screen.
    void AbortMyThread();

    // The adapter of the last job (null before the first job or once it is gone).
    ThreadAdapter* adapter() const { return adapterRef.Get(); }
    bool IsJobAlive() const { return myThread != nullptr && myThread->IsAlive(); }
    // Waits until the last job has ended (tests and shutdown).
    void WaitForJob();

    // Template of the database manager, set with the screen; instantiated when the helper wakes
    // and no manager exists (an empty template: a plain new manager object).
    engine::ObjectTemplate sqliteManager;

protected:
    void Awake() override;
    void OnDestroy() override;

    virtual bool DebugEnabled() const = 0;
    // Main thread: logs line when DebugEnabled().
    void LogDebug(std::string_view line) const;

    // A new adapter under controller's object, kept as the last job's adapter.
    ThreadAdapter& CreateThreadAdapter(engine::Component* controller);
    // What a worker computes: the action that gives its result to the screen on the main thread.
    using Job = std::function<UiHandOver::Action()>;
    // Starts the adapter (when there is one) and runs job on a new worker, after the previous
    // worker has ended. Its action is handed over unless the job was cancelled meanwhile or
    // there is no adapter.
    void StartJob(Job job);

    // The manager for a job started now; logs an error and gives null when there is none.
    SQLiter::SQLDatabaseManager* DatabaseForJob() const;

private:
    std::unique_ptr<WorkerThread> myThread;
    engine::WeakRef<ThreadAdapter> adapterRef;
    std::shared_ptr<UiHandOver> jobHandOver;
};

}  // namespace Kestrova
