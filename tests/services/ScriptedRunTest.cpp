// A run of the whole program as a player plays it, with the analytics helper and the
// leaderboard manager placed as the program places them: a free game lost with every answer
// wrong, a row of the more-games screen, the leaderboards from the main menu. The analytics log
// then holds exactly that run's events in order, the scores a lost game earns no more, and the
// leaderboard view lists the boards in every language (pictures under artefacts/services).
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/KSVGameState.h"
#include "core/PrefsManager.h"
#include "core/PrefsValues.h"
#include "engine/core/Find.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/GamesServices.h"
#include "engine/ui/Toggle.h"
#include "game/GameScreenHooks.h"
#include "game/KSVGameSceneController.h"
#include "localisation/LanguageManager.h"
#include "menus/moregames/MoreGamesScene.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/leaderboards/GPGConstants.h"
#include "services/leaderboards/LeaderboardManager.h"
#include "tests/menus/MenuPlayer.h"
#include "tests/support/RecordingOpener.h"
#include "tests/support/ScreenShotCase.h"

namespace Kestrova {
namespace {

using Nav = KSVSceneLoadingHelper;
using testing::MenuPlayer;
using Utils::GPGConstants;

// Runs the program through MenuPlayer with the analytics and leaderboard services installed, and
// compares what they record and show with what the player did. WithServices prepares the stored
// settings and the extra screens, and LoseAFreeGame then plays from the menu to the summary by
// tapping. The services keep their state outside the player, so the fixtures reset it around the
// tests; otherwise the scores of one test would show up in the next. This number of questions and
// the diamonds stored in WithServices belong together and have to change together.
constexpr int LOSING_QUESTIONS = 2;  // of five
constexpr std::string_view ANSWER_BUTTON =
    "GameScene/GameCanvas/BottomBar/AnswerPulse/AnswerButton";
constexpr std::string_view ROUND_OVER_CONTINUE =
    "GameScene/GameCanvas/RoundOverDialog/Card/YesButton";
constexpr std::string_view ROUND_OVER_NEXT = "GameScene/GameCanvas/RoundOverDialog/Card/NextButton";
constexpr std::string_view LEADERBOARDS_BUTTON = "MainMenuScene/MainMenuCanvas/LeaderboardsButton";
constexpr std::string_view MORE_GAMES_BUTTON = "MainMenuScene/MainMenuCanvas/MoreGamesButton";
constexpr std::string_view VIEW_ROWS = "GamesServicesView/Card/Rows/Row";

KSVGameSceneController* GameController() {
    engine::GameObject* host = engine::FindObjectByName("GameSceneController");
    return host != nullptr ? host->GetComponent<KSVGameSceneController>() : nullptr;
}

// Gives false while the game scene or its controller is not there yet, so it can be polled from
// the moment the scene starts to load.
bool QuestionRunning() {
    const KSVGameSceneController* game = GameController();
    return game != nullptr && game->AnswersTakePicks();
}

// Only describes the start; MenuPlayer runs the two lambdas later. They capture nothing, so the
// returned Setup does not depend on this call's locals.
MenuPlayer::Setup WithServices(std::string language = "en", int width = 540, int height = 960) {
    MenuPlayer::Setup setup;
    setup.language = std::move(language);
    setup.width = width;
    setup.height = height;
    setup.prepareStore = [] {
        engine::PlayerPrefs::SetInt(PrefsManager::KEY_DEFAULT_MODE, 1);  // not a first start
        engine::PlayerPrefs::SetInt(PrefsManager::KEY_TIMER,
                                    static_cast<int>(PrefsValues::Timer::TEN_SECONDS));
        engine::PlayerPrefs::SetInt(PrefsManager::KEY_QUESTIONS_NUMBER,
                                    static_cast<int>(PrefsValues::QuestionsNumber::FIVE));
        // Two wrong answers take the last diamonds and end the game early, a loss.
        engine::PlayerPrefs::SetInt(KSVGameState::HEALTH_DIAMOND_NUMBER_PREF, 6);
    };
    setup.registerScreens = [] {
        RegisterMoreGamesScene();
        Utils::InstallAnalytics();
        Utils::InstallLeaderboards();
    };
    return setup;
}

class ScriptedRun : public ::testing::Test {
protected:
    void SetUp() override { engine::sdk::GamesServices::Reset(); }
    // The player is a local of the test body and is already destroyed when this runs, so the log
    // is closed after its last user has gone.
    void TearDown() override {
        engine::sdk::Analytics::Close();
        engine::sdk::GamesServices::Reset();
    }
};

// Taps a wrong answer to every question until the diamonds run out, through the round-over
// dialogs to the summary.
void LoseAFreeGame(MenuPlayer& player) {
    ASSERT_TRUE(player.driver->Tap(testing::PLAY_BUTTON));
    ASSERT_TRUE(player.StepUntilShown(Nav::GAME_SCENE));
    for (int question = 1; question <= LOSING_QUESTIONS; ++question) {
        SCOPED_TRACE(question);
        // The answers ignore a pick in their first moments, so tapping before this would lose the
        // tap.
        ASSERT_TRUE(player.StepUntil(QuestionRunning));
        // Fetched again for each question, right after QuestionRunning has shown that the
        // controller exists.
        const KSVGameState& state = *GameController()->gameState;
        engine::Toggle* wrong = nullptr;
        for (const auto& [toggle, person] : *state.currentEntryQuizDict) {
            // An answer that is switched off cannot be tapped, so the first wrong one that is
            // active is taken.
            if (!person->isCorrectAnswer && toggle->gameObject().activeSelf()) {
                wrong = toggle;
                break;
            }
        }
        ASSERT_NE(wrong, nullptr);
        ASSERT_TRUE(player.driver->Tap(wrong->gameObject().GetPath()));
        ASSERT_TRUE(player.driver->Tap(ANSWER_BUTTON));
        // The last answer ends the game, and its dialog offers another button: question 1 waits
        // for ROUND_OVER_CONTINUE, question 2 for ROUND_OVER_NEXT.
        const std::string_view next =
            question < LOSING_QUESTIONS ? ROUND_OVER_CONTINUE : ROUND_OVER_NEXT;
        ASSERT_TRUE(player.StepUntil([&] { return player.driver->IsVisible(next); }));
        ASSERT_TRUE(player.driver->Tap(next));
    }
    ASSERT_TRUE(player.StepUntilShown(Nav::SUMMARY_SCENE));
}

TEST_F(ScriptedRun, TheAnalyticsLogHoldsExactlyTheRunsEventsInOrder) {
    MenuPlayer player(WithServices());
    ASSERT_TRUE(player.started);
    // Made before the row is tapped so that it sees the opening. It is declared after the player
    // and therefore goes away first.
    test_support::RecordingOpener opener;

    LoseAFreeGame(player);
    player.driver->PressBack();
    ASSERT_TRUE(player.StepUntilShown(Nav::MAIN_MENU_SCENE));
    ASSERT_TRUE(player.driver->Tap(MORE_GAMES_BUTTON));
    ASSERT_TRUE(player.StepUntilShown(Nav::MORE_GAMES_SCENE));
    ASSERT_TRUE(player.driver->Tap("MoreGamesScene/MoreGamesCanvas/List/Row3"));
    EXPECT_EQ(opener.Opened().size(), 1u);
    player.driver->PressBack();
    ASSERT_TRUE(player.StepUntilShown(Nav::MAIN_MENU_SCENE));
    ASSERT_TRUE(player.driver->Tap(LEADERBOARDS_BUTTON));
    player.driver->Step();

    struct Expected {
        std::string name;
        std::string parameter;
        std::string value;
    };
    // A free game has no level, hence LEVEL_UNDEFINED in the event's name. The log is read after
    // the leaderboards were opened too, so an event sent by that tap would appear as a third entry
    // and fail the size check.
    const std::vector<Expected> expected{
        {"gameOver_LEVEL_UNDEFINED", "result", "STATE_LOSER"},
        {"moreGamesAppClick", "appLogo", "CHECKERS"},
    };
    const auto events = engine::sdk::Analytics::ReadLog(player.files.data() / "analytics.jsonl");
    // The sizes must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(events[i].name, expected[i].name);
        // Exactly one parameter is required, which also makes the index 0 below valid.
        ASSERT_EQ(events[i].parameters.size(), 1u);
        EXPECT_EQ(events[i].parameters[0].first, expected[i].parameter);
        EXPECT_EQ(events[i].parameters[0].second, engine::sdk::AnalyticsValue(expected[i].value));
    }

