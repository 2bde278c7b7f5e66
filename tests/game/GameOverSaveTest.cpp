// The bookkeeping of a game's end reaches the store file in one save.
#include <gtest/gtest.h>

#include <optional>

#include "GameScreenTestSupport.h"
#include "engine/platform/PreferenceStore.h"
#include "game/GameScreenHooks.h"
#include "progress/LevelAchievementManager.h"
#include "progress/StatsManager.h"

namespace Kestrova {
namespace {

TEST(GameOverSaveTest, LastAnswerAndGameOverBookkeepingAreOneSave) {
    testing::GamePlayer player(testing::QuizDatabase::Fixture);
    engine::PreferenceStore store(player.files.data() / "prefs.kvs");
    engine::PlayerPrefs::Use(&store);
    ASSERT_TRUE(player.Start(GameStart::Request::Level(LevelType::LEVEL_1)));
    const int questions = player.state().QuizLength();
    for (int i = 0; i + 1 < questions; ++i) {
        player.Answer(true);
        player.Continue();
    }
    ASSERT_TRUE(store.Save());
    const engine::PreferenceStore beforeLast(store.path());

    // Reported in the middle of the bookkeeping: by then a flush per write would have put the
    // new game count in the file already.
    std::optional<int> gamesOnDiskMidway;
    GameScreenHooks::Current().logGameOver = [&](const KSVGameState&) {
        gamesOnDiskMidway = engine::PreferenceStore(store.path())
                                .GetInt(StatsManager::ALL_GAMES_NUMBER_STATS_KEY, 0);
    };
    player.Answer(true);
    GameScreenHooks::Current() = {};
    ASSERT_TRUE(gamesOnDiskMidway.has_value());
    EXPECT_EQ(*gamesOnDiskMidway, 0);

    const engine::PreferenceStore after(store.path());
    EXPECT_EQ(after.GetInt(StatsManager::ALL_GAMES_NUMBER_STATS_KEY), 1);
    EXPECT_EQ(after.GetInt(StatsManager::CLEAR_WON_ALL_GAMES_NUMBER_STATS_KEY), 1);
    EXPECT_EQ(after.GetInt(LevelAchievementManager::GetLevelKey(LevelType::LEVEL_2)), 1);
    EXPECT_EQ(after.GetInt(KSVGameState::HEALTH_DIAMOND_NUMBER_PREF),
              player.state().healthDiamonds);
    // The previous copy is the file from before the last answer: nothing was saved between.
    const engine::PreferenceStore previous(store.previousPath());
    EXPECT_EQ(previous.keys(), beforeLast.keys());
    EXPECT_EQ(previous.GetInt(KSVGameState::HEALTH_DIAMOND_NUMBER_PREF),
              beforeLast.GetInt(KSVGameState::HEALTH_DIAMOND_NUMBER_PREF));
    engine::PlayerPrefs::Use(nullptr);
}

}  // namespace
}  // namespace Kestrova
