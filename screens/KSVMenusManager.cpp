/*
 * Forwards navigation requests from scene controls to the scene loader. The scene-name methods go
 * through SwitchTo, while ToLastScene asks the loader directly; both get it from Loader, which
 * looks it up again when the stored reference is empty. Back presses go to KSVSceneLoadingHelper
 * instead.
 */
#include "screens/KSVMenusManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "screens/KSVSceneLoader.h"
#include "screens/KSVSceneLoadingHelper.h"

namespace Kestrova {

KSVMenusManager& KSVMenusManager::Instance() {
    return GetOrCreate(std::string(OBJECT_NAME));
}

void KSVMenusManager::Start() {
    KSVMenusManager* existing = GetInstance();
    // The copy leaves before it claims anything, so the first instance stays in place.
    if (existing != nullptr && existing != this) {
        engine::Destroy(gameObject());
        return;
    }
    gameObject().SetParent(nullptr);
    ClaimSingleInstance(*this, false);
    sceneLoader = KSVSceneLoader::FindInstance();
}

void KSVMenusManager::OnDestroy() {
    ReleaseSingleInstance(*this);
}

// The reference is weak and may be empty because no loader existed at Start or because it has
// since been destroyed. Null is still possible after the second search, so callers have to test
// the result.
KSVSceneLoader* KSVMenusManager::Loader() {
    if (sceneLoader.Get() == nullptr) {
        sceneLoader = KSVSceneLoader::FindInstance();
    }
    if (sceneLoader.Get() == nullptr) {
        engine::Debug::LogWarning(engine::Format("{0}: there is no scene loader", loggerClassName));
    }
    return sceneLoader.Get();
}

void KSVMenusManager::SwitchTo(std::string_view sceneName) {
    if (KSVSceneLoader* loader = Loader()) {
        loader->SwitchToScene(sceneName);
    }
}

void KSVMenusManager::ToMainMenu() {
    SwitchTo(KSVSceneLoadingHelper::MAIN_MENU_SCENE);
}

void KSVMenusManager::ToSettingsMenu() {
    SwitchTo(KSVSceneLoadingHelper::SETTINGS_SCENE);
}

void KSVMenusManager::ToStatsScene() {
    SwitchTo(KSVSceneLoadingHelper::STATISTICS_SCENE);
}

void KSVMenusManager::ToLastScene() {
    if (KSVSceneLoader* loader = Loader()) {
        loader->SwitchToLastScene();
    }
}

void KSVMenusManager::OnEscPressed(engine::Button* backButton) {
    KSVSceneLoadingHelper::OnEscPressed(backButton);
}

}  // namespace Kestrova
