// The analytics helper's events as the analytics log receives them: each operation's name,
// parameter and spelling (two ways of writing booleans), the game-over event's level and
// result names, the debug lines, and the hooks it gives the screens only while it lives.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/KSVGameState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/platform/Application.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/sdk/Analytics.h"
#include "engine/testing/HeadlessDriver.h"
#include "game/GameScreenHooks.h"
#include "menus/moregames/MoreGamesHooks.h"
#include "screens/category/UnlockDialogHooks.h"
#include "services/analytics/AnalyticsHelper.h"
#include "tests/support/TempFolder.h"

namespace Kestrova::Utils {
namespace {

using engine::sdk::AnalyticsValue;

// Calls the analytics helper's operations, directly or through the screens' hooks, and compares
// what they leave in the analytics log file with the expected events. Sent is one event flattened
// to its name and single parameter, the form in which the log is read back and compared. The
// fixture points the engine's data folder at a temporary one, adds the helper to an object and
// runs a frame before each test. The tests cover the table of operations, the hooks when the
// helper is destroyed, and a second helper.
struct Sent {
    std::string name;
    std::string parameter;
    AnalyticsValue value;
    // Compares the value's type as well as its content, so a level sent as the text "4" does not
    // equal the number 4.
    bool operator==(const Sent&) const = default;
};

void PrintTo(const Sent& sent, std::ostream* os) {
    *os << sent.name << " " << sent.parameter << "=";
    // Writes whichever alternative the value holds without its type, so a number and the same
    // digits as text look alike in a failure message.
    std::visit([os](const auto& v) { *os << v; }, sent.value);
}

// A finished game of the level with the result (the state cannot be copied).
std::unique_ptr<KSVGameState> GameOf(LevelType level, KSVGameState::ResultState result) {
    // Callers dereference the returned pointer within the call itself; the temporary lives to the
    // end of that full expression, long enough for the helper to read the state.
    auto state = std::make_unique<KSVGameState>();
    state->rulesSet.level = level;
    state->result = result;
    return state;
}

class AnalyticsHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::testing::EngineOptions options;
        // Puts analytics.jsonl into this test's own folder, so SentEvents sees no events from
        // another test.
        options.dataDir = folder.path();
        driver = engine::testing::HeadlessDriver::Start(options);
        ASSERT_NE(driver, nullptr);
        // The game object owns the helper; this pointer is only borrowed and must not be used
        // after that object is destroyed.
        helper = &AnalyticsHelper::AddTo(engine::GameObject::Create("AnalyticsHelper"));
        driver->Step();
    }
    void TearDown() override {
        // The engine goes down before the analytics is closed, and the folder, being a member, is
        // removed only after both.
        driver.reset();
        engine::sdk::Analytics::Close();
    }
    std::vector<Sent> SentEvents() const {
        std::vector<Sent> sent;
        // Reads the whole file on each call, so the result holds every event since the test began,
        // in the order sent, and not just the newest.
        for (const auto& event :
             engine::sdk::Analytics::ReadLog(folder.path() / "analytics.jsonl")) {
            // Each operation is expected to send one parameter. The check does not stop the test,
            // and at(0) below throws on an empty list instead of reading past it.
            EXPECT_EQ(event.parameters.size(), 1u);
            sent.push_back(
                {event.name, event.parameters.at(0).first, event.parameters.at(0).second});
        }
        return sent;
    }

    test_support::TempFolder folder;
    // Declared before the driver, so it is destroyed after it and captures lines for the engine's
    // whole life.
    engine::ScopedLogCapture log;
    std::unique_ptr<engine::testing::HeadlessDriver> driver;
    AnalyticsHelper* helper = nullptr;
};

