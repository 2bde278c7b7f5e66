/*
 * Turns an answered load into an advert object that can be shown once. Load gives its callback
 * either a new object holding the advert, or a null pointer with the error. Nothing refills
 * advert_ after Show, so another showing needs another Load.
 */
#include "engine/sdk/ads/RewardedInterstitialAd.h"

#include <utility>

#include "engine/sdk/ads/AdvertisingSdk.h"
#include "engine/sdk/ads/detail/FullScreenAdPanel.h"
#include "engine/sdk/ads/detail/PostTo.h"

namespace engine::ads {

void RewardedInterstitialAd::Load(const std::string& unitId, const AdRequest& request,
                                  LoadCallback callback) {
    AdvertisingSdk::Load(
        AdKind::RewardedInterstitial, unitId, request,
        [unitId, callback = std::move(callback)](std::optional<HouseAdvert> advert, AdError error) {
            if (!callback) {
                return;
            }
            if (advert) {
                // Shared ownership is required, since Show relies on weak_from_this. The callback
                // must keep the pointer, or the object is gone once it returns.
                callback(std::make_shared<RewardedInterstitialAd>(unitId, std::move(*advert)),
                         std::nullopt);
            } else {
                callback(nullptr, std::move(error));
            }
        });
}

RewardedInterstitialAd::RewardedInterstitialAd(std::string unitId, HouseAdvert advert)
    : unitId_(std::move(unitId)), advert_(std::move(advert)) {}

void RewardedInterstitialAd::Show(std::function<void(const AdReward&)> onReward) {
    using Self = RewardedInterstitialAd;
    const std::weak_ptr<Self> self = weak_from_this();
    if (!advert_) {
        detail::PostTo(self, &Self::OnAdFailedToPresentFullScreenContent);
        return;
    }
    const HouseAdvert advert = *std::exchange(advert_, std::nullopt);
    const AdReward reward = AdvertisingSdk::RewardOf(AdKind::RewardedInterstitial);
    AdvertisingSdk::EnsurePump();
    std::function<void()> rewardEvent;
    // Without onReward the event stays empty, as a wrapper around an empty function would throw
    // when called.
    if (onReward) {
        // Holds onReward itself and not the advert object, so the reward does not depend on the
        // object still existing, unlike the dismiss event below.
        rewardEvent = [onReward = std::move(onReward), reward] { onReward(reward); };
    }
    detail::FullScreenAdPanel::Show(
        AdKind::RewardedInterstitial, advert, AdvertisingSdk::countdownSeconds(),
        {std::move(rewardEvent),
         [self] { detail::Call(self, &Self::OnAdDidDismissFullScreenContent); }});
    detail::PostTo(self, &Self::OnAdDidPresentFullScreenContent);
}

}  // namespace engine::ads
