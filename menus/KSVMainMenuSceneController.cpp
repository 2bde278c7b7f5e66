/*
 * Runs the main menu: it refreshes what the screen shows whenever it is enabled, and at the start
 * goes through the prompts and the banner. Awake records the object's name in a static, by which
 * FindInstance later finds the controller. The button operations pass on to KSVSceneLoadingHelper,
 * to the store page or to functions in MainMenuHooks; a hook may be unset, so it is tested before
 * it is called.
 */
#include "menus/KSVMainMenuSceneController.h"

#include "core/KSVGamePointsHelper.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "localisation/TranslationApplyScript.h"
#include "menus/MainMenuHooks.h"
#include "menus/StoreLinks.h"
#include "screens/KSVSceneLoader.h"
#include "screens/KSVSceneLoadingHelper.h"
#include "screens/SceneActivator.h"
#include "screens/gallery/KSVGallerySceneController.h"

namespace Kestrova {

namespace {

using engine::Debug;
using engine::Format;

// Runs a hook of a later service, or logs that the service is not there.
template <class Hook, class... Args>
void RunHook(const Hook& hook, std::string_view what, Args&&... args) {
    // An unset hook is an expected case: the tap ends in a log line and nothing else.
    if (hook) {
        hook(std::forward<Args>(args)...);
    } else {
        Debug::Log(
            Format("{0}: {1}: not available", KSVMainMenuSceneController::loggerClassName, what));
    }
}

}  // namespace

// The name is empty until an Awake has run. Looking the object up each time, instead of keeping a
// pointer, means that an unloaded menu gives null and not a dangling pointer.
KSVMainMenuSceneController* KSVMainMenuSceneController::FindInstance() {
    if (objectName.empty()) {
        return nullptr;
    }
    engine::GameObject* object = engine::FindObjectByName(objectName);
    return object != nullptr ? object->GetComponent<KSVMainMenuSceneController>() : nullptr;
}

void KSVMainMenuSceneController::Awake() {
    objectName = gameObject().name();
    if (moreGamesButton != nullptr) {
        moreGamesButton->gameObject().SetActive(true);
        // The listener holds a plain this, so the button must not be clicked after the controller
        // is gone.
        moreGamesButton->onClick().AddListener([this] { GoToMoreGamesScene(); });
    }
}

void KSVMainMenuSceneController::Start() {
    sceneLoader = KSVSceneLoader::FindInstance();
    const MainMenuHooks& hooks = MainMenuHooks::Current();
    if (hooks.canDisplayRTGDialog && hooks.canDisplayRTGDialog() && hooks.showRTGDialog) {
        hooks.showRTGDialog();
    }
    if (hooks.showTrackingConsentIfNeeded) {
        hooks.showTrackingConsentIfNeeded();
    }
    // The banner waits for the consent dialog only when one is due; if none is due, or either
    // consent hook is unset, it starts at once.
    if (hooks.isConsentDialogDue && hooks.showConsentDialog) {
        if (hooks.isConsentDialogDue()) {
            // The dialog may answer after the menu is unloaded; the weak reference then gives null
            // and no banner starts.
            engine::WeakRef<KSVMainMenuSceneController> self(this);
            hooks.showConsentDialog([self] {
                if (KSVMainMenuSceneController* menu = self.Get()) {
                    menu->StartBanner();
                }
            });
        } else {
            StartBanner();
        }
    } else {
        StartBanner();
    }
    // Repeats the call made in OnEnable, which does nothing while the translator is not inited.
    OnLanguageChange();
}

void KSVMainMenuSceneController::OnEnable() {
    ShowDiamonds();
    ShowVariantEntries();
    OnLanguageChange();
}

void KSVMainMenuSceneController::Update() {
    if (SceneActivator::IsBackPressedOn(*this)) {
        engine::Application::Quit();
    }
}

void KSVMainMenuSceneController::OnLanguageChange() {
    if (translator != nullptr && translator->inited()) {
        translator->UpdateNoTranslationsFields();
        translator->ApplyTranslations();
    }
}

void KSVMainMenuSceneController::StartBanner() {
    if (const auto& banner = MainMenuHooks::Current().showBannerWithDelay) {
        banner(BANNER_DELAY_SECONDS);
    }
}

void KSVMainMenuSceneController::ShowDiamonds() {
    if (diamondsText != nullptr) {
        diamondsText->SetText(std::to_string(KSVGamePointsHelper::ReinitPointsIfNeeded(false)));
    }
}

void KSVMainMenuSceneController::GoToGameScene() {
    KSVSceneLoadingHelper::LoadGameScenesAndStartSinglePlayerNormalGame();
}

// Starts the same game as GoToGameScene; keep the two alike.
void KSVMainMenuSceneController::LoadGameScene() {
    KSVSceneLoadingHelper::LoadGameScenesAndStartSinglePlayerNormalGame();
}

void KSVMainMenuSceneController::GoToCategoryScene() {
    KSVSceneLoadingHelper::ToCategoryScene();
}

void KSVMainMenuSceneController::GoToSettingsScene() {
    KSVSceneLoadingHelper::ToSettingsMenu();
}

void KSVMainMenuSceneController::GoToStatsScene() {
    KSVSceneLoadingHelper::ToStatsScene();
}

void KSVMainMenuSceneController::GoToAboutScene() {
    KSVSceneLoadingHelper::ToAboutScene();
}

void KSVMainMenuSceneController::GoToGalleryScene() {
    KSVSceneLoadingHelper::ToGalleryScene();
    // Looked up only after the switch to the gallery was asked for. If no controller is found, the
    // switch stands and a warning is logged.
    if (KSVGallerySceneController* gallery = KSVGallerySceneController::FindInstance()) {
        gallery->ShowGalleryWithSwitch();
    } else {
        Debug::LogWarning(Format("{0}: ShowGalleryWithSwitch: no gallery screen", loggerClassName));
    }
}

// Changes the scene even when the hook is unset; only the call that follows is skipped and logged.
void KSVMainMenuSceneController::GoToMoreGamesScene() {
    KSVSceneLoadingHelper::ToMoreGamesScene();
    RunHook(MainMenuHooks::Current().showMoreGamesWithSwitch, "ShowMoreGamesWithSwitch");
}

void KSVMainMenuSceneController::GoToLeaderBoards() {
    RunHook(MainMenuHooks::Current().showLeaderboards, "ShowLeaderboards");
}

// Unlike GoToMoreGamesScene this loads no scene: it opens the developer's store page by its URL.
void KSVMainMenuSceneController::GoToMoreGames() {
    engine::Application::OpenURL(std::string(STORE_DEVELOPER_PAGE_URL));
}

}  // namespace Kestrova
