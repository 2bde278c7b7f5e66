#include "engine/input/Input.h"

#include "engine/input/InputState.h"

namespace engine {

namespace {
const InputState emptyState;
const InputState* current = &emptyState;
}  // namespace

bool Input::GetKey(KeyCode key) {
    return current->GetKey(key);
}

bool Input::GetKeyDown(KeyCode key) {
    return current->GetKeyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
    return current->GetKeyUp(key);
}

bool Input::anyKeyDown() {
    return current->anyKeyDown();
}

bool Input::GetMouseButton(int button) {
    return current->GetButton(button);
}

bool Input::GetMouseButtonDown(int button) {
    return current->GetButtonDown(button);
}

bool Input::GetMouseButtonUp(int button) {
    return current->GetButtonUp(button);
}

PointF Input::mousePosition() {
    return current->pointerPosition();
}

float Input::mouseScrollDeltaY() {
    return current->scrollDeltaY();
}

void Input::Use(const InputState* state) {
    current = state != nullptr ? state : &emptyState;
}

}  // namespace engine
