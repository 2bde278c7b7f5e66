/*
 * Settles a rewarded advert's outcome: a credit goes into the stored balance first, then the event
 * bus is told, then the completion hook if one is set.
 */
#include "services/adverts/RewardAdHelper.h"

#include "core/KSVEventManager.h"
#include "core/KSVGamePointsHelper.h"
#include "core/KSVGameState.h"
#include "core/SaturatingSum.h"
#include "engine/platform/PlayerPrefs.h"
#include "services/adverts/AdvertServiceHooks.h"

namespace Kestrova {

void RewardAdHelper::GiveRewardedAd() {
    GiveRewardedAd(KSVGamePointsHelper::DIAMOND_WATCH_REWARD);
}

void RewardAdHelper::GiveRewardedAd(std::int32_t reward) {
    // With no balance stored yet, the reward is added to the starting number of diamonds, not to
    // zero.
    const std::int32_t stored =
        engine::PlayerPrefs::GetInt(KSVGameState::HEALTH_DIAMOND_NUMBER_PREF,
                                    KSVGamePointsHelper::INITIAL_DIAMOND_HEALTH_NUMBER);
    engine::PlayerPrefs::SetInt(KSVGameState::HEALTH_DIAMOND_NUMBER_PREF,
                                SaturatingSum(stored, reward));
    // Saved before the event, so a listener that reads the balance finds the new one.
    engine::PlayerPrefs::Save();
    KSVEventManager::TriggerEvent(GameEvents::WATCH_REWARDED_AD);
    if (const auto& completed = AdvertServiceHooks::Current().logWatchRewardedAdOnCompleted) {
        completed(true);
    }
}

void RewardAdHelper::ShowAdNotReady() {
    KSVEventManager::TriggerEvent(GameEvents::NOT_READY_REWARDED_AD);
    if (const auto& completed = AdvertServiceHooks::Current().logWatchRewardedAdOnCompleted) {
        completed(false);
    }
}

}  // namespace Kestrova
