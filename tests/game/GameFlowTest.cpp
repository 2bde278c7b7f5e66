// Whole games on the game screen, tapped through as a player, with the store checked after each.
#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <utility>
#include <vector>

#include "GameScreenTestSupport.h"
#include "engine/ui/Image.h"
#include "game/GameScreenHooks.h"
#include "game/dialogs/KSVHintSureGameDialogWindow.h"
#include "look/Theme.h"
#include "progress/LevelAchievementManager.h"
#include "progress/StatsManager.h"
#include "tests/engine_ui/PixelProbe.h"

namespace Kestrova {
namespace {

using testing::GamePlayer;
using testing::QuizDatabase;
using testing::StoredInt;
using testing::StoredSettings;
using Result = KSVGameState::ResultState;

constexpr std::string_view DIAMONDS_KEY = KSVGameState::HEALTH_DIAMOND_NUMBER_PREF;

class GameFlowTest : public ::testing::Test {
protected:
    // A fixed seed makes the random choices repeatable from run to run.
    void SetUp() override { engine::Random::InitState(7); }
    // The hooks are global and hold lambdas that refer to a test's local variables, so they must
    // be dropped before the next test could call them.
    void TearDown() override { GameScreenHooks::Current() = {}; }
};

// The expected counters after a game. The last three add up to the quiz's length: questions never
// reached count as without an answer.
struct Stats {
    int games, clearWins, finishedWins, lost, correct, incorrect, without;
};

void ExpectStats(const Stats& expected) {
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StatsManager::ALL_GAMES_NUMBER_STATS_KEY),
              expected.games);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StatsManager::CLEAR_WON_ALL_GAMES_NUMBER_STATS_KEY),
              expected.clearWins);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StatsManager::FINISHED_WON_ALL_GAMES_NUMBER_STATS_KEY),
              expected.finishedWins);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StatsManager::LOST_ALL_GAMES_NUMBER_STATS_KEY),
              expected.lost);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StatsManager::CORRECT_ANSWERS_NUMBER_STATS_KEY),
              expected.correct);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StatsManager::INCORRECT_ANSWERS_NUMBER_STATS_KEY),
              expected.incorrect);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StatsManager::WITHOUT_ANSWERS_NUMBER_STATS_KEY),
              expected.without);
}

TEST_F(GameFlowTest, FreeImageGameAsksSixPortraitsPerQuestionAndCountsOneToFive) {
    GamePlayer player(QuizDatabase::Fixture);
    testing::StoreSettings({});  // 10 s, 5 questions, 6 answers, images
    std::vector<std::pair<std::string_view, std::int64_t>> reports;
    // Records each report in call order, since the final comparison checks the order as well as
    // the scores.
    GameScreenHooks::Current().reportScore = [&reports](std::string_view id, std::int64_t score) {
        reports.emplace_back(id, score);
    };
    ASSERT_TRUE(player.Start(GameStart::Request::Free()));

    for (int question = 1; question <= 5; ++question) {
        SCOPED_TRACE(question);
        EXPECT_EQ(player.Text(testing::ROUND_TEXT), std::to_string(question) + "/5");
        EXPECT_TRUE(player.driver->IsVisible("GameCanvas/Board/PortraitAnswers/SixPortraits"));
        EXPECT_FALSE(player.driver->IsVisible("GameCanvas/Board/PortraitAnswers/FourPortraits"));
        EXPECT_FALSE(player.driver->IsVisible(testing::NAME_ANSWERS));
        const KSVQuizEntry& entry = *player.state().GetCurrentQuizEntry();
        EXPECT_EQ(entry.typeQuiz, KSVQuizEntry::QuizType::CHOOSE_PERSON_BY_IMG);
        EXPECT_EQ(entry.peopleList.size(), 6u);
        EXPECT_EQ(player.Text("GameCanvas/Board/QuestionCard/QuestionImage/QuestionText"),
                  player.state().GetCorrectPerson()->name);
        player.Answer(true);
        // After the fifth answer the game is over and the dialog offers its other button, so there
        // is nothing to continue to.
        if (question < 5) {
            EXPECT_TRUE(player.driver->IsVisible(testing::ROUND_OVER_CONTINUE));
            player.Continue();
        }
    }
    EXPECT_TRUE(player.driver->IsVisible(testing::ROUND_OVER_NEXT));
    const KSVGameState& state = player.state();
    EXPECT_EQ(state.result, Result::STATE_WINNER_WITH_ALL_ANSWERS);
    // Five times 10 s bonus + 5 wrong portraits x 3; streak diamonds 1+2+3+4+5 on 30.
    EXPECT_EQ(state.points, 125);
    EXPECT_EQ(StoredInt(DIAMONDS_KEY), 45);
    // The sum is 125 + 50 + 135 = 310; the bonus uses the diamonds after the streak's 15 were
    // added, not the 30 at the start.
    EXPECT_EQ(state.pointsWithBonuses, 125 + 50 + 3 * 45);
    ExpectStats({1, 1, 0, 0, 5, 0, 0});
    EXPECT_EQ(StoredInt(StatsManager::ALL_POINTS_NUMBER_STATS_KEY), state.pointsWithBonuses);
    // StoredInt gives -12345 for a key that isn't in the store, so this says that a free game
    // leaves the level's launch count untouched.
    EXPECT_EQ(StoredInt(LevelAchievementManager::GetLevelLaunchKey(LevelType::LEVEL_1)), -12345);
    // Each person answered correctly gets a mark under their own id.
    for (const auto& solution : state.userQuizAnswerList) {
        EXPECT_EQ(StoredInt(std::to_string(solution->correctPerson->id) + "_achievement"), 1);
    }
    const std::vector<std::pair<std::string_view, std::int64_t>> expected{
        {LEADERBOARD_ALL_POINTS, state.pointsWithBonuses},
        {LEADERBOARD_CORRECT_ANSWERS, 5},
        {LEADERBOARD_CLEAR_VICTORIES, 1},
        {LEADERBOARD_HIGHSCORE, state.pointsWithBonuses}};
    EXPECT_EQ(reports, expected);
}

