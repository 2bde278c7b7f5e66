/*
 * Re-fits the screens root by root: laid-out parts and growing labels come before the translators,
 * whose label fitting asks each growing label for its maximum.
 */
#include "localisation/TextSizeRefresh.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "localisation/TranslationApplyScript.h"
#include "look/GrowingLabel.h"
#include "look/TextSizeLayout.h"

namespace Kestrova {

void ApplyTextSizeToLoadedScenes() {
    const std::vector<engine::Scene*> scenes = engine::Runtime::Current().loadedScenes();
    for (engine::Scene* scene : scenes) {
        for (engine::GameObject* root : scene->rootObjects()) {
            Look::TextSizeLayout::Refit(*root);
            Look::GrowingLabel::Refit(*root);
            for (TranslationApplyScript* translator :
                 root->GetComponentsInChildren<TranslationApplyScript>(true)) {
                // One that has not run yet fits its labels when it starts.
                if (translator->inited()) {
                    // Goes first because ApplyTranslations cuts from fullText: this takes in what
                    // a screen has since written into a label it fills itself.
                    translator->UpdateNoTranslationsFields();
                    translator->ApplyTranslations();
                }
            }
        }
    }
}

}  // namespace Kestrova
