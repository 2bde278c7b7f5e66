#pragma once
// The press and release sounds of one control (a button or a toggle): the AudioManager's press
// as the pointer goes down on it and its release as the pointer comes up, while the control is
// interactable. InstallControlSounds puts one on every control of every scene as it loads, so
// no screen has to bind the sounds control by control.

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Selectable;
}

namespace Kestrova {

class ControlSound final : public engine::Component,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler {
public:
    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;

private:
    bool IsPlayable() const;

    bool pressed_ = false;  // the release sounds only after a press that sounded
};

// Adds a load step to the running engine: every scene, once built, gets the AudioManager when
// there is none yet (a root object of that scene, kept across scene changes) and a ControlSound
// on each of its controls. Returns the step's id.
int InstallControlSounds();

}  // namespace Kestrova