TEST_F(GameFlowTest, LevelThreeCountsInRomanNumeralsAndQuitCountsAsLost) {
    GamePlayer player(QuizDatabase::Fixture);
    ASSERT_TRUE(player.Start(GameStart::Request::Level(LevelType::LEVEL_3)));
    EXPECT_EQ(player.Text(testing::ROUND_TEXT), "III: 1/10");
    EXPECT_EQ(StoredInt(LevelAchievementManager::GetLevelLaunchKey(LevelType::LEVEL_3)), 1);
    EXPECT_EQ(player.state().GetCurrentQuizEntry()->peopleList.size(), 4u);

    player.Answer(true);
    player.Continue();
    EXPECT_EQ(player.Text(testing::ROUND_TEXT), "III: 2/10");
    // The menu button only opens the confirmation; the game ends with the yes that follows.
    ASSERT_TRUE(player.driver->Tap(testing::MENU_BUTTON));
    ASSERT_TRUE(player.driver->Tap(testing::SURE_YES));

    EXPECT_EQ(player.state().result, Result::STATE_LOSER);
    // One of ten questions was right, the open one counts as incorrect, and the eight not reached
    // as without an answer.
    ExpectStats({1, 0, 0, 1, 1, 1, 8});
    EXPECT_EQ(StoredInt(LevelAchievementManager::GetLevelBestCorrectAnswersKey(LevelType::LEVEL_3)),
              1);
    EXPECT_EQ(StoredInt(LevelAchievementManager::GetLevelWonKey(LevelType::LEVEL_3)), -12345);
    // Compared with 1 and not with the missing value, because only the unlocked state matters
    // here: a lost game must not open the next level.
    EXPECT_NE(StoredInt(LevelAchievementManager::GetLevelKey(LevelType::LEVEL_4)), 1);
}

