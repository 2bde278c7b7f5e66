/*
 * Relabels the screen on each enable once the translator is initialised, and hands a Back press to
 * navigation together with the same button the top bar shows.
 */
#include "screens/PlaceholderSceneController.h"

#include "localisation/TranslationApplyScript.h"
#include "screens/KSVSceneLoadingHelper.h"
#include "screens/SceneActivator.h"

namespace Kestrova {

void PlaceholderSceneController::OnEnable() {
    if (translator != nullptr && translator->inited()) {
        translator->UpdateNoTranslationsFields();
        translator->ApplyTranslations();
    }
}

void PlaceholderSceneController::Update() {
    if (SceneActivator::IsBackPressedOn(*this)) {
        KSVSceneLoadingHelper::OnEscPressed(backButton);
    }
}

}  // namespace Kestrova
