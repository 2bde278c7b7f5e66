#pragma once
// The game's only contact with the advertising SDK: one advert of each kind (a banner at the
// bottom of the screen, an interstitial, a rewarded advert and a rewarded interstitial), loaded
// at start, shown when the screens ask and loaded afresh after each has been closed. The SDK's
// reward and failure callbacks become diamond rewards or the "not ready" message
// (RewardAdHelper). Every request carries the consent extra and the content rating
// (GetNewAdRequest). One long-lived instance that creates itself on first use. While it lives
// it keeps the screens clear of the banner's strip, and serves the screens' advert hooks.
// Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "engine/sdk/ads/AdRequest.h"
#include "menus/StoreLinks.h"

namespace engine::ads {
class BannerView;
class InterstitialAd;
class RewardedAd;
class RewardedInterstitialAd;
}  // namespace engine::ads

namespace Kestrova {

enum class AdMobPlacementType : int { Banner = 0, Interstitial = 1, RewardedVideo = 2 };

class AdMobManager final : public engine::Component, public engine::SingleInstance<AdMobManager> {
public:
    static constexpr std::string_view loggerClassName = "Kestrova.Utils.AdMobManager";

    static constexpr std::string_view ADMOB_VERSION_PLUGIN = "6.0.2";
    static constexpr std::string_view NON_PERSONALISED_AD_EXTRAS_KEY = "npa";
    static constexpr std::string_view MAX_AD_CONTENT_RATING_KEY = "max_ad_content_rating";
    static constexpr std::string_view GENERAL_AUDIENCES_TARGET_EXTRAS_KEY = "G";
    static constexpr std::string_view PARENTAL_GUIDANCE_AUDIENCES_TARGET_EXTRAS_KEY = "PG";
    static constexpr std::string_view TEEN_AUDIENCES_TARGET_EXTRAS_KEY = "T";
    static constexpr std::string_view MATURE_AUDIENCES_TARGET_EXTRAS_KEY = "MA";

    // The instance; created on a new object named after loggerClassName when there is none.
    static AdMobManager& Instance();
    // The test mode a manager made by Instance() starts with (a setting of the program).
    static void SetTestModeForNewInstance(bool testMode);

    AdMobManager();

    bool PromoWasShown = false;
    std::int32_t PromoCounter = 0;
    bool testMode = false;

    void CreateBanner();
    void CreateInterstitial();
    void CreateRewardedVideo();
    void CreateRewardedInterstitial();
    void LoadInterstitial();
    void ShowBanner();
    void HideBanner();
    void ShowBannerWithDelay(float time);
    void ShowInterstitial();
    void ShowRewardedVideo(std::string_view screenName);
    void ShowRewardedInterstitialAd();
    bool ShowPromo();

    // A fresh request: the consent extra, then the content rating. The one place requests are
    // built, so every load carries the consent in force at its time.
    static engine::ads::AdRequest GetNewAdRequest();
    // The identifiers of the platform the game runs on (Android's off iOS).
    static const AdvertIdentifiers& PlatformIdentifiers();
    // The unit of a kind: the SDK's test unit in test mode, the build's own otherwise.
    std::string UnitId(AdMobPlacementType placement) const;
    std::string RewardedInterstitialUnitId() const;

    const std::shared_ptr<engine::ads::BannerView>& bannerView() const { return bannerView_; }
    const std::shared_ptr<engine::ads::InterstitialAd>& interstitial() const {
        return interstitial_;
    }
    const std::shared_ptr<engine::ads::RewardedAd>& rewardedAd() const { return rewardedAd_; }
    const std::shared_ptr<engine::ads::RewardedInterstitialAd>& rewardedInterstitialAd() const {
        return rewardedInterstitialAd_;
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    // Relabels the creatives once the interface language changed.
    void Update() override;

private:
    void InitAdMob();
    // The house creatives carry the game names in the language they were made in: the list is
    // made again, the banner loaded anew (shown or hidden as it was) and the full-screen
    // adverts too unless one is on the screen.
    void RelabelCreatives();

    std::shared_ptr<engine::ads::BannerView> bannerView_;
    std::shared_ptr<engine::ads::InterstitialAd> interstitial_;
    std::shared_ptr<engine::ads::RewardedAd> rewardedAd_;
    std::shared_ptr<engine::ads::RewardedAd> previousRewardedAd_;
    std::shared_ptr<engine::ads::RewardedInterstitialAd> rewardedInterstitialAd_;

    std::string creativesLanguage_;  // the language code the creatives were made in
    bool bannerShown_ = false;       // as last asked, whether the banner has loaded or not

    static inline bool testModeForNewInstance_ = false;
};

}  // namespace Kestrova
