#pragma once
// The program's screens with the consent and rating services installed as the program has
// them, on a store prepared as a given start of the application left it: a new run of the
// application each time (the rating's per-run switches reset), a player who taps and presses
// Back, and the paths of the prompts' controls.

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "../menus/MenuPlayer.h"
#include "engine/platform/PlayerPrefs.h"
#include "menus/MainMenuHooks.h"
#include "menus/privacy/PrivacyPolicyHooks.h"
#include "menus/privacy/PrivacyPolicyScene.h"
#include "menus/settings/SettingsScene.h"
#include "screens/summary/KSVSummarySceneController.h"
#include "services/consent/ConsentServices.h"
#include "services/rating/RTGManager.h"
#include "services/rating/RatingServices.h"

namespace Kestrova::testing {

inline const std::string MENU = "MainMenuScene/MainMenuCanvas/";
inline const std::string CONSENT_DIALOG = MENU + "PrivatePolicyDialog";
inline const std::string CONSENT_YES = CONSENT_DIALOG + "/Card/YesButton";
inline const std::string CONSENT_NO = CONSENT_DIALOG + "/Card/NoButton";
inline const std::string RTG_DIALOG = MENU + "RTGDialog";
inline const std::string RTG_YES = RTG_DIALOG + "/Card/YesButton";
inline const std::string RTG_NO = RTG_DIALOG + "/Card/NoButton";
inline const std::string PRIVACY = "PrivacyPolicyScene/PrivacyPolicyCanvas/";
inline const std::string PRIVACY_COUNTER = PRIVACY + "PersonalisedAdsCounter/";
inline const std::string STARS = "SummaryScene/SummaryCanvas/RateScroll/Content/RatePanel/";

// The store as the given number of earlier starts left it, consent answered or not.
struct EarlierRuns {
    EarlierRuns(int starts = 0, bool consentAnswered = false, std::function<void()> more = {})
        : starts(starts), consentAnswered(consentAnswered), more(std::move(more)) {}
    int starts;
    bool consentAnswered;
    std::function<void()> more;  // further keys
};

inline void PrepareStore(const EarlierRuns& runs) {
    if (runs.starts > 0) {
        engine::PlayerPrefs::SetInt(RTGManager::RTG_APP_START_COUNTER_KEY, runs.starts);
        engine::PlayerPrefs::SetInt("privatePolicyDefaultMode", 1);
        engine::PlayerPrefs::SetInt("nonPersonalisedAdsEnabled", 1);
    }
    if (runs.consentAnswered) {
        engine::PlayerPrefs::SetInt("privatePolicyAdDialogWasDisplayed", 1);
    }
    if (runs.more) {
        runs.more();
    }
}

inline MenuPlayer::Setup PromptsSetup(EarlierRuns runs = {}, int width = 540, int height = 960,
                                      std::string language = "en") {
    MenuPlayer::Setup setup;
    setup.width = width;
    setup.height = height;
    setup.language = std::move(language);
    setup.prepareStore = [runs = std::move(runs)] {
        RTGManager::ResetSession();
        PrepareStore(runs);
    };
    setup.registerScreens = [] {
        RegisterSettingsScene();
        RegisterPrivacyPolicyScene();
        InstallRatingServices();
        InstallConsentServices();
    };
    return setup;
}

// Hooks are process-wide: a test's leftovers must not reach the next one.
inline void ClearHooks() {
    MainMenuHooks::Current() = {};
    PrivacyPolicyHooks::Current() = {};
    KSVSummarySceneController::SetUserAlreadyRatedHook({});
    RTGManager::ResetSession();
}

// Loads the menu set anew (as after a game): the menu's first run comes again.
inline bool ReloadMenus(MenuPlayer& player) {
    KSVSceneLoadingHelper::LoadMenuScenes();
    return player.StepUntilShown(KSVSceneLoadingHelper::MAIN_MENU_SCENE);
}

}  // namespace Kestrova::testing
