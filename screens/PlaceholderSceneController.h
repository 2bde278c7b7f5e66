#pragma once
// The controller of a screen that is not built yet: its top bar's back button (and the Back key)
// takes the screen's way back, and the screen relabels itself whenever it is shown.

#include "engine/core/Component.h"

namespace engine {
class Button;
}

class TranslationApplyScript;

namespace Kestrova {

class PlaceholderSceneController final : public engine::Component {
public:
    engine::Button* backButton = nullptr;
    TranslationApplyScript* translator = nullptr;

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace Kestrova
