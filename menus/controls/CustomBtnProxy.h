#pragma once
// A self-made button whose actions run when the pointer comes up after a press that began on
// it, wherever the pointer is then: the selected picture while pressed, the normal one
// otherwise. Each press and release is logged with the object's name.

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Image;
}

namespace Kestrova {

class CustomBtnProxy final : public engine::Component,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler {
public:
    static constexpr std::string_view className = "CustomBtnProxy";

    // Set the first time any such button runs its actions; never cleared while the game runs.
    static inline bool wasPressedOnce = false;

    // Set with the screen.
    engine::Image* img = nullptr;
    engine::Sprite spriteNormal;
    engine::Sprite spriteSelected;
    std::unique_ptr<engine::UiEvent<>> onClick;  // may be absent: the button only changes looks

    // Makes `action` the only action of onClick, creating the event when there is none.
    void AddOnClickListener(std::function<void()> action);

    bool isPressed() const { return isPointerDown; }

    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;

protected:
    void Start() override;

private:
    void Show(const engine::Sprite& sprite);

    bool isPointerDown = false;
};

}  // namespace Kestrova
