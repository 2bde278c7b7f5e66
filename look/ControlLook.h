#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "look/Theme.h"

namespace engine {
class CanvasGroup;
}

namespace Kestrova::Look {

// The motion and fade a control's colour tint cannot give: while the pointer holds it down it
// shrinks a little (PRESS_SCALE over PRESS_SECONDS) and comes back on release; while its
// Selectable is not interactable the whole control (label and icon too) fades to
// DISABLED_ALPHA through a CanvasGroup on the object. Runs on real time, so it also works while
// game time is frozen.
class ControlLook final : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
public:
    static constexpr float DISABLED_ALPHA = 0.4f;

    bool isHeld() const { return held_; }

    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    bool Interactable() const;

    engine::CanvasGroup* group_ = nullptr;
    float scale_ = 1.f;
    bool held_ = false;
};

}  // namespace Kestrova::Look
