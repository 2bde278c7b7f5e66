/*
 * Swaps the image's sprite on each pointer event and keeps no state; until the first event the
 * image shows whatever it was given.
 */
#include "menus/controls/ButtonProxy.h"

#include "engine/ui/Image.h"

namespace Kestrova {

void ButtonProxy::OnPointerDown(const engine::PointerEventData&) {
    if (image != nullptr) {
        image->SetSprite(pressedSprite);
    }
}

void ButtonProxy::OnPointerUp(const engine::PointerEventData&) {
    if (image != nullptr) {
        image->SetSprite(triggerSprite);
    }
}

}  // namespace Kestrova
