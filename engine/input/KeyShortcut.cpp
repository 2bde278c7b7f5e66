/*
 * Stores a shortcut's key and a weak reference to the control focused afterwards.
 */
#include "engine/input/KeyShortcut.h"

#include "engine/ui/Selectable.h"

namespace engine {

KeyShortcut& KeyShortcut::Set(KeyCode key, Selectable* focusAfter) {
    key_ = key;
    focusAfter_ = WeakRef<Selectable>(focusAfter);
    return *this;
}

}  // namespace engine
