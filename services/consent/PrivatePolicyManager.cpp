/*
 * Holds the advert consent in memory, writes it to the preference store and tells subscribers of a
 * new choice. Awake works in a fixed order: claim the instance, reset if asked, write defaults if
 * none were written, load both values, install the hooks. The hooks therefore find loaded values.
 * Answers from the menu's dialog and from the privacy screen both end in RecordChoice. Hooks and
 * the advert request value look the instance up when called, so they also work while there is
 * none.
 */
#include "services/consent/PrivatePolicyManager.h"

#include <cstdint>

#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/platform/PlayerPrefs.h"
#include "menus/MainMenuHooks.h"
#include "menus/privacy/PrivacyPolicyHooks.h"

namespace Kestrova {

namespace {

using engine::Format;
using engine::PlayerPrefs;
using YesNoValue = PrefsValues::YesNoValue;

constexpr std::string_view NON_PERSONALISED = "1";
constexpr std::string_view PERSONALISED = "0";

template <class Action>
void OnInstance(Action action) {
    // Without a manager the action is skipped, so a choice made then is not recorded.
    if (PrivatePolicyManager* manager = PrivatePolicyManager::instance()) {
        action(*manager);
    }
}

void InstallHooks() {
    MainMenuHooks::Current().isConsentDialogDue = [] {
        const PrivatePolicyManager* manager = PrivatePolicyManager::instance();
        // With no manager the dialog is not due, as nothing could record its answer.
        return manager != nullptr && manager->CanDisplayPrivatePolicyDialog();
    };
    PrivacyPolicyHooks& privacy = PrivacyPolicyHooks::Current();
    privacy.nonPersonalisedAdsEnabled = [] {
        const PrivatePolicyManager* manager = PrivatePolicyManager::instance();
        // A missing manager reads as enabled, the same restrictive fallback that
        // NonPersonalisedAdsRequestValue uses.
        return manager == nullptr || manager->NonPersonalisedAdsEnabled() == YesNoValue::YES;
    };
    privacy.disableNonPersonalisedAds = [] {
        OnInstance([](PrivatePolicyManager& m) { m.DisableNonPersonalisedAds(); });
    };
    privacy.enableNonPersonalisedAds = [] {
        OnInstance([](PrivatePolicyManager& m) { m.EnableNonPersonalisedAds(); });
    };
}

void RemoveHooks() {
    MainMenuHooks::Current().isConsentDialogDue = nullptr;
    // Replaces the whole set with a default one, not just the hooks installed above.
    PrivacyPolicyHooks::Current() = {};
}

}  // namespace

std::string_view PrivatePolicyManager::NonPersonalisedAdsRequestValue() {
    const PrivatePolicyManager* manager = instance();
    // Only an explicit NO yields "0"; testing for YES instead would let a missing manager pass as
    // consent.
    return manager != nullptr && manager->NonPersonalisedAdsEnabled() == YesNoValue::NO
               ? PERSONALISED
               : NON_PERSONALISED;
}

void PrivatePolicyManager::Awake() {
    // A duplicate leaves here, before it can touch the stored values or the hooks.
    if (!ClaimSingleInstance(*this)) {
        return;
    }
    // Must come before the default check. With a stored mode of 1 and adverts allowed, the reset
    // sets the mode to 0, IsDefaultMode turns true, and the defaults overwrite the player's choice
    // with YES. The key for the displayed dialog is left as it was.
    if (resetDefaultMode) {
        ResetDefaultMode();
    }
    if (IsDefaultMode()) {
        InitDefaultPrivatePolicyData();
    }
    // Loads after the defaults are written, so a first start reads back the stored YES and not the
    // fallback for a missing key.
    LoadPrivatePolicySettings();
    // A missing key, or any number other than 1, counts as not displayed, which makes the dialog
    // due.
    dialogWasDisplayed_ = PlayerPrefs::GetInt(PRIVATE_POLICY_AD_DIALOG_WAS_DISPLAYED_KEY, 0) == 1
                              ? YesNoValue::YES
                              : YesNoValue::NO;
    DebugLog(Format("{0}: DialogWasDisplayed: {1}, NonPersonalisedAdsEnabled: {2}", loggerClassName,
                    ToString(dialogWasDisplayed_), ToString(nonPersonalisedAdsEnabled_)));
    InstallHooks();
}

void PrivatePolicyManager::OnDestroy() {
    // The hooks go before the claim is released, since this test relies on the claim. For a
    // duplicate it fails, and the living manager keeps its hooks.
    if (GetInstance() == this) {
        RemoveHooks();
    }
    ReleaseSingleInstance(*this);
}

bool PrivatePolicyManager::CanDisplayPrivatePolicyDialog() const {
    // The force flag keeps the dialog due even after the player has answered.
    return dialogWasDisplayed_ == YesNoValue::NO || showDialogByForce;
}

void PrivatePolicyManager::DisableNonPersonalisedAds() {
    RecordChoice(YesNoValue::NO);
}

void PrivatePolicyManager::EnableNonPersonalisedAds() {
    RecordChoice(YesNoValue::YES);
}

// Also marks the dialog as displayed when the choice comes from the privacy screen, so the menu no
// longer asks. Fields and store are updated before subscribers are told, so one that reads the
// manager gets the new choice. For example, DisableNonPersonalisedAds passes NO: the setting is
// saved as NO, allowed is true, subscribers receive true and the advert request value becomes "0".
void PrivatePolicyManager::RecordChoice(YesNoValue nonPersonalised) {
    SetPrivatePolicyAdDialogWasDisplayedValue(YesNoValue::YES);
    nonPersonalisedAdsEnabled_ = nonPersonalised;
    SavePrivatePolicySettings();
    const bool allowed = nonPersonalised == YesNoValue::NO;
    // A subscriber may subscribe or drop others while it is told.
    const std::vector<std::function<void(bool)>> subscribers = OnUserConsentAdsCallback;
    for (const auto& subscriber : subscribers) {
        // An empty entry would throw when called and keep the later subscribers from being told.
        if (subscriber) {
            subscriber(allowed);
        }
    }
}

PrefsValues::YesNoValue PrivatePolicyManager::GetPersonalisedAdValue() const {
    // The inverse of the stored setting: non-personalised YES gives NO here.
    return nonPersonalisedAdsEnabled_ != YesNoValue::YES ? YesNoValue::YES : YesNoValue::NO;
}

void PrivatePolicyManager::SetPrivatePolicyAdDialogWasDisplayedValue(YesNoValue val) {
    dialogWasDisplayed_ = val;
    PlayerPrefs::SetInt(PRIVATE_POLICY_AD_DIALOG_WAS_DISPLAYED_KEY, static_cast<std::int32_t>(val));
    PlayerPrefs::Save();
}

void PrivatePolicyManager::SavePrivatePolicySettings() {
    DebugLog(Format("SavePrivatePolicySettings: NonPersonalisedAdsEnabled: {0}",
                    ToString(nonPersonalisedAdsEnabled_)));
    PlayerPrefs::SetInt(PRIVATE_POLICY_NON_PERSONALISED_ADS_KEY,
                        static_cast<std::int32_t>(nonPersonalisedAdsEnabled_));
    PlayerPrefs::Save();
}

void PrivatePolicyManager::LoadPrivatePolicySettings() {
    DebugLog("LoadPrivatePolicySettings succesful");
    const std::int32_t stored = PlayerPrefs::GetInt(PRIVATE_POLICY_NON_PERSONALISED_ADS_KEY, 0);
    if (stored == static_cast<std::int32_t>(YesNoValue::NO)) {
        nonPersonalisedAdsEnabled_ = YesNoValue::NO;
    } else {
        // Anything but an explicit allow keeps adverts non-personalised.
        if (stored != static_cast<std::int32_t>(YesNoValue::YES)) {
            engine::Debug::LogWarning(Format("{0}: {1} holds {2}, read as YES", loggerClassName,
                                             PRIVATE_POLICY_NON_PERSONALISED_ADS_KEY, stored));
        }
        // Only the field is corrected. An unexpected number stays in the store until the settings
        // are next saved, so the warning comes back at the next load.
        nonPersonalisedAdsEnabled_ = YesNoValue::YES;
    }
    PlayerPrefs::Save();
}

bool PrivatePolicyManager::IsDefaultMode() const {
    // True while the defaults have yet to be written: the key is missing or holds 0.
    return PlayerPrefs::GetInt(PRIVATE_POLICY_DEFAULT_MODE_KEY, 0) == 0;
}

void PrivatePolicyManager::InitDefaultPrivatePolicyData() {
    DebugLog("InitDefaultPrivatePolicyData");
    // This mark keeps later starts from writing the defaults over the player's choice.
    PlayerPrefs::SetInt(PRIVATE_POLICY_DEFAULT_MODE_KEY, 1);
    PlayerPrefs::SetInt(PRIVATE_POLICY_NON_PERSONALISED_ADS_KEY,
                        static_cast<std::int32_t>(YesNoValue::YES));
    PlayerPrefs::Save();
}

void PrivatePolicyManager::ResetDefaultMode() {
    // Changes only the store. The loaded values stay in force, and the defaults return at the next
    // Awake.
    PlayerPrefs::SetInt(PRIVATE_POLICY_DEFAULT_MODE_KEY, 0);
    PlayerPrefs::Save();
}

void PrivatePolicyManager::ResetOnUserConsentAdsCallback() {
    OnUserConsentAdsCallback.clear();
}

void PrivatePolicyManager::DebugLog(std::string_view line) const {
    // Tested after the caller has built the line, so the formatting is done even with the log
    // switched off.
    if (isEnabledDebugLog) {
        engine::Debug::Log(line);
    }
}

}  // namespace Kestrova
