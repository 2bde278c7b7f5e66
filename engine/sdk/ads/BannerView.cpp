/*
 * Keeps a banner's loaded advert and its strip on screen in step. LoadAd asks AdvertisingSdk for
 * an advert; the answer stores it and discards the old strip, and SyncStrip, which Show and Hide
 * also call, creates the strip or switches it on and off. Callbacks hold weak pointers, so a
 * pending load or press does not keep a dropped view alive. Destroy is final, because destroyed_
 * is never cleared.
 */
#include "engine/sdk/ads/BannerView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/sdk/ads/AdvertisingSdk.h"
#include "engine/sdk/ads/detail/BannerStrip.h"

namespace engine::ads {

BannerView::BannerView(std::string unitId, AdSize, AdPosition) : unitId_(std::move(unitId)) {}

BannerView::~BannerView() {
    Destroy();
}

void BannerView::LoadAd(const AdRequest& request) {
    if (destroyed_) {
        return;
    }
    const std::weak_ptr<BannerView> self = weak_from_this();
    AdvertisingSdk::Load(AdKind::Banner, unitId_, request,
                         [self](std::optional<HouseAdvert> advert, AdError error) {
                             if (auto banner = self.lock()) {
                                 banner->OnLoadAnswer(std::move(advert), error);
                             }
                         });
}

void BannerView::OnLoadAnswer(std::optional<HouseAdvert> advert, const AdError& error) {
    if (destroyed_) {
        return;
    }
    if (!advert) {
        if (OnBannerAdLoadFailed) {
            OnBannerAdLoadFailed(error);
        }
        return;
    }
    advert_ = std::make_unique<HouseAdvert>(std::move(*advert));
    // A strip is built from one advert and not updated, so the old one must go first; SyncStrip
    // would otherwise find strip_ set and keep showing the previous advert.
    if (strip_.Get() != nullptr) {
        engine::Destroy(strip_.Get()->gameObject());
        strip_.Reset();
    }
    SyncStrip();
    if (OnBannerAdLoaded) {
        OnBannerAdLoaded();
    }
}

void BannerView::Show() {
    hidden_ = false;
    SyncStrip();
}

void BannerView::Hide() {
    hidden_ = true;
    SyncStrip();
}

void BannerView::Destroy() {
    destroyed_ = true;
    advert_.reset();
    // The destructor comes through here too, possibly after the Runtime has gone, and then only
    // the reference is reset.
    if (detail::BannerStrip* strip = strip_.Get(); strip != nullptr && Runtime::Exists()) {
        engine::Destroy(strip->gameObject());
    }
    strip_.Reset();
}

bool BannerView::IsShowing() const {
    const detail::BannerStrip* strip = strip_.Get();
    return strip != nullptr && strip->gameObject().activeSelf();
}

void BannerView::SyncStrip() {
    // Before an advert arrives only hidden_ is remembered. Hide followed by a successful load
    // therefore creates the strip and leaves it inactive until Show.
    if (destroyed_ || advert_ == nullptr || !Runtime::Exists()) {
        return;
    }
    if (strip_.Get() == nullptr) {
        const std::weak_ptr<BannerView> self = weak_from_this();
        strip_ = WeakRef<detail::BannerStrip>(&detail::BannerStrip::Create(*advert_, [self] {
            if (auto banner = self.lock()) {
                banner->Press();
            }
        }));
        AdvertisingSdk::EnsurePump();
    }
    strip_.Get()->gameObject().SetActive(!hidden_);
}

// The click-through: the store page opens over the game, and the player comes back.
void BannerView::Press() {
    if (advert_ == nullptr) {
        return;
    }
    const std::weak_ptr<BannerView> self = weak_from_this();
    // Both events are queued, so their handlers run from DispatchPending, opening first, and not
    // inside the button press. With an empty url no page opens, but both events still follow.
    AdvertisingSdk::Post([self] {
        if (auto banner = self.lock(); banner != nullptr && banner->OnAdOpening) {
            banner->OnAdOpening();
        }
    });
    if (!advert_->url.empty()) {
        Application::OpenURL(advert_->url);
    }
    AdvertisingSdk::Post([self] {
        if (auto banner = self.lock(); banner != nullptr && banner->OnAdClosed) {
            banner->OnAdClosed();
        }
    });
}

}  // namespace engine::ads
