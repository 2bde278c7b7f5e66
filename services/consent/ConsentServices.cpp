/*
 * Registers two managers with the placement helper, giving for each an object name and a function
 * that adds the component. The consent manager also passes a step that works on a scene, because
 * its dialog belongs to a menu's canvas and not to the long-lived manager.
 */
#include "services/consent/ConsentServices.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "menus/MainMenuScene.h"
#include "screens/ManagerPlacement.h"
#include "services/consent/ATTrackingController.h"
#include "services/consent/PrivatePolicyDialogWindow.h"
#include "services/consent/PrivatePolicyManager.h"

namespace Kestrova {

void InstallConsentServices() {
    PlaceManagerWithScenes<PrivatePolicyManager>(
        std::string(PrivatePolicyManager::OBJECT_NAME),
        [](engine::GameObject& object) -> PrivatePolicyManager& {
            return object.AddComponent<PrivatePolicyManager>();
        },
        [](engine::Scene& scene) {
            // A scene without a main menu canvas gets no dialog.
            if (engine::GameObject* canvas = FindMainMenuCanvas(scene)) {
                PrivatePolicyDialogWindow::AddTo(*canvas);
            }
        });
    PlaceManagerWithScenes<ATTrackingController>(
        std::string(ATTrackingController::OBJECT_NAME),
        [](engine::GameObject& object) -> ATTrackingController& {
            return object.AddComponent<ATTrackingController>();
        });
}

}  // namespace Kestrova
