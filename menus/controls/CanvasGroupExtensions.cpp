/*
 * Passes interactivity and opacity on as two independent values, so a faded group can stay usable
 * and a fully visible one can be locked; the opacity is handed over without clamping.
 */
#include "menus/controls/CanvasGroupExtensions.h"

#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/ui/CanvasGroup.h"

namespace Kestrova {

void CanvasGroupExtensions::SetTransparency(engine::CanvasGroup* canGroupBtn, float p_transparency,
                                            bool interactable) {
    if (canGroupBtn == nullptr) {
        engine::Debug::LogWarning(engine::Format("{0}: canvas group is null", loggerClassName));
        return;
    }
    canGroupBtn->SetInteractable(interactable);
    canGroupBtn->SetAlpha(p_transparency);
}

}  // namespace Kestrova
