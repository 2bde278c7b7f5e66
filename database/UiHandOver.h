#pragma once
// What one background job and its ThreadAdapter share: the flag waitCall and the action to run on
// the main thread. The worker stores theAction and then clears waitCall; the main thread reads
// waitCall and then takes theAction. Both are sequentially consistent atomics, so a cleared flag
// always comes with its action, and no lock is taken. The job holds this through a shared_ptr,
// never the adapter itself, so a job still running when its screen goes away touches nothing
// that was freed.
//
// Cancel is final: from then on nothing handed over is ever run, whatever the worker is doing.

#include <atomic>
#include <functional>
#include <memory>

namespace Kestrova {

class UiHandOver {
public:
    using Action = std::function<void()>;

    UiHandOver() = default;
    UiHandOver(const UiHandOver&) = delete;
    UiHandOver& operator=(const UiHandOver&) = delete;
    ~UiHandOver();

    // Any thread, normally the worker: stores action, then clears waitCall. Logs "ExecuteOnUi"
    // when debugLog is on. Ignored after Cancel.
    void ExecuteOnUi(Action action);

    // Main thread: the action once it has been handed over (and not cancelled), else null.
    // Taking it is once only.
    std::unique_ptr<Action> TakeAction();

    // Sets waitCall again: the adapter waits for a (new) hand-over.
    void Rearm() { waitCall.store(true); }
    void Cancel() { cancelled.store(true); }

    bool isWaiting() const { return waitCall.load(); }
    bool isCancelled() const { return cancelled.load(); }

    std::atomic<bool> debugLog{false};

private:
    std::atomic<bool> waitCall{true};
    std::atomic<Action*> theAction{nullptr};  // owned; see ExecuteOnUi and TakeAction
    std::atomic<bool> cancelled{false};
};

}  // namespace Kestrova
