#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on. With allowSwitchOff the player may switch the one that
// is on off again; without it, one stays on once one was switched on.
class ToggleGroup final : public Component {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

    // Switches every toggle off, whatever allowSwitchOff says; each one that was on runs its
    // onValueChanged listeners when sendCallback is set.
    void SetAllTogglesOff(bool sendCallback = true);
    bool AnyTogglesOn() const;
    Toggle* GetFirstActiveToggle() const;
    std::vector<Toggle*> toggles() const;

private:
    friend class Toggle;  // membership and the on-notification come from the toggles

    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void NotifyToggleOn(Toggle& toggle, bool sendCallback);

    bool allowSwitchOff_ = false;
    std::vector<WeakRef<Toggle>> toggles_;
};

}  // namespace engine
