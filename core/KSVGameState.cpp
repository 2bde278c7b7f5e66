/*
 * Tracks one game from its quiz list to its result: which entry is being played, what has been
 * answered, and the points and diamonds left. The end of the game is judged from the question
 * index, the diamonds and the quit flag, while the result is judged from the number of stored
 * solutions against the list length. Callers therefore append the solution before asking for the
 * result, and ask isGameOver before GoToNextQuestion, which wraps the index. The rules set must be
 * filled before the question kinds are assigned.
 */
#include "core/KSVGameState.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/EnumTable.h"
#include "core/KSVGamePointsHelper.h"
#include "core/SaturatingSum.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Random.h"

namespace Kestrova {

namespace {

// Both name tables are looked up by enum value, so their order must follow the enum declarations.
constexpr NameTable<3> PLAY_STATE_NAMES = {"STATE_UNDEFINED", "STATE_RUNNING", "STATE_OVER"};
constexpr NameTable<4> RESULT_STATE_NAMES = {"STATE_UNDEFINED", "STATE_WINNER_WITH_ALL_ANSWERS",
                                             "STATE_NORMAL_WINNER", "STATE_LOSER"};

// Must match the number of QuizType values, which have to stay contiguous from 0, since the MIXED
// draw casts a number to the enum.
constexpr int QUIZ_TYPE_COUNT = 2;

void LogMapPresence(const std::optional<KSVGameState::AnswerControlMap>& map) {
    engine::Debug::Log(std::string("isNUll currentEntryQuizDict: ") +
                       (map.has_value() ? "false" : "true"));
}

// The entry of the map whose person is the correct answer, or the map's end.
KSVGameState::AnswerControlMap::const_iterator FindCorrect(
    const KSVGameState::AnswerControlMap& map) {
    // The map is ordered by control pointer, not by screen position, so the search relies on a
    // single correct person per question. Controls with a null person are skipped.
    return std::find_if(map.begin(), map.end(), [](const auto& controlAndPerson) {
        return controlAndPerson.second && controlAndPerson.second->isCorrectAnswer;
    });
}

bool IsCorrectAnswer(const KSVQuizSolutionPtr& solution) {
    return solution && solution->userAnswerPerson && solution->userAnswerPerson->isCorrectAnswer;
}

}  // namespace

KSVGameState::KSVGameState() : healthDiamonds(KSVGamePointsHelper::ReinitPointsIfNeeded(false)) {}

// Calling this again under MIXED rules draws new kinds, so it belongs before the first question is
// shown.
void KSVGameState::SetQuizQuestionsType() {
    if (!quizList) {
        return;
    }
    for (KSVQuizEntry& entry : *quizList) {
        switch (rulesSet.questionType) {
            case PrefsValues::QuestionsType::TEXT:
                entry.typeQuiz = KSVQuizEntry::QuizType::CHOOSE_PERSON_BY_TEXT;
                break;
            case PrefsValues::QuestionsType::IMAGES:
                entry.typeQuiz = KSVQuizEntry::QuizType::CHOOSE_PERSON_BY_IMG;
                break;
            case PrefsValues::QuestionsType::MIXED:
                entry.typeQuiz =
                    static_cast<KSVQuizEntry::QuizType>(engine::Random::Range(0, QUIZ_TYPE_COUNT));
                break;
        }
    }
}

KSVQuizEntry* KSVGameState::GetCurrentQuizEntry() {
    // Casting const away is valid because this overload runs on a non-const state, whose list is
    // not const either.
    return const_cast<KSVQuizEntry*>(std::as_const(*this).GetCurrentQuizEntry());
}

const KSVQuizEntry* KSVGameState::GetCurrentQuizEntry() const {
    // An absent or empty list has length 0, so index 0 already fails here and the optional is
    // never dereferenced.
    if (currentQuestionIndex < 0 || currentQuestionIndex >= QuizLength()) {
        return nullptr;
    }
    return &(*quizList)[static_cast<std::size_t>(currentQuestionIndex)];
}

// With 10 entries, index 9 goes to 0. After that wrap isGameOver no longer recognises the last
// question.
void KSVGameState::GoToNextQuestion() {
    ++currentQuestionIndex;
    if (currentQuestionIndex >= QuizLength()) {
        currentQuestionIndex = 0;
    }
}

KSVPersonPtr KSVGameState::GetCorrectPerson() const {
    LogMapPresence(currentEntryQuizDict);
    if (!currentEntryQuizDict) {
        return nullptr;
    }
    const auto found = FindCorrect(*currentEntryQuizDict);
    return found == currentEntryQuizDict->end() ? nullptr : found->second;
}

engine::Toggle* KSVGameState::GetCorrectToggle() const {
    LogMapPresence(currentEntryQuizDict);
    if (!currentEntryQuizDict) {
        return nullptr;
    }
    const auto found = FindCorrect(*currentEntryQuizDict);
    return found == currentEntryQuizDict->end() ? nullptr : found->first;
}

bool KSVGameState::isGameOver() const {
    // The daily game is the same ten questions for everyone: running out of diamonds does not
    // cut it short.
    const bool outOfDiamonds = healthDiamonds <= 0 && rulesSet.variant != GameVariant::DAILY;
    // The index still points at the question just played, so with 10 entries this holds at index
    // 9.
    return currentQuestionIndex + 1 == QuizLength() || outOfDiamonds || quitIsClicked;
}

bool KSVGameState::isNormalWinner() const {
    // An empty quiz list (nothing could be drawn, or a quit before it arrived) wins nothing.
    return QuizLength() > 0 && static_cast<std::int32_t>(userQuizAnswerList.size()) == QuizLength();
}

bool KSVGameState::isWinnerWithAllCorrectAnswers() const {
    // The first check also guards against an empty answer list, for which all_of would return
    // true.
    return isNormalWinner() &&
           std::all_of(userQuizAnswerList.begin(), userQuizAnswerList.end(), IsCorrectAnswer);
}

KSVGameState::ResultState KSVGameState::GetGameOverResult() const {
    if (!isNormalWinner()) {
        return ResultState::STATE_LOSER;
    }
    return isWinnerWithAllCorrectAnswers() ? ResultState::STATE_WINNER_WITH_ALL_ANSWERS
                                           : ResultState::STATE_NORMAL_WINNER;
}

// With 10 questions and 6 solutions, 4 of them correct, this gives 4 correct, 2 incorrect and 4
// without answers. A question that ended without a pick has a solution, so it counts as incorrect.
KSVGameState::AnswersNumber KSVGameState::GetUserAnswersCorrectnessNumber() const {
    AnswersNumber counts;
    counts.correctAnswers = static_cast<std::int32_t>(
        std::count_if(userQuizAnswerList.begin(), userQuizAnswerList.end(), IsCorrectAnswer));
    counts.incorrectAnswers =
        static_cast<std::int32_t>(userQuizAnswerList.size()) - counts.correctAnswers;
    counts.withoutAnswers = QuizLength() - counts.correctAnswers - counts.incorrectAnswers;
    return counts;
}

void KSVGameState::UpdatePoints(std::int32_t addedPoints) {
    points = SaturatingSum(points, addedPoints);
}

void KSVGameState::UpdateHintDiamonds(std::int32_t addedDiamonds) {
    // The clamp comes after the sum, so a balance of 2 with -3 added becomes 0, the value
    // isGameOver tests for.
    healthDiamonds = std::max(SaturatingSum(healthDiamonds, addedDiamonds), 0);
}

std::int32_t KSVGameState::QuizLength() const {
    // Converted to a signed number because it is compared with the signed question index.
    return quizList ? static_cast<std::int32_t>(quizList->size()) : 0;
}

std::string_view ToString(KSVGameState::PlayState state) {
    return EntryOf(PLAY_STATE_NAMES, state);
}

std::string_view ToString(KSVGameState::ResultState state) {
    return EntryOf(RESULT_STATE_NAMES, state);
}

}  // namespace Kestrova
