/*
 * Moves a knob along x until it matches its toggle. Start places it at once; Update then compares
 * toggle and position afresh, so no change event is needed and a flip halfway simply turns the
 * knob round.
 */
#include "look/SwitchKnob.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "look/Theme.h"

namespace Kestrova::Look {

SwitchKnob::SwitchKnob(engine::Toggle& toggle, engine::RectTransform& knob, float offX, float onX)
    : toggle_(toggle), knob_(knob), offX_(offX), onX_(onX) {}

void SwitchKnob::Start() {
    MoveKnob(false);
}

void SwitchKnob::Update() {
    MoveKnob(true);
}

void SwitchKnob::MoveKnob(bool animate) {
    engine::Toggle* toggle = toggle_.Get();
    engine::RectTransform* knob = knob_.Get();
    // Either object may be gone before this component.
    if (toggle == nullptr || knob == nullptr) {
        return;
    }
    engine::Vector2 position = knob->anchoredPosition();
    const float target = toggle->isOn() ? onX_ : offX_;
    if (position.x == target) {
        return;
    }
    // The speed comes from the full travel: with 0.10 s, a 0.016 s frame covers 16 % of it.
    // Without animation the step is the whole remaining distance.
    const float step =
        animate ? std::abs(onX_ - offX_) * engine::Time::unscaledDeltaTime() / Theme::PRESS_SECONDS
                : std::abs(target - position.x);
    position.x = position.x < target ? std::min(target, position.x + step)
                                     : std::max(target, position.x - step);
    knob->SetAnchoredPosition(position);
}

}  // namespace Kestrova::Look
