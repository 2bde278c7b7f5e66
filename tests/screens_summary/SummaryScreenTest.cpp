// The summary screen after games played through the scene flow: the result, the counts, the
// points with their bonuses as the scoring rules give them, the next-level button, when the
// rate panel joins it, and where each way out leads.
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "SummaryTestSupport.h"
#include "engine/platform/LogLevel.h"
#include "progress/LevelAchievementManager.h"

namespace Kestrova {
namespace {

using ResultState = KSVGameState::ResultState;
using testing::FinishedGame;
using testing::FreeGame;
using testing::Play;
using testing::SUMMARY;
using testing::SUMMARY_PANEL;
using testing::SummaryGame;

// Plays whole games headlessly and compares the summary's labels and buttons with values the tests
// work out for themselves. Each test builds its own SummaryGame, starts a free or level game,
// plays a list of right and wrong answers and then reads the screen by object path. The result
// tests take the played game's state, while the rate-panel tests play a game only to reach the
// screen and then hand ShowSummary a prepared one. The remaining tests use the ways out and the T
// key, or pass no state, and check which scene or panel follows.
constexpr const char* HEADLINE_PARTS[] = {"Crown",          "Laurel",     "Shield",    "CrownText",
                                          "CrownLevelText", "NormalText", "ShieldText"};

// Reads below NormalScroll, so it serves while the normal panel is the one in use; a path without
// a label fails the test inside Text.
std::string Value(SummaryGame& game, const std::string& row) {
    return game.Text(SUMMARY_PANEL + row + "/Value");
}

// The headline parts shown, by name.
std::vector<std::string> ShownHeadline(SummaryGame& game) {
    // Names are collected in the order of HEADLINE_PARTS and later compared as vectors, so an
    // expected headline must keep that order, Crown before CrownText.
    std::vector<std::string> shown;
    for (const char* part : HEADLINE_PARTS) {
        if (game.Visible(SUMMARY_PANEL + "Headline/" + part)) {
            shown.emplace_back(part);
        }
    }
    return shown;
}

struct ResultCase {
    const char* name;
    LevelType level;  // LEVEL_UNDEFINED: a free game of `questions`
    // The questions and diamonds reach the game only through StartFree; a level row ignores both,
    // and its length is read from the running game.
    PrefsValues::QuestionsNumber questions;
    int diamonds;
    int wrongAt;    // index of the one wrong answer; -1: none
    // The last of these answers is made wrong in addition to wrongAt, so the two must name
    // different questions, or one mistake would be counted twice.
    int stopAfter;  // answers before the diamonds run out; 0: every question
    std::vector<std::string> headline;
    bool nextLevel;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of its bytes.
void PrintTo(const ResultCase& c, std::ostream* os) {
    *os << c.name;
}

const ResultCase RESULT_CASES[] = {
    {"FreeClearWin",
     LevelType::LEVEL_UNDEFINED,
     PrefsValues::QuestionsNumber::FIVE,
     30,
     -1,
     0,
     {"Crown", "CrownText"},
     false},
    {"FreeNormalWin",
     LevelType::LEVEL_UNDEFINED,
     PrefsValues::QuestionsNumber::FIVE,
     30,
     2,
     0,
     {"Laurel", "NormalText"},
     false},
    // Right (4 diamonds), wrong (1), wrong (0): over after three of ten.
    {"FreeLoss",
     LevelType::LEVEL_UNDEFINED,
     PrefsValues::QuestionsNumber::TEN,
     3,
     1,
     3,
     {"Shield", "ShieldText"},
     false},
    {"LevelClearWin",
     LevelType::LEVEL_1,
     PrefsValues::QuestionsNumber::FIVE,
     30,
     -1,
     0,
     {"Crown", "CrownLevelText"},
     true},
    {"LevelNormalWin",
     LevelType::LEVEL_1,
     PrefsValues::QuestionsNumber::FIVE,
     30,
     0,
     0,
     {"Laurel", "NormalText"},
     false},
};

class SummaryResults : public ::testing::TestWithParam<ResultCase> {};

// The headline, counts and points the finished game shows, the bonuses worked out here from
// the answers and the diamonds left.
TEST_P(SummaryResults, ShowsTheResultTheCountsAndThePoints) {
    const ResultCase& c = GetParam();
    SummaryGame game;
    // The constructor clears the driver when the engine or the main menu does not come up, so this
    // stops the test before anything dereferences it.
    ASSERT_NE(game.driver, nullptr);
    FreeGame free;
    free.questions = c.questions;
    free.diamonds = c.diamonds;
    if (c.level == LevelType::LEVEL_UNDEFINED) {
        ASSERT_TRUE(game.StartFree(free));
    } else {
        ASSERT_TRUE(game.StartLevel(c.level));
    }
    // state() finds the game through the game scene's controller, so the length is read while that
    // scene is shown; after the switch the test uses the summary's own state.
    const int questions = game.state()->QuizLength();
    const int played = c.stopAfter > 0 ? c.stopAfter : questions;
    std::vector<Play> plays(played, Play::Right);
    int wrong = 0;
    if (c.wrongAt >= 0) {
        plays[c.wrongAt] = Play::Wrong;
        ++wrong;
    }
    // FreeLoss becomes right, wrong, wrong: one right, two wrong, and seven of the ten questions
    // left without an answer.
    if (c.stopAfter > 0) {
        plays.back() = Play::Wrong;
        ++wrong;
    }
    ASSERT_TRUE(game.PlayToSummary(plays));
    const KSVGameState& state = *game.summary()->gameState;
    // One stored answer for each play shows that the game ended at the expected question, which
    // the counts and bonuses below rely on.
    ASSERT_EQ(static_cast<int>(state.userQuizAnswerList.size()), played);

    EXPECT_EQ(ShownHeadline(game), c.headline);
    // The text names level 1 outright because the level rows all play LEVEL_1; a row for another
    // level with this headline would need its own text.
    if (c.level != LevelType::LEVEL_UNDEFINED && c.headline.back() == "CrownLevelText") {
        EXPECT_EQ(game.Text(SUMMARY_PANEL + "Headline/CrownLevelText"),
                  "Congratulations!!!. You won level 1.");
    }
    EXPECT_EQ(game.Visible(SUMMARY + "BottomBar/GameButtons/NextLevelButton"), c.nextLevel);
    EXPECT_TRUE(game.Visible(SUMMARY + "BottomBar/DetailsButton"));
    EXPECT_TRUE(game.Visible(SUMMARY + "BottomBar/GameButtons/NewGameButton"));

    const int right = played - wrong;
    EXPECT_EQ(Value(game, "Counts/AllQuestions"), std::to_string(questions));
    EXPECT_EQ(Value(game, "Counts/Correct"), std::to_string(right));
    EXPECT_EQ(Value(game, "Counts/Incorrect"), std::to_string(wrong));
    EXPECT_EQ(Value(game, "Counts/WithoutAnswers"), std::to_string(questions - played));

    int points = 0;
    // The points of each answer are taken from the state as they stand; the checks below cover
    // their sum on the screen and the bonuses added to it.
    for (const KSVQuizSolutionPtr& solution : state.userQuizAnswerList) {
        points += solution->points;
    }
    const bool won = c.stopAfter == 0;
    // A win without a mistake earns 10 for each question, so five give 50; a win with mistakes
    // earns 5 for each right answer, so four of five give 20; a loss earns nothing.
    const int winnerBonus = !won ? 0 : (wrong == 0 ? 10 * questions : 5 * right);
    // Counts the diamonds left at the end, not those at the start: 20 left would add 60 to a win.
    const int diamondBonus = won ? 3 * state.healthDiamonds : 0;
    EXPECT_EQ(Value(game, "Points/Points"), std::to_string(points));
    EXPECT_EQ(Value(game, "Points/WinnerBonus"), std::to_string(winnerBonus));
    EXPECT_EQ(Value(game, "Points/DiamondsBonus"), std::to_string(diamondBonus));
    EXPECT_EQ(Value(game, "Points/BonusPoints"), std::to_string(winnerBonus + diamondBonus));
    EXPECT_EQ(Value(game, "Points/AllPoints"), std::to_string(points + winnerBonus + diamondBonus));
    // No already-rated hook is set in this test, so even the faultless wins stay on the normal
    // panel that Value reads.
    EXPECT_FALSE(game.summary()->isRateViewShown()) << "no rating manager: no rate panel";
}

// The case name becomes part of the test name, so it must be unique among the rows and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Games, SummaryResults, ::testing::ValuesIn(RESULT_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SummaryNextLevel, ALostLevelGameOffersTheLevelUnlockedEarlierAndStartsIt) {
    SummaryGame game;
    ASSERT_NE(game.driver, nullptr);
    // LevelNormalWin above shows no next-level button, so the button expected here rests on this
    // unlock and not on the game played.
    LevelAchievementManager::GetOrCreate("LevelAchievementManager").UnlockLevel(LevelType::LEVEL_2);
    // StartLevel stores no diamonds, unlike StartFree, so the preference is set here before the
    // game starts; three diamonds run out on the third answer, as in FreeLoss.
    engine::PlayerPrefs::SetInt(KSVGameState::HEALTH_DIAMOND_NUMBER_PREF, 3);
    ASSERT_TRUE(game.StartLevel(LevelType::LEVEL_1));
    ASSERT_TRUE(game.PlayToSummary({Play::Right, Play::Wrong, Play::Wrong}));
    EXPECT_EQ(ShownHeadline(game), (std::vector<std::string>{"Shield", "ShieldText"}));
    ASSERT_TRUE(game.Visible(SUMMARY + "BottomBar/GameButtons/NextLevelButton"));

