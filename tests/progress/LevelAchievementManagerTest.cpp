/*
 * Checks how level progress is kept in the store: key names, unlocks, counters, the reset, the
 * step to the next level, and the update after a finished game. Tests prepare the store on disk,
 * act through one lazily created manager, and compare the complete store, so a stray write fails
 * as well as a missing one. Building the unlocked list is itself a write, because it unlocks level
 * 1, so the order of calls matters. The table at the end runs finished games through the manager
 * and also counts the unlock lines in the log.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ProgressTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/platform/LogLevel.h"
#include "engine/platform/ScopedLogCapture.h"
#include "progress/LevelAchievementManager.h"

namespace Kestrova {
namespace {

using testing::FinishedGame;
using testing::StoreSnapshot;
using ResultState = KSVGameState::ResultState;

class LevelAchievementManagerTest : public testing::CoreFixture {
protected:
    // Filling the store has to be possible before the component exists, hence the creation on
    // first use.
    LevelAchievementManager& Manager() {
        if (manager == nullptr) {
            manager = &engine::GameObject::Create("LevelAchievementManager")
                           .AddComponent<LevelAchievementManager>();
        }
        return *manager;
    }

    LevelAchievementManager* manager = nullptr;
};

TEST_F(LevelAchievementManagerTest, KeysNameTheLevelNumber) {
    const auto level = LevelType::LEVEL_3;
    EXPECT_EQ(LevelAchievementManager::GetLevelKey(level), "3_level");
    EXPECT_EQ(LevelAchievementManager::GetLevelBestCorrectAnswersKey(level),
              "3_level_best_correct_answers");
    EXPECT_EQ(LevelAchievementManager::GetLevelBestInCorrectAnswersKey(level),
              "3_level_best_incorrect_answers");
    EXPECT_EQ(LevelAchievementManager::GetLevelBestWithoutAnswersKey(level),
              "3_level_best_without_answers");
    EXPECT_EQ(LevelAchievementManager::GetLevelBestPointsKey(level), "3_level_best_points");
    // The suffix is "launcher" although the method says Launch; these strings are what saved
    // progress is found by, so changing one would lose the progress stored under it.
    EXPECT_EQ(LevelAchievementManager::GetLevelLaunchKey(level), "3_level_launcher");
    // Level 10 shows that the number is written without padding, with as many digits as it needs.
    EXPECT_EQ(LevelAchievementManager::GetLevelWonKey(LevelType::LEVEL_10), "10_level_won");
    EXPECT_EQ(Manager().levelNumber, 10);
    // One entry more than levelNumber, so the size of the table cannot stand in for the number of
    // levels.
    EXPECT_EQ(Manager().tableLevels.size(), 11u);
}

TEST_F(LevelAchievementManagerTest, FreshStoreUnlocksLevelOneWhenTheListIsFirstBuilt) {
    // Has to come before the list is asked for: nothing is stored yet, and it is the list call
    // below that writes "1_level".
    EXPECT_FALSE(Manager().LevelIsUnlocked(LevelType::LEVEL_1));
    engine::ScopedLogCapture log;
    EXPECT_EQ(Manager().GetUnlockedLevelList(), std::vector<LevelType>{LevelType::LEVEL_1});
    EXPECT_EQ(OnDisk(), (StoreSnapshot{{"1_level", 1}}));
    // The second call returns the same list but goes through the unlock again, hence two log lines
    // although the stored value does not change.
    EXPECT_EQ(Manager().GetUnlockedLevelList(), std::vector<LevelType>{LevelType::LEVEL_1});
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "UnlockLevel: 1"), 2) << "every time";
}

// Of the stored values only 1 counts, so 2 and -1 leave levels 4 and 5 locked. "11_level" is 1 but
// lies past the ten levels and is not listed. Level 1 has no key here and still appears, since
// building the list unlocks it.
TEST_F(LevelAchievementManagerTest, UnlockedListKeepsOnlyExactOnes) {
    StoreOnDisk(
        {{"3_level", 1}, {"4_level", 2}, {"5_level", -1}, {"10_level", 1}, {"11_level", 1}});
    EXPECT_EQ(
        Manager().GetUnlockedLevelList(),
        (std::vector<LevelType>{LevelType::LEVEL_1, LevelType::LEVEL_3, LevelType::LEVEL_10}));
}

TEST_F(LevelAchievementManagerTest, ResetLeavesOnlyLevelOneUnlockedWithZeroCounters) {
    StoreOnDisk({{"1_level_won", 4},
                 {"2_level", 1},
                 {"2_level_best_points", 90},
                 {"7_level_launcher", 3},
                 {"healthDiamondNumber", 12}});
    Manager().ResetUnlockedLevelList();
    // Keys that do not belong to levels must survive the reset, so the diamonds stay at 12.
    StoreSnapshot expected = {{"healthDiamondNumber", 12}};
    // Ten levels with seven keys each make 70 expected entries, most of them absent before the
    // reset: it writes zeros rather than deleting. Level 1 ends unlocked though its key was
    // missing, and level 2 ends locked though it was 1.
    for (int n = 1; n <= 10; ++n) {
        const std::string prefix = std::to_string(n);
        expected[prefix + "_level"] = n == 1 ? 1 : 0;
        for (const char* suffix : {"_level_best_correct_answers", "_level_best_incorrect_answers",
                                   "_level_best_without_answers", "_level_best_points",
                                   "_level_launcher", "_level_won"}) {
            expected[prefix + suffix] = 0;
        }
    }
    EXPECT_EQ(OnDisk(), expected);
}

// A missing counter counts as 0, so two launches give 2. Launches and wins have separate keys, and
// resetting the launches stores 0 and leaves the win at 1.
TEST_F(LevelAchievementManagerTest, CountersCountFromMissing) {
    Manager().IncrementLevelLauncher(LevelType::LEVEL_2);
    Manager().IncrementLevelLauncher(LevelType::LEVEL_2);
    Manager().IncrementWonLevel(LevelType::LEVEL_2);
    EXPECT_EQ(Manager().GetLevelLauncher(LevelType::LEVEL_2), 2);
    EXPECT_EQ(Manager().GetWonLevel(LevelType::LEVEL_2), 1);
    Manager().ResetLevelLauncher(LevelType::LEVEL_2);
    EXPECT_EQ(OnDisk(), (StoreSnapshot{{"2_level_launcher", 0}, {"2_level_won", 1}}));
}

TEST_F(LevelAchievementManagerTest, NextLevels) {
    StoreOnDisk({{"2_level", 1}, {"11_level", 1}});
    // The level is a plain int so that a case can use 0 and a failure can print the number.
    struct Case {
        int level;
        LevelType next;
        LevelType nextUnlocked;
    };
    // GetNextLevel goes by number alone and gives LEVEL_UNDEFINED after 10. GetNextUnlockedLevel
    // looks at the key of the very next level and does not search further: from 1 it finds
    // "2_level", from 2 it finds no "3_level" and gives LEVEL_UNDEFINED, although a higher level
    // is stored as unlocked. From 10 it finds "11_level" and returns 11. From 0 it gives
    // LEVEL_UNDEFINED because "1_level" is not stored.
    for (const Case& c : {Case{1, LevelType::LEVEL_2, LevelType::LEVEL_2},
                          Case{2, LevelType::LEVEL_3, LevelType::LEVEL_UNDEFINED},
                          Case{9, LevelType::LEVEL_10, LevelType::LEVEL_UNDEFINED},
                          Case{10, LevelType::LEVEL_UNDEFINED, static_cast<LevelType>(11)},
                          Case{0, LevelType::LEVEL_1, LevelType::LEVEL_UNDEFINED}}) {
        const auto level = static_cast<LevelType>(c.level);
        EXPECT_EQ(LevelAchievementManager::GetNextLevel(level), c.next) << c.level;
        EXPECT_EQ(Manager().GetNextUnlockedLevel(level), c.nextUnlocked) << c.level;
    }
}

struct GameOverCase {
    const char* name;
    StoreSnapshot before;
    // Filled by position: level, result, correct, incorrect and unanswered counts, then points.
    // {LEVEL_4, NORMAL, 7, 3, 0, 150} is seven right, three wrong, none left out, 150 points.
    FinishedGame game;
    StoreSnapshot after;  // the whole store
    // Needed besides the store, because writing 1 over an existing 1 leaves the store the same and
    // shows only in the log.
    int unlockLines;      // "UnlockLevel: " lines written
};

void PrintTo(const GameOverCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelGameOverTest : public LevelAchievementManagerTest,
                          public ::testing::WithParamInterface<GameOverCase> {};

TEST_P(LevelGameOverTest, StoreAfterGameOver) {
    const GameOverCase& c = GetParam();
    StoreOnDisk(c.before);
    const auto state = testing::MakeFinishedState(c.game);
    // Capturing starts after the store and the game state are prepared, so the count covers the
    // update alone.
    engine::ScopedLogCapture log;
    Manager().UpdateLevelGameOver(*state);
    EXPECT_EQ(OnDisk(), c.after);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "UnlockLevel: "), c.unlockLines);
}

// Among these results only CLEAR adds a win and may unlock the next level; NORMAL and LOSER games
// can still improve the stored bests.
constexpr auto CLEAR = ResultState::STATE_WINNER_WITH_ALL_ANSWERS;
constexpr auto NORMAL = ResultState::STATE_NORMAL_WINNER;
constexpr auto LOSER = ResultState::STATE_LOSER;

// Points and answers are judged apart. Points are replaced only when higher: 301 beats 300, 120
// does not. The three answer counts move together, and only when there are more correct ones: 8
// against 6 turns 6/4/5 into 8/2/5, while a tie at 6 keeps the stored four wrong answers even
// though the new game had one. With 8 correct against a stored 9, the missing incorrect and
// unanswered keys are not created. A clear win at level 2 writes "3_level"; at level 3 the next is
// already unlocked, and level 10 has no next.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelGameOverTest,
    ::testing::Values(GameOverCase{"ClearWinUnlocksTheNextLevelAndCountsAWin",
                                   {{"1_level", 1}, {"2_level", 1}},
                                   {LevelType::LEVEL_2, CLEAR, 5, 0, 0, 180},
                                   {{"1_level", 1},
                                    {"2_level", 1},
                                    {"3_level", 1},
                                    {"2_level_won", 1},
                                    {"2_level_best_points", 180},
                                    {"2_level_best_correct_answers", 5},
                                    {"2_level_best_incorrect_answers", 0},
                                    {"2_level_best_without_answers", 0}},
                                   1},
                      GameOverCase{"ClearWinIntoABoughtLevelWritesNoUnlock",
                                   {{"3_level", 1},
                                    {"4_level", 1},
                                    {"3_level_won", 2},
                                    {"3_level_best_points", 500},
                                    {"3_level_best_correct_answers", 10},
                                    {"3_level_best_incorrect_answers", 0},
                                    {"3_level_best_without_answers", 0}},
                                   {LevelType::LEVEL_3, CLEAR, 10, 0, 0, 400},
                                   {{"3_level", 1},
                                    {"4_level", 1},
                                    {"3_level_won", 3},
                                    {"3_level_best_points", 500},
                                    {"3_level_best_correct_answers", 10},
                                    {"3_level_best_incorrect_answers", 0},
                                    {"3_level_best_without_answers", 0}},
                                   0},
                      GameOverCase{"WinningLevelTenUnlocksNothing",
                                   {{"10_level", 1}},
                                   {LevelType::LEVEL_10, CLEAR, 35, 0, 0, 2000},
                                   {{"10_level", 1},
                                    {"10_level_won", 1},
                                    {"10_level_best_points", 2000},
                                    {"10_level_best_correct_answers", 35},
                                    {"10_level_best_incorrect_answers", 0},
                                    {"10_level_best_without_answers", 0}},
                                   0},
                      GameOverCase{"NormalWinUpdatesBestsOnly",
                                   {{"4_level", 1}},
                                   {LevelType::LEVEL_4, NORMAL, 7, 3, 0, 150},
                                   {{"4_level", 1},
                                    {"4_level_best_points", 150},
                                    {"4_level_best_correct_answers", 7},
                                    {"4_level_best_incorrect_answers", 3},
                                    {"4_level_best_without_answers", 0}},
                                   0},
                      GameOverCase{"TieOnCorrectAnswersKeepsStoredAnswersEvenWithFewerWrong",
                                   {{"5_level_best_points", 100},
                                    {"5_level_best_correct_answers", 6},
                                    {"5_level_best_incorrect_answers", 4},
                                    {"5_level_best_without_answers", 0}},
                                   {LevelType::LEVEL_5, LOSER, 6, 1, 3, 100},
                                   {{"5_level_best_points", 100},
                                    {"5_level_best_correct_answers", 6},
                                    {"5_level_best_incorrect_answers", 4},
                                    {"5_level_best_without_answers", 0}},
                                   0},
                      GameOverCase{"MoreCorrectFewerPointsReplacesAnswersKeepsPoints",
                                   {{"6_level_best_points", 300},
                                    {"6_level_best_correct_answers", 6},
                                    {"6_level_best_incorrect_answers", 4},
                                    {"6_level_best_without_answers", 5}},
                                   {LevelType::LEVEL_6, LOSER, 8, 2, 5, 120},
                                   {{"6_level_best_points", 300},
                                    {"6_level_best_correct_answers", 8},
                                    {"6_level_best_incorrect_answers", 2},
                                    {"6_level_best_without_answers", 5}},
                                   0},
                      GameOverCase{
                          "MorePointsFewerCorrectReplacesPointsOnly",
                          {{"6_level_best_points", 300}, {"6_level_best_correct_answers", 9}},
                          {LevelType::LEVEL_6, NORMAL, 8, 7, 0, 301},
                          {{"6_level_best_points", 301}, {"6_level_best_correct_answers", 9}},
                          0},
                      GameOverCase{"FreeGameLeavesLevelProgressAlone",
                                   {{"1_level", 1}},
                                   {LevelType::LEVEL_UNDEFINED, CLEAR, 10, 0, 0, 500},
                                   {{"1_level", 1}},
                                   0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Kestrova
