#pragma once
// The player's consent to personalised adverts, kept in the preference store: one long-lived
// instance, placed with the first scenes. At the very first start it writes the defaults
// (adverts non-personalised until the player allows personalised ones); the main menu's dialog
// and the privacy screen record the choice. The advertising manager reads the choice for every
// advert request through NonPersonalisedAdsRequestValue. While it lives it answers the main
// menu's and the privacy screen's hooks. Main thread only.

#include <functional>
#include <string_view>
#include <vector>

#include "core/PrefsValues.h"
#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"

namespace engine {
class GameObject;
}

namespace Kestrova {

class PrivatePolicyManager final : public engine::Component,
                                   public engine::SingleInstance<PrivatePolicyManager> {
public:
    using YesNoValue = PrefsValues::YesNoValue;

    static constexpr std::string_view loggerClassName = "Kestrova.PrivatePolicyManager";
    static constexpr std::string_view OBJECT_NAME = "PrivatePolicyManager";
    static constexpr std::string_view PRIVATE_POLICY_DEFAULT_MODE_KEY = "privatePolicyDefaultMode";
    static constexpr std::string_view PRIVATE_POLICY_AD_DIALOG_WAS_DISPLAYED_KEY =
        "privatePolicyAdDialogWasDisplayed";
    static constexpr std::string_view PRIVATE_POLICY_NON_PERSONALISED_ADS_KEY =
        "nonPersonalisedAdsEnabled";

    // The value of an advert request's non-personalised extra: "1" when there is no manager or
    // adverts must be non-personalised, "0" when the player allowed personalised ones.
    static std::string_view NonPersonalisedAdsRequestValue();

    static PrivatePolicyManager* instance() { return GetInstance(); }

    // --- Fields, set with the scene ---
    bool isEnabledDebugLog = false;
    bool showDialogByForce = false;
    bool resetDefaultMode = false;

    YesNoValue DialogWasDisplayed() const { return dialogWasDisplayed_; }
    YesNoValue NonPersonalisedAdsEnabled() const { return nonPersonalisedAdsEnabled_; }
    // Told of each choice: true when personalised adverts were allowed, false when refused.
    std::vector<std::function<void(bool)>> OnUserConsentAdsCallback;

    bool CanDisplayPrivatePolicyDialog() const;
    // The player allows personalised adverts.
    void DisableNonPersonalisedAds();
    // The player refuses them.
    void EnableNonPersonalisedAds();
    // YES when personalised adverts are allowed.
    YesNoValue GetPersonalisedAdValue() const;
    void SetPrivatePolicyAdDialogWasDisplayedValue(YesNoValue val);
    void SavePrivatePolicySettings();
    void LoadPrivatePolicySettings();
    bool IsDefaultMode() const;
    void InitDefaultPrivatePolicyData();
    void ResetDefaultMode();
    void ResetOnUserConsentAdsCallback();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RecordChoice(YesNoValue nonPersonalised);
    void DebugLog(std::string_view line) const;

    YesNoValue dialogWasDisplayed_ = YesNoValue::NO;
    YesNoValue nonPersonalisedAdsEnabled_ = YesNoValue::YES;
};

}  // namespace Kestrova
