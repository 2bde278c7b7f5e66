#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/KeyCode.h"

namespace engine {

class Selectable;

// A key that presses the control on this object, as a tap on it would, while the control can
// take the keyboard focus (shown, interactable, not covered). Afterwards the focus goes to
// `focusAfter` when that can take it, else to this control. The keyboard navigation reads it.
class KeyShortcut final : public Component {
public:
    KeyCode key() const { return key_; }
    Selectable* focusAfter() const { return focusAfter_.Get(); }
    KeyShortcut& Set(KeyCode key, Selectable* focusAfter = nullptr);

private:
    KeyCode key_ = KeyCode::None;
    WeakRef<Selectable> focusAfter_;
};

}  // namespace engine
