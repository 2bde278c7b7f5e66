#pragma once
// Our stand-in for a phone's advertising SDK. It serves house adverts (the maker's own games)
// for the four kinds of advert: a load is answered after a short delay by the SDK's own thread,
// filled or not as the fill says; what the SDK tells the game (loaded, failed, opened, reward,
// closed) is queued and handed to the game on the main thread by DispatchPending, which a
// component kept across scenes calls every frame while an engine runs. Every request is
// recorded with its extras, so tests can read what the game asked for.
//
// The advert objects (BannerView, InterstitialAd, RewardedAd, RewardedInterstitialAd) are the
// game's handles; this class holds what they share. Everything but Post is main thread only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/ads/AdFill.h"
#include "engine/sdk/ads/AdRequest.h"
#include "engine/sdk/ads/AdTypes.h"

namespace engine::ads {

class AdvertisingSdk {
public:
    struct RecordedRequest {
        AdKind kind = AdKind::Banner;
        std::string unitId;
        AdRequest request;
    };

    // Starts the SDK; onComplete runs on the main thread once it is ready.
    static void Initialize(std::function<void()> onComplete);
    static bool IsInitialized();

    // What the loads are answered with, from the next load on.
    static void SetFill(AdFill fill);
    static AdFill fill();
    // Real seconds between a load and its answer.
    static void SetLoadDelaySeconds(double seconds);
    // Seconds a full-screen advert runs before its close button (and a rewarded one's reward).
    static void SetCountdownSeconds(float seconds);
    static float countdownSeconds();
    // The creatives, in turn; without any the adverts show a plain panel.
    static void SetHouseAdverts(std::vector<HouseAdvert> adverts);
    // What a watched rewarded advert and rewarded interstitial report.
    static void SetRewards(AdReward rewarded, AdReward rewardedInterstitial);
    static AdReward RewardOf(AdKind kind);

    static std::vector<RecordedRequest> RecordedRequests();
    static void ClearRecordedRequests();

    // Runs what the SDK queued for the game, in order. Main thread.
    static void DispatchPending();
    // True while a full-screen advert covers the screen.
    static bool IsShowingFullScreen();
    // Stops the SDK thread, drops what is queued, closes what shows, and returns every setting
    // to its default (for tests and the program's end).
    static void Shutdown();

    // --- For the advert classes ---
    // Answers on the main thread: the advert to show, or the error the load failed with.
    using LoadAnswer = std::function<void(std::optional<HouseAdvert> advert, AdError error)>;
    static void Load(AdKind kind, const std::string& unitId, const AdRequest& request,
                     LoadAnswer answer);
    // Queues a callback for the main thread; any thread.
    static void Post(std::function<void()> callback);
    // Keeps the per-frame dispatch running (a component kept across scenes) while an engine
    // runs; main thread.
    static void EnsurePump();
};

}  // namespace engine::ads
