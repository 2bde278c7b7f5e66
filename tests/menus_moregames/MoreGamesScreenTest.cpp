// The more-games screen through the headless driver: the rows in English and in Polish (this
// game's own entry only there), the names and the localised logo following a language change
// between two visits, a pressed row reporting the click when there is an analytics helper and
// opening the store page either way, the ways back, and pictures in five languages at phone
// and tablet size under artefacts/moregames/.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "localisation/LanguageManager.h"
#include "menus/StoreLinks.h"
#include "menus/moregames/KSVMoreGamesSceneController.h"
#include "menus/moregames/MoreGamesHooks.h"
#include "menus/moregames/RecGame.h"
#include "tests/menus_moregames/MoreGamesTestSupport.h"
#include "tests/screens_statistics/ScreensHarness.h"
#include "tests/support/RecordingOpener.h"
#include "tests/support/ScreenShotCase.h"

namespace Kestrova {
namespace {

using testing::MenuPlayer;
using testing::RowPart;
using Nav = KSVSceneLoadingHelper;

// The order counts as well as the names: entry i is the name on row i + 1, so "Checkers" at index
// 2 is row 3, the row pressed in the click test.
const std::vector<std::string> EN_NAMES{"Mill Board",   "Chess Clock",   "Checkers",   "Word Quiz",
                                        "Flags Quiz",   "Capitals Quiz", "Sudoku",     "Solitaire",
                                        "Memory Pairs", "Reversi",       "Word Search"};

// Returns null when the row or its image component is missing, so callers check before use. The
// image belongs to the scene, so it is looked up again after the screen is reopened instead of
// being kept.
const engine::Image* Logo(const MenuPlayer& player, int row) {
    const engine::GameObject* object = player.driver->Find(RowPart(row, "Logo/Image"));
    return object != nullptr ? object->GetComponent<engine::Image>() : nullptr;
}

// The rows the player sees: their numbers and names, each with its logo drawn.
std::vector<std::string> ShownNames(const MenuPlayer& player) {
    // Rows are counted from 1 to 12, the longest list, which Polish has. A hidden row is skipped
    // and does not end the loop, so a gap in the middle shows up as a missing name in the result.
    std::vector<std::string> names;
    for (int row = 1; row <= 12; ++row) {
        if (!player.driver->IsVisible(testing::MORE_GAMES_ROW + std::to_string(row))) {
            continue;
        }
        // EXPECT is used throughout this helper because GoogleTest's fatal ASSERT macros need a
        // function returning void. A wrong number or logo is reported and the remaining rows are
        // still collected.
        EXPECT_EQ(player.Text(RowPart(row, "Number")), std::to_string(row) + ".");
        const engine::Image* logo = Logo(player, row);
        // The null check comes first, so a missing image is a reported failure and not a crash. A
        // logo counts only if it is also enabled and has a sprite.
        EXPECT_TRUE(logo != nullptr && logo->enabled() && !logo->sprite().IsEmpty()) << row;
        names.push_back(player.Text(RowPart(row, "Name")));
    }
    return names;
}

TEST(MoreGamesScreen, EnglishListsElevenGamesWithoutThisOne) {
    MenuPlayer player(testing::MoreGamesSetup("en"));
    ASSERT_TRUE(player.started);
    ASSERT_TRUE(testing::OpenMoreGames(player));
    EXPECT_EQ(ShownNames(player), EN_NAMES);
    EXPECT_FALSE(player.driver->IsVisible(testing::MORE_GAMES_ROW + "12"));
    // The controller's own list is checked beside the visible rows: eleven visible rows over a
    // list of twelve would mean that the extra game was merely hidden.
    EXPECT_EQ(KSVMoreGamesSceneController::FindInstance()->games().size(), 11u);
}

TEST(MoreGamesScreen, PolishListsThisGameAsTheTwelfth) {
    MenuPlayer player(testing::MoreGamesSetup("pl"));
    ASSERT_TRUE(player.started);
    ASSERT_TRUE(testing::OpenMoreGames(player));
    const std::vector<std::string> names = ShownNames(player);
    // Fatal on purpose, because the lines below index names[11], which is row 12.
    ASSERT_EQ(names.size(), 12u);
    const LanguageManager& manager = *LanguageManager::Instance();
    // The expected names are read from the language manager, so rewording a translation needs no
    // change here.
    EXPECT_EQ(names[0], manager.GetLangString("moreGamesMillName"));
    EXPECT_NE(names[0], "Mill Board");  // the Polish file's name, not the English default
    EXPECT_EQ(names[11], manager.GetLangString("moreGamesKestrovaName"));
    EXPECT_EQ(KSVMoreGamesSceneController::FindInstance()->games()[11].defaultName, "KESTROVA");
}

TEST(MoreGamesScreen, ALanguageChangedBetweenVisitsRenamesTheRowsAndSwapsTheLocalisedLogo) {
    MenuPlayer player(testing::MoreGamesSetup("en"));
    ASSERT_TRUE(player.started);
    ASSERT_TRUE(testing::OpenMoreGames(player));
    // Guards the dereference in the next line.
    ASSERT_NE(Logo(player, 11), nullptr);
    EXPECT_EQ(Logo(player, 11)->sprite().path.filename(), "WordSearchLogo_en.svg");
    player.driver->PressBack();
    // The language is changed while the menu is showing, so the new names and logo must come from
    // opening the screen again.
    ASSERT_TRUE(player.StepUntilShown(Nav::MAIN_MENU_SCENE));

    LanguageManager& manager = *LanguageManager::Instance();
    // The field is set before ReInit, which takes no argument and so has to find the new language
    // already in place.
    manager.gameLanguage = GameLanguages::GERMAN;
    manager.ReInit();
    ASSERT_TRUE(testing::OpenMoreGames(player));
    EXPECT_EQ(player.Text(RowPart(11, "Name")), manager.GetLangString("moreGamesWordSearchName"));
    // Together with the line above, this rules out a pass in which the manager simply still holds
    // the English text.
    EXPECT_NE(player.Text(RowPart(11, "Name")), "Word Search");
    EXPECT_EQ(Logo(player, 11)->sprite().path.filename(), "WordSearchLogo_de.svg");
}

struct RowPress {
    const char* name;
    bool withAnalytics;
};

void PrintTo(const RowPress& c, std::ostream* os) {
    *os << c.name;
}

class MoreGamesRowPress : public ::testing::TestWithParam<RowPress> {
protected:
    // The hook installed by the test holds a reference to its local vector, which is gone once the
    // body ends. Clearing it here keeps a later press from writing through a dangling reference.
    void TearDown() override { MoreGamesHooks::Current().logMoreGamesAppClick = nullptr; }
};

TEST_P(MoreGamesRowPress, OpensTheStorePageAndReportsTheClickOnlyToAnAnalyticsHelper) {
    // Declared before the player so that it is destroyed after it: the hook may be called for as
    // long as the player's screens are alive.
    std::vector<std::string> clicks;
    if (GetParam().withAnalytics) {
        MoreGamesHooks::Current().logMoreGamesAppClick = [&clicks](std::string_view game) {
            // The name is copied into a string, since a string_view does not keep its characters
            // alive after the call.
            clicks.emplace_back(game);
        };
    }
    MenuPlayer player(testing::MoreGamesSetup("en"));
    ASSERT_TRUE(player.started);
    ASSERT_TRUE(testing::OpenMoreGames(player));
    test_support::RecordingOpener opener;

    ASSERT_TRUE(player.driver->Tap(testing::MORE_GAMES_ROW + "3"));
    // Rows are numbered from 1 and the addresses from 0, so row 3 opens MORE_GAMES_STORE_URLS[2].
    EXPECT_EQ(opener.Opened(), std::vector<std::string>{std::string(MORE_GAMES_STORE_URLS[2])});
    // The helper is given the upper-case "CHECKERS", not the "Checkers" drawn on the row. Without
    // a helper the list stays empty, yet the page above is still opened.
    EXPECT_EQ(clicks, GetParam().withAnalytics ? std::vector<std::string>{"CHECKERS"}
                                               : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Analytics, MoreGamesRowPress,
                         ::testing::Values(RowPress{"WithHelper", true},
                                           RowPress{"WithoutHelper", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MoreGamesScreen, TheBackButtonAndTheBackKeyReturnToTheMenu) {
    MenuPlayer player(testing::MoreGamesSetup("en"));
    ASSERT_TRUE(player.started);
    ASSERT_TRUE(testing::OpenMoreGames(player));
    ASSERT_TRUE(player.driver->Tap("MoreGamesScene/MoreGamesCanvas/TopBar/Row/LeadingButton"));
    EXPECT_TRUE(player.StepUntilShown(Nav::MAIN_MENU_SCENE));
    // Opening the screen a second time gives the back key its own visit and shows that the menu's
    // button still works after a return.
    ASSERT_TRUE(testing::OpenMoreGames(player));
    player.driver->PressBack();
    EXPECT_TRUE(player.StepUntilShown(Nav::MAIN_MENU_SCENE));
    // The back key must close this screen and no more; the same press must not also end the
    // program.
    EXPECT_FALSE(engine::Application::IsQuitRequested());
}

using Shot = test_support::ShotCase;

class MoreGamesShots : public ::testing::TestWithParam<Shot> {};

TEST_P(MoreGamesShots, EveryRowFitsAndThePictureIsKept) {
    const Shot& shot = GetParam();
    MenuPlayer player(testing::MoreGamesSetup(shot.language, shot.width, shot.height));
    ASSERT_TRUE(player.started);
    ASSERT_TRUE(testing::OpenMoreGames(player));
    player.driver->RunFor(0.3);
    // Eleven holds for every language in the list only as long as Polish is not among them, as
    // Polish shows a twelfth row.
    EXPECT_EQ(ShownNames(player).size(), 11u);
    testing::ExpectLabelsFitApart(*player.driver->Find("MoreGamesScene"));
    testing::ExpectPictureKept(*player.driver, "artefacts/moregames", shot);
}

// Each entry becomes a test of its own, named by ShotName, so one language or size can fail or be
// run alone.
INSTANTIATE_TEST_SUITE_P(Languages, MoreGamesShots,
                         ::testing::ValuesIn(test_support::FIVE_LANGUAGES_WITH_TALL_PHONE),
                         [](const auto& info) { return test_support::ShotName(info.param); });

}  // namespace
}  // namespace Kestrova
