/*
 * Starts a job from a component and checks that the job's own code runs while the callback meant
 * to follow it stays silent.
 */
#include <gtest/gtest.h>

#include "database/TestThread.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/platform/Screen.h"

namespace Kestrova {
namespace {

using engine::LogLevel;

TEST(TestThread, JobRunsButItsUnstartedAdapterNeverCallsBack) {
    engine::Runtime runtime;
    engine::ScopedLogCapture log;
    // Set before the first frame, in which Start logs the aspect: 1920 / 1080 = 1.7777778.
    engine::Screen::SetResolution(1080, 1920);
    TestThread& screen = engine::GameObject::Create("TestThread").AddComponent<TestThread>();
    runtime.Step(0.05f);
    EXPECT_EQ(log.Count(LogLevel::Info, "TestThread Start begins"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "WindowAspect: 1.7777778"), 1);

    screen.GetAnswers();
    screen.WaitForJob();
    // Two seconds of frames give a callback ample time to appear, so its count of 0 is meaningful.
    runtime.RunFor(2.0, 0.05f);
    EXPECT_EQ(log.Count(LogLevel::Info, "TestThread ExecuteJob"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "TestThread: letterParameter: "), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "TestThread:After Thread calls testMethod"), 0);
}

}  // namespace
}  // namespace Kestrova
