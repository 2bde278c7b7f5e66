/*
 * Turns each answer into points and diamonds, and a finished game into bonus points, writing the
 * outcome into the KSVGameState it is handed. ScoreAnswer runs once per finished question: it
 * rates the pick, updates the streak, then adds the earnings to the running totals.
 * CountGameOverBonusPoints runs once at the end and reads the result, points, diamonds and answer
 * list that those calls built up, so the state's result must be set before it. Only the diamond
 * balance repair touches the preference store.
 */
#include "core/KSVGamePointsHelper.h"

#include <array>
#include <string>
#include <utility>

#include "core/EnumTable.h"
#include "core/KSVGameState.h"
#include "core/PrefsValuesMethods.h"
#include "core/SaturatingSum.h"
#include "engine/platform/PlayerPrefs.h"

namespace Kestrova {

namespace {

// Timer bonus by Timer value: the shorter the time allowed, the larger the bonus.
constexpr std::array<std::int32_t, 4> TIMER_BONUS_POINTS = {10, 6, 3, 1};

// Most diamonds one correct answer can earn, by level: the streak is capped at 2 on level 1,
// 3 on level 2 and the level number on levels 3..8. Levels 9, 10 and free games have no cap.
constexpr std::int32_t NO_STREAK_CAP = 0;
// Indexed by level number, with slot 0 for a game without a level, hence one entry more than
// LEVEL_COUNT. If LEVEL_COUNT grows and no value is added here, the new slot is filled with 0,
// which equals NO_STREAK_CAP, so that level silently plays uncapped.
constexpr std::array<std::int32_t, LEVEL_COUNT + 1> STREAK_CAPS = {
    NO_STREAK_CAP, 2, 3, 3, 4, 5, 6, 7, 8, NO_STREAK_CAP, NO_STREAK_CAP,
};

}  // namespace

// A missing key reads as 30, which is not negative, so a first start passes through the overload
// below without any write.
std::int32_t KSVGamePointsHelper::ReinitPointsIfNeeded(bool saveToPrefs) {
    const std::int32_t stored = engine::PlayerPrefs::GetInt(
        KSVGameState::HEALTH_DIAMOND_NUMBER_PREF, INITIAL_DIAMOND_HEALTH_NUMBER);
    return ReinitPointsIfNeeded(stored, saveToPrefs);
}

std::int32_t KSVGamePointsHelper::ReinitPointsIfNeeded(std::int32_t healthDiamonds,
                                                       bool saveToPrefs) {
    // Zero is a valid balance, a player who has run out, and must not trigger the reset.
    if (healthDiamonds >= 0) {
        return healthDiamonds;
    }
    if (saveToPrefs) {
        engine::PlayerPrefs::SetInt(KSVGameState::HEALTH_DIAMOND_NUMBER_PREF,
                                    INITIAL_DIAMOND_HEALTH_NUMBER);
        engine::PlayerPrefs::Save();
    }
    // Deliberately differs from the 30 just stored: the caller keeps working with 0, and only a
    // later read of the store sees 30.
    return INITIAL_DIAMOND_HEALTH_NUMBER_AFTER_ZERO;
}

std::int32_t KSVGamePointsHelper::GetPointsForAnswer(bool answerIsCorrect,
                                                     std::int32_t numberOfIncorrectAnswers,
                                                     PrefsValues::Timer timerType,
                                                     PrefsValues::QuestionsType questionType) {
    if (!answerIsCorrect) {
        return 0;
    }
    const std::int32_t perAnswer = questionType == PrefsValues::QuestionsType::MIXED
                                       ? POINT_PER_ANSWER_MIXED
                                       : POINT_PER_ANSWER_REST;
    // With a timer bonus of 10 and 3 wrong answers still shown, MIXED rules give 10 + 3 * 5 = 25
    // and the others 10 + 3 * 3 = 19. With no wrong answers left on screen only the timer bonus
    // remains.
    return GetPointsForTimerType(timerType) + numberOfIncorrectAnswers * perAnswer;
}

std::int32_t KSVGamePointsHelper::GetPointsForTimerType(PrefsValues::Timer timerType) {
    return EntryOf(TIMER_BONUS_POINTS, timerType);
}

std::int32_t KSVGamePointsHelper::GetDiamondsPointsForAnswer(bool answerIsCorrect,
                                                             std::int32_t correctAnswersInRow,
                                                             LevelType level) {
    if (!answerIsCorrect) {
        return DIAMOND_POINT_WRONG_ANSWER;
    }
    // A level outside the table falls back to NO_STREAK_CAP and is treated like a free game.
    const std::int32_t cap = EntryOf(STREAK_CAPS, level, NO_STREAK_CAP);
    if (cap == NO_STREAK_CAP) {
        return GetDiamondBonusMultiplier(correctAnswersInRow);
    }
    // The cap serves both as the streak where limiting starts and as the amount paid from there
    // on. On level 5 a streak of 4 earns 4, and a streak of 7 earns 5.
    return GetDiamondBonusMultiplier(correctAnswersInRow, cap, cap);
}

std::int32_t KSVGamePointsHelper::GetDiamondBonusMultiplier(std::int32_t correctAnswersInRow) {
    // A correct answer never earns nothing, even if the caller passes a streak that does not count
    // it yet. ScoreAnswer raises the streak first, so from there the value is at least 1.
    return correctAnswersInRow == 0 ? DIAMOND_POINT_CORRECT_ANSWER : correctAnswersInRow;
}

std::int32_t KSVGamePointsHelper::GetDiamondBonusMultiplier(std::int32_t correctAnswersInRow,
                                                            std::int32_t answerLimit,
                                                            std::int32_t maxLimitedPoints) {
    if (correctAnswersInRow >= answerLimit) {
        return maxLimitedPoints;
    }
    return GetDiamondBonusMultiplier(correctAnswersInRow);
}

KSVQuizSolutionPtr KSVGamePointsHelper::ScoreAnswer(KSVGameState& gameState,
                                                    std::shared_ptr<KSVQuizSolution> solution,
                                                    std::int32_t numberOfIncorrectAnswers) {
    if (!solution) {
        solution = std::make_shared<KSVQuizSolution>();
    }
    // The empty person is not a correct answer, so an unanswered question is scored as a wrong
    // one: 0 points, -3 diamonds and the streak back to 0.
    if (!solution->userAnswerPerson) {
        solution->userAnswerPerson = std::make_shared<const KSVPerson>();
    }
    const KSVRulesSet& rules = gameState.rulesSet;
    const bool isCorrect = solution->userAnswerPerson->isCorrectAnswer;

    solution->points =
        GetPointsForAnswer(isCorrect, numberOfIncorrectAnswers, rules.timer, rules.questionType);
    // The streak counts this answer before its diamonds are worked out.
    gameState.correctAnswersInRow = isCorrect ? gameState.correctAnswersInRow + 1 : 0;
    solution->diamonds =
        GetDiamondsPointsForAnswer(isCorrect, gameState.correctAnswersInRow, rules.level);

    // Points and diamonds are filled in before this, because the list shares this same object and
    // its readers see it as const.
    gameState.userQuizAnswerList.push_back(solution);
    gameState.UpdatePoints(solution->points);
    // The solution keeps the nominal amount while the state stops at 0: with 2 diamonds left, a
    // wrong answer records -3 but takes only 2.
    gameState.UpdateHintDiamonds(solution->diamonds);
    return solution;
}

void KSVGamePointsHelper::CountGameOverBonusPoints(KSVGameState& gameState,
                                                   PrefsValues::QuestionsNumber questionNumber) {
    switch (gameState.result) {
        case KSVGameState::ResultState::STATE_WINNER_WITH_ALL_ANSWERS:
            gameState.bonusWinnerPoints = GetWinnerWithAllAnswersBonusPoints(questionNumber);
            gameState.bonusDiamondsPoints = GetDiamondsPoints(gameState.healthDiamonds);
            break;
        case KSVGameState::ResultState::STATE_NORMAL_WINNER:
            gameState.bonusWinnerPoints = GetNormalWinnerBonusPoints(gameState, questionNumber);
            gameState.bonusDiamondsPoints = GetDiamondsPoints(gameState.healthDiamonds);
            break;
        // A lost game, or one whose result was not set, gets no bonus, yet pointsWithBonuses is
        // still filled below and then equals the plain points.
        default:
            gameState.bonusWinnerPoints = 0;
            gameState.bonusDiamondsPoints = 0;
            break;
    }
    // The points field itself stays untouched, so a repeated call does not add the bonuses twice.
    // For example, 200 points, 20 diamonds (60) and a clean win at 10 questions (100) give 360.
    gameState.pointsWithBonuses =
        SaturatingSum(SaturatingSum(gameState.points, gameState.bonusDiamondsPoints),
                      gameState.bonusWinnerPoints);
}

std::int32_t KSVGamePointsHelper::GetWinnerWithAllAnswersBonusPoints(
    PrefsValues::QuestionsNumber questionNumber) {
    return CLEAR_WON_BONUS_POINTS_MULTIPLIER * QuestionsNumberMethods::GetGameValue(questionNumber);
}

std::int32_t KSVGamePointsHelper::GetNormalWinnerBonusPoints(
    const KSVGameState& gameState, PrefsValues::QuestionsNumber /*questionNumber*/) {
    // Counts the answers that were correct, not the questions asked: 7 correct ones give 5 * 7 =
    // 35, whatever the nominal length.
    return FINISHED_GAME_BONUS_POINTS_MULTIPLIER *
           gameState.GetUserAnswersCorrectnessNumber().correctAnswers;
}

std::int32_t KSVGamePointsHelper::GetDiamondsPoints(std::int32_t healthDiamonds) {
    return SaturatingProduct(DIAMOND_POINT_MULTIPLIER, healthDiamonds);
}

}  // namespace Kestrova
