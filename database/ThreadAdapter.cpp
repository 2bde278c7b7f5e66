/*
 * Polls a shared hand-over from a main-thread routine and runs the action found there. Two fields
 * steer it: polling says an action is still expected, waiting holds the routine's handle or 0.
 * StartAdapter and OnEnable both go through PollIfActive, which starts a routine only if none is
 * waiting, so hiding and showing the screen resumes the same wait.
 */
#include "database/ThreadAdapter.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/platform/Debug.h"

namespace Kestrova {

ThreadAdapter::ThreadAdapter() : handOverState(std::make_shared<UiHandOver>()) {}

ThreadAdapter& ThreadAdapter::CreateUnder(engine::Component* parent, std::string_view logLine) {
    std::string name(OBJECT_NAME);
    engine::GameObject* object = nullptr;
    if (parent != nullptr) {
        object = &parent->gameObject().CreateChild(std::move(name));
    } else {
        if (!logLine.empty()) {
            engine::Debug::Log(logLine);
        }
        object = &engine::GameObject::Create(std::move(name));
    }
    return object->AddComponent<ThreadAdapter>();
}

void ThreadAdapter::Awake() {
    gameObject().SetName(std::string(OBJECT_NAME));
    // Under a hidden screen it wakes only when shown, possibly after StartAdapter.
    if (!polling) {
        gameObject().SetActive(false);
    }
}

void ThreadAdapter::OnEnable() {
    PollIfActive();
}

void ThreadAdapter::OnDisable() {
    waiting = 0;  // the engine stops the routines of a disabled component
}

void ThreadAdapter::StartAdapter() {
    StopWaiting();
    // Set before SetActive: if Awake runs only now, it would deactivate the object again while
    // polling is false.
    polling = true;
    handOverState->debugLog.store(debbugerEnabled);
    handOverState->Rearm();
    gameObject().SetActive(true);
    PollIfActive();
}

void ThreadAdapter::PollIfActive() {
    if (polling && waiting == 0 && isActiveAndEnabled()) {
        waiting = StartRoutine(WaitForAction(WAIT_TIME_SECONDS));
    }
}

engine::Routine ThreadAdapter::WaitForAction(float waitTime) {
    while (true) {
        if (std::unique_ptr<UiHandOver::Action> action = handOverState->TakeAction()) {
            // Both fields are cleared before the action runs, so a StopWaiting called from inside
            // it does not stop the routine it is running in.
            polling = false;
            waiting = 0;
            (*action)();
            // Still valid: destroying objects (even this adapter's screen) waits for the end of
            // the frame.
            gameObject().SetActive(false);
            co_return;
        }
        // An action handed over 0.1 s after a check is picked up about 0.45 s later.
        co_await engine::WaitForSeconds{waitTime};
    }
}

void ThreadAdapter::ExecuteOnUi(UiHandOver::Action action) {
    handOverState->ExecuteOnUi(std::move(action));
}

void ThreadAdapter::StopWorkThreadAdapter() {
    polling = false;
    StopWaiting();
    // Rearm only sets the flag: an action already stored stays in the hand-over, untaken, until
    // another replaces it or the hand-over is freed.
    handOverState->Rearm();
}

void ThreadAdapter::DestroyThreadAdapter() {
    engine::Debug::Log("DestroyThreadAdapter");
    polling = false;
    StopWaiting();
    engine::Destroy(gameObject());
}

bool ThreadAdapter::isWaiting() const {
    return handOverState->isWaiting();
}

void ThreadAdapter::StopWaiting() {
    if (waiting != 0) {
        StopRoutine(waiting);
        waiting = 0;
    }
}

}  // namespace Kestrova
