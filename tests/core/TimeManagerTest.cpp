/*
 * Drives the question timer frame by frame with a simulated runtime and checks its label, its
 * remaining time and the TIME_IS_UP event. The fixture builds the event bus, a screen and a label,
 * and a listener counts the events and notes what the timer reports while one is being sent. Tests
 * start a countdown with PlayTimer and then step frames of chosen length, so long waits cost no
 * real time. The last test needs none of this, as it calls the static formatter directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "core/KSVEventManager.h"
#include "core/KSVTimeManager.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace Kestrova {
namespace {

using engine::GameObject;
using Events = KSVEventManager::GameEvents;

// A game screen with the event bus, the timer and its label, already past its first frame.
class TimeManagerTest : public testing::CoreFixture {
protected:
    // The order matters: the base fixture sets up first, the event bus exists before anything
    // listens on it, and the label is attached before the first frame, in which the timer writes
    // its starting text.
    void SetUp() override {
        CoreFixture::SetUp();
        GameObject::Create("EventManager").AddComponent<KSVEventManager>();
        GameObject& screen = GameObject::Create("GameScene");
        label = &screen.CreateChild("TimerText").AddComponent<engine::Text>();
        timer = &screen.AddComponent<KSVTimeManager>();
        timer->timerText = label;
        KSVEventManager::StartListening(Events::TIME_IS_UP, timeIsUp);
        runtime->Step(FRAME);
    }

    const std::string& shown() const { return label->text(); }

    static constexpr float FRAME = 1.0f / 60.0f;
    engine::Text* label = nullptr;
    KSVTimeManager* timer = nullptr;
    int timeUps = 0;
    // Starts as true so that the later check for false passes only if the listener really ran and
    // overwrote it.
    bool finishedDuringTrigger = true;
    GameEventListener timeIsUp{[this] {
        ++timeUps;
        finishedDuringTrigger = timer->TimeIsFinished();
    }};
};

TEST_F(TimeManagerTest, StartsStoppedShowingThePlayersTimerSetting) {
    EXPECT_EQ(shown(), "0:30");  // the first-start setting
    EXPECT_FALSE(timer->isRunning());
    EXPECT_FLOAT_EQ(timer->Timer(), 30.0f);
    EXPECT_FLOAT_EQ(timer->RoundStartTime(), 30.0f);
    EXPECT_FLOAT_EQ(timer->RoundEndTime(), 30.0f);
}

struct CountdownCase {
    const char* name;
    float seconds;
    float frameSeconds;
    const char* afterFirstFrame;
};

class CountdownTest : public TimeManagerTest,
                      public ::testing::WithParamInterface<CountdownCase> {};

// A question shows its full time after the first frame and 0:00 in the frame its time runs out,
// which is the first frame past its seconds; TIME_IS_UP comes once, with the timer rewound.
TEST_P(CountdownTest, ShowsFullTimeFirstThenEndsAtZeroOnce) {
    const CountdownCase& c = GetParam();
    // The first frame must not show on the label. After a half-second frame 59.5 seconds would
    // read 0:59, yet the case expects 1:00. Only a frame longer than the whole question goes
    // straight to 0:00.
    timer->PlayTimer(c.seconds);
    const double startedAt = engine::Time::time();
    runtime->Step(c.frameSeconds);
    EXPECT_EQ(shown(), c.afterFirstFrame);

    // The five extra seconds bound the loop, so a timer that never fires fails the assertion below
    // instead of hanging.
    while (timeUps == 0 && engine::Time::time() - startedAt < c.seconds + 5.0) {
        runtime->Step(c.frameSeconds);
    }
    ASSERT_EQ(timeUps, 1);
    const double elapsed = engine::Time::time() - startedAt;
    // The end may come at most one frame late: 60 seconds in half-second frames must end between
    // 60 and 60.5. The 1e-3 absorbs floating-point rounding.
    EXPECT_GT(elapsed, c.seconds - 1e-3);
    EXPECT_LE(elapsed, c.seconds + c.frameSeconds + 1e-3);
    EXPECT_EQ(shown(), "0:00");
    EXPECT_FALSE(finishedDuringTrigger);
    EXPECT_FALSE(timer->isRunning());
    EXPECT_FLOAT_EQ(timer->Timer(), c.seconds);

    // The timer value is already back at the full time here, so the label must keep 0:00 and not
    // be redrawn from it.
    runtime->RunFor(2.0, c.frameSeconds);
    EXPECT_EQ(timeUps, 1);
    EXPECT_EQ(shown(), "0:00");
}

INSTANTIATE_TEST_SUITE_P(
    Questions, CountdownTest,
    ::testing::Values(CountdownCase{"Thirty", 30.0f, 1.0f / 60.0f, "0:30"},
                      CountdownCase{"Ninety", 90.0f, 1.0f / 60.0f, "1:30"},
                      CountdownCase{"TenAtTenFps", 10.0f, 0.1f, "0:10"},
                      CountdownCase{"SixtyWithHalfSecondFrames", 60.0f, 0.5f, "1:00"},
                      CountdownCase{"FrameLongerThanTheQuestion", 30.0f, 45.0f, "0:00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimeManagerTest, FrameLongerThanTheRemainingTimeEndsTheQuestionInThatFrame) {
    timer->PlayTimer(10.0f);
    runtime->RunFor(8.0, 0.1f);
    EXPECT_EQ(timeUps, 0);
    // About 2 seconds are left, so this 5-second frame passes the end by 3.
    runtime->Step(5.0f);
    EXPECT_EQ(timeUps, 1);
    EXPECT_EQ(shown(), "0:00");
}

TEST_F(TimeManagerTest, PauseAndResumeKeepTheRemainingTime) {
    KSVEventManager* bus = KSVEventManager::instance();
    // Both ways of pausing run on the same timer, and PlayTimer starts it afresh for the second
    // round.
    for (const bool byEvent : {false, true}) {
        SCOPED_TRACE(byEvent ? "paused by PAUSE_TIMER_PROGRESS_BARS" : "paused by PauseTimer");
        timer->PlayTimer(30.0f);
        runtime->RunFor(5.0, FRAME);
        if (byEvent) {
            bus->TriggerEvent(Events::PAUSE_TIMER_PROGRESS_BARS);
        } else {
            timer->PauseTimer();
        }
        const float remaining = timer->Timer();
        const std::string shownWhenPaused = shown();
        // About 25 seconds remain at this point. A pause that leaked time would leave 15 and
        // change the label.
        runtime->RunFor(10.0, FRAME);
        EXPECT_FLOAT_EQ(timer->Timer(), remaining);
        EXPECT_EQ(shown(), shownWhenPaused);

        timer->ResumeTimer();
        runtime->RunFor(1.0, FRAME);
        // The tolerance of 0.05 is three frames of 1/60 second, room for the frame in which
        // counting resumes.
        EXPECT_NEAR(timer->Timer(), remaining - 1.0f, 0.05f);
        EXPECT_EQ(timeUps, 0);
    }
}

// The timer hears the event only while its object is active. Deactivating it neither stops the
// countdown nor loses the subscription for good, as the second event shows.
TEST_F(TimeManagerTest, InactiveTimerIgnoresThePauseEvent) {
    timer->PlayTimer(30.0f);
    timer->gameObject().SetActive(false);
    KSVEventManager::TriggerEvent(Events::PAUSE_TIMER_PROGRESS_BARS);
    timer->gameObject().SetActive(true);
    EXPECT_TRUE(timer->isRunning());
    KSVEventManager::TriggerEvent(Events::PAUSE_TIMER_PROGRESS_BARS);
    EXPECT_FALSE(timer->isRunning());
}

TEST_F(TimeManagerTest, StopTimerRewindsToTheFullTime) {
    timer->PlayTimer(60.0f);
    runtime->RunFor(12.0, FRAME);
    timer->StopTimer();
    EXPECT_FALSE(timer->isRunning());
    EXPECT_FLOAT_EQ(timer->Timer(), 60.0f);
    // Runs longer than the 60-second question, so a timer that was still counting would have
    // fired.
    runtime->RunFor(70.0, 0.5f);
    EXPECT_EQ(timeUps, 0);
}

TEST_F(TimeManagerTest, ShowTimeWritesMinutesAndTwoDigitSecondsOrHoursFromAnHourOn) {
    struct Case {
        float seconds;
        const char* text;
    };
    for (const Case& c :
         {Case{0.0f, "0:00"}, Case{0.99f, "0:00"}, Case{7.9f, "0:07"}, Case{59.99f, "0:59"},
          Case{60.0f, "1:00"}, Case{90.5f, "1:30"}, Case{91.0f, "1:31"}, Case{3599.0f, "59:59"},
          Case{3600.0f, "1:00:00"}, Case{3725.0f, "1:02:05"}, Case{7384.0f, "2:03:04"}}) {
        // No frame is stepped between these calls, so the label shows exactly the given value.
        // Fractions are cut, not rounded: 59.99 gives 0:59.
        timer->ChangeTimerValue(c.seconds);
        timer->CountTime();
        timer->ShowTime();
        EXPECT_EQ(shown(), c.text) << c.seconds;
    }
}

// Negative times are cut towards zero and then given a sign, so -75.5 becomes -1:15 and not -1:16.
// Minutes are padded to two digits only after an hour part: 3725 is 1:02:05, but 75.5 is 1:15.
TEST(FloatToTime, GivesMinutesSecondsOrHoursWithASignForNegatives) {
    struct Case {
        float seconds;
        const char* text;
    };
    for (const Case& c :
         {Case{-75.5f, "-1:15"}, Case{75.5f, "1:15"}, Case{0.0f, "0:00"}, Case{0.7f, "0:00"},
          Case{59.999f, "0:59"}, Case{600.0f, "10:00"}, Case{3599.9f, "59:59"},
          Case{3600.0f, "1:00:00"}, Case{3661.0f, "1:01:01"}, Case{-3725.0f, "-1:02:05"},
          Case{36000.0f, "10:00:00"}}) {
        EXPECT_EQ(KSVTimeManager::FloatToTime(c.seconds), c.text) << c.seconds;
    }
    // NaN fails every ordered comparison, so range checks alone would not catch it before the
    // conversion to whole numbers.
    EXPECT_EQ(KSVTimeManager::FloatToTime(std::numeric_limits<float>::quiet_NaN()), "0:00");
}

}  // namespace
}  // namespace Kestrova
