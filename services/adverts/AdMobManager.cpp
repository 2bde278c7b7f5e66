/*
 * Keeps one advert of each kind ready and turns the screens' requests into calls on the
 * advertising SDK. Awake claims the single instance, creates the adverts and then installs the
 * hooks. Each Create method attaches the callbacks and starts a load, and the callback for closing
 * calls the same Create method again, so a shown advert is followed by a fresh one. Update watches
 * the interface language and has the creatives made again when it changes. Rewards and failures to
 * show go on to RewardAdHelper, without passing through the manager's own state.
 */
#include "services/adverts/AdMobManager.h"

#include <sstream>
#include <utility>

#include "core/KSVEventManager.h"
#include "core/KSVGamePointsHelper.h"
#include "core/LanguageCode.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/sdk/ads/AdvertisingSdk.h"
#include "engine/sdk/ads/BannerView.h"
#include "engine/sdk/ads/InterstitialAd.h"
#include "engine/sdk/ads/RewardedAd.h"
#include "engine/sdk/ads/RewardedInterstitialAd.h"
#include "engine/ui/ScreenArea.h"
#include "services/adverts/AdMobManagerHooks.h"
#include "services/adverts/AdvertServiceHooks.h"
#include "services/adverts/HouseAdverts.h"
#include "services/adverts/RewardAdHelper.h"
#include "services/consent/PrivatePolicyManager.h"

