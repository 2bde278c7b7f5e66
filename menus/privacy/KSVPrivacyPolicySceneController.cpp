/*
 * Shows the stored consent on a two-value counter and turns the counter back into a consent
 * decision when the player saves. Start fills the counter, selects the stored choice and relabels,
 * then sets started_, which lets OnEnable repeat the last two steps on later showings. Reading and
 * recording both go through the hooks in PrivacyPolicyHooks, and turning the counter records
 * nothing until SaveSettings runs. A language change arrives as a message and rebuilds the texts
 * without moving the counter's index.
 */
#include "menus/privacy/KSVPrivacyPolicySceneController.h"

#include <functional>
#include <string>

#include "core/PrefsValues.h"
#include "core/PrefsValuesMethods.h"
#include "core/TextLookup.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/ui/Text.h"
#include "localisation/TranslationApplyScript.h"
#include "menus/privacy/PrivacyPolicyHooks.h"
#include "menus/privacy/PrivacyPolicyTexts.h"
#include "menus/settings/CounterPanel.h"
#include "screens/KSVSceneLoadingHelper.h"
#include "screens/SceneActivator.h"

namespace Kestrova {

namespace {

using PrefsValues::YesNoValue;

// Until a choice is made (or without a consent manager) adverts are non-personalised.
bool NonPersonalisedAdsEnabled() {
    const auto& hook = PrivacyPolicyHooks::Current().nonPersonalisedAdsEnabled;
    // The test comes first because calling an empty std::function throws std::bad_function_call.
    return !hook || hook();
}

void OpenLink(std::string_view link) {
    engine::Application::OpenURL(link);
}

constexpr std::string_view ON_LANGUAGE_CHANGE = "OnLanguageChange";

}  // namespace

KSVPrivacyPolicySceneController::KSVPrivacyPolicySceneController() {
    // A language changed while the screen is shown relabels it too, the consent text included.
    RegisterMessage(std::string(ON_LANGUAGE_CHANGE),
                    std::function<void()>([this] { OnLanguageChange(); }));
}

void KSVPrivacyPolicySceneController::Start() {
    // The list has to be filled before the choice is shown: the counter ignores an index outside
    // its list, and with an empty list both indices are outside.
    FillCounter();
    ShowStoredChoice();
    OnLanguageChange();
    started_ = true;
}

void KSVPrivacyPolicySceneController::OnEnable() {
    // Before the first start the list is still empty; Start shows the choice then.
    if (started_) {
        ShowStoredChoice();
        OnLanguageChange();
    }
}

void KSVPrivacyPolicySceneController::Update() {
    if (SceneActivator::IsBackPressedOn(*this)) {
        ToLastScene();
    }
}

void KSVPrivacyPolicySceneController::FillCounter() {
    if (personalisedAdsCounterPanel == nullptr) {
        return;
    }
    // Assigns the list instead of appending, so a refill after a language change still leaves two
    // entries. NO before YES gives index 0 for "off" and 1 for "on".
    personalisedAdsCounterPanel->settingsList = {
        YesNoMethods::GetTranslatedValue(YesNoValue::NO),
        YesNoMethods::GetTranslatedValue(YesNoValue::YES),
    };
}

void KSVPrivacyPolicySceneController::ShowStoredChoice() {
    if (personalisedAdsCounterPanel != nullptr) {
        // The hook asks the opposite of what the counter shows: true (non-personalised) selects
        // index 0, false selects index 1.
        personalisedAdsCounterPanel->SetActiveCounterIndex(
            NonPersonalisedAdsEnabled() ? PERSONALISED_ADS_OFF_INDEX : PERSONALISED_ADS_ON_INDEX);
    }
}

void KSVPrivacyPolicySceneController::OnLanguageChange() {
    if (privacyPolicyDescText != nullptr) {
        privacyPolicyDescText->SetText(TextLookup::GetLangStringWithDefault(
            PRIVATE_POLICY_ADS_DIALOG_TEXT_KEY, PRIVATE_POLICY_ADS_DIALOG_TEXT_DEFAULT));
    }
    // "On" and "Off" follow the language as well.
    if (started_ && personalisedAdsCounterPanel != nullptr) {
        // The refill swaps only the words. An index of 1 stays 1, so a choice not yet saved
        // survives the language change, and ShowCounterText puts the new word on the label.
        FillCounter();
        personalisedAdsCounterPanel->ShowCounterText();
    }
    if (translator != nullptr && translator->inited()) {
        translator->UpdateNoTranslationsFields();
        translator->ApplyTranslations();
    }
}

void KSVPrivacyPolicySceneController::SaveSettings() {
    const bool allow =
        personalisedAdsCounterPanel != nullptr &&
        personalisedAdsCounterPanel->GetActiveCounterIndex() == PERSONALISED_ADS_ON_INDEX;
    const PrivacyPolicyHooks& hooks = PrivacyPolicyHooks::Current();
    // The hook names are inverted against the counter: "on" calls disableNonPersonalisedAds, "off"
    // calls enableNonPersonalisedAds. Without a counter panel allow is false, so a save then
    // counts as a refusal.
    const auto& record = allow ? hooks.disableNonPersonalisedAds : hooks.enableNonPersonalisedAds;
    if (record) {
        record();
    } else {
        engine::Debug::LogWarning(
            engine::Format("{0}: SaveSettings: no consent manager", loggerClassName));
    }
}

void KSVPrivacyPolicySceneController::ToLastScene() {
    // Asks for the settings menu by name, whereas the settings controller's own ToLastScene asks
    // the helper for the last scene.
    KSVSceneLoadingHelper::ToSettingsMenu();
}

void KSVPrivacyPolicySceneController::OpenBrindlecovePrivacyPolicyLink() {
    OpenLink(BRINDLECOVE_PRIVACY_POLICY_LINK);
}

void KSVPrivacyPolicySceneController::OpenAdmobPrivacyPolicyLink() {
    OpenLink(ADMOB_PRIVACY_POLICY_LINK);
}

void KSVPrivacyPolicySceneController::OpenAdmobOverviewLink() {
    OpenLink(ADMOB_OVERVIEW_LINK);
}

void KSVPrivacyPolicySceneController::OpenAdmobOptOutLink() {
    OpenLink(ADMOB_OPTOUT_LINK);
}

}  // namespace Kestrova