TEST_F(AnalyticsHelperTest, EveryOperationSendsItsEventWithItsParameterAndSpelling) {
    using Result = KSVGameState::ResultState;
    struct Case {
        std::function<void(AnalyticsHelper&)> call;
        Sent sent;
        // The full text is matched, class name included, so a changed spelling in the line is
        // caught as well as in the event.
        std::string debugLine;  // empty: the operation writes none
    };
    // The two boolean spellings are deliberate expectations: the rewarded-ad result is sent as
    // True or False, the dialog decision as true or false. Level names keep the enumerator's
    // spelling, as in gameOver_LEVEL_10.
    const Case cases[] = {
        {[](auto& h) { h.LogWatchRewardedAdOnClicked("CategoryScene"); },
         {"rewardedAdOnClicked", "screenName", std::string("CategoryScene")},
         "Kestrova.Utils.AnalyticsHelper: LogWatchRewardedAdOnClicked: CategoryScene"},
        {[](auto& h) { h.LogWatchRewardedAdOnCompleted(true); },
         {"rewardedAdOnCompleted", "result", std::string("True")},
         "Kestrova.Utils.AnalyticsHelper: LogWatchRewardedAdOnCompleted: True"},
        {[](auto& h) { h.LogWatchRewardedAdOnCompleted(false); },
         {"rewardedAdOnCompleted", "result", std::string("False")},
         "Kestrova.Utils.AnalyticsHelper: LogWatchRewardedAdOnCompleted: False"},
        {[](auto& h) { h.LogUnlockLevelForDiamonds(4); },
         {"unlockLevelForDiamonds", "level", 4},
         "Kestrova.Utils.AnalyticsHelper: LogUnlockLevelForDiamonds: 4"},
        {[](auto& h) { h.LogRTGDialogDecision(true); },
         {"rtgDialogDecision", "userConfirm", std::string("true")},
         ""},
        {[](auto& h) { h.LogRTGDialogDecision(false); },
         {"rtgDialogDecision", "userConfirm", std::string("false")},
         ""},
        {[](auto& h) { h.LogSummaryRTG(5); },
         {"summaryRTGClick", "rtgStar", 5},
         "Kestrova.Utils.AnalyticsHelper: LogSummaryRTG: 5"},
        {[](auto& h) { h.LogMoreGamesAppClick("CHECKERS"); },
         {"moreGamesAppClick", "appLogo", std::string("CHECKERS")},
         "Kestrova.Utils.AnalyticsHelper: LogMoreGamesAppClick: CHECKERS"},
        {[](auto& h) { h.LogGameOver(*GameOf(LevelType::LEVEL_UNDEFINED, Result::STATE_LOSER)); },
         {"gameOver_LEVEL_UNDEFINED", "result", std::string("STATE_LOSER")},
         "Kestrova.Utils.AnalyticsHelper: LogGameOver: gameOver_LEVEL_UNDEFINED: "
         "Result:STATE_LOSER"},
        {[](auto& h) {
             h.LogGameOver(*GameOf(LevelType::LEVEL_3, Result::STATE_WINNER_WITH_ALL_ANSWERS));
         },
         {"gameOver_LEVEL_3", "result", std::string("STATE_WINNER_WITH_ALL_ANSWERS")},
         "Kestrova.Utils.AnalyticsHelper: LogGameOver: gameOver_LEVEL_3: "
         "Result:STATE_WINNER_WITH_ALL_ANSWERS"},
        {[](auto& h) { h.LogGameOver(*GameOf(LevelType::LEVEL_10, Result::STATE_NORMAL_WINNER)); },
         {"gameOver_LEVEL_10", "result", std::string("STATE_NORMAL_WINNER")},
         "Kestrova.Utils.AnalyticsHelper: LogGameOver: gameOver_LEVEL_10: "
         "Result:STATE_NORMAL_WINNER"},
    };
    std::vector<Sent> expected;
    // The table runs twice while expected keeps growing, so eleven operations must leave
    // twenty-two events: the debug switch may change the log lines but not what is sent.
    for (const bool debug : {false, true}) {
        helper->isEnabledDebugLog = debug;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.sent.name);
            // Cleared for each case so that the count below is that of one call.
            log.Clear();
            c.call(*helper);
            expected.push_back(c.sent);
            const bool lineExpected = debug && !c.debugLine.empty();
            // For an operation without a debug line the search falls back to the class name, so
            // that any line from the helper would be found where none is expected.
            EXPECT_EQ(log.Count(engine::LogLevel::Info,
                                c.debugLine.empty() ? "AnalyticsHelper" : c.debugLine),
                      lineExpected ? 1 : 0);
        }
    }
    EXPECT_EQ(SentEvents(), expected);
}

TEST_F(AnalyticsHelperTest, TheScreensHooksReachTheHelperOnlyWhileItLives) {
    ASSERT_TRUE(GameScreenHooks::Current().logGameOver);
    GameScreenHooks::Current().logGameOver(
        *GameOf(LevelType::LEVEL_UNDEFINED, KSVGameState::ResultState::STATE_LOSER));
    MoreGamesHooks::Current().logMoreGamesAppClick("SUDOKU");
    // The hook takes the level as an enumerator, and the event must carry it as the number 7.
    UnlockDialogHooks::Current().logUnlockLevelForDiamonds(LevelType::LEVEL_7);
    EXPECT_EQ(SentEvents(), (std::vector<Sent>{
                                {"gameOver_LEVEL_UNDEFINED", "result", std::string("STATE_LOSER")},
                                {"moreGamesAppClick", "appLogo", std::string("SUDOKU")},
                                {"unlockLevelForDiamonds", "level", 7},
                            }));

    engine::Destroy(helper->gameObject());
    // Destruction is completed by running a frame; from here on the fixture's helper pointer is no
    // longer valid.
    driver->Step();
    EXPECT_EQ(AnalyticsHelper::instance(), nullptr);
    EXPECT_FALSE(GameScreenHooks::Current().logGameOver);
    EXPECT_FALSE(MoreGamesHooks::Current().logMoreGamesAppClick);
    EXPECT_FALSE(UnlockDialogHooks::Current().logUnlockLevelForDiamonds);
}

TEST_F(AnalyticsHelperTest, ALaterCopyGoesAndTheFirstKeepsTheHooks) {
    engine::GameObject& copy = engine::GameObject::Create("AnalyticsHelper");
    AnalyticsHelper::AddTo(copy);
    driver->Step();
    // The copy must leave without taking the instance or clearing the hooks, which would cut the
    // screens off from the helper that remains.
    EXPECT_EQ(AnalyticsHelper::instance(), helper);
    EXPECT_TRUE(GameScreenHooks::Current().logGameOver);
    EXPECT_TRUE(MoreGamesHooks::Current().logMoreGamesAppClick);
}

}  // namespace
}  // namespace Kestrova::Utils
