#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/sdk/ads/AdRequest.h"
#include "engine/sdk/ads/AdTypes.h"

namespace engine::ads {

// A full-screen advert between two screens: loaded, shown once, closed by the player after its
// countdown. Make it with std::make_shared: answers that come after the owner dropped it are
// ignored. Main thread only.
class InterstitialAd : public std::enable_shared_from_this<InterstitialAd> {
public:
    explicit InterstitialAd(std::string unitId);
    InterstitialAd(const InterstitialAd&) = delete;
    InterstitialAd& operator=(const InterstitialAd&) = delete;

    std::function<void()> OnAdLoaded;
    std::function<void(const AdError&)> OnAdFailedToLoad;
    std::function<void()> OnAdOpening;
    std::function<void()> OnAdClosed;
    std::function<void()> OnAdFailedToShow;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const { return advert_.has_value(); }
    // Covers the screen when loaded (the advert is used up); else OnAdFailedToShow follows.
    void Show();
    // Later answers are ignored.
    void Destroy() { destroyed_ = true; }

    const std::string& unitId() const { return unitId_; }

private:
    std::string unitId_;
    std::optional<HouseAdvert> advert_;
    bool destroyed_ = false;
};

}  // namespace engine::ads
