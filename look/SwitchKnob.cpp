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
    engine::Vector2 position = knob_.anchoredPosition();
    position.x = toggle_.isOn() ? onX_ : offX_;
    knob_.SetAnchoredPosition(position);
}

void SwitchKnob::Update() {
    engine::Vector2 position = knob_.anchoredPosition();
    const float target = toggle_.isOn() ? onX_ : offX_;
    if (position.x == target) {
        return;
    }
    const float step =
        std::abs(onX_ - offX_) * engine::Time::unscaledDeltaTime() / Theme::PRESS_SECONDS;
    position.x = position.x < target ? std::min(target, position.x + step)
                                     : std::max(target, position.x - step);
    knob_.SetAnchoredPosition(position);
}

}  // namespace Kestrova::Look