TEST_F(GameFlowTest, ClearWinOfLevelOneUnlocksLevelTwo) {
    GamePlayer player(QuizDatabase::Fixture);
    ASSERT_TRUE(player.Start(GameStart::Request::Level(LevelType::LEVEL_1)));
    const int questions = player.state().QuizLength();
    ASSERT_EQ(questions, 5);
    for (int i = 0; i < questions; ++i) {
        player.Answer(true);
        // Continue is offered between questions only, so the last answer has to be left without
        // it.
        if (i + 1 < questions) {
            player.Continue();
        }
    }
    EXPECT_EQ(player.state().result, Result::STATE_WINNER_WITH_ALL_ANSWERS);
    // Winning with all answers right is what opens the next level here; the win and the best
    // points are stored under the level that was played.
    EXPECT_EQ(StoredInt(LevelAchievementManager::GetLevelKey(LevelType::LEVEL_2)), 1);
    EXPECT_EQ(StoredInt(LevelAchievementManager::GetLevelWonKey(LevelType::LEVEL_1)), 1);
    EXPECT_EQ(StoredInt(LevelAchievementManager::GetLevelBestPointsKey(LevelType::LEVEL_1)),
              player.state().pointsWithBonuses);
    // Level 1 caps the streak's diamonds at 2: 1 + 2 + 2 + 2 + 2.
    EXPECT_EQ(StoredInt(DIAMONDS_KEY), 30 + 9);
    ExpectStats({1, 1, 0, 0, 5, 0, 0});
}

TEST_F(GameFlowTest, TimeRunningOutWithAnAnswerPickedScoresThatAnswer) {
    GamePlayer player(QuizDatabase::Fixture);
    testing::StoreSettings({.questions = PrefsValues::QuestionsNumber::FIVE,
                            .answers = PrefsValues::AnswersNumber::FOUR,
                            .type = PrefsValues::QuestionsType::TEXT});
    ASSERT_TRUE(player.Start(GameStart::Request::Free()));
    // Picks the answer without confirming it. The scaling button shows that the game is waiting
    // for the confirmation, which this test never gives.
    ASSERT_TRUE(player.TapToggle(player.CorrectToggle()));
    EXPECT_TRUE(player.controller()->isAnswerButtonScaleAnimationMode());

    // The question lasts 10 s; the extra 1.5 s leaves room for the dialog to appear, while a timer
    // that never ends still fails the test.
    ASSERT_TRUE(player.StepUntil(
        [&] { return player.driver->IsVisible(testing::ROUND_OVER_DIALOG); }, 11.5));
    const KSVGameState& state = player.state();
    ASSERT_EQ(state.userQuizAnswerList.size(), 1u);
    EXPECT_TRUE(state.userQuizAnswerList[0]->userAnswerPerson->isCorrectAnswer);
    // The right answer earns its full 10 although no time is left, and 3 for each of the three
    // wrong answers: 19.
    EXPECT_EQ(state.points, 10 + 3 * 3);
    EXPECT_TRUE(player.controller()->isAnswerButtonIdleAnimationMode());
    EXPECT_TRUE(player.driver->IsVisible("GameCanvas/RoundOverDialog/Card/Result/Correct"));

    // The next question times out with nothing picked: scored as no answer.
    player.Continue();
    ASSERT_TRUE(player.StepUntil(
        [&] { return player.driver->IsVisible(testing::ROUND_OVER_DIALOG); }, 11.5));
    // An id of -1 stands for no answer, so the list gains an entry even for a question that was
    // not answered.
    EXPECT_EQ(state.userQuizAnswerList[1]->userAnswerPerson->id, -1);
    EXPECT_TRUE(player.driver->IsVisible("GameCanvas/RoundOverDialog/Card/Result/Incorrect"));
    EXPECT_EQ(StoredInt(DIAMONDS_KEY), -12345);  // nothing stored before game over
}

