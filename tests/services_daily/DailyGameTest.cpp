// The daily game from the main menu, as players meet it: two players on the same day and
// content get the same questions in the same order, a second attempt that day is refused with
// a message, the streak shows on the button, the result copies as one line, and the game stays
// out of the statistics and leaderboards.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "../menus/MenuGame.h"
#include "core/PrefsManager.h"
#include "engine/platform/Clipboard.h"
#include "game/GameScreenHooks.h"
#include "progress/StatsManager.h"
#include "services/daily/DailyRecord.h"
#include "services/daily/DailyServices.h"

namespace Kestrova {
namespace {

using namespace std::chrono;
using testing::MenuGame;
using testing::MenuPlayer;
using testing::ShownQuestion;

// The badge and the dialog sit below the menu canvas, so they can be read only once the player is
// back in the menu after a game.
constexpr std::string_view DAILY_BUTTON = "MainMenuScene/MainMenuCanvas/DailyButton";
constexpr std::string_view STREAK_BADGE = "MainMenuScene/MainMenuCanvas/DailyButton/StreakBadge";
constexpr std::string_view STREAK_DAYS =
    "MainMenuScene/MainMenuCanvas/DailyButton/StreakBadge/Days";
constexpr std::string_view PLAYED_DIALOG = "MainMenuScene/MainMenuCanvas/DailyPlayedDialog";
constexpr std::string_view PLAYED_TEXT = "MainMenuScene/MainMenuCanvas/DailyPlayedDialog/Card/Body";
constexpr std::string_view PLAYED_COPY =
    "MainMenuScene/MainMenuCanvas/DailyPlayedDialog/Card/CancelButton";
constexpr std::string_view PLAYED_OK =
    "MainMenuScene/MainMenuCanvas/DailyPlayedDialog/Card/ConfirmButton";

// Turns a calendar date into a count of days, the form in which the date source hands out today.
sys_days Day(int y, unsigned m, unsigned d) {
    return sys_days(year_month_day{year(y), month(m), day(d)});
}

// A player past the first start whose own settings differ from the daily game's rules, some
// of them with similar persons as wrong answers.
MenuPlayer::Setup Returning(bool similarAnswers = false) {
    MenuPlayer::Setup setup;
    // The lambda runs after this function has returned, so it takes similarAnswers by value. It
    // stores five questions and six answers, while the daily game must show ten and four, so a
    // setting that leaked into the daily game would be noticed.
    setup.prepareStore = [similarAnswers] {
        engine::PlayerPrefs::SetInt(PrefsManager::KEY_ANSWER_CHOICES, similarAnswers ? 1 : 0);
        engine::PlayerPrefs::SetInt(PrefsManager::KEY_DEFAULT_MODE, 1);
        engine::PlayerPrefs::SetInt(PrefsManager::KEY_QUESTIONS_NUMBER,
                                    static_cast<int>(PrefsValues::QuestionsNumber::FIVE));
        engine::PlayerPrefs::SetInt(PrefsManager::KEY_ANSWERS_NUMBER,
                                    static_cast<int>(PrefsValues::AnswersNumber::SIX));
    };
    return setup;
}

class DailyGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallDailyServices();
        // The source reads the today field on each call, so a test moves to another day by
        // assigning to it, even while a player is running.
        DailyRecord::SetDateSource([this] { return today; });
        engine::Clipboard::Clear();
        GameScreenHooks::Current().reportScore = [this](std::string_view, std::int64_t) {
            ++scoresReported;
        };
    }
    // Both the date source and the score hook hold a pointer to this fixture, so they are taken
    // out before it is destroyed.
    void TearDown() override {
        RemoveDailyServices();
        DailyRecord::SetDateSource(nullptr);
        GameScreenHooks::Current() = {};
    }
    // ASSERT macros work only in functions that return void, so these checks cannot stand in
    // PlayDaily, which returns a list. A failure here leaves this function only.
    static void StartDaily(MenuPlayer& player) {
        ASSERT_TRUE(player.driver->Tap(DAILY_BUTTON));
        ASSERT_TRUE(player.StepUntilShown(KSVSceneLoadingHelper::GAME_SCENE));
    }
    // A whole daily game by a player who gets the odd questions right.
    static std::vector<ShownQuestion> PlayDaily(MenuPlayer& player) {
        StartDaily(player);
        // Questions count from 0, so the odd ones are 1, 3, 5, 7 and 9: five right of ten, with a
        // cross first. The player ends in the menu, where the streak and the dialog are read.
        return MenuGame(player).PlayToTheEnd([](std::size_t q) { return q % 2 == 1; });
    }

    sys_days today = Day(2026, 12, 24);
    int scoresReported = 0;
};