namespace Kestrova {

namespace {

using engine::Debug;
using engine::Format;
namespace ads = engine::ads;

// The banner's strip on the 1080 x 1920 canvas: the standard banner at a 1080-wide phone's
// density.
constexpr float BANNER_STRIP_PX = 150.f;

// The SDK's amount as a general number: 15, not 15.000000.
std::string AmountText(double amount) {
    // The stream's default format drops trailing zeros and keeps six significant digits: 15.0
    // gives "15" and 2.5 gives "2.5", where std::to_string would give "15.000000".
    std::ostringstream text;
    text << amount;
    return text.str();
}

void Log(std::string_view line) {
    Debug::Log(line);
}

}  // namespace

// Calling this has a side effect when no manager exists: it creates one, which initialises the SDK
// and starts loading adverts. Code that only wants to know whether there is a manager should use
// GetInstance, which can return null.
AdMobManager& AdMobManager::Instance() {
    if (AdMobManager* existing = GetInstance()) {
        return *existing;
    }
    engine::GameObject& object = engine::GameObject::Create(std::string(loggerClassName));
    return object.AddComponent<AdMobManager>();
}

// Only the constructor reads this value, so it has to be set before the first call of Instance().
// A manager that already exists keeps its own testMode.
void AdMobManager::SetTestModeForNewInstance(bool mode) {
    testModeForNewInstance_ = mode;
}

AdMobManager::AdMobManager() : testMode(testModeForNewInstance_) {}

void AdMobManager::Awake() {
    // A second manager stops here, before it touches the SDK, the screen strip or the hooks, which
    // belong to the first.
    if (!ClaimSingleInstance(*this)) {
        return;
    }
    // Start-up facts, not faults: info lines, so a normal start warns of nothing.
    Debug::Log(Format("{0}: testMode: {1}", loggerClassName, testMode ? "True" : "False"));
    // A bus that outlives every screen: a reward that comes while the screens change still
    // reaches the counters of the next one, which refresh when they show anyway.
    if (GetComponent<KSVEventManager>() == nullptr) {
        gameObject().AddComponent<KSVEventManager>();
    }
    InitAdMob();
    // The hooks go in last, so a screen that calls through them finds the adverts already created.
    InstallAdMobManagerHooks();
}

void AdMobManager::OnDestroy() {
    // A duplicate that lost the claim in Awake must not take down the hooks and the banner strip
    // of the manager still in use.
    if (GetInstance() != this) {
        return;
    }
    RemoveAdMobManagerHooks();
    if (bannerView_ != nullptr) {
        bannerView_->Destroy();
    }
    engine::ScreenArea::SetBottomStripPx(0.f);
    ReleaseSingleInstance(*this);
}

// The order matters: the SDK and the house adverts are set up before the first load, so that load
// can already draw on them. Recording the language here is also what starts the comparison in
// Update.
void AdMobManager::InitAdMob() {
    Debug::Log(Format("{0}: InitAdMob: {1}", loggerClassName, PlatformIdentifiers().applicationId));
    ads::AdvertisingSdk::Initialize([] {});
    ads::AdvertisingSdk::SetHouseAdverts(HouseAdvertsOfTheCatalogue());
    creativesLanguage_ = LanguageCode::Current();
    // The screens keep the banner's strip free from the start, shown or not, so no screen
    // moves when the banner comes.
    engine::ScreenArea::SetBottomStripPx(BANNER_STRIP_PX);
    CreateBanner();
    CreateInterstitial();
    CreateRewardedVideo();
    CreateRewardedInterstitial();
    PromoCounter = 0;
    PromoWasShown = false;
    // CreateBanner does not deal with visibility, so the new banner is hidden here until a screen
    // asks for it.
    HideBanner();
}

void AdMobManager::Update() {
    // An empty code means that InitAdMob has not run, as in a duplicate turned away in Awake; the
    // test keeps such a component from creating adverts of its own.
    if (!creativesLanguage_.empty() && LanguageCode::Current() != creativesLanguage_) {
        RelabelCreatives();
    }
}

void AdMobManager::RelabelCreatives() {
    // Stored first, so that the next Update sees equal codes and does not start the same work
    // again.
    creativesLanguage_ = LanguageCode::Current();
    ads::AdvertisingSdk::SetHouseAdverts(HouseAdvertsOfTheCatalogue());
    if (bannerView_ != nullptr) {
        CreateBanner();
        if (!bannerShown_) {
            HideBanner();
        }
    }
    // CreateInterstitial destroys the current advert, which must not happen while the player is
    // looking at it. If the language changes during an interstitial, that advert stays, and its
    // closing callback creates the next one from the list set above.
    if (!ads::AdvertisingSdk::IsShowingFullScreen()) {
        CreateInterstitial();
        CreateRewardedVideo();
    }
}

ads::AdRequest AdMobManager::GetNewAdRequest() {
    // "1" without a consent manager or without the player's consent, "0" with it.
    return ads::AdRequest::Builder()
        .AddExtra(std::string(NON_PERSONALISED_AD_EXTRAS_KEY),
                  std::string(PrivatePolicyManager::NonPersonalisedAdsRequestValue()))
        .AddExtra(std::string(MAX_AD_CONTENT_RATING_KEY),
                  std::string(TEEN_AUDIENCES_TARGET_EXTRAS_KEY))
        .Build();
}

const AdvertIdentifiers& AdMobManager::PlatformIdentifiers() {
    return engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer
               ? IOS_ADVERT_IDENTIFIERS
               : ANDROID_ADVERT_IDENTIFIERS;
}

// The rewarded interstitial has no value in the enum and therefore has its own method. The empty
// string at the end is reached only by a number cast to the enum that matches none of its three
// values.
std::string AdMobManager::UnitId(AdMobPlacementType placement) const {
    const AdvertIdentifiers& ids = PlatformIdentifiers();
    switch (placement) {
        case AdMobPlacementType::Banner:
            return testMode ? ads::TEST_BANNER_UNIT_ID : std::string(ids.bannerUnitId);
        case AdMobPlacementType::Interstitial:
            return testMode ? ads::TEST_INTERSTITIAL_UNIT_ID : std::string(ids.interstitialUnitId);
        case AdMobPlacementType::RewardedVideo:
            return testMode ? ads::TEST_REWARDED_UNIT_ID : std::string(ids.rewardedUnitId);
    }
    return {};
}

std::string AdMobManager::RewardedInterstitialUnitId() const {
    return testMode ? ads::TEST_REWARDED_INTERSTITIAL_UNIT_ID
                    : std::string(PlatformIdentifiers().rewardedInterstitialUnitId);
}

// The old view is destroyed before the new one is made, so two banners never share the bottom of
// the screen. The handlers are attached before LoadAd; attached later, they could miss an early
// answer.
void AdMobManager::CreateBanner() {
    if (bannerView_ != nullptr) {
        bannerView_->Destroy();
    }
    bannerView_ = std::make_shared<ads::BannerView>(UnitId(AdMobPlacementType::Banner),
                                                    ads::AdSize::Banner(), ads::AdPosition::Bottom);
    // The SDK can call back after the manager has been destroyed. The weak reference then gives
    // null and the handler does nothing, where a captured this would dangle. The other Create
    // methods rely on the same pattern.
    const engine::WeakRef<AdMobManager> self(this);
    bannerView_->OnBannerAdLoaded = [] { Log("HandleAdLoaded event received"); };
    bannerView_->OnBannerAdLoadFailed = [](const ads::AdError& error) {
        Log("HandleFailedToReceiveAd event received with message: " + error.message);
    };
    bannerView_->OnAdOpening = [] { Log("HandleAdOpened event received"); };
    bannerView_->OnAdClosed = [self] {
        Log("HandleAdClosed event received");
        if (AdMobManager* manager = self.Get()) {
            manager->CreateBanner();
        }
    };
    bannerView_->LoadAd(GetNewAdRequest());
}

void AdMobManager::CreateInterstitial() {
    if (interstitial_ != nullptr) {
        interstitial_->Destroy();
    }
    interstitial_ = std::make_shared<ads::InterstitialAd>(UnitId(AdMobPlacementType::Interstitial));
    const engine::WeakRef<AdMobManager> self(this);
    interstitial_->OnAdLoaded = [] { Log("HandleInterstitialLoaded event received"); };
    interstitial_->OnAdFailedToLoad = [](const ads::AdError& error) {
        Log("HandleInterstitialFailedToLoad event received with message: " + error.message);
    };
    interstitial_->OnAdOpening = [] { Log("HandleInterstitialOpened event received"); };
    interstitial_->OnAdClosed = [self] {
        Log("HandleInterstitialClosed event received");
        if (AdMobManager* manager = self.Get()) {
            manager->CreateInterstitial();
        }
    };
    interstitial_->OnAdFailedToShow = [] {
        Log("HandleInterstitialAdFailedToShow event received");
    };
    LoadInterstitial();
}

// Kept apart from CreateInterstitial so that a load can be started on the existing advert without
// attaching its handlers again.
void AdMobManager::LoadInterstitial() {
    if (interstitial_ != nullptr) {
        interstitial_->LoadAd(GetNewAdRequest());
    }
}

void AdMobManager::CreateRewardedVideo() {
    // The previous advert is not destroyed: what it still has to say (a late reward) counts.
    previousRewardedAd_ = std::move(rewardedAd_);
    rewardedAd_ = std::make_shared<ads::RewardedAd>(UnitId(AdMobPlacementType::RewardedVideo));
    const engine::WeakRef<AdMobManager> self(this);
    rewardedAd_->OnAdLoaded = [] { Log("HandleRewardBasedVideoLoaded event received"); };
    rewardedAd_->OnAdFailedToLoad = [](const ads::AdError& error) {
        Log("HandleRewardBasedVideoFailedToLoad event received with message: " + error.message);
    };
    rewardedAd_->OnAdOpening = [] { Log("HandleRewardBasedVideoOpened event received"); };
    // The handler captures nothing, so a reward that arrives after the advert was replaced is
    // still given. The SDK's amount and type only go to the log; GiveRewardedAd is called without
    // them, so changing the amount in the SDK's settings does not change the diamonds.
    rewardedAd_->OnUserEarnedReward = [](const ads::AdReward& reward) {
        Log("HandleRewardBasedVideoRewarded event received for " + AmountText(reward.amount) + " " +
            reward.type);
        RewardAdHelper::GiveRewardedAd();
    };
    rewardedAd_->OnAdClosed = [self] {
        Log("HandleRewardBasedVideoClosed event received");
        if (AdMobManager* manager = self.Get()) {
            manager->CreateRewardedVideo();
        }
    };
    rewardedAd_->OnAdFailedToShow = [] {
        Log("HandleRewardBasedVideoAdFailedToShow event received");
        RewardAdHelper::ShowAdNotReady();
    };
    rewardedAd_->LoadAd(GetNewAdRequest());
}

// Here the advert object arrives only with a successful load, so there is nothing to store or to
// attach handlers to before the callback. Until then the member is null or still holds the earlier
// advert.
void AdMobManager::CreateRewardedInterstitial() {
    const engine::WeakRef<AdMobManager> self(this);
    ads::RewardedInterstitialAd::Load(
        RewardedInterstitialUnitId(), GetNewAdRequest(),
        [self](std::shared_ptr<ads::RewardedInterstitialAd> ad, std::optional<ads::AdError>) {
            AdMobManager* manager = self.Get();
            if (manager == nullptr || ad == nullptr) {
                return;  // an error keeps what was stored
            }
            ad->OnAdFailedToPresentFullScreenContent = [] {
                Log("Rewarded interstitial ad has failed to present.");
                RewardAdHelper::ShowAdNotReady();
            };
            ad->OnAdDidPresentFullScreenContent = [] {
                Log("Rewarded interstitial ad has presented.");
            };
            ad->OnAdDidDismissFullScreenContent = [self] {
                Log("Rewarded interstitial ad has dismissed presentation.");
                if (AdMobManager* owner = self.Get()) {
                    owner->CreateRewardedInterstitial();
                }
            };
            // Stored last, with its handlers in place, so ShowRewardedInterstitialAd cannot pick
            // up an advert whose closing would not load the next one.
            manager->rewardedInterstitialAd_ = std::move(ad);
        });
}

void AdMobManager::ShowBanner() {
    // Set even when there is no view yet: RelabelCreatives reads it to decide whether a banner it
    // has made again must be hidden.
    bannerShown_ = true;
    if (bannerView_ != nullptr) {
        bannerView_->Show();
    }
}

void AdMobManager::HideBanner() {
    bannerShown_ = false;
    if (bannerView_ != nullptr) {
        bannerView_->Hide();
    }
}

void AdMobManager::ShowBannerWithDelay(float time) {
    const engine::WeakRef<AdMobManager> self(this);
    Invoke(time, [self] {
        if (AdMobManager* manager = self.Get()) {
            manager->ShowBanner();
        }
    });
}

// When nothing is loaded this only writes a log line and shows the player no message, unlike
// ShowRewardedVideo, so callers can carry on without checking first.
void AdMobManager::ShowInterstitial() {
    if (interstitial_ != nullptr && interstitial_->IsLoaded()) {
        interstitial_->Show();
    } else {
        Log("Interstitial is not ready yet");
    }
}

void AdMobManager::ShowRewardedVideo(std::string_view screenName) {
    if (rewardedAd_ != nullptr && rewardedAd_->IsLoaded()) {
        rewardedAd_->Show();
    } else {
        Log("Reward based video ad is not ready yet");
        RewardAdHelper::ShowAdNotReady();
        // Without this a failed load would leave the kind unavailable for the whole run: a
        // load that is still on its way is left to answer, any other is started again.
        if (rewardedAd_ == nullptr || !rewardedAd_->IsLoading()) {
            CreateRewardedVideo();
        }
    }
    // Runs after both branches, so the click is reported even when no advert could be shown.
    if (const auto& clicked = AdvertServiceHooks::Current().logWatchRewardedAdOnClicked) {
        clicked(screenName);
    }
}

void AdMobManager::ShowRewardedInterstitialAd() {
    if (rewardedInterstitialAd_ == nullptr) {
        Log("Rewarded Interstitial is not ready yet");
        return;
    }
    rewardedInterstitialAd_->Show([](const ads::AdReward& reward) {
        Log("HandleRewardedInterstitialUserEarnedRewardCallback event received for " +
            AmountText(reward.amount) + " " + reward.type);
        // The diamonds come from the game's own constant for this kind, not from the amount the
        // SDK reports.
        RewardAdHelper::GiveRewardedAd(KSVGamePointsHelper::DIAMOND_WATCH_INTERSTITIAL_REWARD);
    });
}

// The result is true even when the interstitial was not ready, so it does not tell the caller that
// an advert was seen.
bool AdMobManager::ShowPromo() {
    ShowInterstitial();
    return true;
}

}  // namespace Kestrova
