/*
 * Keeps the start count and the rated flag in PlayerPrefs and works out from them whether a prompt
 * may be shown. Awake counts the run and installs the hooks through which the main menu and the
 * summary ask the current instance; OnDestroy takes the hooks out again. The dialog's answer
 * arrives through ConfirmRTG or CancelRTG, which change the state that CanDisplayRTGDialog reads.
 */
#include "services/rating/RTGManager.h"

#include <algorithm>

#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/platform/PlayerPrefs.h"
#include "menus/MainMenuHooks.h"
#include "screens/summary/KSVSummarySceneController.h"
#include "services/analytics/AnalyticsHelper.h"

namespace Kestrova {

namespace {

using engine::PlayerPrefs;

void InstallHooks() {
    MainMenuHooks::Current().canDisplayRTGDialog = [] {
        const RTGManager* manager = RTGManager::instance();
        return manager != nullptr && manager->CanDisplayRTGDialog();
    };
    KSVSummarySceneController::SetUserAlreadyRatedHook([] {
        const RTGManager* manager = RTGManager::instance();
        // Without a manager the answer is yes, while the dialog hook above answers no, so both
        // then speak against prompting.
        return manager == nullptr || manager->UserAlreadyRated();
    });
}

void RemoveHooks() {
    MainMenuHooks::Current().canDisplayRTGDialog = nullptr;
    KSVSummarySceneController::SetUserAlreadyRatedHook({});
}

}  // namespace

void RTGManager::Awake() {
    // A second instance stops here, so it neither counts a start nor installs hooks.
    if (!ClaimSingleInstance(*this)) {
        return;
    }
    if (sessionStart) {
        sessionStart = false;
        rtgAppStartNumberCounter = PlayerPrefs::GetInt(RTG_APP_START_COUNTER_KEY, 0) + 1;
        // Flushed with the next write of the store.
        PlayerPrefs::SetInt(RTG_APP_START_COUNTER_KEY, rtgAppStartNumberCounter);
    }
    InstallHooks();
}

void RTGManager::OnDestroy() {
    // Must be checked before the claim is released: a duplicate being destroyed has to leave the
    // living instance's hooks in place.
    if (GetInstance() == this) {
        RemoveHooks();
    }
    ReleaseSingleInstance(*this);
}

bool RTGManager::CanDisplayRTGDialog() const {
    // At start 15 a player who has neither rated nor refused gets true, at start 16 false.
    return !UserAlreadyRated() && canShowDuringThisSession &&
           std::find(RTG_DIALOG_STARTS.begin(), RTG_DIALOG_STARTS.end(),
                     rtgAppStartNumberCounter) != RTG_DIALOG_STARTS.end();
}

bool RTGManager::UserAlreadyRated() const {
    return PlayerPrefs::GetInt(RTG_CONFIRM_KEY, 0) == 1;
}

void RTGManager::ConfirmRTG() {
    SetHasUserRated(true);
    if (Utils::AnalyticsHelper* analytics = Utils::AnalyticsHelper::instance()) {
        analytics->LogRTGDialogDecision(true);
    }
    OpenRTGSite();
}

void RTGManager::CancelRTG() {
    // Kept in memory only, so a refusal at start 5 still lets start 15 ask.
    canShowDuringThisSession = false;
    if (Utils::AnalyticsHelper* analytics = Utils::AnalyticsHelper::instance()) {
        analytics->LogRTGDialogDecision(false);
    }
}

void RTGManager::SetHasUserRated(bool isRated) {
    PlayerPrefs::SetInt(RTG_CONFIRM_KEY, isRated ? 1 : 0);
    PlayerPrefs::Save();
}

void RTGManager::OpenRTGSite() {
    if (!engine::Application::OpenURL(RTG_SITE)) {
        engine::Debug::LogWarning(
            engine::Format("{0}: the store page could not be opened", loggerClassName));
    }
}

}  // namespace Kestrova
