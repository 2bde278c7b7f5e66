/*
 * Tests the rules of a running quiz: starting diamonds, question kinds, moving through the
 * questions, finding the correct answer, and when and how a game ends. The fixture supplies an
 * empty preference store, and the helpers build quiz lists whose entries put the correct person
 * first. Most tests set the public fields of a KSVGameState directly, call one rule and compare
 * the outcome, often over a table of cases. Random draws are made repeatable by seeding the
 * engine's generator.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "CoreTestSupport.h"
#include "core/KSVGameState.h"
#include "engine/platform/LogLevel.h"
#include "engine/platform/Random.h"
#include "engine/platform/ScopedLogCapture.h"

namespace Kestrova {
namespace {

using testing::MakeEntry;
using testing::MakeQuizList;
using testing::MapOf;
using QuizType = KSVQuizEntry::QuizType;
using ResultState = KSVGameState::ResultState;

class GameStateTest : public testing::CoreFixture {};

// A missing value gives 30 diamonds, and a stored -5 is read as 0. The store must still hold -5
// afterwards, since building a state only reads.
TEST_F(GameStateTest, InitialDiamondsComeFromTheStoreWithoutRepairingIt) {
    struct Case {
        std::optional<std::int32_t> stored;
        std::int32_t diamonds;
    };
    for (const Case& c : {Case{std::nullopt, 30}, Case{12, 12}, Case{0, 0}, Case{-5, 0}}) {
        // 999 merely marks the case without a stored value in failure messages.
        SCOPED_TRACE(c.stored.value_or(999));
        engine::PlayerPrefs::DeleteAll();
        if (c.stored) {
            engine::PlayerPrefs::SetInt("healthDiamondNumber", *c.stored);
        }
        const KSVGameState state;
        EXPECT_EQ(state.healthDiamonds, c.diamonds);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("healthDiamondNumber", 30), c.stored.value_or(30))
            << "a new game writes nothing";
    }
}

TEST_F(GameStateTest, FixedQuestionTypesSetEveryEntry) {
    struct Case {
        PrefsValues::QuestionsType rules;
        QuizType kind;
    };
    for (const Case& c :
         {Case{PrefsValues::QuestionsType::TEXT, QuizType::CHOOSE_PERSON_BY_TEXT},
          Case{PrefsValues::QuestionsType::IMAGES, QuizType::CHOOSE_PERSON_BY_IMG}}) {
        KSVGameState state;
        state.rulesSet.questionType = c.rules;
        state.quizList = MakeQuizList(6, 4);
        // Every entry starts with the opposite kind, so an entry the call left untouched fails the
        // check.
        for (KSVQuizEntry& entry : *state.quizList) {
            entry.typeQuiz = c.kind == QuizType::CHOOSE_PERSON_BY_TEXT
                                 ? QuizType::CHOOSE_PERSON_BY_IMG
                                 : QuizType::CHOOSE_PERSON_BY_TEXT;
        }
        state.SetQuizQuestionsType();
        for (const KSVQuizEntry& entry : *state.quizList) {
            EXPECT_EQ(entry.typeQuiz, c.kind);
        }
    }
}

// The expected kinds are drawn first, then the generator is seeded again and the state repeats the
// same draws. This holds only if it makes exactly one Range(0, 2) draw per entry, in list order.
TEST_F(GameStateTest, MixedDrawsEachEntryFromTheEngineRandom) {
    constexpr std::uint32_t SEED = 20240611;
    engine::Random::InitState(SEED);
    std::vector<int> draws;
    for (int i = 0; i < 10; ++i) {
        draws.push_back(engine::Random::Range(0, 2));
    }

    KSVGameState state;
    state.rulesSet.questionType = PrefsValues::QuestionsType::MIXED;
    state.quizList = MakeQuizList(10, 4);
    // Has to come right before the call under test; a draw in between would shift the whole
    // sequence.
    engine::Random::InitState(SEED);
    state.SetQuizQuestionsType();
    for (std::size_t i = 0; i < draws.size(); ++i) {
        EXPECT_EQ(static_cast<int>((*state.quizList)[i].typeQuiz), draws[i]) << i;
    }
}

// Ten questions can hold 0 to 10 portrait questions, hence 11 slots. With even odds a list of one
// given kind comes up once in 1024 rounds, so about 20 times in 20000, and the fixed seed makes
// the outcome repeatable.
TEST_F(GameStateTest, MixedListsReachEveryMixIncludingAllOfOneKind) {
    engine::Random::InitState(7);
    KSVGameState state;
    state.rulesSet.questionType = PrefsValues::QuestionsType::MIXED;
    state.quizList = MakeQuizList(10, 4);
    std::vector<bool> seenImageCount(11, false);
    for (int round = 0; round < 20000; ++round) {
        state.SetQuizQuestionsType();
        int images = 0;
        for (const KSVQuizEntry& entry : *state.quizList) {
            images += entry.typeQuiz == QuizType::CHOOSE_PERSON_BY_IMG ? 1 : 0;
        }
        seenImageCount[static_cast<std::size_t>(images)] = true;
    }
    for (std::size_t images = 0; images <= 10; ++images) {
        EXPECT_TRUE(seenImageCount[images]) << images << " portrait questions never drawn";
    }
}

TEST_F(GameStateTest, QuestionIndexWrapsAfterTheLastEntry) {
    KSVGameState state;
    EXPECT_EQ(state.GetCurrentQuizEntry(), nullptr) << "no quiz list yet";
    // Without a list there is nothing to advance through, and the index has to stay at 0.
    state.GoToNextQuestion();
    EXPECT_EQ(state.currentQuestionIndex, 0);

    state.quizList = MakeQuizList(3, 4);
    std::vector<std::int32_t> firstIds;
    for (int step = 0; step < 4; ++step) {
        firstIds.push_back(state.GetCurrentQuizEntry()->peopleList.front()->id);
        state.GoToNextQuestion();
    }
    // MakeQuizList numbers the first person of question q as q times 100, so the ids show which
    // question was current. The fourth step is back at question 0.
    EXPECT_EQ(firstIds, (std::vector<std::int32_t>{0, 100, 200, 0}));
}

TEST_F(GameStateTest, CorrectPersonAndToggleComeFromTheMapWithAPresenceLogLine) {
    KSVGameState state;
    {
        // The inner scope ends this capture before the next one starts, so each count covers its
        // own two calls.
        engine::ScopedLogCapture log;
        EXPECT_EQ(state.GetCorrectPerson(), nullptr);
        EXPECT_EQ(state.GetCorrectToggle(), nullptr);
        EXPECT_EQ(log.Count(engine::LogLevel::Info, "isNUll currentEntryQuizDict: true"), 2);
    }

    KSVQuizEntry entry = MakeEntry(40, 6);
    // Persons 40 to 45 are created with 40 correct. After the swap it sits at position 5, which
    // MapOf ties to control 5, so a lookup that simply took the first entry would fail.
    std::swap(entry.peopleList.front(), entry.peopleList.back());  // shuffled: correct is last
    state.currentEntryQuizDict = MapOf(entry);
    engine::ScopedLogCapture log;
    EXPECT_EQ(state.GetCorrectPerson(), entry.peopleList.back());
    EXPECT_EQ(state.GetCorrectToggle(), testing::FakeToggle(5));
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "isNUll currentEntryQuizDict: false"), 2);

    state.currentEntryQuizDict->erase(testing::FakeToggle(5));
    EXPECT_EQ(state.GetCorrectPerson(), nullptr) << "a map without the correct person";
    EXPECT_EQ(state.GetCorrectToggle(), nullptr);
}

// Being on the last question is enough: index 9 of 10 is over, index 8 is not. Running out of
// diamonds or quitting ends the game at any index. Without a quiz list, quitting is what ends it.
TEST_F(GameStateTest, GameOverWhenLastQuestionPlayedOutOfDiamondsOrQuit) {
    struct Case {
        std::int32_t quizLength;
        std::int32_t index;
        std::int32_t diamonds;
        bool quit;
        bool over;
    };
    const Case cases[] = {
        {10, 0, 30, false, false}, {10, 8, 30, false, false}, {10, 9, 30, false, true},
        {1, 0, 30, false, true},   {10, 3, 0, false, true},   {10, 3, 1, false, false},
        {10, 3, 30, true, true},   {0, 0, 30, false, false},  {0, 0, 30, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.quizLength << "/" << c.index << "/" << c.diamonds << "/" << c.quit);
        KSVGameState state;
        // For length 0 the list stays unset instead of being set to an empty one.
        if (c.quizLength > 0) {
            state.quizList = MakeQuizList(c.quizLength, 4);
        }
        state.currentQuestionIndex = c.index;
        state.healthDiamonds = c.diamonds;
        state.quitIsClicked = c.quit;
        EXPECT_EQ(state.isGameOver(), c.over);
    }
}

// A normal win needs a solution for every question, even if some are wrong; the full win needs all
// of them right. With 5 questions and 2 solutions, 3 count as without an answer and the game is
// lost. An empty list must not pass as all correct.
TEST_F(GameStateTest, WinnerRulesAndAnswerCountsFollowTheSolutions) {
    enum Answer { RIGHT, WRONG, NONE };
    struct Case {
        const char* name;
        std::int32_t quizLength;
        std::vector<Answer> answers;
        bool normalWinner;
        bool allCorrect;
        ResultState result;
        KSVGameState::AnswersNumber counts;
    };
    const Case cases[] = {
        {"all right",
         3,
         {RIGHT, RIGHT, RIGHT},
         true,
         true,
         ResultState::STATE_WINNER_WITH_ALL_ANSWERS,
         {3, 0, 0}},
        {"one wrong",
         3,
         {RIGHT, WRONG, RIGHT},
         true,
         false,
         ResultState::STATE_NORMAL_WINNER,
         {2, 1, 0}},
        {"unanswered counts wrong",
         2,
         {RIGHT, NONE},
         true,
         false,
         ResultState::STATE_NORMAL_WINNER,
         {1, 1, 0}},
        {"ended early", 5, {RIGHT, WRONG}, false, false, ResultState::STATE_LOSER, {1, 1, 3}},
        {"nothing played", 4, {}, false, false, ResultState::STATE_LOSER, {0, 0, 4}},
        {"empty quiz list wins nothing", 0, {}, false, false, ResultState::STATE_LOSER, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KSVGameState state;
        state.quizList = MakeQuizList(c.quizLength, 4);
        for (std::size_t i = 0; i < c.answers.size(); ++i) {
            const KSVQuizEntry& entry = (*state.quizList)[i];
            auto solution = std::make_shared<KSVQuizSolution>();
            solution->correctPerson = entry.peopleList.front();
            // The entry's first person is the correct one and the last a wrong one. A blank person
            // stands for a question that was shown but not answered, which counts as incorrect,
            // not as without an answer.
            solution->userAnswerPerson = c.answers[i] == RIGHT ? entry.peopleList.front()
                                         : c.answers[i] == WRONG
                                             ? entry.peopleList.back()
                                             : std::make_shared<const KSVPerson>();
            state.userQuizAnswerList.push_back(solution);
        }
        EXPECT_EQ(state.isNormalWinner(), c.normalWinner);
        EXPECT_EQ(state.isWinnerWithAllCorrectAnswers(), c.allCorrect);
        EXPECT_EQ(state.GetGameOverResult(), c.result);
        const auto counts = state.GetUserAnswersCorrectnessNumber();
        EXPECT_EQ(counts.correctAnswers, c.counts.correctAnswers);
        EXPECT_EQ(counts.incorrectAnswers, c.counts.incorrectAnswers);
        EXPECT_EQ(counts.withoutAnswers, c.counts.withoutAnswers);
    }
}

// The sum is cut off at zero, so 2 - 3 gives 0 while 4 - 3 gives 1. Gains are added in full, also
// from zero.
TEST_F(GameStateTest, DiamondsNeverGoBelowZero) {
    struct Case {
        std::int32_t before;
        std::int32_t added;
        std::int32_t after;
    };
    for (const Case& c : {Case{2, -3, 0}, Case{3, -3, 0}, Case{4, -3, 1}, Case{0, -1, 0},
                          Case{0, 15, 15}, Case{10, 3, 13}}) {
        KSVGameState state;
        state.healthDiamonds = c.before;
        state.UpdateHintDiamonds(c.added);
        EXPECT_EQ(state.healthDiamonds, c.after) << c.before << " + " << c.added;
    }
}

// The texts match the enumerators' spelling, so renaming one must be followed in ToString and
// here.
TEST_F(GameStateTest, StateNamesForLogLines) {
    EXPECT_EQ(ToString(KSVGameState::PlayState::STATE_RUNNING), "STATE_RUNNING");
    EXPECT_EQ(ToString(ResultState::STATE_WINNER_WITH_ALL_ANSWERS),
              "STATE_WINNER_WITH_ALL_ANSWERS");
    EXPECT_EQ(ToString(ResultState::STATE_LOSER), "STATE_LOSER");
}

}  // namespace
}  // namespace Kestrova
