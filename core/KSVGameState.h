#pragma once
// The whole state of one game: rules, quiz list, current question, the player's answers with
// what each earned, running points, the diamonds during the game (which double as health: the
// game ends when they reach 0), the streak and the final result. The game screen creates one
// per game and fills it; statistics, level progress, analytics and summary only read it.
// No drawing and no storing here; the game screen writes the diamonds back at game over.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Challenge.h"
#include "core/KSVPerson.h"
#include "core/KSVQuizEntry.h"
#include "core/KSVQuizSolution.h"
#include "core/KSVRulesSet.h"

namespace engine {
class Toggle;
}

namespace Kestrova {

class KSVGameState {
public:
    static constexpr std::string_view HEALTH_DIAMOND_NUMBER_PREF = "healthDiamondNumber";

    enum class PlayState : std::int32_t {
        STATE_UNDEFINED = 0,  // no question started yet
        STATE_RUNNING = 1,    // a question is running
        STATE_OVER = 2,       // the current question has ended, or the game is over
    };

    enum class ResultState : std::int32_t {
        STATE_UNDEFINED = 0,                // game not over
        STATE_WINNER_WITH_ALL_ANSWERS = 1,  // every question played, every answer correct
        STATE_NORMAL_WINNER = 2,            // every question played, not all correct
        STATE_LOSER = 3,                    // ended early: out of diamonds or quit
    };

    struct AnswersNumber {
        std::int32_t correctAnswers = 0;
        std::int32_t incorrectAnswers = 0;
        std::int32_t withoutAnswers = 0;  // questions never reached
    };

    // Which person each visible answer control stands for, for the question on screen.
    using AnswerControlMap = std::map<engine::Toggle*, KSVPersonPtr>;

    // Diamonds start from "healthDiamondNumber" (30 when missing), a negative stored balance
    // reading as 0 (nothing is written).
    KSVGameState();
    KSVGameState(const KSVGameState&) = delete;
    KSVGameState& operator=(const KSVGameState&) = delete;

    // Sets every entry's kind from rulesSet.questionType; MIXED draws each one at random.
    void SetQuizQuestionsType();
    // The entry being played; null while there is no quiz list or it is empty.
    KSVQuizEntry* GetCurrentQuizEntry();
    const KSVQuizEntry* GetCurrentQuizEntry() const;
    // Next index, wrapping to 0 after the last entry.
    void GoToNextQuestion();

    // The correct person of the map / its answer control; null when the map has none.
    KSVPersonPtr GetCorrectPerson() const;
    engine::Toggle* GetCorrectToggle() const;

    // Over when the question just played was the last, diamonds are 0 or less, or quit.
    bool isGameOver() const;
    // Every question of a non-empty quiz list has a solution (and, for the second, every
    // answer was correct).
    bool isNormalWinner() const;
    bool isWinnerWithAllCorrectAnswers() const;
    // The result a game over records: the winner rules when every question was played, else
    // STATE_LOSER.
    ResultState GetGameOverResult() const;
    AnswersNumber GetUserAnswersCorrectnessNumber() const;

    void UpdatePoints(std::int32_t addedPoints);
    // Adds diamonds (either sign); the balance never goes below 0.
    void UpdateHintDiamonds(std::int32_t addedDiamonds);

    // Number of entries of the quiz list; 0 while it is absent.
    std::int32_t QuizLength() const;

    std::int32_t currentQuestionIndex = 0;
    std::optional<QuizList> quizList;                      // absent until the quiz is ready
    std::optional<AnswerControlMap> currentEntryQuizDict;  // replaced for every question
    std::vector<KSVQuizSolutionPtr> userQuizAnswerList;    // one per finished question, in order
    PlayState playState = PlayState::STATE_UNDEFINED;
    std::int32_t healthDiamonds = 0;
    std::int32_t points = 0;
    float timer = 0.0f;  // kept for the record layout; unused
    std::int32_t bonusDiamondsPoints = 0;
    std::int32_t bonusWinnerPoints = 0;
    std::int32_t pointsWithBonuses = 0;
    std::int32_t correctAnswersInRow = 0;
    bool timeIsFinished = false;  // question ended with under a second left; nothing reads it
    bool quitIsClicked = false;
    ResultState result = ResultState::STATE_UNDEFINED;
    KSVRulesSet rulesSet;
    // The seed of a daily or challenge draw; the challenge being answered, or null.
    std::uint64_t drawSeed = 0;
    std::shared_ptr<const Challenge> challenge;
};

std::string_view ToString(KSVGameState::PlayState state);
std::string_view ToString(KSVGameState::ResultState state);

}  // namespace Kestrova
