#pragma once
// The privacy screen ("PrivacyPolicyScene"), reached from the settings: the consent text, the
// personalised-adverts counter (index 0 "off", 1 "on"), the save button and four links - the
// maker's privacy policy and the advertising network's pages on data use, on data from partner
// sites and apps, and its advert settings. The counter shows the stored choice each time the
// screen is shown; only SaveSettings makes a choice, and any save counts as the player's answer.
// The consent manager is reached through PrivacyPolicyHooks. Main thread only.

#include <string_view>

#include "engine/core/Component.h"
#include "menus/StoreLinks.h"

namespace engine {
class Text;
}

class TranslationApplyScript;

namespace Kestrova {

class CounterPanel;

class KSVPrivacyPolicySceneController final : public engine::Component {
public:
    static constexpr std::string_view SceneName = "PrivacyPolicyScene";
    static constexpr std::string_view loggerClassName = "Kestrova.KSVPrivacyPolicySceneController";
    static constexpr std::string_view BRINDLECOVE_PRIVACY_POLICY_LINK = MAKER_PRIVACY_POLICY_URL;
    static constexpr std::string_view ADMOB_PRIVACY_POLICY_LINK = AD_NETWORK_PRIVACY_POLICY_URL;
    static constexpr std::string_view ADMOB_OVERVIEW_LINK = AD_NETWORK_OVERVIEW_URL;
    static constexpr std::string_view ADMOB_OPTOUT_LINK = AD_NETWORK_OPT_OUT_URL;
    // The counter's indices: the texts of YesNoValue in declared order.
    static constexpr int PERSONALISED_ADS_OFF_INDEX = 0;
    static constexpr int PERSONALISED_ADS_ON_INDEX = 1;

    KSVPrivacyPolicySceneController();

    // --- Fields, set with the screen ---
    CounterPanel* personalisedAdsCounterPanel = nullptr;
    engine::Text* privacyPolicyDescText = nullptr;
    TranslationApplyScript* translator = nullptr;  // may be absent

    // Takes the counter's choice over: "on" allows personalised adverts, "off" refuses them.
    void SaveSettings();
    void OnLanguageChange();
    // Back to the settings screen; also the Back key.
    void ToLastScene();
    void OpenBrindlecovePrivacyPolicyLink();
    void OpenAdmobPrivacyPolicyLink();
    void OpenAdmobOverviewLink();
    void OpenAdmobOptOutLink();

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void FillCounter();
    void ShowStoredChoice();

    bool started_ = false;
};

}  // namespace Kestrova
