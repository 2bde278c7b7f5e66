/*
 * Lets the player earn diamonds by watching a rewarded advert. A click first claims the request
 * for this object and then asks AdMobManager for the advert. If the event for an advert that is
 * not ready comes back, only the object holding the claim opens its window, so several of these
 * can listen at once.
 */
#include "services/adverts/DiamondRewardAdManager.h"

#include "core/KSVEventManager.h"
#include "core/KSVGamePointsHelper.h"
#include "core/RewardedAdRequester.h"
#include "engine/platform/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "localisation/TranslationApplyScript.h"
#include "services/adverts/AdMobManager.h"
#include "services/adverts/RewardAdHelper.h"
#include "services/adverts/RewardedAdWindow.h"

namespace Kestrova {

DiamondRewardAdManager::DiamondRewardAdManager()
    : notReadyRewardedAdWatcherListener([this] { ShowNotReadyRewardedAdDialog(); }) {}

void DiamondRewardAdManager::Awake() {
    for (engine::Button* button : {normalRewardButton, diamondRewardButton}) {
        if (button != nullptr) {
            // Clears whatever was attached to the button before, so one click starts one request.
            // Either button may be null.
            button->onClick().RemoveAllListeners();
            button->onClick().AddListener([this] { WatchRewardedAd(); });
        }
    }
}

void DiamondRewardAdManager::Start() {
    if (diamondsToAcquireText != nullptr) {
        diamondsToAcquireText->SetText(
            engine::Format("{0}", KSVGamePointsHelper::DIAMOND_WATCH_REWARD));
    }
}

void DiamondRewardAdManager::OnEnable() {
    KSVEventManager::StartListening(GameEvents::NOT_READY_REWARDED_AD,
                                    notReadyRewardedAdWatcherListener);
    // Texts are refreshed on each activation.
    OnLanguageChange();
}

void DiamondRewardAdManager::OnDisable() {
    KSVEventManager::StopListening(GameEvents::NOT_READY_REWARDED_AD,
                                   notReadyRewardedAdWatcherListener);
}

void DiamondRewardAdManager::WatchRewardedAd() {
    // The claim must come first: the not-ready event may be raised before the calls below return.
    // If both test switches are set, the reward wins.
    RewardedAdRequester::Claim(instanceId());
    if (testWatchRewardedAdActionAlwaysEnabled) {
        RewardAdHelper::GiveRewardedAd();
    } else if (testAdsNotReadyActionAlwaysEnabled) {
        RewardAdHelper::ShowAdNotReady();
    } else {
        AdMobManager::Instance().ShowRewardedVideo(screenLocationStr);
    }
}

void DiamondRewardAdManager::OnLanguageChange() {
    if (translator != nullptr) {
        translator->UpdateNoTranslationsFields();
        translator->ApplyTranslations();
    }
}

void DiamondRewardAdManager::ShowNotReadyRewardedAdDialog() {
    if (rewardedAdWindow != nullptr && RewardedAdRequester::Owns(instanceId())) {
        rewardedAdWindow->ShowRewardedAdDialog();
    }
}

}  // namespace Kestrova
