// The leaderboard manager over the games-services stand-in: sign-in at start with its log
// lines, which scores are sent and which dropped (too low, signed out) with their warnings,
// the last accepted score kept in the store only on success, and the view opened from the
// menu's hook, trying a sign-in first when signed out.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/sdk/GamesServices.h"
#include "engine/sdk/GamesServicesView.h"
#include "engine/testing/HeadlessDriver.h"
#include "game/GameScreenHooks.h"
#include "menus/MainMenuHooks.h"
#include "services/leaderboards/GPGConstants.h"
#include "services/leaderboards/LeaderboardManager.h"
#include "tests/support/TempFolder.h"

namespace Kestrova::Utils {
namespace {

using engine::LogLevel;
using engine::sdk::GamesServices;

// Only the opening words of the warning: the score and the reason follow them in the logged line,
// so one constant serves zero and negative scores alike.
constexpr std::string_view TOO_LOW = "Score won't be sent to leaderboard because score:";
constexpr std::string_view SIGNED_OUT = "Player is not authenticated and score won't be reported.";

// The stored preferences and the games services are static and outlive a test, so each test clears
// both before and after itself. The engine runs headless, with its data in a temporary folder.
class LeaderboardManagerTest : public ::testing::Test {
protected:
    // Both stores are emptied before the engine starts, so that nothing from an earlier test is
    // there when the first frame runs. A failed assertion here ends the set-up, and the test body
    // is then not run.
    void SetUp() override {
        engine::PlayerPrefs::DeleteAll();
        GamesServices::Reset();
        engine::testing::EngineOptions options;
        options.dataDir = folder.path();
        driver = engine::testing::HeadlessDriver::Start(options);
        ASSERT_NE(driver, nullptr);
    }
    // The engine goes first, while the services and preferences its objects use are still as the
    // test left them; only then is the static state cleared.
    void TearDown() override {
        driver.reset();
        GamesServices::Reset();
        engine::PlayerPrefs::DeleteAll();
    }
    // One frame is enough for the manager to start and for the sign-in to be answered. Whatever
    // should shape that sign-in, such as SetSignInSucceeds, has to be set before this call.
    LeaderboardManager& StartManager() {
        auto& manager = LeaderboardManager::AddTo(engine::GameObject::Create("LeaderboardManager"));
        driver->Step();
        return manager;
    }
    // An empty result means that the board has no score at all, which is different from a best
    // score of 0. The table test below relies on that difference.
    static std::optional<std::int64_t> Best(std::string_view board) {
        for (const auto& score : GamesServices::BestScores()) {
            if (score.boardId == board) {
                return score.score;
            }
        }
        return std::nullopt;
    }

    // Members are destroyed in reverse order, so the folder outlasts the log capture and the
    // driver, whose data directory it is.
    test_support::TempFolder folder;
    engine::ScopedLogCapture log;
    std::unique_ptr<engine::testing::HeadlessDriver> driver;
};

TEST_F(LeaderboardManagerTest, SignsInAtStartAndLogsTheAnswer) {
    StartManager();
    EXPECT_TRUE(GamesServices::IsActivated());
    EXPECT_TRUE(GamesServices::IsAuthenticated());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "GamesServices: Authenticate LOG IN: True"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Welcome: Local player"));
}

TEST_F(LeaderboardManagerTest, AFailedSignInIsLoggedAndOpeningTheViewTriesAgain) {
    // Set before the manager starts, because the sign-in is tried in its first frame and would
    // otherwise succeed.
    GamesServices::SetSignInSucceeds(false);
    StartManager();
    EXPECT_FALSE(GamesServices::IsAuthenticated());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "GamesServices: Authenticate failed"));

    // From here a sign-in would succeed, but nobody is signed in until something asks again.
    // Calling the menu's hook is that second attempt, and the view then opens from the same call.
    GamesServices::SetSignInSucceeds(true);
    ASSERT_TRUE(MainMenuHooks::Current().showLeaderboards);
    MainMenuHooks::Current().showLeaderboards();
    driver->Step();
    EXPECT_TRUE(GamesServices::IsAuthenticated());
    ASSERT_NE(engine::sdk::GamesServicesView::Find(), nullptr);
    EXPECT_EQ(driver->GetText("GamesServicesView/Card/Rows/Row1/Title"), "Best game");
    EXPECT_EQ(driver->GetText("GamesServicesView/Card/Rows/Row4/Title"), "Perfect wins");
}

