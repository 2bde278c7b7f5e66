#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

// An on/off control. A click flips it; every change runs onValueChanged with the new value
// (unless set without notification). In a group, switching one on switches the others off
// first, and switching the last one off is refused unless the group allows all off. The
// graphic (a check mark) is drawn only while the toggle is on.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true, false); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false, false); }
    UiEvent<bool>& onValueChanged() { return onValueChanged_; }

    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* graphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(const PointerEventData& event) override;

protected:
    void OnDestroy() override;

private:
    friend class ToggleGroup;  // switches members off past the allow-all-off rule

    void Set(bool value, bool notify, bool force);
    void ShowGraphic();

    bool isOn_ = false;
    UiEvent<bool> onValueChanged_;
    WeakRef<ToggleGroup> group_;
    WeakRef<Graphic> graphic_;
};

}  // namespace engine
