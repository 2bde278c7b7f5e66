/*
 * Hands PlaceManagerWithScenes the manager's name, a function that creates it and a function that
 * equips a scene. The latter adds the dialog where a main menu canvas is found and then tries the
 * star panel, which checks the scene's name itself.
 */
#include "services/rating/RatingServices.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "menus/MainMenuScene.h"
#include "screens/ManagerPlacement.h"
#include "screens/summary/KSVSummarySceneController.h"
#include "services/rating/RTGDialogWindow.h"
#include "services/rating/RTGManager.h"
#include "services/rating/RatePanel.h"

namespace Kestrova {

namespace {

// Stops at the first root whose summary controller has a rate panel, so one call adds at most one
// RatePanel.
void AddStarPanel(const engine::Scene& scene) {
    if (scene.name() != KSVSummarySceneController::SceneName) {
        return;
    }
    for (engine::GameObject* root : scene.rootObjects()) {
        auto* summary = root->GetComponentInChildren<KSVSummarySceneController>(true);
        if (summary != nullptr && summary->ratePanel != nullptr) {
            RatePanel::AddTo(*summary->ratePanel);
            return;
        }
    }
}

}  // namespace

void InstallRatingServices() {
    PlaceManagerWithScenes<RTGManager>(
        std::string(RTGManager::OBJECT_NAME),
        [](engine::GameObject& object) -> RTGManager& { return object.AddComponent<RTGManager>(); },
        [](engine::Scene& scene) {
            if (engine::GameObject* canvas = FindMainMenuCanvas(scene)) {
                RTGDialogWindow::AddTo(*canvas);
            }
            AddStarPanel(scene);
        });
}

}  // namespace Kestrova
