#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
class Toggle;
}  // namespace engine

namespace Kestrova::Look {

// Slides a switch's knob to the side its toggle is on (right for on), in PRESS_SECONDS of real
// time; a toggle set from code (even without notification) is followed too.
class SwitchKnob final : public engine::Component {
public:
    // The knob moves between offX and onX (anchored x positions).
    SwitchKnob(engine::Toggle& toggle, engine::RectTransform& knob, float offX, float onX);

protected:
    void Start() override;
    void Update() override;

private:
    void MoveKnob(bool animate);

    engine::WeakRef<engine::Toggle> toggle_;
    engine::WeakRef<engine::RectTransform> knob_;
    float offX_;
    float onX_;
};

}  // namespace Kestrova::Look
