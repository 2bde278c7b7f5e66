/*
 * Keeps one controller alive across scene loads and stores a yes/no flag in the player
 * preferences, while the prompt requests themselves have no effect. Start claims the shared weak
 * reference and points the main menu's hook at a free function that looks the instance up again
 * when called. OnDestroy undoes both, but only for the object that holds the claim. The result
 * callback and the flag's accessors are static, so they work without an instance.
 */
#include "services/consent/ATTrackingController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/platform/PlayerPrefs.h"
#include "menus/MainMenuHooks.h"

namespace Kestrova {

namespace {

constexpr std::string_view SHORT_NAME = "ATTrackingController";

void ShowConsentIfNeededOnTheInstance() {
    if (ATTrackingController* controller = ATTrackingController::Instance()) {
        controller->ShowConsentDialogIfNeeded();
    }
}

}  // namespace

void ATTrackingController::Start() {
    // The first controller to start wins. A later one destroys its own whole object, which leaves
    // the winner's claim and hook as they are.
    if (_instance.Get() == nullptr) {
        engine::DontDestroyOnLoad(gameObject());
        _instance = engine::WeakRef<ATTrackingController>(this);
        MainMenuHooks::Current().showTrackingConsentIfNeeded = ShowConsentIfNeededOnTheInstance;
    } else if (_instance.Get() != this) {
        engine::Destroy(gameObject());
    }
}

void ATTrackingController::OnDestroy() {
    // A duplicate destroyed by Start comes through here too; without this test it would remove the
    // hook of the controller that stays.
    if (_instance.Get() == this) {
        _instance.Reset();
        MainMenuHooks::Current().showTrackingConsentIfNeeded = nullptr;
    }
}

bool ATTrackingController::ShowConsentDialogIfNeeded() {
    return false;
}

void ATTrackingController::RequestAuthorizationTracking(std::function<void(std::int32_t)>) {}

bool ATTrackingController::GetFirstIDFAConsentPopUpShown() {
    // A missing key and a stored 0 both read as false.
    return engine::PlayerPrefs::HasKey(PREF_IDFA_FIRST_CONSENT_POPUP_SHOWN_KEY) &&
           engine::PlayerPrefs::GetInt(PREF_IDFA_FIRST_CONSENT_POPUP_SHOWN_KEY, 0) != 0;
}

void ATTrackingController::SetFirstIDFAConsentPopUpShown(bool newValue) {
    engine::PlayerPrefs::SetInt(PREF_IDFA_FIRST_CONSENT_POPUP_SHOWN_KEY, newValue ? 1 : 0);
    engine::PlayerPrefs::Save();
}

void ATTrackingController::RequestTrackingCallback(std::int32_t result,
                                                   const std::string& message) {
    engine::Debug::Log(
        engine::Format("ATTrackingController:RequestTrackingCallback: result: {0}, message: {1}",
                       result, message));
    // Calling an empty std::function throws, so having no listener must be tested for.
    if (EventRequestTrackingCallback) {
        EventRequestTrackingCallback(result, message);
    }
}

void ATTrackingController::ShowConsentAfterCMPFinishedEvent() {
    engine::Debug::Log(engine::Format("{0}: ShowConsentAfterCMPFinishedEvent", SHORT_NAME));
}

}  // namespace Kestrova
