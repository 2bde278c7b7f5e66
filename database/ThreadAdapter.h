#pragma once
// The main-thread end of a background job: a small component that polls its hand-over every
// 0.55 s of game time and, once the worker has handed an action over, runs it once on the main
// thread and deactivates its object. It is made under the screen controller that waits for the
// result, so it goes away with that screen; an action is never run after that.
//
// Lifecycle: created inactive (its object is named "ThreadAdapter"); StartAdapter activates it
// and starts polling; after running its action it is inactive again. It polls only while active
// in the hierarchy: a screen hidden meanwhile resumes polling when it is shown again. A job that
// never hands over (cancelled or failed) leaves it polling harmlessly until its screen is
// unloaded.

#include <memory>
#include <string_view>

#include "database/UiHandOver.h"
#include "engine/core/Component.h"

namespace Kestrova {

class ThreadAdapter : public engine::Component {
public:
    static constexpr std::string_view loggerClassName = "Kestrova.ThreadAdapter";
    static constexpr std::string_view OBJECT_NAME = "ThreadAdapter";
    static constexpr float WAIT_TIME_SECONDS = 0.55f;

    ThreadAdapter();

    // A new adapter on a new object under parent's object (nullptr: a root of the active scene,
    // with logLine logged when it is not empty).
    static ThreadAdapter& CreateUnder(engine::Component* parent, std::string_view logLine);

    // Main thread: activates the object, sets waitCall and starts WaitForAction(0.55).
    void StartAdapter();
    // Hands action over to the main thread (see UiHandOver). A worker calls the same on
    // handOver(), which it may keep even after this adapter is gone.
    void ExecuteOnUi(UiHandOver::Action action);
    // Stops polling and sets waitCall again. Nothing in the game calls it.
    void StopWorkThreadAdapter();
    // Logs "DestroyThreadAdapter", stops polling and destroys the object. Nothing in the game
    // calls it.
    void DestroyThreadAdapter();

    // What a worker keeps instead of the adapter: it outlives the adapter if need be.
    std::shared_ptr<UiHandOver> handOver() const { return handOverState; }
    bool isWaiting() const;

    bool debbugerEnabled = false;  // logs "ExecuteOnUi"; read by StartAdapter

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Checks at once, then every waitTime seconds, until an action has been handed over.
    engine::Routine WaitForAction(float waitTime);
    void StopWaiting();
    void PollIfActive();

    std::shared_ptr<UiHandOver> handOverState;
    bool polling = false;  // started, and its action has not run yet
    engine::RoutineHandle waiting = 0;
};

}  // namespace Kestrova
