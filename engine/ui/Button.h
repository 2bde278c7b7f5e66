#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A pressable control: a click (press and release on it) runs the listeners of onClick, unless
// the button is not interactable.
class Button final : public Selectable, public IPointerClickHandler {
public:
    UiEvent<>& onClick() { return onClick_; }

    void OnPointerClick(const PointerEventData& event) override;

private:
    UiEvent<> onClick_;
};

}  // namespace engine
