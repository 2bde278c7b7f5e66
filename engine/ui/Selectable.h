#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Graphic;

// The base of controls the player presses (Button, Toggle): the interactable switch and the
// look of the target graphic, tinted for normal, pressed and disabled. A control is
// interactable only while it is active and enabled, its own switch is on and no CanvasGroup
// above it says otherwise.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    struct ColorBlock {
        Color normal = Color::WHITE;
        Color pressed{0.78f, 0.78f, 0.78f, 1.f};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }
    // Keyboard focus comes to this control only after every other one (an advert over the
    // screen): never first, never between the screen's own controls.
    bool focusLast() const { return focusLast_; }
    void SetFocusLast(bool value) { focusLast_ = value; }

    // The graphic tinted by the control's state; the Graphic on the same object by default.
    Graphic* targetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

    // When the control was last shown (became active and enabled), as a count that grows with
    // every control shown; LastShownSerial() is the newest. Input compares it with the count at
    // the start of a frame's events to tell controls the player has not seen drawn yet.
    std::uint64_t shownSerial() const { return shownSerial_; }
    static std::uint64_t LastShownSerial();

protected:
    Selectable() = default;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Keeps the look in step with groups above that change on their own.
    void Update() override;

private:
    void ApplyLook();

    std::uint64_t shownSerial_ = 0;
    bool interactable_ = true;
    bool pressed_ = false;
    bool focusLast_ = false;
    WeakRef<Graphic> targetGraphic_;
    ColorBlock colors_;
};

}  // namespace engine
