// The review game from the main menu, as a player meets it: the button shows once enough
// persons were missed, the game asks exactly them, newest miss first, the round-over dialog
// tells their dates and category, and the game stays out of the statistics and leaderboards.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../menus/MenuGame.h"
#include "core/PrefsManager.h"
#include "database/SQLiteConnection.h"
#include "game/GameScreenHooks.h"
#include "menus/MainMenuHooks.h"
#include "progress/StatsManager.h"
#include "services/journal/GameJournal.h"
#include "services/journal/JournalServices.h"

namespace Kestrova {
namespace {

using testing::MenuGame;
using testing::MenuPlayer;

constexpr std::string_view REVIEW_BUTTON = "MainMenuScene/MainMenuCanvas/ReviewButton";

// The fixture's persons in play, by id.
std::vector<std::int32_t> FixturePersons() {
    const SQLiter::SQLiteConnection db(KESTROVA_FIXTURE_DB, false);
    std::vector<std::int32_t> ids;
    for (const SQLiter::DataRow& row :
         db.ExecuteQuery("SELECT id FROM person WHERE activePerson = 1 ORDER BY id").rows) {
        ids.push_back(row.GetInt("id").value_or(-1));
    }
    return ids;
}

GameJournal::Answer Asked(std::int32_t person, std::int32_t answer) {
    return {person, answer, 2.f, 0};
}

// A player past the first start, on a fresh data folder.
MenuPlayer::Setup Returning() {
    MenuPlayer::Setup setup;
    setup.prepareStore = [] { engine::PlayerPrefs::SetInt(PrefsManager::KEY_DEFAULT_MODE, 1); };
    return setup;
}

// Journals the games (oldest first) in the player's data folder, then goes to another screen
// and back, so the menu shows what the journal now holds.
void JournalThenShowMenu(MenuPlayer& player,
                         const std::vector<std::vector<GameJournal::Answer>>& games) {
    GameJournal journal(player.files.data() / GameJournal::FILE_NAME);
    for (const auto& answers : games) {
        GameJournal::Game game;
        game.playedAt = 1000;
        game.answers = answers;
        ASSERT_TRUE(journal.Append(game));
    }
    ASSERT_TRUE(player.driver->Tap("MainMenuScene/MainMenuCanvas/AboutButton"));
    ASSERT_TRUE(player.StepUntilShown(KSVSceneLoadingHelper::ABOUT_SCENE));
    player.driver->PressBack();
    ASSERT_TRUE(player.StepUntilShown(KSVSceneLoadingHelper::MAIN_MENU_SCENE));
}

class ReviewGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallJournalServices();
        ids = FixturePersons();
        ASSERT_GE(ids.size(), 10u);
        GameScreenHooks::Current().reportScore = [this](std::string_view, std::int64_t) {
            ++scoresReported;
        };
    }
    void TearDown() override {
        RemoveJournalServices();
        GameScreenHooks::Current() = {};
    }
    void StartReview(MenuPlayer& player) {
        ASSERT_TRUE(player.driver->Tap(REVIEW_BUTTON));
        ASSERT_TRUE(player.StepUntilShown(KSVSceneLoadingHelper::GAME_SCENE));
    }

    std::vector<std::int32_t> ids;
    int scoresReported = 0;
};

TEST_F(ReviewGameTest, AsksExactlyTheMissedPersonsAndThosePlayedRightLeaveTheList) {
    const std::int32_t a = ids[0], b = ids[1], c = ids[2], d = ids[3], e = ids[4], f = ids[5],
                       g = ids[6];
    MenuPlayer player(Returning());
    ASSERT_TRUE(player.started);
    // Nothing journalled yet: nothing to review.
    EXPECT_FALSE(player.driver->IsVisible(REVIEW_BUTTON));
    JournalThenShowMenu(player, {
                                    {Asked(a, b), Asked(b, b), Asked(c, -1)},  // older
                                    {Asked(a, a), Asked(d, e), Asked(e, a), Asked(f, -1),
                                     Asked(g, c), Asked(b, g)},  // newer
                                });
    const std::vector<std::int32_t> expected{b, g, f, e, d, c};
    EXPECT_EQ(MainMenuHooks::Current().reviewPersons(), expected);
    StartReview(player);

    MenuGame game(player);
    std::vector<std::int32_t> asked;
    for (const testing::ShownQuestion& shown :
         game.PlayToTheEnd([](std::size_t question) { return question < 2; })) {
        asked.push_back(shown.asked);
    }
    EXPECT_EQ(asked, expected);
    // Out of the statistics and leaderboards; journalled, so the two answered right leave.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StatsManager::ALL_GAMES_NUMBER_STATS_KEY, 0), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StatsManager::ALL_POINTS_NUMBER_STATS_KEY, 0), 0);
    EXPECT_EQ(scoresReported, 0);
    EXPECT_EQ(MainMenuHooks::Current().reviewPersons(), (std::vector<std::int32_t>{c, d, e, f}));
    EXPECT_TRUE(player.driver->IsVisible(REVIEW_BUTTON));
}

