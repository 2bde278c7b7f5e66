/*
 * Checks that ProgressConsistency reports nothing while the stored counters agree, and one exact
 * message when a single rule between them is broken. The tests talk to the checker only through
 * PlayerPrefs: they write counters under the managers' own keys, then read Faults() or Summary().
 * PlayerPrefs is shared by the whole process, so the fixture empties it before and after each
 * test. StoreGoodProgress supplies the agreeing counters that the broken cases start from.
 */
#include "progress/ProgressConsistency.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/PlayerPrefs.h"
#include "progress/LevelAchievementManager.h"
#include "progress/StatsManager.h"

namespace Kestrova {
namespace {

using engine::PlayerPrefs;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class ProgressConsistencyTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::DeleteAll(); }
    void TearDown() override { PlayerPrefs::DeleteAll(); }
    // A consistent store: 6 games = 1 clear + 2 normal + 3 lost, level 2 started 3 times.
    static void StoreGoodProgress() {
        PlayerPrefs::SetInt(StatsManager::ALL_GAMES_NUMBER_STATS_KEY, 6);
        PlayerPrefs::SetInt(StatsManager::CLEAR_WON_ALL_GAMES_NUMBER_STATS_KEY, 1);
        PlayerPrefs::SetInt(StatsManager::FINISHED_WON_ALL_GAMES_NUMBER_STATS_KEY, 2);
        PlayerPrefs::SetInt(StatsManager::LOST_ALL_GAMES_NUMBER_STATS_KEY, 3);
        // The current run is left unset here, so a case can break the rule between the two runs by
        // writing the current one alone.
        PlayerPrefs::SetInt(StatsManager::BEST_WIN_IN_ROW_KEY, 1);
        PlayerPrefs::SetInt(LevelAchievementManager::GetLevelLaunchKey(LevelType::LEVEL_2), 3);
        PlayerPrefs::SetInt(LevelAchievementManager::GetLevelWonKey(LevelType::LEVEL_2), 1);
    }
};

TEST_F(ProgressConsistencyTest, AFreshStoreAndAWholeCountAreConsistent) {
    EXPECT_THAT(ProgressConsistency::Faults(), IsEmpty());
    StoreGoodProgress();
    EXPECT_THAT(ProgressConsistency::Faults(), IsEmpty());
    EXPECT_THAT(ProgressConsistency::Summary(),
                HasSubstr("games 6 = clear wins 1 + normal wins 2 + losses 3"));
}

TEST_F(ProgressConsistencyTest, EachBrokenRuleIsNamed) {
    // One overwrite on top of the good store, and the full message it must produce.
    struct Case {
        const char* name;
        std::pair<std::string, int> write;
        const char* fault;
    };
    const std::vector<Case> cases = {
        {"a game counted but not its result",
         {std::string(StatsManager::ALL_GAMES_NUMBER_STATS_KEY), 7},
         "all games 7 are not clear wins 1 + normal wins 2 + losses 3"},
        {"a negative counter",
         {std::string(StatsManager::WITHOUT_ANSWERS_NUMBER_STATS_KEY), -1},
         "\"gameStatsWithoutAnswersNumber\" is negative (-1)"},
        {"best run below the current one",
         {std::string(StatsManager::CURRENT_WIN_IN_ROW_KEY), 2},
         "the best run of wins 1 is below the current one 2"},
        {"won more often than started",
         {LevelAchievementManager::GetLevelWonKey(LevelType::LEVEL_2), 4},
         "level 2 was won 4 times but started only 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing first drops the previous case's write, which may be to a key that
        // StoreGoodProgress does not set, such as the current run.
        PlayerPrefs::DeleteAll();
        StoreGoodProgress();
        PlayerPrefs::SetInt(c.write.first, c.write.second);
        // ElementsAre also fails on extra messages, so a write must break just one rule. Writing 7
        // games against 1 + 2 + 3 = 6 results breaks the sum and nothing else.
        EXPECT_THAT(ProgressConsistency::Faults(), ElementsAre(c.fault));
    }
}

}  // namespace
}  // namespace Kestrova
