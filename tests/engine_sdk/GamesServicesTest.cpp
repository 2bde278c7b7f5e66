// The games-services stand-in without a screen: sign-in as set, score reports answering their
// callback, each board keeping its best with the day it was reached in the data folder's file,
// and a damaged boards file set aside with an error line.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/sdk/GamesServices.h"
#include "tests/support/TempFolder.h"

namespace engine::sdk {
namespace {

constexpr std::string_view BOARD = "test.board.points";
constexpr std::string_view OTHER_BOARD = "test.board.answers";

// Whole seconds, the unit of achievedAtUnixSeconds. The fraction is cut off, so a reading taken
// before a report and one taken after it can both equal the stored time, and comparisons have to
// allow equality.
std::int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The service and the data folder are reached through static calls, so their state outlives a
// single test. The fixture resets both around each test and points the data folder at its own
// temporary folder.
class GamesServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        GamesServices::Reset();
        Application::SetDataFolder(folder.path());
        GamesServices::SetBoards(
            {{std::string(BOARD), "Points"}, {std::string(OTHER_BOARD), "Answers"}});
    }
    // Runs before the members are destroyed, so the service is reset and the data folder unset
    // while the temporary folder object still exists.
    void TearDown() override {
        GamesServices::Reset();
        Application::SetDataFolder({});
    }
    // Activation has to come first: Authenticate on a service that was not activated answers
    // false.
    void SignIn() {
        GamesServices::Activate();
        GamesServices::Authenticate({});
        ASSERT_TRUE(GamesServices::IsAuthenticated());
    }
    // The callback's answer, or nullopt when it was not called.
    static std::optional<bool> Report(std::int64_t score, std::string_view board) {
        // The callback writes to this local by reference, so it has to run before ReportScore
        // returns. An empty result stays distinct from a refusal, which is false.
        std::optional<bool> answer;
        GamesServices::ReportScore(score, board, [&answer](bool success) { answer = success; });
        return answer;
    }
    // Returns a copy of the board's entry, or nullopt when the board has no score yet. The order
    // of BestScores does not matter here.
    static std::optional<GamesServicesScore> Best(std::string_view board) {
        for (const GamesServicesScore& score : GamesServices::BestScores()) {
            if (score.boardId == board) {
                return score;
            }
        }
        return std::nullopt;
    }

    test_support::TempFolder folder;
    ScopedLogCapture log;
};

