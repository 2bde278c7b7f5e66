/*
 * Loads a rewarded advert, shows it once and reports the reward and the close separately. The
 * loading_ flag is set by LoadAd and cleared by the answer, while advert_ holds the advert until
 * Show hands it to the panel.
 */
#include "engine/sdk/ads/RewardedAd.h"

#include <utility>

#include "engine/sdk/ads/AdvertisingSdk.h"
#include "engine/sdk/ads/detail/FullScreenAdPanel.h"
#include "engine/sdk/ads/detail/PostTo.h"

namespace engine::ads {

RewardedAd::RewardedAd(std::string unitId) : unitId_(std::move(unitId)) {}

void RewardedAd::LoadAd(const AdRequest& request) {
    const std::weak_ptr<RewardedAd> self = weak_from_this();
    loading_ = true;
    AdvertisingSdk::Load(AdKind::Rewarded, unitId_, request,
                         [self](std::optional<HouseAdvert> advert, AdError error) {
                             if (auto ad = self.lock()) {
                                 // Cleared before AnswerLoad, so if a handler run from there calls
                                 // LoadAd again, the new true is not overwritten.
                                 ad->loading_ = false;
                                 detail::AnswerLoad(*ad, ad->advert_, std::move(advert), error);
                             }
                         });
}

void RewardedAd::Show() {
    const std::weak_ptr<RewardedAd> self = weak_from_this();
    if (!advert_) {
        detail::PostTo(self, &RewardedAd::OnAdFailedToShow);
        return;
    }
    const HouseAdvert advert = *std::exchange(advert_, std::nullopt);
    // Read once and captured by value, so a SetRewards call while the advert is showing does not
    // change what this one pays.
    const AdReward reward = AdvertisingSdk::RewardOf(AdKind::Rewarded);
    AdvertisingSdk::EnsurePump();
    detail::FullScreenAdPanel::Show(
        AdKind::Rewarded, advert, AdvertisingSdk::countdownSeconds(),
        {[self, reward] { detail::Call(self, &RewardedAd::OnUserEarnedReward, reward); },
         [self] { detail::Call(self, &RewardedAd::OnAdClosed); }});
    detail::PostTo(self, &RewardedAd::OnAdOpening);
}

}  // namespace engine::ads
