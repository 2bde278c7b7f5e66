/*
 * Tracks whether a control is pressed and usable, and tints its target graphic to match. Pointer,
 * enable and setter calls change the state and then run ApplyLook, which Update repeats. ApplyLook
 * works the tint out afresh from IsInteractable and pressed_.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {
std::uint64_t lastShownSerial = 0;
}  // namespace

std::uint64_t Selectable::LastShownSerial() {
    return lastShownSerial;
}

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    if (!value) {
        pressed_ = false;
    }
    ApplyLook();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() &&
           CanvasGroup::EffectAt(gameObject()).interactable;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = WeakRef<Graphic>(graphic);
    ApplyLook();
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    ApplyLook();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    // A press on a control that is not interactable is not recorded, so it does not show as
    // pressed if the control becomes interactable before the pointer is released.
    pressed_ = IsInteractable();
    ApplyLook();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ApplyLook();
}

void Selectable::Awake() {
    if (!targetGraphic_) {
        targetGraphic_ = WeakRef<Graphic>(gameObject().GetComponent<Graphic>());
    }
}

void Selectable::OnEnable() {
    // Incremented before it is stored, so the first control enabled gets 1 and 0 means never
    // enabled.
    shownSerial_ = ++lastShownSerial;
    ApplyLook();
}

void Selectable::OnDisable() {
    pressed_ = false;
    ApplyLook();
}

void Selectable::Update() {
    ApplyLook();
}

void Selectable::ApplyLook() {
    Graphic* graphic = targetGraphic_.Get();
    if (graphic == nullptr) {
        return;
    }
    if (!IsInteractable()) {
        graphic->SetTint(colors_.disabled);
    } else {
        graphic->SetTint(pressed_ ? colors_.pressed : colors_.normal);
    }
}

}  // namespace engine
