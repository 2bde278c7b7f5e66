/*
 * Checks how a rules set is filled, either from the fixed level table or from the player's
 * settings. PlayerSettings changes the shared settings object first, and the rules are initialised
 * afterwards, so their fields show which source was used. A level without a table row must end in
 * the same state as a free game, plus one warning. The last test covers the scene settings text,
 * which is separate from the rules.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "CoreTestSupport.h"
#include "core/KSVGameSceneSettings.h"
#include "core/KSVRulesSet.h"
#include "core/PrefsManager.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/platform/LogLevel.h"
#include "engine/platform/ScopedLogCapture.h"

namespace Kestrova {
namespace {

using namespace PrefsValues;

// Tells the fallback warning apart from other warnings when log lines are counted.
constexpr const char* FALLBACK_WARNING = "KSVRulesSet: initWithLevel: smth went wrong";

class RulesSetTest : public testing::CoreFixture {
protected:
    // Settings different from every level row, so a fallback shows.
    PrefsManager& PlayerSettings() {
        // Sets values in the manager without saving them, so the rules must read the live object
        // and not the store. FIFTY and IMAGES occur in no level row, which makes the source
        // unmistakable.
        PrefsManager& prefs = PrefsManager::Instance();
        prefs.SetTimer(Timer::TEN_SECONDS);
        prefs.SetQuestionsNumber(QuestionsNumber::FIFTY);
        prefs.SetAnswersNumber(AnswersNumber::SIX);
        prefs.SetQuestionType(QuestionsType::IMAGES);
        return prefs;
    }

    // Shared by the fallback and the direct free game, which must give the same result. The
    // expected values repeat those set in PlayerSettings, so the two have to change together.
    static void ExpectFreeGameFromSettings(const KSVRulesSet& rules, GameMode mode) {
        EXPECT_EQ(rules.gameMode, mode);
        EXPECT_EQ(rules.gameType, GameType::NORMAL_FREE_GAME);
        EXPECT_EQ(rules.level, LevelType::LEVEL_UNDEFINED);
        EXPECT_EQ(rules.timer, Timer::TEN_SECONDS);
        EXPECT_EQ(rules.questionsNumber, QuestionsNumber::FIFTY);
        EXPECT_EQ(rules.answersNumber, AnswersNumber::SIX);
        EXPECT_EQ(rules.questionType, QuestionsType::IMAGES);
    }
};

// An uninitialised set is not the first-start game: it holds TEN questions, while a fresh settings
// store gives FIFTEEN.
TEST_F(RulesSetTest, DefaultsBeforeInitialisation) {
    const KSVRulesSet rules;
    EXPECT_EQ(rules.ToString(),
              "gameMode: SINGLE_PLAYER, gameType: NORMAL_FREE_GAME, level: LEVEL_UNDEFINED, "
              "timer: THIRTY_SECONDS, questionsNumber: TEN, answersNumber: FOUR, "
              "questionType: MIXED");
}

TEST_F(RulesSetTest, LevelTableGivesEveryLevelItsRules) {
    struct Row {
        LevelType level;
        Timer timer;
        QuestionsNumber questionsNumber;
        AnswersNumber answersNumber;
    };
    const Row table[] = {
        {LevelType::LEVEL_1, Timer::NINETY_SECONDS, QuestionsNumber::FIVE, AnswersNumber::FOUR},
        {LevelType::LEVEL_2, Timer::SIXTY_SECONDS, QuestionsNumber::FIVE, AnswersNumber::SIX},
        {LevelType::LEVEL_3, Timer::SIXTY_SECONDS, QuestionsNumber::TEN, AnswersNumber::FOUR},
        {LevelType::LEVEL_4, Timer::THIRTY_SECONDS, QuestionsNumber::TEN, AnswersNumber::FOUR},
        {LevelType::LEVEL_5, Timer::THIRTY_SECONDS, QuestionsNumber::TEN, AnswersNumber::FOUR},
        {LevelType::LEVEL_6, Timer::THIRTY_SECONDS, QuestionsNumber::FIFTEEN, AnswersNumber::FOUR},
        {LevelType::LEVEL_7, Timer::THIRTY_SECONDS, QuestionsNumber::FIFTEEN, AnswersNumber::SIX},
        {LevelType::LEVEL_8, Timer::THIRTY_SECONDS, QuestionsNumber::TWENTY, AnswersNumber::SIX},
        {LevelType::LEVEL_9, Timer::TEN_SECONDS, QuestionsNumber::TWENTY, AnswersNumber::SIX},
        {LevelType::LEVEL_10, Timer::TEN_SECONDS, QuestionsNumber::THIRTY_FIVE, AnswersNumber::SIX},
    };
    // The level rules must win although a manager with other settings is passed in.
    const PrefsManager& prefs = PlayerSettings();
    engine::ScopedLogCapture log;
    for (const Row& row : table) {
        SCOPED_TRACE(ToString(row.level));
        // A new object for each row, so a field that a level fails to set shows its default
        // instead of the previous row's value.
        KSVRulesSet rules;
        rules.InitWithLevel(GameMode::SINGLE_PLAYER, row.level, prefs);
        EXPECT_EQ(rules.gameType, GameType::LEVEL_GAME);
        EXPECT_EQ(rules.level, row.level);
        EXPECT_EQ(rules.timer, row.timer);
        EXPECT_EQ(rules.questionsNumber, row.questionsNumber);
        EXPECT_EQ(rules.answersNumber, row.answersNumber);
        // The settings say IMAGES, so MIXED proves that the question type is not taken from them.
        EXPECT_EQ(rules.questionType, QuestionsType::MIXED);
    }
    // Spans the whole loop: a single row that fell back would be counted here.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(RulesSetTest, LevelOutsideTheTableFallsBackToAFreeGameWithAWarning) {
    PlayerSettings();
    // 0 and 11 sit just outside the levels 1 to 10, and -1 covers negative input.
    for (const std::int32_t stored : {0, 11, -1}) {
        SCOPED_TRACE(stored);
        // Created inside the loop, so the count of 1 applies to each level separately.
        engine::ScopedLogCapture log;
        KSVRulesSet rules;
        // No settings object is passed, so the values come from the shared manager that
        // PlayerSettings changed.
        rules.InitWithLevel(GameMode::SINGLE_PLAYER, static_cast<LevelType>(stored));
        ExpectFreeGameFromSettings(rules, GameMode::SINGLE_PLAYER);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, FALLBACK_WARNING), 1);
    }
}

TEST_F(RulesSetTest, FreeGameTakesTheStoresCurrentSettingsAndResetsTheLevel) {
    PlayerSettings();
    KSVRulesSet rules;
    // Fills the set with level values first. LEVEL_4 has THIRTY_SECONDS and TEN questions, so
    // anything that InitWithPrefs fails to replace would be noticed.
    rules.InitWithLevel(GameMode::SINGLE_PLAYER, LevelType::LEVEL_4);
    rules.InitWithPrefs(GameMode::HOT_SEAT);
    ExpectFreeGameFromSettings(rules, GameMode::HOT_SEAT);
}

TEST_F(RulesSetTest, FreeGameOnAFreshStoreUsesTheFirstStartSettings) {
    // PlayerSettings is deliberately not called here, because it would create the manager before
    // the rules ask for it.
    KSVRulesSet rules;
    rules.InitWithPrefs(GameMode::SINGLE_PLAYER);
    EXPECT_EQ(rules.timer, Timer::THIRTY_SECONDS);
    EXPECT_EQ(rules.questionsNumber, QuestionsNumber::FIFTEEN);
    EXPECT_EQ(rules.answersNumber, AnswersNumber::FOUR);
    EXPECT_EQ(rules.questionType, QuestionsType::MIXED);
    // Nothing in this test creates the object, so finding it shows that InitWithPrefs brought it
    // into being.
    EXPECT_NE(engine::FindObjectByName("PrefsManager"), nullptr)
        << "the settings store created itself on first use";
}

TEST_F(RulesSetTest, GameSceneSettingsTextNamesItsValues) {
    auto& settings =
        engine::GameObject::Create("GameSettings").AddComponent<KSVGameSceneSettings>();
    EXPECT_EQ(settings.ToString(),
              "[KSVGameSceneSettings: GameMode=SINGLE_PLAYER, GameType=NORMAL_FREE_GAME, "
              "LevelNumber: LEVEL_UNDEFINED]");
    // The game mode is left alone, so the second text also shows that the two setters do not
    // disturb it.
    settings.SetGameType(GameType::LEVEL_GAME);
    settings.SetLevel(LevelType::LEVEL_3);
    EXPECT_EQ(settings.ToString(),
              "[KSVGameSceneSettings: GameMode=SINGLE_PLAYER, GameType=LEVEL_GAME, "
              "LevelNumber: LEVEL_3]");
}

}  // namespace
}  // namespace Kestrova
