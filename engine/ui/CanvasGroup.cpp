/*
 * Combines the enabled groups on an object and its ancestors into one effect, walking up to the
 * root. Alphas multiply, so 0.5 under 0.5 gives 0.25, and one false flag is enough to switch
 * interaction or raycasts off.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.f, 1.f);
}

CanvasGroup::Effect CanvasGroup::EffectAt(const GameObject& object) {
    Effect effect;
    bool parentsCount = true;
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        bool ignoreAbove = false;
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) {
                continue;
            }
            effect.alpha *= group->alpha_;
            if (parentsCount) {
                effect.interactable = effect.interactable && group->interactable_;
                effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts_;
                ignoreAbove = ignoreAbove || group->ignoreParentGroups_;
            }
        }
        // Applied only after all groups on this object are merged, so their order does not matter.
        // From here up, the two flags are no longer taken from ancestors.
        parentsCount = parentsCount && !ignoreAbove;
    }
    return effect;
}

}  // namespace engine
