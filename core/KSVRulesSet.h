#pragma once
// The rules of one game, from the player's settings (free game) or the fixed level table
// (level game). Built by the game screen, read by the game state, the scoring and the quiz
// database's worker thread; it does not change once the game has started.

#include <string>

#include "core/GameMode.h"
#include "core/GameType.h"
#include "core/GameVariant.h"
#include "core/LevelType.h"
#include "core/PrefsValues.h"

namespace Kestrova {

class PrefsManager;

class KSVRulesSet {
public:
    // Free game from the settings store's current Timer, QuestionsNumber, AnswersNumber and
    // QuestionType (the store's single instance; created when missing).
    void InitWithPrefs(GameMode gameMode);
    void InitWithPrefs(GameMode gameMode, const PrefsManager& prefs);

    // Level game from the level table. A level outside 1..10 logs a warning and falls back to
    // InitWithPrefs, which also makes it a free game.
    void InitWithLevel(GameMode gameMode, LevelType level);
    void InitWithLevel(GameMode gameMode, LevelType level, const PrefsManager& prefs);

    // "gameMode: .., gameType: .., level: .., timer: .., questionsNumber: .., ..." for logs.
    std::string ToString() const;

    GameMode gameMode = GameMode::SINGLE_PLAYER;
    GameType gameType = GameType::NORMAL_FREE_GAME;
    LevelType level = LevelType::LEVEL_UNDEFINED;
    // Set by the game screen after the Init above, which leave it as it was.
    GameVariant variant = GameVariant::STANDARD;
    // The level table sets these four as one block.
    PrefsValues::Timer timer = PrefsValues::Timer::THIRTY_SECONDS;
    PrefsValues::QuestionsNumber questionsNumber = PrefsValues::QuestionsNumber::TEN;
    PrefsValues::AnswersNumber answersNumber = PrefsValues::AnswersNumber::FOUR;
    PrefsValues::QuestionsType questionType = PrefsValues::QuestionsType::MIXED;
    // Set by the game screen from the settings for every game but the daily, whose questions
    // must be the same for everyone; the Init above leave it as it was.
    PrefsValues::AnswerChoices answerChoices = PrefsValues::AnswerChoices::ANY_PERSON;

private:
    // prefs null: the settings store's single instance, looked up only when needed.
    void InitWithLevelOrPrefs(GameMode gameMode, LevelType level, const PrefsManager* prefs);
};

}  // namespace Kestrova
