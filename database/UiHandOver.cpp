#include "database/UiHandOver.h"

#include <utility>

#include "engine/platform/Debug.h"

namespace Kestrova {

UiHandOver::~UiHandOver() {
    std::unique_ptr<Action> untaken(theAction.exchange(nullptr));
}

void UiHandOver::ExecuteOnUi(Action action) {
    if (debugLog.load()) {
        engine::Debug::Log("ExecuteOnUi");
    }
    if (cancelled.load()) {
        return;
    }
    // A second hand-over replaces an action not yet taken.
    std::unique_ptr<Action> replaced(
        theAction.exchange(std::make_unique<Action>(std::move(action)).release()));
    waitCall.store(false);
}

std::unique_ptr<UiHandOver::Action> UiHandOver::TakeAction() {
    if (waitCall.load()) {
        return nullptr;
    }
    std::unique_ptr<Action> action(theAction.exchange(nullptr));
    if (cancelled.load()) {
        return nullptr;  // dropped here, on the main thread
    }
    return action;
}

}  // namespace Kestrova
