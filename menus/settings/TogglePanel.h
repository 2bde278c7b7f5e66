#pragma once
// A two-toggle switch (off and on of one group) with a picture that is dimmed while the minus
// toggle is on. Main thread only.

#include "engine/core/Component.h"

namespace engine {
class Image;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace Kestrova {

class TogglePanel : public engine::Component {
public:
    static constexpr float ON_ALPHA = 1.f;
    static constexpr float OFF_ALPHA = 0.5f;

    engine::Toggle* toggleBtnMinus = nullptr;
    engine::Toggle* toggleBtnPlus = nullptr;
    engine::ToggleGroup* toggleGroup = nullptr;
    engine::Image* textImage = nullptr;  // dimmed while the minus toggle is on

    // Bound to both toggles' value change.
    void OnValueChanged();
};

}  // namespace Kestrova
