#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/sdk/ads/AdRequest.h"
#include "engine/sdk/ads/AdTypes.h"

namespace engine::ads {

// A full-screen advert between screens that rewards the player for watching it to the end.
// It exists only once loaded: Load answers with the advert or an error. Main thread only.
class RewardedInterstitialAd : public std::enable_shared_from_this<RewardedInterstitialAd> {
public:
    using LoadCallback =
        std::function<void(std::shared_ptr<RewardedInterstitialAd>, std::optional<AdError>)>;

    static void Load(const std::string& unitId, const AdRequest& request, LoadCallback callback);

    RewardedInterstitialAd(std::string unitId, HouseAdvert advert);
    RewardedInterstitialAd(const RewardedInterstitialAd&) = delete;
    RewardedInterstitialAd& operator=(const RewardedInterstitialAd&) = delete;

    std::function<void()> OnAdFailedToPresentFullScreenContent;
    std::function<void()> OnAdDidPresentFullScreenContent;
    std::function<void()> OnAdDidDismissFullScreenContent;

    // Shows the advert once; onReward comes when it has been watched to the end. A second
    // show fails to present.
    void Show(std::function<void(const AdReward&)> onReward);

    const std::string& unitId() const { return unitId_; }

private:
    std::string unitId_;
    std::optional<HouseAdvert> advert_;
};

}  // namespace engine::ads
