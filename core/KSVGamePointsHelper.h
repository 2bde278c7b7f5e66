#pragma once
// The arithmetic of scoring: points and diamonds per answer, end-of-game bonuses, and the rule
// that repairs a negative diamond balance in the preference store. No state of its own; the
// game screen makes one per game, but every operation is static.

#include <cstdint>
#include <memory>

#include "core/KSVQuizSolution.h"
#include "core/LevelType.h"
#include "core/PrefsValues.h"

namespace Kestrova {

class KSVGameState;

class KSVGamePointsHelper {
public:
    static constexpr std::int32_t INITIAL_DIAMOND_HEALTH_NUMBER = 30;
    static constexpr std::int32_t INITIAL_DIAMOND_HEALTH_NUMBER_AFTER_ZERO = 0;
    static constexpr std::int32_t DIAMOND_HINT_PRICE = 1;
    static constexpr std::int32_t DIAMOND_WATCH_REWARD = 15;
    static constexpr std::int32_t DIAMOND_WATCH_INTERSTITIAL_REWARD = 9;
    static constexpr std::int32_t DIAMOND_LEVEL_BASIC_PRICE = 45;
    static constexpr std::int32_t DIAMOND_POINT_CORRECT_ANSWER = 1;
    static constexpr std::int32_t DIAMOND_POINT_WRONG_ANSWER = -3;
    static constexpr std::int32_t POINT_PER_ANSWER_MIXED = 5;
    static constexpr std::int32_t POINT_PER_ANSWER_REST = 3;
    static constexpr std::int32_t DIAMOND_POINT_MULTIPLIER = 3;
    static constexpr std::int32_t CLEAR_WON_BONUS_POINTS_MULTIPLIER = 10;
    static constexpr std::int32_t FINISHED_GAME_BONUS_POINTS_MULTIPLIER = 5;

    // Diamond balance repair over the key "healthDiamondNumber" (30 when missing). A negative
    // balance reads as 0; with saveToPrefs the store is reset to 30 and flushed, so the player
    // sees 0 now and 30 from then on. A balance of 0 or more comes back unchanged.
    static std::int32_t ReinitPointsIfNeeded(bool saveToPrefs);
    static std::int32_t ReinitPointsIfNeeded(std::int32_t healthDiamonds, bool saveToPrefs);

    // Points of one answer: 0 when wrong; else the timer bonus plus 5 (MIXED rules) or 3 per
    // wrong answer still shown.
    static std::int32_t GetPointsForAnswer(bool answerIsCorrect,
                                           std::int32_t numberOfIncorrectAnswers,
                                           PrefsValues::Timer timerType,
                                           PrefsValues::QuestionsType questionType);
    // 10, 6, 3, 1 for 10, 30, 60, 90 seconds; 0 for any other value.
    static std::int32_t GetPointsForTimerType(PrefsValues::Timer timerType);

    // Diamonds of one answer: -3 when wrong; else the streak (already counting this answer),
    // capped at 2 on level 1, 3 on level 2, the level number on levels 3..8, uncapped otherwise.
    static std::int32_t GetDiamondsPointsForAnswer(bool answerIsCorrect,
                                                   std::int32_t correctAnswersInRow,
                                                   LevelType level);
    static std::int32_t GetDiamondBonusMultiplier(std::int32_t correctAnswersInRow);
    static std::int32_t GetDiamondBonusMultiplier(std::int32_t correctAnswersInRow,
                                                  std::int32_t answerLimit,
                                                  std::int32_t maxLimitedPoints);

    // Scores a finished question in the order the game screen does it: correctness of the
    // pick, points from the rule set and the wrong answers still shown, streak, then diamonds;
    // fills the solution, appends it to the state and adds points and diamonds to the state.
    // A null pick counts as no answer. Returns the appended solution.
    static KSVQuizSolutionPtr ScoreAnswer(KSVGameState& gameState,
                                          std::shared_ptr<KSVQuizSolution> solution,
                                          std::int32_t numberOfIncorrectAnswers);

    // End of game: fills bonusWinnerPoints, bonusDiamondsPoints and pointsWithBonuses of the
    // state from its result (set before) and the rule set's nominal number of questions.
    static void CountGameOverBonusPoints(KSVGameState& gameState,
                                         PrefsValues::QuestionsNumber questionNumber);
    static std::int32_t GetWinnerWithAllAnswersBonusPoints(
        PrefsValues::QuestionsNumber questionNumber);
    static std::int32_t GetNormalWinnerBonusPoints(const KSVGameState& gameState,
                                                   PrefsValues::QuestionsNumber questionNumber);
    static std::int32_t GetDiamondsPoints(std::int32_t healthDiamonds);
};

}  // namespace Kestrova
