/*
 * Turns presses and the control's interactable state into scale and alpha. The pointer handlers
 * just set a flag; Update reads it and eases the scale. Awake comes first, since Update needs the
 * CanvasGroup it finds or adds.
 */
#include "look/ControlLook.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Kestrova::Look {

void ControlLook::OnPointerDown(const engine::PointerEventData&) {
    held_ = Interactable();
}

void ControlLook::OnPointerUp(const engine::PointerEventData&) {
    held_ = false;
}

void ControlLook::Awake() {
    group_ = gameObject().GetComponent<engine::CanvasGroup>();
    if (group_ == nullptr) {
        group_ = &gameObject().AddComponent<engine::CanvasGroup>();
    }
    Update();
}

void ControlLook::OnDisable() {
    held_ = false;
    scale_ = 1.f;
    engine::RectTransform::Of(gameObject()).SetLocalScale(engine::Vector2::ONE);
}

void ControlLook::Update() {
    const bool interactable = Interactable();
    group_->SetAlpha(interactable ? 1.f : DISABLED_ALPHA);
    // A control disabled mid-press lets go for good: once enabled again, it needs a fresh press to
    // shrink.
    held_ = held_ && interactable;
    const float target = held_ ? Theme::PRESS_SCALE : 1.f;
    if (scale_ == target) {
        return;
    }
    // The full 0.04 shrink takes 0.10 s, so a 0.016 s frame moves 0.0064; the clamp lands exactly
    // on the target, so the equality test above can end the motion.
    const float step =
        (1.f - Theme::PRESS_SCALE) * engine::Time::unscaledDeltaTime() / Theme::PRESS_SECONDS;
    scale_ = scale_ < target ? std::min(target, scale_ + step) : std::max(target, scale_ - step);
    engine::RectTransform::Of(gameObject()).SetLocalScale({scale_, scale_});
}

bool ControlLook::Interactable() const {
    const auto* control = gameObject().GetComponent<engine::Selectable>();
    return control == nullptr || control->IsInteractable();
}

}  // namespace Kestrova::Look