TEST_F(GameFlowTest, TwoHintsOnAFourAnswerQuestionDisableTheHintAndKeepTheCorrectAnswer) {
    GamePlayer player(QuizDatabase::Fixture);
    testing::StoreSettings(
        {.answers = PrefsValues::AnswersNumber::FOUR, .type = PrefsValues::QuestionsType::TEXT});
    ASSERT_TRUE(player.Start(GameStart::Request::Free()));
    // Held through both hints, to check that neither of them takes away the right answer.
    engine::Toggle* correct = player.CorrectToggle();
    for (int hint = 0; hint < 2; ++hint) {
        ASSERT_TRUE(player.driver->Tap(testing::HINT_BUTTON));
        ASSERT_TRUE(player.driver->IsVisible(testing::HINT_DIALOG));
        ASSERT_TRUE(player.driver->Tap(testing::HINT_YES));
        EXPECT_FALSE(player.driver->IsVisible(testing::HINT_DIALOG));
        EXPECT_TRUE(correct->gameObject().activeSelf());
    }
    // Each hint removes one of the three wrong answers and costs one diamond. After two, one wrong
    // answer is left and the button is disabled, so a hint cannot leave the right answer standing
    // alone.
    EXPECT_EQ(player.controller()->CountActiveIncorrectAnswers(correct), 1);
    EXPECT_FALSE(player.controller()->hintButton->interactable());
    EXPECT_EQ(player.state().healthDiamonds, 28);
    EXPECT_EQ(player.Text("GameCanvas/TopBar/Row/Trailing/Diamonds"), "28");
    // A third tap does nothing: the button is disabled.
    player.driver->Tap(testing::HINT_BUTTON);
    EXPECT_FALSE(player.driver->IsVisible(testing::HINT_DIALOG));

    player.Answer(true);
    // Points count only the wrong answers still shown, so hints cost points too: 10 + 3 = 13,
    // against 19 without them.
    EXPECT_EQ(player.state().points, 10 + 1 * 3);
    player.Continue();
    // The limit is per question: the next one starts with the button enabled and its three wrong
    // answers back.
    EXPECT_TRUE(player.controller()->hintButton->interactable());
    EXPECT_EQ(player.controller()->CountActiveIncorrectAnswers(player.CorrectToggle()), 3);

    ASSERT_TRUE(player.driver->Tap(testing::MENU_BUTTON));
    ASSERT_TRUE(player.driver->Tap(testing::SURE_YES));
    // The right answer earned 1, and quitting the open question costs 3 like a wrong one: 28 + 1 -
    // 3 = 26.
    EXPECT_EQ(StoredInt(DIAMONDS_KEY), 28 + 1 - 3);
    ExpectStats({1, 0, 0, 1, 1, 1, 3});
}

TEST_F(GameFlowTest, RunningOutOfDiamondsEndsTheGameAsLoserWithZeroStored) {
    GamePlayer player(QuizDatabase::Fixture);
    testing::StoreSettings({.questions = PrefsValues::QuestionsNumber::TEN,
                            .answers = PrefsValues::AnswersNumber::FOUR,
                            .type = PrefsValues::QuestionsType::MIXED});
    // Set before the start, so that the game begins with 4: one wrong answer costs 3 and leaves 1,
    // which is enough to go on.
    engine::PlayerPrefs::SetInt(DIAMONDS_KEY, 4);
    ASSERT_TRUE(player.Start(GameStart::Request::Free()));
    player.Answer(false);
    EXPECT_EQ(player.state().healthDiamonds, 1);
    player.Continue();
    player.Answer(false);

    EXPECT_EQ(player.state().result, Result::STATE_LOSER);
    // The second wrong answer would take 1 down to -2; the store gets 0 instead.
    EXPECT_EQ(StoredInt(DIAMONDS_KEY), 0);
    EXPECT_TRUE(player.driver->IsVisible(testing::ROUND_OVER_NEXT));
    EXPECT_FALSE(player.driver->IsVisible(testing::ROUND_OVER_CONTINUE));
    // The game stops at the second of ten questions: two incorrect, eight without an answer.
    ExpectStats({1, 0, 0, 1, 0, 2, 8});
    EXPECT_EQ(StoredInt(StatsManager::ALL_POINTS_NUMBER_STATS_KEY), 0);
}

TEST_F(GameFlowTest, QuitFromTheLeaveConfirmationScoresTheOpenQuestionAsUnanswered) {
    GamePlayer player(QuizDatabase::Fixture);
    testing::StoreSettings(
        {.answers = PrefsValues::AnswersNumber::FOUR, .type = PrefsValues::QuestionsType::TEXT});
    std::vector<std::string> calls;
    // Both hooks write to one list, so that their order can be checked: the advert is asked for
    // before the menus are loaded.
    GameScreenHooks::Current().showFullScreenAdvert = [&calls] { calls.push_back("advert"); };
    GameScreenHooks::Current().loadMenuScenes = [&calls] { calls.push_back("menus"); };
    ASSERT_TRUE(player.Start(GameStart::Request::Free()));
    player.Answer(true);
    player.Continue();

    ASSERT_TRUE(player.driver->Tap(testing::MENU_BUTTON));
    EXPECT_TRUE(player.driver->IsVisible(testing::SURE_DIALOG));
    ASSERT_TRUE(player.driver->Tap(testing::SURE_YES));

    const KSVGameState& state = player.state();
    EXPECT_TRUE(state.quitIsClicked);
    // The first entry is the right answer, the second the question that was open when the player
    // quit, entered with the id for no answer.
    ASSERT_EQ(state.userQuizAnswerList.size(), 2u);
    EXPECT_EQ(state.userQuizAnswerList[1]->userAnswerPerson->id, -1);
    EXPECT_EQ(state.result, Result::STATE_LOSER);
    EXPECT_EQ(calls, (std::vector<std::string>{"advert", "menus"}));
    EXPECT_TRUE(player.driver->IsVisible(testing::ROUND_OVER_NEXT));
    EXPECT_FALSE(player.driver->IsVisible(testing::SURE_DIALOG));
    EXPECT_EQ(StoredInt(DIAMONDS_KEY), 30 + 1 - 3);
    ExpectStats({1, 0, 0, 1, 1, 1, 3});
}