TEST_F(LeaderboardManagerTest, DecidesWhichScoresAreSentAndKeepsTheLastAcceptedOne) {
    // The rows fit one rule: a score goes out when it is above 0 or below the stored one. So 0 is
    // sent over a stored 30, while -5 over a stored -9 meets neither condition and is dropped.
    struct Case {
        const char* name;
        std::int32_t score;
        std::optional<std::int32_t> stored;  // the board's last accepted score before
        bool signedIn;
        bool reportSucceeds;
        // Passed on to the service, whether or not the service then accepts it. The last row is
        // sent and still leaves the stored 10 alone, because only a success replaces it.
        bool sent;
        std::optional<std::int32_t> storedAfter;
        std::string_view warning;  // empty: none
    };
    const Case cases[] = {
        {"a positive score", 40, std::nullopt, true, true, true, 40, {}},
        {"a positive score below the last one", 40, 90, true, true, true, 40, {}},
        {"0 with nothing stored", 0, std::nullopt, true, true, false, std::nullopt, TOO_LOW},
        {"0 with 0 stored", 0, 0, true, true, false, 0, TOO_LOW},
        {"0 with more stored", 0, 30, true, true, true, 0, {}},
        {"a negative score with a lower one stored", -5, -9, true, true, false, -9, TOO_LOW},
        {"signed out", 40, std::nullopt, false, true, false, std::nullopt, SIGNED_OUT},
        {"the service fails", 40, 10, true, false, true, 10, "ReportScore failure"},
    };
    const std::string board(GPGConstants::leaderboard_highscore);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from cleared services and preferences, and its own answers are set
        // before the manager starts and signs in.
        GamesServices::Reset();
        GamesServices::SetSignInSucceeds(c.signedIn);
        GamesServices::SetReportsSucceed(c.reportSucceeds);
        engine::PlayerPrefs::DeleteAll();
        // Without a value the key stays absent, so "nothing stored" and "0 stored" are tried as
        // separate cases.
        if (c.stored) {
            engine::PlayerPrefs::SetInt(board, *c.stored);
        }
        LeaderboardManager& manager = StartManager();
        // Removed so that a score found after the report can only come from this row. Removing a
        // file that does not exist is no error.
        std::filesystem::remove(GamesServices::BoardsFile());
        // Starting the manager writes lines of its own, and a failed sign-in is a warning. Left in
        // the log, it would make the signed-out row count two warnings where one is expected.
        log.Clear();

        manager.ReportScore(c.score, board);

        // A score reaches the board, and the success line is logged, only if it was both sent and
        // accepted. The failing service therefore gives neither.
        EXPECT_EQ(Best(board).has_value(), c.sent && c.reportSucceeds);
        EXPECT_EQ(log.Contains(LogLevel::Info, "LeaderboardManager: ReportScore success"),
                  c.sent && c.reportSucceeds);
        // The presence of the key is compared as well as its value, so a dropped score may not
        // leave a stored 0 behind.
        EXPECT_EQ(engine::PlayerPrefs::HasKey(board), c.storedAfter.has_value());
        if (c.storedAfter) {
            EXPECT_EQ(engine::PlayerPrefs::GetInt(board), *c.storedAfter);
        }
        // The exact count also catches a second warning, or a warning in a row that expects none.
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warning.empty() ? 0 : 1);
        if (!c.warning.empty()) {
            EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
        }
        // The manager is destroyed and a frame run before the next row adds its own, so that two
        // never live side by side. The reference must not be used after this.
        engine::Destroy(manager.gameObject());
        driver->Step();
    }
}

TEST_F(LeaderboardManagerTest, TheGameOverHookSendsToTheBoardOfEachName) {
    StartManager();
    ASSERT_TRUE(GameScreenHooks::Current().reportScore);
    const auto& report = GameScreenHooks::Current().reportScore;
    report(LEADERBOARD_ALL_POINTS, 300);
    report(LEADERBOARD_CORRECT_ANSWERS, 12);
    report(LEADERBOARD_CLEAR_VICTORIES, 2);
    report(LEADERBOARD_HIGHSCORE, 150);
    // A name that belongs to no board gives a warning and sends nothing, which is why four boards,
    // not five, hold a score at the end.
    report("leaderboard_of_another_game", 1);
    EXPECT_EQ(Best(GPGConstants::leaderboard_all_points), 300);
    EXPECT_EQ(Best(GPGConstants::leaderboard_correct_answers), 12);
    EXPECT_EQ(Best(GPGConstants::leaderboard_clear_victories), 2);
    EXPECT_EQ(Best(GPGConstants::leaderboard_highscore), 150);
    // The hook takes the same way as a direct report, so the accepted 150 is also kept in the
    // preferences under the board's identifier.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(std::string(GPGConstants::leaderboard_highscore)), 150);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no leaderboard named"));
    EXPECT_EQ(GamesServices::BestScores().size(), 4u);
}

}  // namespace
}  // namespace Kestrova::Utils
