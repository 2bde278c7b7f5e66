/*
 * Checks the adapter that carries an action from a worker thread to the game loop. A gated job
 * waits until the test releases it and then places an action in the adapter's hand-over object;
 * the started adapter polls that object during frames, runs the action and switches its own object
 * off. Because the tests decide when the job is released and when frames are stepped, they can
 * place the hand-over before or after a cancel, a stop, a hidden parent or the parent's
 * destruction.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "HandOverTestSupport.h"
#include "database/ThreadAdapter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/time/Time.h"

namespace Kestrova {
namespace {

using engine::GameObject;
using engine::LogLevel;
using testing::CLOCK_SLACK;
using testing::FRAME_SECONDS;
using testing::GatedJob;
using testing::POLL_SECONDS;

class ThreadAdapterTest : public ::testing::Test {
protected:
    // A gated job that hands over an action recording when it ran.
    std::unique_ptr<GatedJob> StartJob(std::shared_ptr<UiHandOver> handOver) {
        // The job shares ownership of the hand-over object, so it can still use it after the
        // adapter is gone. The stop token is ignored; the job ends when the test releases it.
        return std::make_unique<GatedJob>([this, handOver](std::stop_token) {
            // This call is made on the worker, but the inner action runs later, inside a frame, so
            // the counters need no lock.
            handOver->ExecuteOnUi([this] {
                ++deliveries;
                deliveredAt = engine::Time::time();
            });
        });
    }

    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            runtime.Step(FRAME_SECONDS);
        }
    }

    // Steps until the action has run (at most limitSeconds).
    void RunUntilDelivered(double limitSeconds) {
        const double end = engine::Time::time() + limitSeconds;
        while (deliveries == 0 && engine::Time::time() < end) {
            runtime.Step(FRAME_SECONDS);
        }
    }

    // The order of these members matters: the controller and the adapter are created by their
    // initialisers and need the runtime, and the adapter needs the controller. The runtime is also
    // destroyed after the members below it.
    engine::Runtime runtime;
    engine::ScopedLogCapture log;
    testing::Controller& controller =
        GameObject::Create("GameSceneController").AddComponent<testing::Controller>();
    ThreadAdapter& adapter = ThreadAdapter::CreateUnder(&controller, "");
    int deliveries = 0;
    // A negative value cannot be a game time, so it marks that nothing was delivered yet.
    double deliveredAt = -1.0;
};

TEST_F(ThreadAdapterTest, IsCreatedInactiveUnderItsControllerOrAsARootWithTheLogLine) {
    EXPECT_EQ(adapter.gameObject().name(), "ThreadAdapter");
    EXPECT_EQ(adapter.gameObject().parent(), &controller.gameObject());
    EXPECT_FALSE(adapter.gameObject().activeSelf());
    EXPECT_TRUE(adapter.isWaiting());

    // Without a controller the adapter becomes a root object, and the text passed in is logged.
    // With a controller the text goes unused.
    ThreadAdapter& orphan = ThreadAdapter::CreateUnder(nullptr, "controller is null");
    EXPECT_EQ(orphan.gameObject().parent(), nullptr);
    EXPECT_FALSE(orphan.gameObject().activeSelf());
    EXPECT_EQ(log.Count(LogLevel::Info, "controller is null"), 1);
}

// Hand-overs at every frame of a poll cycle: each is run at the first check after it, at most
// 0.55 s later, and exactly once.
class HandOverPhaseTest : public ThreadAdapterTest, public ::testing::WithParamInterface<int> {};

TEST_P(HandOverPhaseTest, DeliversAtMostAPollAfterTheHandOverExactlyOnce) {
    adapter.StartAdapter();
    auto job = StartJob(adapter.handOver());
    RunFrames(GetParam());
    EXPECT_EQ(deliveries, 0);

    // No frame runs during the release, so the game time read next is exactly the time of the
    // hand-over.
    job->ReleaseAndJoin();
    const double handedOverAt = engine::Time::time();
    RunUntilDelivered(2.0);
    ASSERT_EQ(deliveries, 1);
    // Strictly later: the action waits for a following frame and is not run by the worker at the
    // moment it hands over.
    EXPECT_GT(deliveredAt, handedOverAt);
    EXPECT_LE(deliveredAt - handedOverAt, POLL_SECONDS + CLOCK_SLACK);
    EXPECT_FALSE(adapter.gameObject().activeSelf());

    runtime.RunFor(3.0, FRAME_SECONDS);
    EXPECT_EQ(deliveries, 1);
}

// The end of the range is exclusive, so the hand-over comes after 0 to 12 frames; with 0 it is
// there before the first frame runs.
INSTANTIATE_TEST_SUITE_P(EveryFrameOfAPoll, HandOverPhaseTest, ::testing::Range(0, 13));

TEST_F(ThreadAdapterTest, KeepsPollingWithoutRunningAnythingUntilAHandOver) {
    adapter.StartAdapter();
    auto job = StartJob(adapter.handOver());
    runtime.RunFor(5.0, FRAME_SECONDS);
    EXPECT_EQ(deliveries, 0);
    EXPECT_TRUE(adapter.gameObject().activeSelf());
    job->ReleaseAndJoin();
    // Polling must not slow down after a long wait: 5 seconds in, the delivery limit is still one
    // poll.
    RunUntilDelivered(POLL_SECONDS + CLOCK_SLACK);
    EXPECT_EQ(deliveries, 1);
}

// Cancelling before or after the worker hands over: nothing is ever run, and the adapter goes on
// polling harmlessly.
TEST_F(ThreadAdapterTest, CancelledHandOverIsNeverRunWhenTheWorkerHandsOverBeforeOrAfter) {
    for (const bool cancelFirst : {true, false}) {
        SCOPED_TRACE(cancelFirst ? "cancelled first" : "handed over first");
        // A new adapter for each round, since a cancelled hand-over stays cancelled.
        ThreadAdapter& another = ThreadAdapter::CreateUnder(&controller, "");
        another.StartAdapter();
        auto job = StartJob(another.handOver());
        RunFrames(3);
        if (cancelFirst) {
            another.handOver()->Cancel();
            job->ReleaseAndJoin();
        } else {
            // Joining first puts the action in place, and no frame runs before the cancel, so the
            // cancel has to discard an action that is already waiting.
            job->ReleaseAndJoin();
            another.handOver()->Cancel();
        }
        runtime.RunFor(3.0, FRAME_SECONDS);
        EXPECT_EQ(deliveries, 0);
        EXPECT_TRUE(another.gameObject().activeSelf());
    }
}

// A screen hidden while its quiz is prepared (before or after the start) takes the result once
// it is shown again.
TEST_F(ThreadAdapterTest, HiddenScreenPollsAgainOnceShown) {
    for (const bool hiddenBeforeStart : {true, false}) {
        SCOPED_TRACE(hiddenBeforeStart ? "hidden before the start" : "hidden while polling");
        // Reset because both rounds expect exactly one delivery of their own.
        deliveries = 0;
        ThreadAdapter& another = ThreadAdapter::CreateUnder(&controller, "");
        if (hiddenBeforeStart) {
            controller.gameObject().SetActive(false);
        }
        another.StartAdapter();
        auto job = StartJob(another.handOver());
        RunFrames(2);
        // In the first round the screen is hidden already and this changes nothing; in the second
        // it interrupts polling that has begun.
        controller.gameObject().SetActive(false);
        job->ReleaseAndJoin();
        runtime.RunFor(2.0, FRAME_SECONDS);
        EXPECT_EQ(deliveries, 0);

        // Delivery resumes without another StartAdapter call. This also leaves the controller
        // shown for the next round.
        controller.gameObject().SetActive(true);
        RunUntilDelivered(POLL_SECONDS + CLOCK_SLACK);
        EXPECT_EQ(deliveries, 1);
        EXPECT_FALSE(another.gameObject().activeSelf());
    }
}

TEST_F(ThreadAdapterTest, JobOutlivingItsScreenHandsOverIntoNothing) {
    adapter.StartAdapter();
    auto job = StartJob(adapter.handOver());
    RunFrames(2);
    engine::Destroy(controller.gameObject());
    // Destruction takes effect at the end of a frame, so the adapter is really gone before the job
    // is released.
    RunFrames(1);
    job->ReleaseAndJoin();
    runtime.RunFor(2.0, FRAME_SECONDS);
    EXPECT_EQ(deliveries, 0);
}

TEST_F(ThreadAdapterTest, StoppedAdapterNoLongerPollsAndDestroyRemovesIt) {
    adapter.StartAdapter();
    auto job = StartJob(adapter.handOver());
    // Stopping leaves the object in place and ends the polling, so the action handed over next is
    // not picked up.
    adapter.StopWorkThreadAdapter();
    job->ReleaseAndJoin();
    runtime.RunFor(2.0, FRAME_SECONDS);
    EXPECT_EQ(deliveries, 0);

    adapter.DestroyThreadAdapter();
    RunFrames(1);
    // The adapter was the controller's one child, so a count of 0 shows that its object was
    // removed and not just switched off.
    EXPECT_EQ(controller.gameObject().childCount(), 0u);
    EXPECT_EQ(log.Count(LogLevel::Info, "DestroyThreadAdapter"), 1);
}

TEST_F(ThreadAdapterTest, DebugSwitchLogsEachHandOver) {
    adapter.debbugerEnabled = true;
    adapter.StartAdapter();
    auto job = StartJob(adapter.handOver());
    job->ReleaseAndJoin();
    // No frame has run yet, so the line is written at the hand-over and not at the delivery.
    EXPECT_EQ(log.Count(LogLevel::Info, "ExecuteOnUi"), 1);

    ThreadAdapter& quiet = ThreadAdapter::CreateUnder(&controller, "");
    quiet.StartAdapter();
    StartJob(quiet.handOver())->ReleaseAndJoin();
    // The switch belongs to one adapter: the second one hands over as well, yet the count stays at
    // 1.
    EXPECT_EQ(log.Count(LogLevel::Info, "ExecuteOnUi"), 1);
}

}  // namespace
}  // namespace Kestrova
