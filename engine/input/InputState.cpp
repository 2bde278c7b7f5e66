/*
 * Turns key and button changes into held state plus the downs and ups of the current frame.
 * BeginFrame has to run before the frame's Set calls, because it clears the downs, ups and scroll
 * they record; held state and pointer position carry over. Unknown keys and buttons are ignored
 * when set and read as false.
 */
#include "engine/input/InputState.h"

namespace engine {

namespace {

bool ValidButton(int button) {
    return button >= 0 && button < InputState::BUTTON_COUNT;
}

std::size_t Index(KeyCode key) {
    return static_cast<std::size_t>(key);
}

// Guards the bitset lookups, whose operator[] does not check its index.
bool ValidKey(KeyCode key) {
    return key != KeyCode::None && Index(key) < Index(KeyCode::Count);
}

}  // namespace

void InputState::BeginFrame() {
    keysDown_.reset();
    keysDownWithShift_.reset();
    keysUp_.reset();
    buttonsDown_.fill(false);
    buttonsUp_.fill(false);
    scrollY_ = 0.f;
}

void InputState::SetKey(KeyCode key, bool pressed, bool shiftHeld) {
    if (!ValidKey(key)) {
        return;
    }
    const std::size_t i = Index(key);
    // Only a change from the held state counts, so a repeated press event is no new down. A press
    // and release within one frame leave both down and up set.
    if (pressed && !keysHeld_[i]) {
        keysDown_[i] = true;
        // If the key goes down twice in one frame, the later press decides the Shift flag.
        keysDownWithShift_[i] = shiftHeld;
    } else if (!pressed && keysHeld_[i]) {
        keysUp_[i] = true;
    }
    keysHeld_[i] = pressed;
}

void InputState::SetButton(int button, bool pressed) {
    if (!ValidButton(button)) {
        return;
    }
    const auto i = static_cast<std::size_t>(button);
    if (pressed && !buttonsHeld_[i]) {
        buttonsDown_[i] = true;
    } else if (!pressed && buttonsHeld_[i]) {
        buttonsUp_[i] = true;
    }
    buttonsHeld_[i] = pressed;
}

bool InputState::GetKey(KeyCode key) const {
    return ValidKey(key) && keysHeld_[Index(key)];
}

bool InputState::GetKeyDown(KeyCode key) const {
    return ValidKey(key) && keysDown_[Index(key)];
}

bool InputState::GetKeyDownWithShift(KeyCode key) const {
    return ValidKey(key) && keysDownWithShift_[Index(key)];
}

bool InputState::GetKeyUp(KeyCode key) const {
    return ValidKey(key) && keysUp_[Index(key)];
}

bool InputState::GetButton(int button) const {
    return ValidButton(button) && buttonsHeld_[static_cast<std::size_t>(button)];
}

bool InputState::GetButtonDown(int button) const {
    return ValidButton(button) && buttonsDown_[static_cast<std::size_t>(button)];
}

bool InputState::GetButtonUp(int button) const {
    return ValidButton(button) && buttonsUp_[static_cast<std::size_t>(button)];
}

}  // namespace engine
