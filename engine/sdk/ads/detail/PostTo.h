#pragma once
// Runs an advert's callback field, now or from the SDK's mailbox, when the advert is still
// there and the callback is set. Header-only.

#include <functional>
#include <memory>

#include "engine/sdk/ads/AdvertisingSdk.h"

namespace engine::ads::detail {

template <class Ad, class... Args>
void Call(const std::weak_ptr<Ad>& ad, std::function<void(Args...)> Ad::*callback,
          const std::decay_t<Args>&... args) {
    if (auto alive = ad.lock(); alive != nullptr && ((*alive).*callback)) {
        ((*alive).*callback)(args...);
    }
}

template <class Ad>
void PostTo(std::weak_ptr<Ad> ad, std::function<void()> Ad::*callback) {
    AdvertisingSdk::Post([ad = std::move(ad), callback] { Call(ad, callback); });
}

}  // namespace engine::ads::detail
