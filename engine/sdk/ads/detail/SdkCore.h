#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "engine/sdk/ads/AdvertisingSdk.h"

namespace engine::ads::detail {

// The SDK's shared state: settings, the request record, the SDK thread with its load queue,
// and the mailbox of callbacks for the main thread. One per process.
class SdkCore {
public:
    using Clock = std::chrono::steady_clock;

    static SdkCore& Get();
    ~SdkCore();

    void Load(AdKind kind, const std::string& unitId, const AdRequest& request,
              AdvertisingSdk::LoadAnswer answer);
    void Post(std::function<void()> callback);
    std::vector<std::function<void()>> TakeMailbox();
    void Stop();

    // Guarded by mutex.
    std::mutex mutex;
    bool initialized = false;
    AdFill fill = AdFill::Always();
    double loadDelaySeconds = 0.4;
    float countdownSeconds = 5.f;
    std::vector<HouseAdvert> houseAdverts;
    AdReward rewarded{15.0, "diamonds"};
    AdReward rewardedInterstitial{9.0, "diamonds"};
    std::vector<AdvertisingSdk::RecordedRequest> recorded;

private:
    struct Job {
        Clock::time_point due;
        bool testUnit = false;
        AdvertisingSdk::LoadAnswer answer;
    };

    void Run();
    bool AnswerNextIfDue();

    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::vector<std::function<void()>> mailbox_;
    std::mt19937 random_{std::random_device{}()};
    std::size_t nextAdvert_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine::ads::detail
