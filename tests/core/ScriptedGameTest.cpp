// Whole games without a screen: a quiz list in, answers one by one scored the way the game
// screen's round-over does it, and the game-over bookkeeping of the state.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "core/KSVGamePointsHelper.h"
#include "core/KSVGameState.h"
#include "core/PrefsManager.h"
#include "core/PrefsValuesMethods.h"

namespace Kestrova {
namespace {

using namespace PrefsValues;
using ResultState = KSVGameState::ResultState;

// NONE covers both a question whose time ran out and one left by quitting: no person is set, so
// the solution goes to scoring with a null userAnswerPerson.
enum class Pick { RIGHT, WRONG, NONE };

struct Turn {
    Pick pick;
    // Keep this at or below the number of answers minus 2, which is 4 with six answers. Hints
    // erase toggles 1, 2 and so on, and the last answer has to stay for a WRONG pick.
    std::int32_t hints = 0;  // wrong answers removed before answering
    bool quit = false;       // the player leaves during this question
};

struct FreeRules {
    Timer timer;
    QuestionsNumber questionsNumber;
    AnswersNumber answersNumber;
    QuestionsType questionType;
};

struct ScriptedGame {
    const char* name;
    LevelType level;  // LEVEL_UNDEFINED: a free game with `free`
    FreeRules free;
    // Empty leaves the stored count unset, so the game starts from the first-start amount. The
    // first game shows that to be 30: 30 + 1 - 3 + 1 = 29.
    std::optional<std::int32_t> storedDiamonds;
    // May exceed the number of turns, because running out of diamonds or quitting ends a game
    // before its list does.
    std::int32_t quizLength;
    std::vector<Turn> turns;  // the game must be over after the last one
    // Expected:
    std::vector<std::int32_t> points;
    // The change recorded per turn, streak included but hint costs left out. In the hint game the
    // four hints show up only in diamondsLeft: 30 - 4 + 1 + 2 = 29.
    std::vector<std::int32_t> diamonds;
    // Stops at zero: 2 diamonds and a change of -3 leave 0, while the recorded change stays -3.
    std::int32_t diamondsLeft;
    ResultState result;
    // In this table it is 50 when every question was answered right, 5 per right answer for a
    // normal winner (four right give 20) and 0 for a loser.
    std::int32_t bonusWinnerPoints;
    // Three points per diamond left for a winner, so 29 give 87. A loser gets 0 even with 28 left.
    std::int32_t bonusDiamondsPoints;
    // Answer points plus both bonuses, for example 4 * 18 + 20 + 108 = 200 in the level 3 game.
    std::int32_t pointsWithBonuses;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const ScriptedGame& c, std::ostream* os) {
    *os << c.name;
}

// Filler for level games: StartRules reads `free` only when the level is LEVEL_UNDEFINED.
constexpr FreeRules UNUSED = {Timer::THIRTY_SECONDS, QuestionsNumber::TEN, AnswersNumber::FOUR,
                              QuestionsType::MIXED};

// Consecutive right answers raise the diamond gain up to a limit set by the rules: level 1 gives
// 1, 2, 2, 2, 2 and level 3 gives 1, 2, 3, 3. A wrong or missing answer costs 3.
const ScriptedGame GAMES[] = {
    {"FreeGame30sFourAnswersMixed",
     LevelType::LEVEL_UNDEFINED,
     {Timer::THIRTY_SECONDS, QuestionsNumber::TEN, AnswersNumber::FOUR, QuestionsType::MIXED},
     std::nullopt,
     3,
     {{Pick::RIGHT}, {Pick::WRONG}, {Pick::RIGHT}},
     {21, 0, 21},
     {1, -3, 1},
     29,
     ResultState::STATE_NORMAL_WINNER,
     10,
     87,
     139},
    {"FreeGame10sSixAnswersHintsDownToOneWrongAnswer",
     LevelType::LEVEL_UNDEFINED,
     {Timer::TEN_SECONDS, QuestionsNumber::FIVE, AnswersNumber::SIX, QuestionsType::MIXED},
     30,
     2,
     {{Pick::RIGHT, 4}, {Pick::RIGHT}},
     {15, 35},
     {1, 2},
     29,
     ResultState::STATE_WINNER_WITH_ALL_ANSWERS,
     50,
     87,
     187},
    {"Level1ClearWinWithTwelveDiamondsLeft",
     LevelType::LEVEL_1,
     UNUSED,
     3,
     5,
     {{Pick::RIGHT}, {Pick::RIGHT}, {Pick::RIGHT}, {Pick::RIGHT}, {Pick::RIGHT}},
     {16, 16, 16, 16, 16},
     {1, 2, 2, 2, 2},
     12,
     ResultState::STATE_WINNER_WITH_ALL_ANSWERS,
     50,
     36,
     166},
    {"Level3StreakCappedAtThree",
     LevelType::LEVEL_3,
     UNUSED,
     30,
     5,
     {{Pick::RIGHT}, {Pick::RIGHT}, {Pick::RIGHT}, {Pick::RIGHT}, {Pick::WRONG}},
     {18, 18, 18, 18, 0},
     {1, 2, 3, 3, -3},
     36,
     ResultState::STATE_NORMAL_WINNER,
     20,
     108,
     200},
    {"Level9StreakUncappedThenTimeout",
     LevelType::LEVEL_9,
     UNUSED,
     30,
     4,
     {{Pick::RIGHT}, {Pick::RIGHT}, {Pick::RIGHT}, {Pick::NONE}},
     {35, 35, 35, 0},
     {1, 2, 3, -3},
     33,
     ResultState::STATE_NORMAL_WINNER,
     15,
     99,
     219},
    {"WrongAnswerAtTwoDiamondsEndsTheGame",
     LevelType::LEVEL_UNDEFINED,
     {Timer::THIRTY_SECONDS, QuestionsNumber::FIVE, AnswersNumber::FOUR, QuestionsType::MIXED},
     2,
     5,
     {{Pick::WRONG}},
     {0},
     {-3},
     0,
     ResultState::STATE_LOSER,
     0,
     0,
     0},
    {"OutOfDiamondsOnTheLastQuestionStillWins",
     LevelType::LEVEL_UNDEFINED,
     {Timer::SIXTY_SECONDS, QuestionsNumber::TEN, AnswersNumber::FOUR, QuestionsType::TEXT},
     2,
     2,
     {{Pick::RIGHT}, {Pick::WRONG}},
     {12, 0},
     {1, -3},
     0,
     ResultState::STATE_NORMAL_WINNER,
     5,
     0,
     17},
    {"QuitScoresTheOpenQuestionAsUnanswered",
     LevelType::LEVEL_UNDEFINED,
     {Timer::NINETY_SECONDS, QuestionsNumber::TEN, AnswersNumber::SIX, QuestionsType::IMAGES},
     30,
     5,
     {{Pick::RIGHT}, {Pick::NONE, 0, true}},
     {16, 0},
     {1, -3},
     28,
     ResultState::STATE_LOSER,
     0,
     0,
     16},
};

class ScriptedGameTest : public testing::CoreFixture,
                         public ::testing::WithParamInterface<ScriptedGame> {
protected:
    // A free game passes its settings through the preferences, so they must all be set before
    // InitWithPrefs reads them. A level game needs only its level.
    void StartRules(KSVGameState& state, const ScriptedGame& game) {
        if (game.level == LevelType::LEVEL_UNDEFINED) {
            PrefsManager& prefs = PrefsManager::Instance();
            prefs.SetTimer(game.free.timer);
            prefs.SetQuestionsNumber(game.free.questionsNumber);
            prefs.SetAnswersNumber(game.free.answersNumber);
            prefs.SetQuestionType(game.free.questionType);
            state.rulesSet.InitWithPrefs(GameMode::SINGLE_PLAYER);
        } else {
            state.rulesSet.InitWithLevel(GameMode::SINGLE_PLAYER, game.level);
        }
    }

    // One question from start to round over; returns true when the game is then over.
    static bool PlayQuestion(KSVGameState& state, const Turn& turn, std::int32_t answers) {
        const KSVQuizEntry& entry = *state.GetCurrentQuizEntry();
        state.playState = KSVGameState::PlayState::STATE_RUNNING;
        state.timeIsFinished = false;
        state.currentEntryQuizDict = testing::MapOf(entry);

        // Counts the wrong answers still on screen, which scoring takes as an input. Six answers
        // start at 5, and four hints bring that down to 1.
        std::int32_t wrongShown = answers - 1;
        for (std::int32_t h = 0; h < turn.hints; ++h) {
            state.UpdateHintDiamonds(-KSVGamePointsHelper::DIAMOND_HINT_PRICE);
            state.currentEntryQuizDict->erase(testing::FakeToggle(static_cast<std::size_t>(h + 1)));
            --wrongShown;
        }
        // Set before scoring, so that both ScoreAnswer and the isGameOver call below see the
        // player as gone.
        if (turn.quit) {
            state.quitIsClicked = true;
        }

        state.playState = KSVGameState::PlayState::STATE_OVER;
        auto solution = std::make_shared<KSVQuizSolution>();
        solution->correctPerson = state.GetCorrectPerson();
        if (turn.pick == Pick::RIGHT) {
            solution->userAnswerPerson = solution->correctPerson;
        } else if (turn.pick == Pick::WRONG) {
            solution->userAnswerPerson = entry.peopleList.back();  // never removed by a hint
        }
        KSVGamePointsHelper::ScoreAnswer(state, solution, wrongShown);
        return state.isGameOver();
    }

    // The result is stored before the bonuses are counted, because the bonus call gets it only
    // through the state.
    static void GameOver(KSVGameState& state) {
        state.playState = KSVGameState::PlayState::STATE_OVER;
        state.result = state.GetGameOverResult();
        KSVGamePointsHelper::CountGameOverBonusPoints(state, state.rulesSet.questionsNumber);
    }
};

TEST_P(ScriptedGameTest, ScoresEveryAnswerAndTheGameOver) {
    const ScriptedGame& game = GetParam();
    if (game.storedDiamonds) {
        // Written before the state is built and the rules start, so the stored amount is there
        // whichever of them reads it.
        engine::PlayerPrefs::SetInt("healthDiamondNumber", *game.storedDiamonds);
    }
    KSVGameState state;
    StartRules(state, game);
    const std::int32_t answers = AnswerNumberMethods::GetGameValue(state.rulesSet.answersNumber);
    state.quizList = testing::MakeQuizList(game.quizLength, answers);
    state.SetQuizQuestionsType();

    std::size_t played = 0;
    bool over = false;
    while (!over && played < game.turns.size()) {
        over = PlayQuestion(state, game.turns[played], answers);
        ++played;
        // After the last question the state stays on that entry, so the game-over steps run from
        // where play ended.
        if (!over) {
            state.GoToNextQuestion();
        }
    }
    // The two assertions tell a game that goes on too long from one that ends too soon. Without
    // them a wrong script length would show up only as confusing score differences.
    ASSERT_TRUE(over) << "the script ran out of turns before game over";
    ASSERT_EQ(played, game.turns.size()) << "game over came early";
    GameOver(state);

    std::vector<std::int32_t> points;
    std::vector<std::int32_t> diamonds;
    // The test never adds to this list itself, so its length also proves that the calls under test
    // recorded one solution per turn.
    for (const KSVQuizSolutionPtr& solution : state.userQuizAnswerList) {
        points.push_back(solution->points);
        diamonds.push_back(solution->diamonds);
        // Holds for unanswered questions too, although PlayQuestion hands those over with a null
        // person.
        EXPECT_NE(solution->userAnswerPerson, nullptr) << "every solution has a person";
    }
    EXPECT_EQ(points, game.points);
    EXPECT_EQ(diamonds, game.diamonds);
    std::int32_t sum = 0;
    for (const std::int32_t p : game.points) {
        sum += p;
    }
    EXPECT_EQ(state.points, sum);
    EXPECT_EQ(state.healthDiamonds, game.diamondsLeft);
    EXPECT_EQ(state.result, game.result);
    EXPECT_EQ(state.bonusWinnerPoints, game.bonusWinnerPoints);
    EXPECT_EQ(state.bonusDiamondsPoints, game.bonusDiamondsPoints);
    EXPECT_EQ(state.pointsWithBonuses, game.pointsWithBonuses);
}

INSTANTIATE_TEST_SUITE_P(Games, ScriptedGameTest, ::testing::ValuesIn(GAMES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Kestrova
