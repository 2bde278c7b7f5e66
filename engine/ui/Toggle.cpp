/*
 * Switches a toggle on and off and keeps its group informed. Clicks and the public setters meet in
 * Set, which updates the graphic, then the group, then runs the toggle's own listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) {
    if (group == group_.Get()) {
        return;
    }
    if (ToggleGroup* old = group_.Get()) {
        old->Unregister(*this);
    }
    group_ = WeakRef<ToggleGroup>(group);
    if (group != nullptr) {
        group->Register(*this);
        // A toggle that joins while on switches the other members off, without running their
        // listeners.
        if (isOn_) {
            group->NotifyToggleOn(*this, false);
        }
    }
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = WeakRef<Graphic>(graphic);
    ShowGraphic();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) {
        SetIsOn(!isOn_);
    }
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = group_.Get()) {
        group->Unregister(*this);
    }
}

void Toggle::Set(bool value, bool notify, bool force) {
    if (value == isOn_) {
        return;
    }
    ToggleGroup* group = group_.Get();
    if (!value && !force && group != nullptr && !group->allowSwitchOff()) {
        return;  // the group keeps one toggle on
    }
    // Changed before the group is told, so listeners of the toggles it switches off already see
    // this one on.
    isOn_ = value;
    ShowGraphic();
    if (value && group != nullptr) {
        group->NotifyToggleOn(*this, notify);
    }
    if (notify) {
        onValueChanged_.Invoke(value);
    }
}

void Toggle::ShowGraphic() {
    if (Graphic* graphic = graphic_.Get()) {
        graphic->SetEnabled(isOn_);
    }
}

}  // namespace engine
