/*
 * Puts a static, locked face on the one shared SdkCore and brings its queued callbacks to the main
 * thread. Settings are read and written under the core's mutex, while Load and Post pass their
 * work on to the core. Callbacks come out through DispatchPending, which the SdkPump component
 * calls on each Update; Initialize and Load make that component if it is missing. Without a
 * Runtime there is no pump, so callbacks wait until someone calls DispatchPending directly.
 */
#include "engine/sdk/ads/AdvertisingSdk.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Runtime.h"
#include "engine/sdk/ads/detail/FullScreenAdPanel.h"
#include "engine/sdk/ads/detail/SdkCore.h"
#include "engine/sdk/ads/detail/SdkPump.h"

namespace engine::ads {

namespace {

constexpr const char* PUMP_OBJECT_NAME = "AdvertisingSdk";

detail::SdkCore& Core() {
    return detail::SdkCore::Get();
}

}  // namespace

const char* ToString(AdKind kind) {
    switch (kind) {
        case AdKind::Banner:
            return "banner";
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::Rewarded:
            return "rewarded";
        case AdKind::RewardedInterstitial:
            return "rewarded interstitial";
    }
    // Reached only by a value outside the four enumerators; callers still get a printable string
    // instead of null.
    return "?";
}

namespace detail {

bool SdkPump::Exists() {
    return alive_ > 0;
}

void SdkPump::Awake() {
    // A count stays right if a second pump wakes before the first is destroyed: 1, 2, then 1
    // again. A plain flag would read false at that point.
    ++alive_;
}

void SdkPump::Update() {
    AdvertisingSdk::DispatchPending();
}

void SdkPump::OnDestroy() {
    --alive_;
}

}  // namespace detail

void AdvertisingSdk::Initialize(std::function<void()> onComplete) {
    {
        // The inner block ends the lock here, so EnsurePump and Post are not called with the mutex
        // held.
        const std::lock_guard lock(Core().mutex);
        Core().initialized = true;
    }
    EnsurePump();
    if (onComplete) {
        // Queued, not called on the spot: onComplete runs from DispatchPending like the other
        // callbacks.
        Post(std::move(onComplete));
    }
}

bool AdvertisingSdk::IsInitialized() {
    const std::lock_guard lock(Core().mutex);
    return Core().initialized;
}

void AdvertisingSdk::SetFill(AdFill fill) {
    const std::lock_guard lock(Core().mutex);
    Core().fill = fill;
}

AdFill AdvertisingSdk::fill() {
    const std::lock_guard lock(Core().mutex);
    return Core().fill;
}

void AdvertisingSdk::SetLoadDelaySeconds(double seconds) {
    const std::lock_guard lock(Core().mutex);
    Core().loadDelaySeconds = seconds;
}

void AdvertisingSdk::SetCountdownSeconds(float seconds) {
    const std::lock_guard lock(Core().mutex);
    Core().countdownSeconds = seconds;
}

float AdvertisingSdk::countdownSeconds() {
    const std::lock_guard lock(Core().mutex);
    return Core().countdownSeconds;
}

void AdvertisingSdk::SetHouseAdverts(std::vector<HouseAdvert> adverts) {
    const std::lock_guard lock(Core().mutex);
    Core().houseAdverts = std::move(adverts);
}

void AdvertisingSdk::SetRewards(AdReward rewarded, AdReward rewardedInterstitial) {
    const std::lock_guard lock(Core().mutex);
    Core().rewarded = std::move(rewarded);
    Core().rewardedInterstitial = std::move(rewardedInterstitial);
}

AdReward AdvertisingSdk::RewardOf(AdKind kind) {
    const std::lock_guard lock(Core().mutex);
    // Every kind except RewardedInterstitial gets the rewarded amount, Banner and Interstitial
    // included.
    return kind == AdKind::RewardedInterstitial ? Core().rewardedInterstitial : Core().rewarded;
}

std::vector<AdvertisingSdk::RecordedRequest> AdvertisingSdk::RecordedRequests() {
    const std::lock_guard lock(Core().mutex);
    // The copy is made under the lock, so the caller's list is unaffected by later loads or by
    // ClearRecordedRequests.
    return Core().recorded;
}

void AdvertisingSdk::ClearRecordedRequests() {
    const std::lock_guard lock(Core().mutex);
    Core().recorded.clear();
}

void AdvertisingSdk::DispatchPending() {
    // Callbacks may queue more (a closed advert loads the next); those run on the next call.
    for (std::function<void()>& callback : Core().TakeMailbox()) {
        callback();
    }
}

bool AdvertisingSdk::IsShowingFullScreen() {
    return detail::FullScreenAdPanel::IsAnyShowing();
}

void AdvertisingSdk::Shutdown() {
    // Stop and CloseAll come before the lock, so neither runs with the mutex held, and the thread
    // is stopped before the settings are put back.
    Core().Stop();
    detail::FullScreenAdPanel::CloseAll();
    const std::lock_guard lock(Core().mutex);
    detail::SdkCore& core = Core();
    core.initialized = false;
    core.fill = AdFill::Always();
    core.loadDelaySeconds = 0.4;
    core.countdownSeconds = 5.f;
    core.houseAdverts.clear();
    core.rewarded = {15.0, "diamonds"};
    core.rewardedInterstitial = {9.0, "diamonds"};
    core.recorded.clear();
}

void AdvertisingSdk::Load(AdKind kind, const std::string& unitId, const AdRequest& request,
                          LoadAnswer answer) {
    EnsurePump();
    Core().Load(kind, unitId, request, std::move(answer));
}

void AdvertisingSdk::Post(std::function<void()> callback) {
    Core().Post(std::move(callback));
}

void AdvertisingSdk::EnsurePump() {
    // Repeated calls are harmless: an existing pump is kept, as a second one would dispatch twice
    // a frame.
    if (!Runtime::Exists() || detail::SdkPump::Exists()) {
        return;
    }
    GameObject& object = GameObject::Create(PUMP_OBJECT_NAME);
    object.AddComponent<detail::SdkPump>();
    // A scene change would otherwise destroy the pump and leave queued callbacks waiting for the
    // next EnsurePump.
    DontDestroyOnLoad(object);
}

}  // namespace engine::ads
