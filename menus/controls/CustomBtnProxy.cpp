/*
 * Turns pointer events into a picture change and a click. Pointer down shows the selected sprite,
 * and pointer up restores the normal one and then invokes onClick if it exists.
 */
#include "menus/controls/CustomBtnProxy.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/ui/Image.h"

namespace Kestrova {

void CustomBtnProxy::AddOnClickListener(std::function<void()> action) {
    if (onClick == nullptr) {
        onClick = std::make_unique<engine::UiEvent<>>();
    }
    // Old listeners go first, so calling this again replaces the action instead of stacking a
    // second one.
    onClick->RemoveAllListeners();
    onClick->AddListener(std::move(action));
}

void CustomBtnProxy::Start() {
    Show(spriteNormal);
}

void CustomBtnProxy::OnPointerDown(const engine::PointerEventData&) {
    engine::Debug::Log(engine::Format("{0}: OnPointerDown", gameObject().name()));
    Show(spriteSelected);
    isPointerDown = true;
}

void CustomBtnProxy::OnPointerUp(const engine::PointerEventData&) {
    engine::Debug::Log(engine::Format("{0}: OnPointerUp", gameObject().name()));
    Show(spriteNormal);
    // Cleared before the actions run, so an action that asks isPressed() gets false.
    isPointerDown = false;
    if (onClick != nullptr) {
        wasPressedOnce = true;
        onClick->Invoke();
    }
}

void CustomBtnProxy::Show(const engine::Sprite& sprite) {
    // A sprite already on show is not set again.
    if (img != nullptr && !(img->sprite() == sprite)) {
        img->SetSprite(sprite);
    }
}

}  // namespace Kestrova
