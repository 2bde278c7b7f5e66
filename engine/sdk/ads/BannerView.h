#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/sdk/ads/AdRequest.h"
#include "engine/sdk/ads/AdTypes.h"

namespace engine::ads {

namespace detail {
class BannerStrip;
}

enum class AdPosition { Bottom };

// The SDK's banner sizes in density-independent points.
struct AdSize {
    int width = 320;
    int height = 50;
    static AdSize Banner() { return {}; }
};

// A banner advert. It shows once loaded unless hidden; a press opens the advertised game's page
// (opening, then closed when the player is back). Make it with std::make_shared: answers that
// come after the owner dropped it are ignored. Main thread only.
class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    BannerView(std::string unitId, AdSize size, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    std::function<void()> OnBannerAdLoaded;
    std::function<void(const AdError&)> OnBannerAdLoadFailed;
    std::function<void()> OnAdOpening;
    std::function<void()> OnAdClosed;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    // Removes the banner from the screen for good; later answers are ignored.
    void Destroy();

    const std::string& unitId() const { return unitId_; }
    bool IsLoaded() const { return advert_ != nullptr; }
    // Loaded, not hidden and drawn.
    bool IsShowing() const;

private:
    void OnLoadAnswer(std::optional<HouseAdvert> advert, const AdError& error);
    void Press();
    void SyncStrip();

    std::string unitId_;
    std::unique_ptr<HouseAdvert> advert_;
    bool hidden_ = false;
    bool destroyed_ = false;
    WeakRef<detail::BannerStrip> strip_;
};

}  // namespace engine::ads
