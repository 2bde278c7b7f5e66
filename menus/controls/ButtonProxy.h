#pragma once
// Press pictures of a button: the pressed picture while the pointer is down on it, the trigger
// picture otherwise.

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Image;
}

namespace Kestrova {

class ButtonProxy final : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
public:
    // Set with the screen.
    engine::Image* image = nullptr;
    engine::Sprite triggerSprite;
    engine::Sprite pressedSprite;

    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;
};

}  // namespace Kestrova