TEST_F(GameFlowTest, QuitWhileTheRoundOverDialogIsUpDoesNotScoreTheQuestionTwice) {
    GamePlayer player(QuizDatabase::Fixture);
    testing::StoreSettings({.answers = PrefsValues::AnswersNumber::FOUR});
    ASSERT_TRUE(player.Start(GameStart::Request::Free()));
    player.Answer(true);
    // The question is already scored and its dialog is still up, so back asks about leaving on top
    // of it.
    player.driver->PressBack();
    ASSERT_TRUE(player.driver->Tap(testing::SURE_YES));

    EXPECT_EQ(player.state().userQuizAnswerList.size(), 1u);
    EXPECT_EQ(player.state().result, Result::STATE_LOSER);
    EXPECT_TRUE(player.driver->IsVisible(testing::ROUND_OVER_NEXT));
    // Quitting still loses the game, but the scored question stays correct and no incorrect one is
    // added; the other four are without an answer.
    ExpectStats({1, 0, 0, 1, 1, 0, 4});
}

TEST_F(GameFlowTest, BackOpensTheLeaveConfirmationAndBackOrNoGoesOnPlaying) {
    GamePlayer player(QuizDatabase::Fixture);
    testing::StoreSettings({});
    ASSERT_TRUE(player.Start(GameStart::Request::Free()));
    player.driver->PressBack();
    EXPECT_TRUE(player.driver->IsVisible(testing::SURE_DIALOG));
    player.driver->PressBack();  // again while open: answered with no
    EXPECT_FALSE(player.driver->IsVisible(testing::SURE_DIALOG));
    player.driver->PressBack();
    ASSERT_TRUE(player.driver->Tap(testing::SURE_NO));
    EXPECT_FALSE(player.driver->IsVisible(testing::SURE_DIALOG));
    // Both ways of declining leave the game running with no quit recorded, and the missing games
    // counter shows that nothing was scored.
    EXPECT_EQ(player.state().playState, KSVGameState::PlayState::STATE_RUNNING);
    EXPECT_FALSE(player.state().quitIsClicked);
    EXPECT_EQ(StoredInt(StatsManager::ALL_GAMES_NUMBER_STATS_KEY), -12345);
}

TEST_F(GameFlowTest, QuitWhileTheQuizIsPreparedAbortsItAndScoresNothing) {
    GamePlayer player(QuizDatabase::Fixture);
    testing::StoreSettings({});
    // The false returns without waiting for the first question, so that the player can quit while
    // the quiz is still being prepared.
    ASSERT_TRUE(player.Start(GameStart::Request::Level(LevelType::LEVEL_2), false));
    player.driver->PressBack();
    ASSERT_TRUE(player.driver->Tap(testing::SURE_YES));
    // Gives a preparation that was not aborted time to deliver its quiz, which the checks below
    // would then notice.
    player.driver->RunFor(2.0);

    EXPECT_FALSE(player.state().quizList.has_value());
    EXPECT_TRUE(player.state().userQuizAnswerList.empty());
    EXPECT_EQ(player.Text(testing::ROUND_TEXT), "");
    EXPECT_EQ(StoredInt(StatsManager::ALL_GAMES_NUMBER_STATS_KEY), -12345);
    // The launch isn't counted either, so a level left this early looks as if it had not been
    // started.
    EXPECT_EQ(StoredInt(LevelAchievementManager::GetLevelLaunchKey(LevelType::LEVEL_2)), -12345);
}

