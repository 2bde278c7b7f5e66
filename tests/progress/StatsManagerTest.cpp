/*
 * Plays finished games into StatsManager and compares the counters that reach the store, including
 * after a reset. A table case stores its `before` counters, passes its games in order to
 * UpdateResultStats through MakeFinishedState, and compares StatsOnDisk with `after`. Order
 * matters, because the win run and the best values depend on what came earlier. The remaining
 * tests cover a game still running, the text dump, the reset, and how a second manager component
 * gives way to the first.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "ProgressTestSupport.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/platform/LogLevel.h"
#include "engine/platform/ScopedLogCapture.h"
#include "progress/StatsManager.h"

namespace Kestrova {
namespace {

using testing::FinishedGame;
using testing::StoreSnapshot;
using ResultState = KSVGameState::ResultState;

constexpr auto CLEAR = ResultState::STATE_WINNER_WITH_ALL_ANSWERS;
constexpr auto NORMAL = ResultState::STATE_NORMAL_WINNER;
constexpr auto LOSER = ResultState::STATE_LOSER;
constexpr auto FREE = LevelType::LEVEL_UNDEFINED;

class StatsManagerTest : public testing::CoreFixture {
protected:
    // The eleven statistics as a fresh start would read them (missing keys read as 0).
    StoreSnapshot StatsOnDisk() const {
        // One snapshot serves all the lookups, so the values compared belong to the same moment.
        const StoreSnapshot disk = OnDisk();
        StoreSnapshot stats;
        for (const std::string_view key :
             {StatsManager::ALL_GAMES_NUMBER_STATS_KEY,
              StatsManager::CLEAR_WON_ALL_GAMES_NUMBER_STATS_KEY,
              StatsManager::FINISHED_WON_ALL_GAMES_NUMBER_STATS_KEY,
              StatsManager::LOST_ALL_GAMES_NUMBER_STATS_KEY,
              StatsManager::CORRECT_ANSWERS_NUMBER_STATS_KEY,
              StatsManager::INCORRECT_ANSWERS_NUMBER_STATS_KEY,
              StatsManager::WITHOUT_ANSWERS_NUMBER_STATS_KEY,
              StatsManager::ALL_POINTS_NUMBER_STATS_KEY,
              StatsManager::BEST_POINTS_PER_GAME_NUMBER_STATS_KEY,
              StatsManager::CURRENT_WIN_IN_ROW_KEY, StatsManager::BEST_WIN_IN_ROW_KEY}) {
            // A key absent from the store is entered as 0, so the result has the same eleven keys
            // whichever were written. Without that, a counter left unwritten would differ from an
            // expected 0 in the map comparison.
            const auto found = disk.find(std::string(key));
            stats[std::string(key)] = found == disk.end() ? 0 : found->second;
        }
        return stats;
    }
};

// One row of the merge table: stored counters, games played on top of them, and the counters
// expected afterwards. `before` may be partial or empty, while `after` must name the full set
// because whole maps are compared.
struct StatsCase {
    const char* name;
    StoreSnapshot before;
    std::vector<FinishedGame> games;
    StoreSnapshot after;  // every statistics key
};

// GoogleTest finds this overload by argument lookup and prints the case name in failure output in
// place of the raw contents of the struct.
void PrintTo(const StatsCase& c, std::ostream* os) {
    *os << c.name;
}

class StatsMergeTest : public StatsManagerTest, public ::testing::WithParamInterface<StatsCase> {};

TEST_P(StatsMergeTest, StoreAfterTheGames) {
    const StatsCase& c = GetParam();
    // The counters have to be in the store before the games are added, since the expected totals
    // build on them.
    StoreOnDisk(c.before);
    for (const FinishedGame& game : c.games) {
        StatsManager::Instance().UpdateResultStats(*testing::MakeFinishedState(game));
    }
    EXPECT_EQ(StatsOnDisk(), c.after);
}

// Builds a full set of counters from positional numbers, so the argument order must match the key
// order below. The keys are spelled out here while StatsOnDisk takes them from the StatsManager
// constants; changing a constant therefore fails the comparison, which protects progress already
// stored under the old key.
StoreSnapshot Stats(int all, int clear, int finished, int lost, int correct, int incorrect,
                    int without, int points, int best, int run, int bestRun) {
    return {{"gameStatsAllGames", all},
            {"gameStatsAllWonClear", clear},
            {"gameStatsAllFinishedWon", finished},
            {"gameStatsAllLost", lost},
            {"gameStatsCorrectAnswersNumber", correct},
            {"gameStatsIncorrectAnswersNumber", incorrect},
            {"gameStatsWithoutAnswersNumber", without},
            {"gameStatsAllPoints", points},
            {"gameStatsBestPointsPerGame", best},
            {"gameStatsCurrentWinInRow", run},
            {"gameStatsBestWinInRow", bestRun}};
}

// In the second case the points are 186 + 166 + 90 = 442 and the correct answers 5 + 5 + 3 = 13;
// two clear wins make a run of 2, and the normal win leaves it at 2. The loss that follows adds 16
// points for 458 and sets the run to 0, with the best run still 2. The last case starts with a run
// of 4 above a best of 3: the loss clears the run without first raising the best, which stays 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatsMergeTest,
    ::testing::Values(StatsCase{"FirstGameOnAFreshStore",
                                {},
                                {{FREE, LOSER, 2, 1, 7, 40}},
                                Stats(1, 0, 0, 1, 2, 1, 7, 40, 40, 0, 0)},
                      StatsCase{"NormalWinNeitherExtendsNorBreaksTheRun",
                                {},
                                {{FREE, CLEAR, 5, 0, 0, 186},
                                 {LevelType::LEVEL_1, CLEAR, 5, 0, 0, 166},
                                 {FREE, NORMAL, 3, 2, 0, 90}},
                                Stats(3, 2, 1, 0, 13, 2, 0, 442, 186, 2, 2)},
                      StatsCase{"LossBreaksTheRunAndKeepsTheBestRun",
                                Stats(3, 2, 1, 0, 13, 2, 0, 442, 186, 2, 2),
                                {{FREE, LOSER, 1, 1, 8, 16}},
                                Stats(4, 2, 1, 1, 14, 3, 8, 458, 186, 0, 2)},
                      StatsCase{"TieWithTheBestGameAndAZeroPointGame",
                                Stats(1, 0, 1, 0, 3, 2, 0, 186, 186, 0, 0),
                                {{FREE, NORMAL, 4, 1, 0, 186}, {FREE, LOSER, 0, 1, 4, 0}},
                                Stats(3, 0, 2, 1, 7, 4, 4, 372, 186, 0, 0)},
                      StatsCase{"UndefinedResultCountsAsLost",
                                {{"gameStatsCurrentWinInRow", 4}, {"gameStatsBestWinInRow", 3}},
                                {{FREE, ResultState::STATE_UNDEFINED, 0, 0, 5, 0}},
                                Stats(1, 0, 0, 1, 0, 0, 5, 0, 0, 0, 3)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatsManagerTest, GameNotOverChangesNothing) {
    StoreOnDisk({{"gameStatsAllGames", 3}});
    auto state = testing::MakeFinishedState({FREE, CLEAR, 5, 0, 0, 100});
    // MakeFinishedState always returns a game that is over, so the state is put back to running
    // while keeping a result and points that would otherwise count.
    state->playState = KSVGameState::PlayState::STATE_RUNNING;
    StatsManager::Instance().UpdateResultStats(*state);
    // The entire store is compared, not just the statistics through StatsOnDisk, so even a counter
    // newly written as 0 would fail here.
    EXPECT_EQ(OnDisk(), (StoreSnapshot{{"gameStatsAllGames", 3}}));
}

TEST_F(StatsManagerTest, DumpAndResetCoverElevenKeysInOrder) {
    StatsManager& stats = StatsManager::Instance();
    EXPECT_EQ(stats.GetAllStatsString(),
              " AllGames: 0;\n ClearWonGames: 0;\n FinishedWonGames: 0;\n LostGames: 0;\n"
              " CorrectAnswers: 0;\n IncorrectAnswers: 0;\n WithoutAnswers: 0;\n"
              " AllPoints: 0;\n BestPointsPerGame: 0;\n CurrentWinInRow: 0;\n"
              " BestWinInRow: 0;\n");
    // Sets the last counter directly and raises the first by one, so the two dumps below show both
    // ways of changing a value at both ends of the list.
    stats.UpdateGameStats(StatsManager::BEST_WIN_IN_ROW_KEY, 6);
    stats.IncrementAllGames();
    EXPECT_NE(stats.GetAllStatsString().find(" AllGames: 1;\n"), std::string::npos);
    EXPECT_NE(stats.GetAllStatsString().find(" BestWinInRow: 6;\n"), std::string::npos);

    // The diamond number is not a statistic. It shares the store with the counters and has to
    // survive their reset.
    StoreOnDisk({{"healthDiamondNumber", 9}});
    StatsManager::Instance().ResetGameStats();
    StoreSnapshot expected = Stats(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    expected["healthDiamondNumber"] = 9;
    // OnDisk does not fill in missing keys, so this needs the reset to write eleven explicit
    // zeros; deleting the keys would not match.
    EXPECT_EQ(OnDisk(), expected);
}

TEST_F(StatsManagerTest, CreatesItselfOnFirstUseAndDumpsOnceWithDebugOn) {
    StatsManager& stats = StatsManager::Instance();
    // Comparing addresses shows that the second call returns the same object and not an equal new
    // one.
    EXPECT_EQ(&StatsManager::Instance(), &stats);
    EXPECT_NE(engine::FindObjectByName("StatsManager"), nullptr);

    engine::ScopedLogCapture log;
    auto& copy = engine::GameObject::Create("SecondStats").AddComponent<StatsManager>();
    // Debug logging is switched on for the copy before the step, so the absence of a dump below
    // cannot be put down to the flag being off.
    copy.isEnabledDebugLog = true;
    runtime->Step(0.016f);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "AllGames"), 0) << "a copy removes itself";
    // The whole SecondStats object has to be gone after one step, not just its component.
    EXPECT_EQ(engine::FindObjectByName("SecondStats"), nullptr);
}

}  // namespace
}  // namespace Kestrova
