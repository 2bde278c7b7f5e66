/*
 * Keeps the active index, the toggles and the opacity of their pictures in step, whether a change
 * comes from code or from a click.
 */
#include "menus/settings/ToggleBoardButtonsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace Kestrova {

void ToggleBoardButtonsPanel::SetActiveToggleIndex(std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(toggleList.size())) {
        engine::Debug::LogWarning(
            engine::Format("SetActiveToggleIndex: Wrong activeToggleIndex: {0}", index));
        return;
    }
    // Set before the toggles change. Switching all off makes OnValueChanged run with none on,
    // which leaves the index alone, so it holds even if the entry at this index is null.
    activeToggleIndex = index;
    if (toggleGroup != nullptr) {
        toggleGroup->SetAllTogglesOff(true);
    }
    if (engine::Toggle* toggle = toggleList[static_cast<std::size_t>(index)]) {
        toggle->SetIsOn(true);
    }
}

void ToggleBoardButtonsPanel::OnValueChanged() {
    for (std::size_t i = 0; i < toggleList.size(); ++i) {
        engine::Toggle* toggle = toggleList[i];
        if (toggle == nullptr) {
            continue;
        }
        auto* picture = toggle->gameObject().GetComponentInChildren<engine::Image>(true);
        // With no toggle on, the last active index is kept.
        if (toggle->isOn()) {
            activeToggleIndex = static_cast<std::int32_t>(i);
        }
        if (picture != nullptr) {
            picture->SetAlpha(toggle->isOn() ? ON_ALPHA : OFF_ALPHA);
        }
    }
}

}  // namespace Kestrova
