/*
 * Keeps the waiting loads and the mailbox of callbacks behind one mutex. Load queues a job with
 * its due time; the SDK thread, or TakeMailbox where there are no threads, turns due jobs into
 * mailbox entries, which TakeMailbox hands over for the caller to run. Stop ends the thread and
 * empties both queues, and a later Load starts it again.
 */
#include "engine/sdk/ads/detail/SdkCore.h"

#include <algorithm>
#include <string_view>

#include "engine/platform/PlatformTraits.h"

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
    // The due time is fixed here, so a changed delay affects later loads only. A negative delay
    // counts as zero.
    const auto delay = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(std::max(0.0, loadDelaySeconds)));
    jobs_.push_back({Clock::now() + delay, IsTestUnit(unitId), std::move(answer)});
    stopping_ = false;
    if (HAS_THREADS && !thread_.joinable()) {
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
    if constexpr (!HAS_THREADS) {
        // Without an SDK thread the main thread's call answers what has come due.
        while (AnswerNextIfDue()) {
        }
    }
    // The callbacks run after the lock is released, and what they post waits for the next take.
    return std::exchange(mailbox_, {});
}

void SdkCore::Stop() {
    {
        // The lock ends with this block: Run needs the mutex to see stopping_ and return, so
        // joining while holding it would deadlock.
        const std::lock_guard lock(mutex);
        stopping_ = true;
        jobs_.clear();
        wake_.notify_all();
    }
    if (thread_.joinable()) {
        thread_.join();
    }
    const std::lock_guard lock(mutex);
    mailbox_.clear();
}

// Answers the first load when it is due (mutex held); false when none is.
bool SdkCore::AnswerNextIfDue() {
    // Looks at the front job alone, so a later load with a shorter delay still waits its turn.
    if (jobs_.empty() || Clock::now() < jobs_.front().due) {
        return false;
    }
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    const double draw = std::uniform_real_distribution<double>(0.0, 1.0)(random_);
    std::optional<HouseAdvert> advert;
    // With a share of 0.3 a draw of 0.25 fills and 0.3 does not.
    if (job.testUnit || fill.Fills(draw)) {
        // The adverts take turns: three of them go 0, 1, 2, 0. With none set, an empty advert
        // still counts as filled.
        advert = houseAdverts.empty() ? HouseAdvert{}
                                      : houseAdverts[nextAdvert_++ % houseAdverts.size()];
    }
    mailbox_.push_back([answer = std::move(job.answer), advert = std::move(advert)] {
        answer(advert, advert ? AdError{} : AdError{std::string(NO_FILL_MESSAGE)});
    });
    return true;
}

// The SDK thread: answers each load once it is due, in the order the loads came.
void SdkCore::Run() {
    std::unique_lock lock(mutex);
    while (!stopping_) {
        if (AnswerNextIfDue()) {
            continue;
        }
        if (jobs_.empty()) {
            wake_.wait(lock);
        } else {
            // Waiting releases the mutex; Load and Stop wake it early, and the loop then checks
            // everything afresh.
            wake_.wait_until(lock, jobs_.front().due);
        }
    }
}

}  // namespace engine::ads::detail