TEST_F(ReviewGameTest, TheRoundOverDialogTellsTheDatesAndTheCategory) {
    // Person ids[0] has its years of life in the fixture; ids[1] has none.
    MenuPlayer player(Returning());
    ASSERT_TRUE(player.started);
    JournalThenShowMenu(
        player, {{Asked(ids[3], -1), Asked(ids[2], -1), Asked(ids[1], -1), Asked(ids[0], -1)}});
    StartReview(player);
    MenuGame game(player);
    ASSERT_TRUE(game.WaitForQuestion());
    ASSERT_EQ(game.Shown().asked, ids[0]);
    game.Answer(false);
    EXPECT_EQ(player.Text(testing::MENU_ROUND_OVER_TEXT),
              "Person is: Nicolaus Copernicus\n1473–1543 · Icons of modern history");
    ASSERT_TRUE(player.driver->Tap(testing::MENU_ROUND_OVER_CONTINUE));
    ASSERT_TRUE(game.WaitForQuestion());
    ASSERT_EQ(game.Shown().asked, ids[1]);
    game.Answer(true);
    const std::string text = player.Text(testing::MENU_ROUND_OVER_TEXT);
    EXPECT_NE(text.find("\nIcons of modern history"), std::string::npos) << text;
}

TEST_F(ReviewGameTest, FewerThanFourMissedPersonsShowNoReview) {
    MenuPlayer player(Returning());
    ASSERT_TRUE(player.started);
    JournalThenShowMenu(player, {{Asked(ids[0], -1), Asked(ids[1], ids[2]), Asked(ids[2], -1),
                                  Asked(ids[3], ids[3])}});
    ASSERT_EQ(MainMenuHooks::Current().reviewPersons().size(), 3u);
    EXPECT_FALSE(player.driver->IsVisible(REVIEW_BUTTON));
    EXPECT_TRUE(player.driver->IsVisible("MainMenuScene/MainMenuCanvas/DailyButton"));
}

// Misses of persons a content update took out of play (no longer in the database's active
// list) are not counted: with three persons left in play there is no review, with four the
// review asks just those four.
TEST_F(ReviewGameTest, PersonsNoLongerInPlayAreNeitherCountedNorAsked) {
    const std::int32_t gone1 = 900001, gone2 = 900002, gone3 = 900003;
    for (const std::int32_t id : {gone1, gone2, gone3}) {
        ASSERT_EQ(std::count(ids.begin(), ids.end(), id), 0);
    }
    MenuPlayer player(Returning());
    ASSERT_TRUE(player.started);
    JournalThenShowMenu(player, {{Asked(gone1, -1), Asked(ids[0], -1), Asked(gone2, -1),
                                  Asked(ids[1], -1), Asked(gone3, -1), Asked(ids[2], -1)}});
    EXPECT_FALSE(player.driver->IsVisible(REVIEW_BUTTON)) << "three in play are too few";

    JournalThenShowMenu(player, {{Asked(ids[3], -1)}});
    ASSERT_TRUE(player.driver->IsVisible(REVIEW_BUTTON));
    StartReview(player);
    std::vector<std::int32_t> asked;
    for (const testing::ShownQuestion& shown :
         MenuGame(player).PlayToTheEnd([](std::size_t) { return true; })) {
        asked.push_back(shown.asked);
    }
    EXPECT_EQ(asked, (std::vector<std::int32_t>{ids[3], ids[2], ids[1], ids[0]}));
}

}  // namespace
}  // namespace Kestrova