TEST_F(DailyGameTest, TwoPlayersOnOneDayGetTheSameQuestionsAndASecondAttemptIsRefused) {
    std::vector<ShownQuestion> first;
    {
        MenuPlayer player(Returning());
        ASSERT_TRUE(player.started);
        first = PlayDaily(player);
    }
    // Stops the test on a short or empty list, which would make the comparison with the second
    // player mean little.
    ASSERT_EQ(first.size(), 10u) << "ten questions whatever the player's settings";
    for (const ShownQuestion& question : first) {
        EXPECT_EQ(question.answers.size(), 4u);
    }

    {
        // The second player differs from the first in asking for similar persons as wrong answers.
        // Getting equal questions shows that this setting does not reach the daily game either.
        MenuPlayer player(Returning(true));
        ASSERT_TRUE(player.started);
        EXPECT_FALSE(player.driver->IsVisible(STREAK_BADGE)) << "a new player has no streak";
        // Whole questions are compared, so the answers offered and their order have to agree too,
        // not just the persons asked.
        EXPECT_EQ(PlayDaily(player), first);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(StatsManager::ALL_GAMES_NUMBER_STATS_KEY, 0), 0);
        EXPECT_EQ(scoresReported, 0);
        EXPECT_TRUE(player.driver->IsVisible(STREAK_BADGE));
        EXPECT_EQ(player.Text(STREAK_DAYS), "1");

        // Again the same day: the message, no game.
        ASSERT_TRUE(player.driver->Tap(DAILY_BUTTON));
        // One step lets the tap take effect before the dialog is looked for.
        player.driver->Step();
        ASSERT_TRUE(player.driver->IsVisible(PLAYED_DIALOG));
        const std::string message = player.Text(PLAYED_TEXT);
        EXPECT_NE(message.find("You have played today's daily game."), std::string::npos)
            << message;
        EXPECT_NE(message.find("Days in a row: 1"), std::string::npos) << message;
        EXPECT_NE(message.find("5/10 ✘✔✘✔✘✔✘✔✘✔"), std::string::npos) << message;
        EXPECT_FALSE(MenuPlayer::IsLoaded(KSVSceneLoadingHelper::GAME_SCENE));

        // In this dialog the cancel button does the copying and leaves the dialog open, so its
        // label can be read afterwards and OK is still needed to close it.
        ASSERT_TRUE(player.driver->Tap(PLAYED_COPY));
        EXPECT_EQ(engine::Clipboard::GetText(), "Kestrova daily 2026-12-24: 5/10 ✘✔✘✔✘✔✘✔✘✔");
        EXPECT_EQ(player.Text(std::string(PLAYED_COPY) + "/Label"), "Copied");
        ASSERT_TRUE(player.driver->Tap(PLAYED_OK));
        player.driver->Step();
        EXPECT_FALSE(player.driver->IsVisible(PLAYED_DIALOG));
    }

    // Another day, another set.
    today = Day(2026, 12, 25);
    MenuPlayer other(Returning());
    ASSERT_TRUE(other.started);
    // The date was moved on before this player started, so the same kind of player with the same
    // settings must now meet a different list.
    EXPECT_NE(PlayDaily(other), first);
}

TEST_F(DailyGameTest, TheStreakCountsConsecutiveDaysAndAQuitUsesTheDaysAttempt) {
    MenuPlayer player(Returning());
    ASSERT_TRUE(player.started);
    // One player goes through these rows in order, each building on the streak the row before left
    // behind. The 27th is missing, so the 28th starts again at 1 and not at 4.
    const struct {
        sys_days day;
        const char* streak;
    } days[] = {
        {Day(2026, 12, 24), "1"},
        {Day(2026, 12, 25), "2"},
        {Day(2026, 12, 26), "3"},
        {Day(2026, 12, 28), "1"},
    };
    for (const auto& d : days) {
        SCOPED_TRACE(d.streak);
        today = d.day;
        StartDaily(player);
        MenuGame game(player);
        // The quit comes only after a question is on screen, so the game has really begun and the
        // attempt is spent.
        ASSERT_TRUE(game.WaitForQuestion());
        // Quitting leads back to the menu, where the streak already counts this day although
        // nothing was answered.
        game.Quit();
        EXPECT_EQ(player.Text(STREAK_DAYS), d.streak);
        ASSERT_TRUE(player.driver->Tap(DAILY_BUTTON));
        player.driver->Step();
        EXPECT_TRUE(player.driver->IsVisible(PLAYED_DIALOG)) << "the quit game was the attempt";
        // The dialog is closed before the next round, which has to tap the daily button again.
        ASSERT_TRUE(player.driver->Tap(PLAYED_OK));
    }
    // The result still covers all ten questions of the game, each unanswered one marked as a
    // cross.
    EXPECT_EQ(engine::PlayerPrefs::GetString(DailyRecord::LAST_RESULT_KEY), "0/10 ✘✘✘✘✘✘✘✘✘✘");
}

}  // namespace
}  // namespace Kestrova
