/*
 * Tests the event manager's registration, triggering and clean-up through its static functions.
 * Each test builds its own runtime and normally one manager object, registers listeners that write
 * their tag into calls, triggers events and compares the order of the tags. Where components
 * listen instead, their log lines are counted through the captured log. Several tests destroy or
 * omit the manager, since the static functions must cope with that too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/KSVEventManager.h"
#include "core/KSVEventTest.h"
#include "core/KSVEventTriggerTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/platform/ScopedLogCapture.h"

namespace Kestrova {
namespace {

using engine::GameObject;
using engine::LogLevel;
using Events = KSVEventManager::GameEvents;

constexpr float FRAME = 1.0f / 60.0f;
// The line KSVEventTest writes when the test event reaches it; counting it shows how often the
// component was called.
constexpr std::string_view CALLED = "Kestrova.Utils.KSVEventTest Some Function was called!";

class EventManagerTest : public ::testing::Test {
protected:
    // The flag is static and outlives the fixture, so a test that turns it on would otherwise add
    // debug lines to the next one's log.
    void TearDown() override { KSVEventManager::debugIsEnabled = false; }

    KSVEventManager& AddManager() {
        return GameObject::Create("EventManager").AddComponent<KSVEventManager>();
    }

    // A listener that appends its tag to calls.
    std::unique_ptr<GameEventListener> Recording(std::string tag) {
        // The tag is captured by value, as the parameter is gone when the listener runs. The
        // caller has to hold on to the returned pointer, because destroying the listener ends its
        // registration.
        return std::make_unique<GameEventListener>([this, tag] { calls.push_back(tag); });
    }

    engine::Runtime runtime;
    engine::ScopedLogCapture log;
    std::vector<std::string> calls;
};

// An event nobody listens to is no error: the single line expected is the Info line that
// debugIsEnabled asks for.
TEST_F(EventManagerTest, TriggerWithoutListenersOnlyWritesTheDebugLine) {
    AddManager();
    KSVEventManager::debugIsEnabled = true;
    KSVEventManager::TriggerEvent(Events::WATCH_REWARDED_AD);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text,
              "Kestrova.Utils.KSVEventManager TriggerEvent: WATCH_REWARDED_AD");
    EXPECT_EQ(log.lines()[0].level, LogLevel::Info);
}

TEST_F(EventManagerTest, ListenersRunInOrderAddedTwiceRunsTwiceAndStopRemovesOne) {
    AddManager();
    auto first = Recording("first");
    auto second = Recording("second");
    KSVEventManager::StartListening(Events::TIME_IS_UP, *first);
    KSVEventManager::StartListening(Events::TIME_IS_UP, *second);
    KSVEventManager::StartListening(Events::TIME_IS_UP, *first);
    KSVEventManager::TriggerEvent(Events::TIME_IS_UP);
    EXPECT_THAT(calls, testing::ElementsAre("first", "second", "first"));

    calls.clear();
    // One call takes out one registration, the earliest: first, second, first becomes second,
    // first.
    KSVEventManager::StopListening(Events::TIME_IS_UP, *first);
    KSVEventManager::TriggerEvent(Events::TIME_IS_UP);
    EXPECT_THAT(calls, testing::ElementsAre("second", "first"));

    calls.clear();
    KSVEventManager::TriggerEvent(Events::PAUSE_TIMER_PROGRESS_BARS);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(log.lines().size(), 0u);  // no debug line while debugIsEnabled is off
}

// The first listener removes the second and adds a third while the trigger is under way. The
// running trigger still works through the listeners it began with, so second is called and late is
// not.
TEST_F(EventManagerTest, ListenerChangesDuringATriggerCountFromTheNextTrigger) {
    AddManager();
    auto late = Recording("late");
    auto second = Recording("second");
    GameEventListener first([&] {
        calls.push_back("first");
        KSVEventManager::StopListening(Events::TEST_EVENT, *second);
        KSVEventManager::StartListening(Events::TEST_EVENT, *late);
    });
    KSVEventManager::StartListening(Events::TEST_EVENT, first);
    KSVEventManager::StartListening(Events::TEST_EVENT, *second);
    KSVEventManager::TriggerEvent(Events::TEST_EVENT);
    EXPECT_THAT(calls, testing::ElementsAre("first", "second"));
}

TEST_F(EventManagerTest, DestroyedListenerIsNeverCalled) {
    KSVEventManager& manager = AddManager();
    auto gone = Recording("gone");
    auto kept = Recording("kept");
    KSVEventManager::StartListening(Events::TEST_EVENT, *gone);
    KSVEventManager::StartListening(Events::TEST_EVENT, *kept);
    // Destroying the listener is all that happens here, with no StopListening. The count of 1
    // below shows that the entry itself is gone and not merely passed over.
    gone.reset();
    KSVEventManager::TriggerEvent(Events::TEST_EVENT);
    EXPECT_THAT(calls, testing::ElementsAre("kept"));
    EXPECT_EQ(manager.ListenerCount(Events::TEST_EVENT), 1u);
}

// The log is not cleared between the steps, so the counts add up: 1 after the first trigger, still
// 1 while the object is inactive, and 3 after two more triggers. A double registration on
// reactivation would give 5.
TEST_F(EventManagerTest, ReactivatedComponentReceivesEachLaterTriggerExactlyOnce) {
    AddManager();
    GameObject& listenerObject = GameObject::Create("Listener");
    listenerObject.AddComponent<KSVEventTest>();
    KSVEventManager::TriggerEvent(Events::TEST_EVENT);
    EXPECT_EQ(log.Count(LogLevel::Info, CALLED), 1);

    listenerObject.SetActive(false);
    KSVEventManager::TriggerEvent(Events::TEST_EVENT);
    EXPECT_EQ(log.Count(LogLevel::Info, CALLED), 1);

    listenerObject.SetActive(true);
    runtime.Step(FRAME);
    KSVEventManager::TriggerEvent(Events::TEST_EVENT);
    KSVEventManager::TriggerEvent(Events::TEST_EVENT);
    EXPECT_EQ(log.Count(LogLevel::Info, CALLED), 3);
}

TEST_F(EventManagerTest, StopListeningAfterTheManagerIsDestroyedDoesNothingSilently) {
    KSVEventManager& manager = AddManager();
    auto listener = Recording("listener");
    KSVEventManager::StartListening(Events::TIME_IS_UP, *listener);
    engine::Destroy(manager.gameObject());
    runtime.Step(FRAME);
    // Drops whatever was logged up to here, so that the final check sees the two calls below and
    // nothing else.
    log.Clear();
    KSVEventManager::StopListening(Events::TIME_IS_UP, *listener);
    KSVEventManager::StopTrackingAIEvents();
    EXPECT_TRUE(log.lines().empty());
}

// Registrations belong to the manager object, not to the static functions. The listener itself
// stays alive, yet the replacement does not know it until it is registered again.
TEST_F(EventManagerTest, RegistrationsAreLostWithTheirManagerAndANewOneIsFound) {
    KSVEventManager& old = AddManager();
    auto listener = Recording("listener");
    KSVEventManager::StartListening(Events::TIME_IS_UP, *listener);
    engine::Destroy(old.gameObject());
    runtime.Step(FRAME);
    KSVEventManager& replacement = AddManager();

    KSVEventManager::TriggerEvent(Events::TIME_IS_UP);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(KSVEventManager::instance(), &replacement);
    KSVEventManager::StartListening(Events::TIME_IS_UP, *listener);
    KSVEventManager::TriggerEvent(Events::TIME_IS_UP);
    EXPECT_THAT(calls, testing::ElementsAre("listener"));
}

TEST_F(EventManagerTest, WithoutAManagerListeningAndTriggeringLogTheMissingManager) {
    auto listener = Recording("listener");
    KSVEventManager::StartListening(Events::TIME_IS_UP, *listener);
    KSVEventManager::TriggerEvent(Events::TIME_IS_UP);
    EXPECT_EQ(KSVEventManager::instance(), nullptr);
    // Three calls above need a manager, StartListening, TriggerEvent and instance(), and three
    // error lines are expected. StopListening is different: it stays silent without one, as tested
    // above.
    EXPECT_EQ(log.Count(LogLevel::Error,
                        "Kestrova.Utils.KSVEventManager: There needs to be one active "
                        "ORBEventManager script on a GameObject in your scene."),
              3);
    EXPECT_TRUE(calls.empty());
}

// Each event gets the same listener twice, so a clearing that removed a single registration would
// leave 1 instead of 0. The two unrelated events must keep both.
TEST_F(EventManagerTest, StopTrackingAIEventsClearsOnlyTheThreadAdapterEvents) {
    KSVEventManager& manager = AddManager();
    auto listener = Recording("listener");
    for (Events event : {Events::DESTROY_AI_THREAD_ADAPTER, Events::STOP_AI_THREAD_ADAPTER,
                         Events::TIME_IS_UP, Events::WATCH_REWARDED_AD}) {
        KSVEventManager::StartListening(event, *listener);
        KSVEventManager::StartListening(event, *listener);
    }
    KSVEventManager::StopTrackingAIEvents();
    EXPECT_EQ(manager.ListenerCount(Events::DESTROY_AI_THREAD_ADAPTER), 0u);
    EXPECT_EQ(manager.ListenerCount(Events::STOP_AI_THREAD_ADAPTER), 0u);
    EXPECT_EQ(manager.ListenerCount(Events::TIME_IS_UP), 2u);
    EXPECT_EQ(manager.ListenerCount(Events::WATCH_REWARDED_AD), 2u);
}

TEST_F(EventManagerTest, EachPrimaryButtonPressTriggersTheTestEventOnce) {
    AddManager();
    GameObject& screen = GameObject::Create("EventTest");
    screen.AddComponent<KSVEventTriggerTest>();
    screen.AddComponent<KSVEventTest>();
    engine::InputState input;
    // Input is pointed at a local object, so it has to be reset to null before this test returns.
    engine::Input::Use(&input);
    // Frames: press, hold, release, idle, press with the secondary button, press.
    struct Frame {
        int button;
        bool pressed;
    };
    // Only the change from released to pressed counts. Frame 1 is a press, frame 2 a hold, frames
    // 3 and 4 are released, frame 5 is the other button and frame 6 is a new press, which makes 2.
    for (const Frame frame : {Frame{0, true}, Frame{0, true}, Frame{0, false}, Frame{0, false},
                              Frame{1, true}, Frame{0, true}}) {
        // Comes before SetButton so that the new state is compared with that of the previous
        // frame.
        input.BeginFrame();
        input.SetButton(frame.button, frame.pressed);
        runtime.Step(FRAME);
    }
    engine::Input::Use(nullptr);
    EXPECT_EQ(log.Count(LogLevel::Info, "Kestrova.Utils.KSVEventTriggerTest click"), 2);
    EXPECT_EQ(log.Count(LogLevel::Info, CALLED), 2);
}

}  // namespace
}  // namespace Kestrova
