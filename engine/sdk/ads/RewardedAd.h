#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/sdk/ads/AdRequest.h"
#include "engine/sdk/ads/AdTypes.h"

namespace engine::ads {

// A full-screen advert that rewards the player for watching it to the end: the reward comes
// when the countdown has run out, before the player can close it. Make it with
// std::make_shared: answers that come after the owner dropped it are ignored. Main thread only.
class RewardedAd : public std::enable_shared_from_this<RewardedAd> {
public:
    explicit RewardedAd(std::string unitId);
    RewardedAd(const RewardedAd&) = delete;
    RewardedAd& operator=(const RewardedAd&) = delete;

    std::function<void()> OnAdLoaded;
    std::function<void(const AdError&)> OnAdFailedToLoad;
    std::function<void()> OnAdOpening;
    std::function<void(const AdReward&)> OnUserEarnedReward;
    std::function<void()> OnAdClosed;
    std::function<void()> OnAdFailedToShow;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const { return advert_.has_value(); }
    // A load was asked for and has not been answered yet.
    bool IsLoading() const { return loading_; }
    // Covers the screen when loaded (the advert is used up); else OnAdFailedToShow follows.
    void Show();

    const std::string& unitId() const { return unitId_; }

private:
    std::string unitId_;
    std::optional<HouseAdvert> advert_;
    bool loading_ = false;
};

}  // namespace engine::ads