    // No correct answer, no points: only the total is offered, and with nothing stored it is
    // too low to send; the board view shows nothing reached.
    EXPECT_TRUE(
        player.log.Contains(engine::LogLevel::Warning,
                            "Score won't be sent to leaderboard because score: 0 is too low"));
    // The score of 0 must leave no trace, neither with the games service nor in the stored
    // preferences.
    EXPECT_TRUE(engine::sdk::GamesServices::BestScores().empty());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(std::string(GPGConstants::leaderboard_highscore)));
    EXPECT_EQ(player.Text(std::string(VIEW_ROWS) + "1/Value"), "\xE2\x80\x94");
    // Back has to close only the leaderboard view: the program is not asked to quit and the menu's
    // play button is visible again.
    player.driver->PressBack();
    player.driver->Step();
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    EXPECT_TRUE(player.driver->IsVisible(testing::PLAY_BUTTON));
}

class LeaderboardViewShots : public ::testing::TestWithParam<test_support::ShotCase> {
protected:
    void TearDown() override { engine::sdk::GamesServices::Reset(); }
};

TEST_P(LeaderboardViewShots, TheBoardsListTheirBestsInThePlayersLanguage) {
    const test_support::ShotCase& shot = GetParam();
    // This fixture has no SetUp, so scores left by an earlier test are cleared here, before the
    // player starts.
    engine::sdk::GamesServices::Reset();
    MenuPlayer player(WithServices(shot.language, shot.width, shot.height));
    ASSERT_TRUE(player.started);
    const auto& report = GameScreenHooks::Current().reportScore;
    // The hook is read only once the program has started, and it must be set before the calls
    // below.
    ASSERT_TRUE(report);
    // Three of the four boards get a score. The fourth is left without one so that the view shows
    // both kinds of row.
    report(LEADERBOARD_HIGHSCORE, 1840);
    report(LEADERBOARD_ALL_POINTS, 25310);
    report(LEADERBOARD_CORRECT_ANSWERS, 212);

    ASSERT_TRUE(player.driver->Tap(LEADERBOARDS_BUTTON));
    player.driver->Step();
    const LanguageManager* language = LanguageManager::Instance();
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(player.Text("GamesServicesView/Card/Header/Title"),
              language->GetLangString("highscores"));
    // In the order of the rows, which count from 1 while the array counts from 0: row 1 takes
    // "bestPoints", row 4 "wonGames".
    const char* titleKeys[] = {"bestPoints", "allPoints", "correctAnswersSummary", "wonGames"};
    for (int row = 1; row <= 4; ++row) {
        SCOPED_TRACE(row);
        const std::string path = std::string(VIEW_ROWS) + std::to_string(row);
        EXPECT_EQ(player.Text(path + "/Title"), language->GetLangString(titleKeys[row - 1]));
        EXPECT_TRUE(player.driver->IsVisible(path + "/Value"));
        // Only a row with a reported score has a Detail object; row 4 must not have one.
        EXPECT_EQ(player.driver->Find(path + "/Detail") != nullptr, row < 4);
    }
    EXPECT_EQ(player.Text(std::string(VIEW_ROWS) + "4/Value"), "\xE2\x80\x94");
    // The case's name is part of the file name, so the languages and sizes do not overwrite each
    // other's pictures.
    EXPECT_TRUE(player.driver->Capture("artefacts/services/leaderboards_" +
                                       test_support::ShotName(shot) + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Languages, LeaderboardViewShots,
                         ::testing::ValuesIn(test_support::FIVE_LANGUAGES_TWO_SIZES),
                         [](const auto& info) { return test_support::ShotName(info.param); });

}  // namespace
}  // namespace Kestrova