TEST_F(GameFlowTest, NewGameFromTheConfirmationStartsTheSameKindAgain) {
    GamePlayer player(QuizDatabase::Fixture);
    ASSERT_TRUE(player.Start(GameStart::Request::Level(LevelType::LEVEL_2)));
    // Held, so that the new game's state cannot take the old one's address.
    const std::shared_ptr<const KSVGameState> firstHeld = player.controller()->gameState;
    const KSVGameState* first = firstHeld.get();
    ASSERT_TRUE(player.driver->Tap(testing::NEW_GAME_BUTTON));
    ASSERT_TRUE(player.driver->Tap(testing::SURE_YES));
    // The state is checked for null because there may be none between the two games, and compared
    // with the first because that one could still be found running.
    ASSERT_TRUE(player.StepUntil(
        [&] {
            const KSVGameState* now = player.state_();
            return now != nullptr && now != first &&
                   now->playState == KSVGameState::PlayState::STATE_RUNNING;
        },
        5.0));
    EXPECT_EQ(player.Text(testing::ROUND_TEXT), "II: 1/5");
    // Both games count as launches of the level. The first is also scored as lost, with its open
    // question incorrect and the other four without an answer.
    EXPECT_EQ(StoredInt(LevelAchievementManager::GetLevelLaunchKey(LevelType::LEVEL_2)), 2);
    ExpectStats({1, 0, 0, 1, 0, 1, 4});
}

// The colour of the window pixel under a canvas point of the last frame drawn.
engine::Color DrawnColorAt(GamePlayer& player, engine::PointF canvasPoint) {
    // Halves the canvas point: (540, 960) is read at pixel (270, 480).
    const float scale = 540.f / 1080.f;  // the player's 540 x 960 window: no letterbox
    const SDL_Color pixel =
        enginetest::PixelAt(player.driver->renderer(), static_cast<int>(canvasPoint.x * scale),
                            static_cast<int>(canvasPoint.y * scale));
    // Bytes become fractions of 1, and the alpha is set to 1 whatever the screenshot holds.
    return {pixel.r / 255.f, pixel.g / 255.f, pixel.b / 255.f, 1.f};
}

void ExpectNear(const engine::Color& actual, const engine::Color& expected) {
    // Allows three of the 255 steps per channel, for rounding in blending and in the conversion to
    // bytes; alpha is left out.
    constexpr float TOLERANCE = 3.f / 255.f;
    EXPECT_NEAR(actual.r, expected.r, TOLERANCE);
    EXPECT_NEAR(actual.g, expected.g, TOLERANCE);
    EXPECT_NEAR(actual.b, expected.b, TOLERANCE);
}

TEST_F(GameFlowTest, AStoreWithCountsOutOfRangeStillGivesAGameToPlay) {
    GamePlayer player(QuizDatabase::Fixture);
    testing::StoreSettings({.type = PrefsValues::QuestionsType::TEXT});
    // Written after the settings, so that it replaces their valid counts before the game reads
    // them.
    engine::PlayerPrefs::SetInt(PrefsManager::KEY_QUESTIONS_NUMBER, 9);  // hand-edited
    engine::PlayerPrefs::SetInt(PrefsManager::KEY_ANSWERS_NUMBER, -4);
    ASSERT_TRUE(player.Start(GameStart::Request::Free()));
    // The 9 ends as a game of 15 questions and the -4 as 4 answers, so each bad value still gives
    // a count the screen can show.
    EXPECT_EQ(player.Text(testing::ROUND_TEXT), "1/15");
    EXPECT_EQ(player.state().GetCurrentQuizEntry()->peopleList.size(), 4u);
    // Answers are numbered from 0, so this is the fourth and last of the names.
    EXPECT_TRUE(player.driver->IsVisible("GameCanvas/Board/NameAnswers/FourNames/Answer3"));
}

