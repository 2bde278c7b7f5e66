#pragma once
// Runs an advert's callback field, now or from the SDK's mailbox, when the advert is still
// there and the callback is set; and a load's answer. Header-only.

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/sdk/ads/AdvertisingSdk.h"

namespace engine::ads::detail {

template <class Ad, class... Args>
void Call(const std::weak_ptr<Ad>& ad, std::function<void(Args...)> Ad::*callback,
          const std::decay_t<Args>&... args) {
    if (auto alive = ad.lock(); alive != nullptr && ((*alive).*callback)) {
        ((*alive).*callback)(args...);
    }
}

// A load's answer for an advert with OnAdLoaded / OnAdFailedToLoad: the advert kept in slot.
template <class Ad>
void AnswerLoad(Ad& ad, std::optional<HouseAdvert>& slot, std::optional<HouseAdvert> advert,
                const AdError& error) {
    if (advert) {
        slot = std::move(advert);
        if (ad.OnAdLoaded) {
            ad.OnAdLoaded();
        }
    } else if (ad.OnAdFailedToLoad) {
        ad.OnAdFailedToLoad(error);
    }
}

template <class Ad>
void PostTo(std::weak_ptr<Ad> ad, std::function<void()> Ad::*callback) {
    AdvertisingSdk::Post([ad = std::move(ad), callback] { Call(ad, callback); });
}

}  // namespace engine::ads::detail
