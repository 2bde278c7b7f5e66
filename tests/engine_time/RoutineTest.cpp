/*
 * Checks coroutine routines and delayed calls owned by a component, with frames stepped by hand so
 * that waits end at known moments. The fixture builds a Runtime first, then an object with a bare
 * component that starts the routines. Routine bodies and callbacks report through locals or the
 * fixture's log, which they hold by reference, and the tests compare these between steps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Runtime.h"
#include "engine/time/Time.h"

namespace {

using engine::GameObject;

class Host : public engine::Component {};

engine::Routine Sequence(std::vector<std::string>& log) {
    log.push_back("begin");
    co_await engine::NextFrame{};
    log.push_back("next frame");
    co_await engine::WaitForSeconds{0.5f};
    log.push_back("after 0.5 s");
    co_await engine::WaitForEndOfFrame{};
    log.push_back("end of frame");
}

class RoutineTest : public testing::Test {
protected:
    engine::Runtime runtime;
    Host& host = GameObject::Create("host").AddComponent<Host>();
    std::vector<std::string> log;
};

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenFrameByFrame) {
    host.StartRoutine(Sequence(log));
    EXPECT_THAT(log, testing::ElementsAre("begin"));
    runtime.Step(0.1f);
    EXPECT_THAT(log, testing::ElementsAre("begin", "next frame"));
    // The 0.5 s wait began in the step before, so four steps of 0.1 s are still too short. The
    // fifth ends it, and the end-of-frame wait finishes within that same step.
    runtime.RunFor(0.4f, 0.1f);
    EXPECT_EQ(log.size(), 2u);
    runtime.Step(0.1f);
    EXPECT_THAT(log, testing::ElementsAre("begin", "next frame", "after 0.5 s", "end of frame"));
}

TEST_F(RoutineTest, GameTimeWaitsFreezeAtTimeScaleZeroRealtimeWaitsDoNot) {
    bool gameDone = false;
    bool realDone = false;
    host.Invoke(1.0f, [&] { gameDone = true; });
    host.Invoke(
        1.0f, [&] { realDone = true; }, true);
    engine::Time::SetTimeScale(0.0f);
    runtime.RunFor(2.0, 0.1f);
    EXPECT_FALSE(gameDone);
    EXPECT_TRUE(realDone);
    // The frozen call still has its whole second of game time to wait, so slightly more than one
    // second is run.
    engine::Time::SetTimeScale(1.0f);
    runtime.RunFor(1.05, 0.1f);
    EXPECT_TRUE(gameDone);
}

TEST_F(RoutineTest, StopsWhenOwnerIsDisabledOrDestroyed) {
    int fired = 0;
    host.Invoke(0.2f, [&] { ++fired; });
    host.SetEnabled(false);
    runtime.RunFor(0.5, 0.1f);
    EXPECT_EQ(fired, 0);

    host.SetEnabled(true);
    host.Invoke(0.2f, [&] { ++fired; });
    engine::Destroy(host.gameObject());
    runtime.RunFor(0.5, 0.1f);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(runtime.routines().size(), 0u);
}

engine::Routine StopsItself(Host& host, int& steps) {
    ++steps;
    co_await engine::NextFrame{};
    ++steps;
    // The body runs on to its next co_await but is not resumed after it, so steps ends at 2.
    host.StopAllRoutines();  // from inside the routine body
    co_await engine::NextFrame{};
    ++steps;
}

TEST_F(RoutineTest, RoutineMayStopItselfWhileRunning) {
    int steps = 0;
    auto handle = host.StartRoutine(StopsItself(host, steps));
    EXPECT_TRUE(runtime.routines().IsRunning(handle));
    runtime.RunFrames(3);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(runtime.routines().IsRunning(handle));
}

TEST_F(RoutineTest, WaitUntilPollsEachFrame) {
    bool ready = false;
    bool done = false;
    // The flags are passed as arguments, not captured: the closure dies at the end of this
    // statement, while reference parameters live on in the coroutine frame.
    host.StartRoutine([](bool& r, bool& d) -> engine::Routine {
        co_await engine::WaitUntil{[&r] { return r; }};
        d = true;
    }(ready, done));
    runtime.RunFrames(3);
    EXPECT_FALSE(done);
    ready = true;
    runtime.Step(0.016f);
    EXPECT_TRUE(done);
}

}  // namespace
