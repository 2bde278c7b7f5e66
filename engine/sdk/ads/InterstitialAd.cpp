/*
 * Loads a full-screen advert and shows it once. The answer to a load goes through AnswerLoad with
 * advert_ as its slot; Show takes the advert out and hands it to FullScreenAdPanel. Events reach
 * the owner through weak pointers.
 */
#include "engine/sdk/ads/InterstitialAd.h"

#include <utility>

#include "engine/sdk/ads/AdvertisingSdk.h"
#include "engine/sdk/ads/detail/FullScreenAdPanel.h"
#include "engine/sdk/ads/detail/PostTo.h"

namespace engine::ads {

InterstitialAd::InterstitialAd(std::string unitId) : unitId_(std::move(unitId)) {}

void InterstitialAd::LoadAd(const AdRequest& request) {
    const std::weak_ptr<InterstitialAd> self = weak_from_this();
    AdvertisingSdk::Load(AdKind::Interstitial, unitId_, request,
                         [self](std::optional<HouseAdvert> advert, AdError error) {
                             if (auto ad = self.lock(); ad != nullptr && !ad->destroyed_) {
                                 detail::AnswerLoad(*ad, ad->advert_, std::move(advert), error);
                             }
                         });
}

void InterstitialAd::Show() {
    const std::weak_ptr<InterstitialAd> self = weak_from_this();
    if (!advert_ || destroyed_) {
        detail::PostTo(self, &InterstitialAd::OnAdFailedToShow);
        return;
    }
    // Emptying advert_ before the panel opens makes IsLoaded false at once, so a second Show fails
    // until another load fills it.
    const HouseAdvert advert = *std::exchange(advert_, std::nullopt);
    AdvertisingSdk::EnsurePump();
    // The first callback is empty because this kind has no reward to report.
    detail::FullScreenAdPanel::Show(
        AdKind::Interstitial, advert, AdvertisingSdk::countdownSeconds(),
        {{}, [self] { detail::Call(self, &InterstitialAd::OnAdClosed); }});
    detail::PostTo(self, &InterstitialAd::OnAdOpening);
}

}  // namespace engine::ads
