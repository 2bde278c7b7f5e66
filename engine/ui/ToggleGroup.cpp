/*
 * Holds weak references to a group's toggles and switches the others off when one comes on.
 * Toggles register themselves and report through NotifyToggleOn. The loops work on the separate
 * list that toggles() builds, so a listener that changes the membership does not disturb them.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    for (Toggle* toggle : toggles()) {
        toggle->Set(false, sendCallback, true);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* toggle : toggles()) {
        if (toggle->isOn()) {
            return toggle;
        }
    }
    return nullptr;
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> alive;
    for (const WeakRef<Toggle>& ref : toggles_) {
        if (Toggle* toggle = ref.Get()) {
            alive.push_back(toggle);
        }
    }
    return alive;
}

void ToggleGroup::Register(Toggle& toggle) {
    // Expired references are dropped here, so they do not pile up as toggles come and go.
    std::erase_if(toggles_, [](const WeakRef<Toggle>& ref) { return !ref; });
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(toggles_,
                  [&toggle](const WeakRef<Toggle>& ref) { return !ref || ref.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    for (Toggle* other : toggles()) {
        if (other != &toggle) {
            // Forced, since Set would otherwise refuse to switch a toggle off while allowSwitchOff
            // is false.
            other->Set(false, sendCallback, true);
        }
    }
}

}  // namespace engine