TEST_F(GamesServicesTest, SignInAnswersAsSetAndNeedsTheServiceActivated) {
    struct Case {
        const char* name;
        bool activate;
        bool succeeds;
        bool signedIn;
    };
    // The last case asks for success without activating and still expects false: the sign-in
    // setting counts only once the service is activated.
    const Case cases[] = {
        {"activated, succeeding", true, true, true},
        {"activated, failing", true, false, false},
        {"not activated", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes back the activation and sign-in of the case before. Without it "not activated"
        // would inherit an activated service.
        GamesServices::Reset();
        if (c.activate) {
            GamesServices::Activate();
        }
        GamesServices::SetSignInSucceeds(c.succeeds);
        std::optional<bool> answer;
        GamesServices::Authenticate([&answer](bool success) { answer = success; });
        // An empty optional equals neither true nor false, so this also fails when the callback
        // was never called.
        EXPECT_EQ(answer, c.signedIn);
        EXPECT_EQ(GamesServices::IsAuthenticated(), c.signedIn);
    }
    // The last case ended signed out, so the name can be set and read without a sign-in.
    GamesServices::SetUserName("Ada");
    EXPECT_EQ(GamesServices::UserName(), "Ada");
}

TEST_F(GamesServicesTest, ReportsAnswerTheirCallbackAndEachBoardKeepsItsBest) {
    SignIn();
    const std::int64_t before = NowSeconds();
    EXPECT_EQ(Report(120, BOARD), true);
    EXPECT_EQ(Report(90, BOARD), true);  // accepted, but the board keeps its best
    EXPECT_EQ(Report(7, OTHER_BOARD), true);
    // Too large for 32 bits: cut to an unsigned 32-bit value it would come back as 705,032,704. It
    // also beats the 7 reported just before, so this board shows a higher score replacing a lower
    // one, while the other shows 90 leaving 120 in place.
    EXPECT_EQ(Report(5'000'000'000LL, OTHER_BOARD), true);  // 64-bit scores

    const auto best = Best(BOARD);
    ASSERT_TRUE(best.has_value());
    EXPECT_EQ(best->score, 120);
    EXPECT_GE(best->achievedAtUnixSeconds, before);
    EXPECT_LE(best->achievedAtUnixSeconds, NowSeconds());
    EXPECT_EQ(Best(OTHER_BOARD)->score, 5'000'000'000LL);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "gamesservices.sqlite"));

    // Kept across runs: the file is read again from scratch.
    GamesServices::Reset();
    // The data folder is still set, but neither sign-in nor SetBoards is repeated after the reset,
    // so the stored best has to be readable without them.
    EXPECT_EQ(Best(BOARD)->score, 120);
}

TEST_F(GamesServicesTest, AReportFailsWhenSignedOutForAnUnknownBoardOrWhenSetToFail) {
    // Has to stay ahead of SignIn. The board is a known one, so being signed out is the only
    // reason left for the refusal.
    EXPECT_EQ(Report(10, BOARD), false);  // signed out
    SignIn();
    EXPECT_EQ(Report(10, "no.such.board"), false);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no board \"no.such.board\""));
    GamesServices::SetReportsSucceed(false);
    EXPECT_EQ(Report(10, BOARD), false);
    // None of the three refused reports left a score behind.
    EXPECT_TRUE(GamesServices::BestScores().empty());
}

TEST_F(GamesServicesTest, ADamagedBoardsFileIsSetAsideAndTheBoardsStartEmpty) {
    struct Case {
        const char* name;
        // Puts a bad file at the given path. It runs after the folder has been emptied and before
        // the service touches its file again.
        std::function<void(const std::filesystem::path&)> damage;
    };
    const Case cases[] = {
        {"not a database",
         [this](const std::filesystem::path&) {
             // 4096 bytes of 'x' have no SQLite header, so SQLite cannot read the file as a
             // database at all.
             folder.Write("gamesservices.sqlite", std::string(4096, 'x'));
         }},
        {"a table of another shape",
         [](const std::filesystem::path& file) {
             sqlite3* db = nullptr;
             sqlite3_open(file.c_str(), &db);
             // Here the file is a valid database and the table has the expected name, but it has
             // two columns where the service's rows hold three values. Opening it succeeds, so the
             // damage shows only in the table's shape.
             sqlite3_exec(db, "CREATE TABLE best_scores (board TEXT, points REAL)", nullptr,
                          nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    const std::filesystem::path file = folder.path() / "gamesservices.sqlite";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GamesServices::Reset();
        GamesServices::SetBoards({{std::string(BOARD), "Points"}});
        // Also removes the file set aside by the case before; left in place, it would make the
        // count below 2 in the second case.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            std::filesystem::remove(entry.path());
        }
        c.damage(file);
        // Drops earlier lines so that the error messages checked below can come only from this
        // case.
        log.Clear();

        SignIn();
        // The report is still accepted: a damaged file costs the old scores, not the new one.
        EXPECT_EQ(Report(33, BOARD), true);

        EXPECT_TRUE(log.Contains(LogLevel::Error, "is damaged"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "set aside as"));
        int aside = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            // The bool adds 1 for each matching name, so this counts the files set aside.
            aside += entry.path().filename().string().starts_with("gamesservices.sqlite.damaged-");
        }
        EXPECT_EQ(aside, 1);
        EXPECT_EQ(Best(BOARD)->score, 33);
    }
}

TEST_F(GamesServicesTest, ARowWithValuesOfTheWrongKindIsSkippedWithAWarning) {
    SignIn();
    // A real report first, so that the file and its table exist before the raw insert below.
    ASSERT_EQ(Report(5, BOARD), true);
    sqlite3* db = nullptr;
    sqlite3_open((folder.path() / "gamesservices.sqlite").c_str(), &db);
    // SQLite keeps text that it cannot convert even in a number column, so 'many' goes in and it
    // is left to the reader to notice. The row names a board the game did set, so it is skipped
    // for its value and not for its board.
    sqlite3_exec(db, "INSERT INTO best_scores VALUES ('test.board.answers', 'many', 0)", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
    // The service is not reset after the insert, so this call itself has to read the rows from the
    // file to meet the bad one.
    const auto scores = GamesServices::BestScores();
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].boardId, BOARD);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "wrong kind"));
}

}  // namespace
}  // namespace engine::sdk
