/*
 * Answers advert loads after a delay on a thread of its own and queues the answers for whoever
 * empties the mailbox. Load records the request, adds a job and starts the thread when none is
 * running; Run turns each due job into a mailbox callback; TakeMailbox hands the callbacks over.
 * Jobs, mailbox and settings share one mutex.
 */
#include "engine/sdk/ads/detail/SdkCore.h"

#include <algorithm>
#include <string_view>

namespace engine::ads::detail {

namespace {

constexpr std::string_view NO_FILL_MESSAGE = "No fill: no house advert for this request";

bool IsTestUnit(const std::string& unitId) {
    for (const char* id : {TEST_BANNER_UNIT_ID, TEST_INTERSTITIAL_UNIT_ID, TEST_REWARDED_UNIT_ID,
                           TEST_REWARDED_INTERSTITIAL_UNIT_ID}) {
        if (unitId == id) {
            return true;
        }
    }
    return false;
}

}  // namespace

SdkCore& SdkCore::Get() {
    static SdkCore core;
    return core;
}

SdkCore::~SdkCore() {
    Stop();
}

void SdkCore::Load(AdKind kind, const std::string& unitId, const AdRequest& request,
                   AdvertisingSdk::LoadAnswer answer) {
    const std::lock_guard lock(mutex);
    recorded.push_back({kind, unitId, request});
    const auto delay = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(std::max(0.0, loadDelaySeconds)));
    jobs_.push_back({Clock::now() + delay, IsTestUnit(unitId), std::move(answer)});
    stopping_ = false;
    if (!thread_.joinable()) {
        thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_all();
}

void SdkCore::Post(std::function<void()> callback) {
    const std::lock_guard lock(mutex);
    mailbox_.push_back(std::move(callback));
}

std::vector<std::function<void()>> SdkCore::TakeMailbox() {
    const std::lock_guard lock(mutex);
    // The whole batch leaves under the lock but is run by the caller without it, so a callback may
    // itself call Post or Load.
    return std::exchange(mailbox_, {});
}

void SdkCore::Stop() {
    {
        const std::lock_guard lock(mutex);
        stopping_ = true;
        jobs_.clear();
        wake_.notify_all();
    }
    // Joined with the mutex released, because Run must take it again to see stopping_ and leave;
    // holding it here would deadlock.
    if (thread_.joinable()) {
        thread_.join();
    }
    const std::lock_guard lock(mutex);
    mailbox_.clear();
}

// The SDK thread: answers each load once it is due, in the order the loads came.
void SdkCore::Run() {
    std::unique_lock lock(mutex);
    while (!stopping_) {
        if (jobs_.empty()) {
            wake_.wait(lock);
            continue;
        }
        // Only the front job's time is looked at, so a later job with a shorter delay still waits
        // its turn.
        const Clock::time_point due = jobs_.front().due;
        if (Clock::now() < due) {
            wake_.wait_until(lock, due);
            continue;
        }
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        const double draw = std::uniform_real_distribution<double>(0.0, 1.0)(random_);
        std::optional<HouseAdvert> advert;
        if (job.testUnit || fill.Fills(draw)) {
            // Adverts are dealt in turn: three of them give 0, 1, 2, 0. With none set, a default
            // HouseAdvert still counts as a fill.
            advert = houseAdverts.empty() ? HouseAdvert{}
                                          : houseAdverts[nextAdvert_++ % houseAdverts.size()];
        }
        mailbox_.push_back([answer = std::move(job.answer), advert = std::move(advert)] {
            answer(advert, advert ? AdError{} : AdError{std::string(NO_FILL_MESSAGE)});
        });
    }
}

}  // namespace engine::ads::detail
