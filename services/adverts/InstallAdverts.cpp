/*
 * Connects the advert code to the scene loader, the unlock dialog and the analytics helper through
 * hooks, so none of those has to be called directly. The analytics hooks look the helper up at
 * each call, so the helper may come and go after installation. The load step is the one part that
 * needs an id to be undone.
 */
#include "services/adverts/InstallAdverts.h"

#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "screens/KSVSceneLoader.h"
#include "screens/category/UnlockDialogHooks.h"
#include "services/adverts/AdMobManager.h"
#include "services/adverts/AdvertServiceHooks.h"
#include "services/adverts/DiamondRewardsOnScreens.h"
#include "services/adverts/RewardAdHelper.h"
#include "services/analytics/AnalyticsHelper.h"

namespace Kestrova {

int InstallAdverts() {
    // Calling Instance() is what brings the manager in at start-up; its promo state is then reset.
    KSVSceneLoader::SetPromoHook([] {
        AdMobManager& manager = AdMobManager::Instance();
        manager.PromoWasShown = false;
        manager.PromoCounter = 0;
        return true;
    });
    UnlockDialogHooks::Current().giveRewardedAd = [] { RewardAdHelper::GiveRewardedAd(); };
    AdvertServiceHooks& analytics = AdvertServiceHooks::Current();
    analytics.logWatchRewardedAdOnClicked = [](std::string_view screenName) {
        if (Utils::AnalyticsHelper* helper = Utils::AnalyticsHelper::instance()) {
            helper->LogWatchRewardedAdOnClicked(screenName);
        }
    };
    analytics.logWatchRewardedAdOnCompleted = [](bool result) {
        if (Utils::AnalyticsHelper* helper = Utils::AnalyticsHelper::instance()) {
            helper->LogWatchRewardedAdOnCompleted(result);
        }
    };
    return engine::SceneManager::AddLoadStep([](engine::Scene& scene) -> engine::LoadPoll {
        AddDiamondRewards(scene);
        // The rewards are added before the step returns, so there is nothing left to poll for.
        return {};
    });
}

void RemoveAdverts(int loadStepId) {
    KSVSceneLoader::SetPromoHook({});
    UnlockDialogHooks::Current().giveRewardedAd = nullptr;
    // Assigning a fresh value empties both analytics hooks at once.
    AdvertServiceHooks::Current() = {};
    if (engine::Runtime::Exists()) {  // the steps go with their runtime
        engine::SceneManager::RemoveLoadStep(loadStepId);
    }
}

}  // namespace Kestrova
