/*
 * Replays the object's fade-in on activation; without an Animator nothing happens.
 */
#include "game/dialogs/DialogFadeIn.h"

#include "engine/ui/Animator.h"

namespace Kestrova::Dialogs {

void DialogFadeIn::OnEnable() {
    if (auto* animator = GetComponent<engine::Animator>()) {
        animator->Play("Show");
    }
}

}  // namespace Kestrova::Dialogs
