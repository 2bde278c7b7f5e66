/*
 * Answers the static input queries by forwarding them to the installed InputState, or to an empty
 * one when none is installed or a hold is on. The installed state is not touched by a hold and
 * goes on collecting events behind it.
 */
#include "engine/input/Input.h"

#include "engine/input/InputState.h"

namespace engine {

namespace {
const InputState emptyState;
const InputState* current = &emptyState;
int systemViewHolds = 0;
bool holdEndsWithFrame = false;

// A hold swaps the whole state, so held keys and the pointer position read as empty too.
const InputState& Read() {
    return Input::IsHeldForSystemView() ? emptyState : *current;
}
}  // namespace

bool Input::GetKey(KeyCode key) {
    return Read().GetKey(key);
}

bool Input::GetKeyDown(KeyCode key) {
    return Read().GetKeyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
    return Read().GetKeyUp(key);
}

bool Input::anyKeyDown() {
    return Read().anyKeyDown();
}

bool Input::GetMouseButton(int button) {
    return Read().GetButton(button);
}

bool Input::GetMouseButtonDown(int button) {
    return Read().GetButtonDown(button);
}

bool Input::GetMouseButtonUp(int button) {
    return Read().GetButtonUp(button);
}

PointF Input::mousePosition() {
    return Read().pointerPosition();
}

float Input::mouseScrollDeltaY() {
    return Read().scrollDeltaY();
}

void Input::Use(const InputState* state) {
    // Keeps current non-null, because Read dereferences it without a check.
    current = state != nullptr ? state : &emptyState;
}

void Input::HoldForSystemView(bool hold) {
    if (hold) {
        ++systemViewHolds;
    } else if (systemViewHolds > 0) {
        --systemViewHolds;
        // With two holds on, the first release changes nothing for readers; after the second, this
        // flag alone keeps the hold until BeginFrame.
        holdEndsWithFrame = true;
    }
}

bool Input::IsHeldForSystemView() {
    return systemViewHolds > 0 || holdEndsWithFrame;
}

void Input::BeginFrame() {
    holdEndsWithFrame = false;
}

}  // namespace engine