    ASSERT_TRUE(game.driver->Tap(SUMMARY + "BottomBar/GameButtons/NextLevelButton"));
    ASSERT_TRUE(game.StepUntilShown(KSVSceneLoadingHelper::GAME_SCENE));
    ASSERT_TRUE(game.WaitForQuestion());
    // Reaching the game scene alone would also fit a replay of level 1, so the rules of the new
    // game are checked too.
    EXPECT_EQ(game.state()->rulesSet.gameType, GameType::LEVEL_GAME);
    EXPECT_EQ(game.state()->rulesSet.level, LevelType::LEVEL_2);
}

// Where the summary's ways out lead after a game of each kind.
struct WayOut {
    const char* name;
    const char* button;  // under the summary canvas; null: the Back key
    LevelType level;     // of the finished game
    bool newGame;        // a new game of the same kind follows the menus
};

void PrintTo(const WayOut& w, std::ostream* os) {
    *os << w.name;
}

// NewGameButton appears after both kinds of game, to show that it repeats the kind just finished.
const WayOut WAYS_OUT[] = {
    {"MainMenuButton", "BottomBar/MainMenuButton", LevelType::LEVEL_UNDEFINED, false},
    {"TopBarMenu", "TopBar/Row/LeadingButton", LevelType::LEVEL_UNDEFINED, false},
    {"BackKey", nullptr, LevelType::LEVEL_1, false},
    {"NewFreeGame", "BottomBar/GameButtons/NewGameButton", LevelType::LEVEL_UNDEFINED, true},
    {"NewLevelGame", "BottomBar/GameButtons/NewGameButton", LevelType::LEVEL_1, true},
};

class SummaryWaysOut : public ::testing::TestWithParam<WayOut> {};

TEST_P(SummaryWaysOut, LeadWhereNavigationSays) {
    const WayOut& w = GetParam();
    SummaryGame game;
    ASSERT_NE(game.driver, nullptr);
    ASSERT_TRUE(w.level == LevelType::LEVEL_UNDEFINED ? game.StartFree()
                                                      : game.StartLevel(w.level));
    const int questions = game.state()->QuizLength();
    // All answers are right, so diamonds cannot end the game early and the list fits whatever
    // length the quiz has.
    ASSERT_TRUE(game.PlayToSummary(std::vector<Play>(questions, Play::Right)));

    if (w.button != nullptr) {
        ASSERT_TRUE(game.driver->Tap(SUMMARY + w.button));
    } else {
        game.driver->PressBack();
    }
    if (!w.newGame) {
        ASSERT_TRUE(game.StepUntilShown(KSVSceneLoadingHelper::MAIN_MENU_SCENE));
        // Seeing the menu is not enough: the summary scene must also be gone by the time the
        // loader is idle.
        EXPECT_EQ(engine::SceneManager::GetSceneByName(KSVSummarySceneController::SceneName),
                  nullptr)
            << "the game set is unloaded";
        return;
    }
    ASSERT_TRUE(game.StepUntilShown(KSVSceneLoadingHelper::GAME_SCENE));
    ASSERT_TRUE(game.WaitForQuestion());
    // An empty answer list tells the new game from the finished one, whose list was full.
    EXPECT_TRUE(game.state()->userQuizAnswerList.empty()) << "a fresh game";
    EXPECT_EQ(KSVSummarySceneController::LevelOf(game.state()), w.level);
}

INSTANTIATE_TEST_SUITE_P(Buttons, SummaryWaysOut, ::testing::ValuesIn(WAYS_OUT),
                         [](const auto& info) { return std::string(info.param.name); });

struct RateCase {
    const char* name;
    int correct;  // of 10
    ResultState result;
    int rated;  // rating manager: -1 none, 0 not rated yet, 1 rated
    // This switch wins over testRate: TestNormalSwitch sets both and expects the normal panel.
    bool testNormal;
    bool testRate;
    bool rateView;
};

void PrintTo(const RateCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr auto NORMAL = ResultState::STATE_NORMAL_WINNER;
// Eight of ten is the lowest count that brings the rate panel and seven just misses it. The rate
// switch lifts both the count and the need for a rating manager, as one right answer without a
// manager shows, but a lost game stays without the panel.
const RateCase RATE_CASES[] = {
    {"EightOfTenNotRated", 8, NORMAL, 0, false, false, true},
    {"TenOfTenNotRated", 10, ResultState::STATE_WINNER_WITH_ALL_ANSWERS, 0, false, false, true},
    {"SevenOfTen", 7, NORMAL, 0, false, false, false},
    {"AlreadyRated", 9, NORMAL, 1, false, false, false},
    {"NoRatingManager", 9, NORMAL, -1, false, false, false},
    {"Loser", 10, ResultState::STATE_LOSER, 0, false, false, false},
    {"TestNormalSwitch", 9, NORMAL, 0, true, true, false},
    {"TestRateSwitch", 1, NORMAL, -1, false, true, true},
    {"TestRateSwitchLoser", 10, ResultState::STATE_LOSER, -1, false, true, false},
};

class SummaryRateView : public ::testing::TestWithParam<RateCase> {};

TEST_P(SummaryRateView, JoinsWinnersWithFourFifthsRightWhoHaveNotRated) {
    const RateCase& c = GetParam();
    SummaryGame game;
    ASSERT_NE(game.driver, nullptr);
    ASSERT_TRUE(game.StartFree());
    ASSERT_TRUE(game.PlayToSummary(std::vector<Play>(game.state()->QuizLength(), Play::Right)));
    // The hook is set only for rows with a rating manager, and after the played game has reached
    // its summary. It captures c by reference, which holds because the parameter outlives the test
    // body and SummaryGame's destructor clears the hook.
    if (c.rated >= 0) {
        KSVSummarySceneController::SetUserAlreadyRatedHook([&c] { return c.rated == 1; });
    }
    KSVSummarySceneController& summary = *game.summary();
    summary.testNormalPanelAlwaysEnabled = c.testNormal;
    summary.testRatePanelsAlwaysEnabled = c.testRate;
    // Drops the lines written for the played game, so the match below can come only from the
    // prepared one.
    game.log.Clear();
    summary.ShowSummary(FinishedGame(10, c.correct, c.result));
    game.driver->Step();

    EXPECT_EQ(summary.isRateViewShown(), c.rateView);
    EXPECT_EQ(game.Visible(testing::RATE_PANEL), c.rateView);
    // Exactly one of the two scrolls may show; each has its own SummaryPanel, so the counts are
    // looked for under the one expected.
    EXPECT_EQ(game.Visible(SUMMARY + "NormalScroll"), !c.rateView);
    const std::string panel = c.rateView ? "RateScroll" : "NormalScroll";
    EXPECT_TRUE(game.Visible(SUMMARY + panel + "/Content/SummaryPanel/Counts"));
    // The logged minimum is four fifths of the ten questions, 8; it is checked for winners only.
    if (c.result != ResultState::STATE_LOSER) {
        EXPECT_TRUE(game.log.Contains(
            engine::LogLevel::Info,
            "KSVSummarySceneController: correctAnswers: " + std::to_string(c.correct) +
                ", desiredMinCorrectedAnswers: 8"));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SummaryRateView, ::testing::ValuesIn(RATE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SummaryTestSwitch, TheTKeyShowsTheKeptGameAgainOnlyWithASwitchSet) {
    SummaryGame game;
    ASSERT_NE(game.driver, nullptr);
    ASSERT_TRUE(game.StartFree());
    ASSERT_TRUE(game.PlayToSummary(std::vector<Play>(game.state()->QuizLength(), Play::Right)));
    KSVSummarySceneController& summary = *game.summary();
    // With neither switch set the key must leave the normal panel as it is.
    game.driver->PressKey(engine::KeyCode::T);
    EXPECT_FALSE(summary.isRateViewShown());

    // The kept game is a faultless win, so the switch alone brings the rate panel although no
    // rating manager is present.
    summary.testRatePanelsAlwaysEnabled = true;
    game.driver->PressKey(engine::KeyCode::T);
    EXPECT_TRUE(summary.isRateViewShown());
    EXPECT_TRUE(game.Visible(SUMMARY + "RateScroll/Content/SummaryPanel/Headline/Crown"));

    // Both switches are now set, and the normal panel takes precedence as in the table above.
    summary.testNormalPanelAlwaysEnabled = true;
    game.driver->PressKey(engine::KeyCode::T);
    EXPECT_FALSE(summary.isRateViewShown());
    EXPECT_TRUE(game.Visible(SUMMARY_PANEL + "Headline/Crown"));
}

TEST(SummaryMissingState, IsLoggedAndKeepsTheScreen) {
    SummaryGame game;
    ASSERT_NE(game.driver, nullptr);
    ASSERT_TRUE(game.StartFree());
    ASSERT_TRUE(game.PlayToSummary(std::vector<Play>(game.state()->QuizLength(), Play::Right)));
    KSVSummarySceneController& summary = *game.summary();
    // A copy taken before the call, so the comparison shows that a null argument does not replace
    // the state already held.
    const auto kept = summary.gameState;
    summary.ShowSummary(nullptr);
    EXPECT_EQ(summary.gameState, kept);
    EXPECT_TRUE(game.log.Contains(engine::LogLevel::Error, "ShowSummary without a game state"));
}

}  // namespace
}  // namespace Kestrova