TEST_F(GameFlowTest, TheQuestionCardShowsItsOwnColourWhileTheQuizIsPrepared) {
    GamePlayer player(QuizDatabase::Fixture);
    testing::StoreSettings(
        {.answers = PrefsValues::AnswersNumber::FOUR, .type = PrefsValues::QuestionsType::TEXT});
    ASSERT_TRUE(player.Start(GameStart::Request::Free(), false));
    // Draws a few frames, so that there is a picture to read, but few enough that the quiz should
    // not be ready yet.
    player.driver->Step(2);
    // Stops the test if the quiz has already arrived, since the card would then hold a portrait
    // and the colour would prove nothing.
    ASSERT_FALSE(player.state().quizList.has_value()) << "the quiz came before the check";
    const auto center = player.driver->CenterOf("GameCanvas/Board/QuestionCard/QuestionImage");
    ASSERT_TRUE(center.has_value());
    ExpectNear(DrawnColorAt(player, *center), Look::Theme::PANEL);

    ASSERT_TRUE(player.WaitForQuestion());  // then the portrait fills it
    EXPECT_FALSE(player.controller()->mainQuestionImage->sprite().IsEmpty());
    // A portrait is multiplied by the image's colour, so anything below full alpha would let the
    // card show through.
    EXPECT_EQ(player.controller()->mainQuestionImage->color().a, 1.f);
}

TEST_F(GameFlowTest, ADoubleTapOnTheRoundOverOkPicksNothingOnTheNextQuestion) {
    struct Case {
        const char* name;
        StoredSettings settings;
    };
    const Case cases[] = {
        {"names",
         {.answers = PrefsValues::AnswersNumber::FOUR, .type = PrefsValues::QuestionsType::TEXT}},
        {"portraits",
         {.answers = PrefsValues::AnswersNumber::SIX, .type = PrefsValues::QuestionsType::IMAGES}},
    };
    // Names and portraits place their answers differently, so the second tap is tried over both
    // layouts, each with a new player.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GamePlayer player(QuizDatabase::Fixture);
        testing::StoreSettings(c.settings);
        ASSERT_TRUE(player.Start(GameStart::Request::Free()));
        player.Answer(true);
        // The second tap lands where the OK was: on an answer of the new question.
        ASSERT_TRUE(player.driver->DoubleTap(testing::ROUND_OVER_CONTINUE));
        ASSERT_TRUE(player.WaitForQuestion());
        // The index counts from 0, so the game moved on by exactly one question; the second tap
        // did not confirm or skip another.
        EXPECT_EQ(player.state().currentQuestionIndex, 1);
        EXPECT_EQ(player.controller()->GetPlayerAnswerToggle(), nullptr);
        EXPECT_TRUE(player.controller()->isAnswerButtonIdleAnimationMode());
        // A tap of a later frame at the same place is the player's own.
        const auto okPlace = player.driver->CenterOf(testing::ROUND_OVER_CONTINUE);
        ASSERT_TRUE(okPlace.has_value());
        player.driver->TapAt(*okPlace);
        // Proves that an answer does lie at this place. Without it the check for no picked answer
        // could pass because the second tap had hit nothing.
        EXPECT_NE(player.controller()->GetPlayerAnswerToggle(), nullptr);
    }
}

TEST_F(GameFlowTest, TheRoundOverDialogClosesAnOpenHintConfirmationAndItsYesChargesNothing) {
    GamePlayer player(QuizDatabase::Fixture);
    testing::StoreSettings(
        {.answers = PrefsValues::AnswersNumber::FOUR, .type = PrefsValues::QuestionsType::TEXT});
    ASSERT_TRUE(player.Start(GameStart::Request::Free()));
    ASSERT_TRUE(player.driver->Tap(testing::HINT_BUTTON));
    ASSERT_TRUE(player.driver->IsVisible(testing::HINT_DIALOG));
    // The player hesitates until the time is up.
    ASSERT_TRUE(player.StepUntil(
        [&] { return player.driver->IsVisible(testing::ROUND_OVER_DIALOG); }, 11.5));
    // Lets the dialogs settle before their visibility is checked.
    player.driver->RunFor(0.5);
    EXPECT_FALSE(player.driver->IsVisible(testing::HINT_DIALOG));
    // Only the 3 diamonds for the missed question are gone; the hint that was never confirmed cost
    // nothing.
    EXPECT_EQ(player.state().healthDiamonds, 30 - 3);
    EXPECT_FALSE(player.controller()->hintButton->interactable());
    // Its yes, had it survived, would charge nothing now that the question is over.
    player.controller()->hintSureDialog->OkBuyHintAction();
    // The action was called directly, past the closed dialog, so the check that the question is
    // over must lie in the action and not only in what can be tapped.
    EXPECT_EQ(player.state().healthDiamonds, 30 - 3);
}

}  // namespace
}  // namespace Kestrova
