/*
 * Sets the picture's opacity from whichever of the two toggles is on.
 */
#include "menus/settings/TogglePanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace Kestrova {

void TogglePanel::OnValueChanged() {
    if (textImage == nullptr) {
        return;
    }
    // Minus is tested first; with neither on, the opacity stays.
    if (toggleBtnMinus != nullptr && toggleBtnMinus->isOn()) {
        textImage->SetAlpha(OFF_ALPHA);
    } else if (toggleBtnPlus != nullptr && toggleBtnPlus->isOn()) {
        textImage->SetAlpha(ON_ALPHA);
    }
}

}  // namespace Kestrova
