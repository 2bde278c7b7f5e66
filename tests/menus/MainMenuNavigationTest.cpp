// Whole navigation through the headless driver, as a player taps: start-up, the menu's screens
// and their way back, free and level games from the menus and back, the summary, quitting.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MenuPlayer.h"
#include "core/KSVGameSceneSettings.h"
#include "core/KSVGameState.h"
#include "core/PrefsManager.h"
#include "core/PrefsValues.h"
#include "engine/core/Find.h"
#include "engine/ui/Toggle.h"
#include "game/KSVGameSceneController.h"
#include "localisation/LanguageManager.h"
#include "progress/StatsManager.h"
#include "screens/KSVMenusManager.h"

namespace Kestrova {
namespace {

using Nav = KSVSceneLoadingHelper;
using testing::MenuPlayer;
using Names = std::vector<std::string>;

// Each scenario builds its own MenuPlayer, whose constructor empties the store, starts the engine
// and loads the first scene, by default waiting until the main menu is shown. Moves are made by
// tapping object paths, by pressing Back or by calling the loading helper directly. Nothing moves
// until frames are stepped, so a move between screens is followed by a wait for the loader to be
// idle with the expected scene. The checks then compare which scenes are loaded with which one
// shows content, and look for the settings object that carries the kind of game into the game
// scene.
constexpr std::string_view ANSWER_BUTTON =
    "GameScene/GameCanvas/BottomBar/AnswerPulse/AnswerButton";
// Tapped after a question that has another one to follow; after the last question the dialog
// offers NextButton instead, which leads to the summary.
constexpr std::string_view ROUND_OVER_CONTINUE =
    "GameScene/GameCanvas/RoundOverDialog/Card/YesButton";
constexpr std::string_view ROUND_OVER_NEXT = "GameScene/GameCanvas/RoundOverDialog/Card/NextButton";

// Searched anew on every call, because the controller comes and goes with the game scene; a kept
// pointer would outlive it. Null when the object or its component is absent.
KSVGameSceneController* GameController() {
    engine::GameObject* host = engine::FindObjectByName("GameSceneController");
    return host != nullptr ? host->GetComponent<KSVGameSceneController>() : nullptr;
}

// Polled while scenes are still loading, so a missing controller or a state not yet created counts
// as "not running" instead of being dereferenced.
bool QuestionRunning() {
    const KSVGameSceneController* game = GameController();
    return game != nullptr && game->gameState &&
           game->gameState->playState == KSVGameState::PlayState::STATE_RUNNING;
}

// The "GameSettings" objects of every loaded scene, shown or not.
std::vector<engine::GameObject*> GameSettingsObjects() {
    // Collected over all loaded scenes, so a second settings object, or one left behind in another
    // scene, shows up in the count that the tests compare with 1 or with empty.
    std::vector<engine::GameObject*> found;
    for (engine::Scene* scene : engine::Runtime::Current().loadedScenes()) {
        for (engine::GameObject* root : scene->rootObjects()) {
            // Only root objects are compared, and one already queued for destruction is passed
            // over, since it is on its way out.
            if (root->name() == KSVGameSceneSettings::OBJECT_NAME && !root->isDestroyQueued()) {
                found.push_back(root);
            }
        }
    }
    return found;
}

// Passed as prepareStore, so it runs after the store is emptied and before the engine starts.
void StoreFiveQuickQuestions() {
    engine::PlayerPrefs::SetInt(PrefsManager::KEY_DEFAULT_MODE, 1);  // not a first start
    engine::PlayerPrefs::SetInt(PrefsManager::KEY_TIMER,
                                static_cast<int>(PrefsValues::Timer::TEN_SECONDS));
    // The loop of five questions in the finished-game test depends on this value; change both
    // together.
    engine::PlayerPrefs::SetInt(PrefsManager::KEY_QUESTIONS_NUMBER,
                                static_cast<int>(PrefsValues::QuestionsNumber::FIVE));
}

MenuPlayer::Setup QuickGames() {
    MenuPlayer::Setup setup;
    // The other Setup values keep their defaults: 540x960, English, waiting for the menu.
    setup.prepareStore = StoreFiveQuickQuestions;
    return setup;
}

TEST(MainMenuNavigation, StartUpShowsTheSplashWithAPercentageThenOnlyTheMainMenu) {
    MenuPlayer::Setup setup;
    // With the default wait the constructor would return with the menu already up, and the splash
    // could no longer be watched.
    setup.waitForMenu = false;
    // Loads that take frames of their own make the rise independent of how fast the picture
    // workers get through on a busy machine: at one frame a load, the shown value can go from
    // its first step straight to the menu when the workers finish everything at once.
    setup.loadFrames = 4;
    MenuPlayer player(setup);
    ASSERT_TRUE(player.started);
    std::vector<std::string> labels;
    ASSERT_TRUE(player.StepUntil([&] {
        if (player.driver->IsVisible(testing::SPLASH_PANEL)) {
            const std::string text = player.Text(testing::SPLASH_TEXT);
            // A text is kept only when it differs from the last one kept, so a value shown over
            // many frames gives one entry and the size of the list counts changes.
            if (labels.empty() || labels.back() != text) {
                labels.push_back(text);
            }
        }
        return MenuPlayer::ActiveScene() == Nav::MAIN_MENU_SCENE;
    }));
    std::string seen;
    for (const std::string& label : labels) {
        seen += label + "; ";
    }
    // At least three different texts are wanted, so a splash that jumps from one first value to
    // one last value fails.
    ASSERT_GE(labels.size(), 3u) << seen;
    std::vector<int> percents;
    for (const std::string& label : labels) {
        // rfind with position 0 can match only at the start, which makes it a prefix test. The
        // prefix has 8 characters, so "Loading 42%" leaves "42%" for stoi, which stops at the
        // percent sign and gives 42.
        ASSERT_EQ(label.rfind("Loading ", 0), 0u) << label;
        ASSERT_EQ(label.back(), '%') << label;
        percents.push_back(std::stoi(label.substr(8)));
    }
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    EXPECT_LT(percents.front(), 10);
    // Loads end in the frame their work is done, so how far the shown value gets before the
    // menu replaces it depends on how fast the scenes build; it rises.
    EXPECT_GT(percents.back(), percents.front()) << seen;
    EXPECT_LE(percents.back(), 100);
    // The loop ends as soon as the menu is the active scene; one frame more lets the splash go
    // before it is checked.
    player.driver->Step();
    EXPECT_FALSE(player.driver->IsVisible(testing::SPLASH_PANEL));
    EXPECT_TRUE(player.driver->IsVisible(testing::PLAY_BUTTON));
    EXPECT_EQ(MenuPlayer::ShownScreens(), Names{"MainMenuScene"});
    // The menu screens are all loaded side by side although only one shows its content, so loaded
    // and shown are checked separately.
    for (std::string_view name : Nav::MenuSceneNames()) {
        EXPECT_TRUE(MenuPlayer::IsLoaded(name)) << name;
    }
}

TEST(MainMenuNavigation, BackOnTheMainMenuQuitsWithoutAQuestion) {
    MenuPlayer player;
    ASSERT_TRUE(player.started);
    // The constructor clears any earlier quit request, so a request seen after Back comes from
    // this press.
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    player.driver->PressBack();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    // Quitting is only a request here: the driver is still alive and the menu still stands, with
    // no other screen opened.
    EXPECT_EQ(MenuPlayer::ShownScreens(), Names{"MainMenuScene"});
}

struct SideScreenCase {
    const char* button;  // below MainMenuScene/MainMenuCanvas
    std::string_view scene;
};

TEST(MainMenuNavigation, EveryMenuButtonOpensItsScreenAndBackReturnsToTheMenu) {
    const SideScreenCase cases[] = {
        {"LevelsButton", Nav::CATEGORY_SCENE},
        {"GalleryButton", Nav::GALLERY_SCENE},
        {"StatisticsButton", Nav::STATISTICS_SCENE},
        {"AboutButton", Nav::ABOUT_SCENE},
        {"MoreGamesButton", Nav::MORE_GAMES_SCENE},
        {"TopBar/Row/LeadingButton", Nav::SETTINGS_SCENE},
    };
    MenuPlayer player;
    ASSERT_TRUE(player.started);
    // One player goes through all the cases, so each pass has to end on the main menu for the next
    // button to be there to tap.
    for (const SideScreenCase& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(player.driver->Tap(std::string("MainMenuScene/MainMenuCanvas/") + c.button));
        EXPECT_TRUE(player.StepUntilShown(c.scene));
        // Comparing the whole list also catches a screen that stays visible beneath the new one.
        EXPECT_EQ(MenuPlayer::ShownScreens(), Names{std::string(c.scene)});
        EXPECT_FALSE(player.driver->IsVisible(testing::PLAY_BUTTON));
        player.driver->PressBack();
        EXPECT_TRUE(player.StepUntilShown(Nav::MAIN_MENU_SCENE));
        EXPECT_EQ(MenuPlayer::ShownScreens(), Names{"MainMenuScene"});
        EXPECT_FALSE(engine::Application::IsQuitRequested());  // one Back, one screen
    }
}

TEST(MainMenuNavigation, TheBackButtonOfAStandInReturnsToThePreviousScreen) {
    MenuPlayer player;
    ASSERT_TRUE(player.started);
    ASSERT_TRUE(player.driver->Tap("MainMenuScene/MainMenuCanvas/AboutButton"));
    ASSERT_TRUE(player.StepUntilShown(Nav::ABOUT_SCENE));
    EXPECT_EQ(player.Text("AboutScene/Canvas/TopBar/Row/Title"), "About");
    // The same place in the top bar that opens the settings on the main menu goes back on this
    // screen.
    ASSERT_TRUE(player.driver->Tap("AboutScene/Canvas/TopBar/Row/LeadingButton"));
    EXPECT_TRUE(player.StepUntilShown(Nav::MAIN_MENU_SCENE));
}

TEST(MainMenuNavigation, BackOnThePrivacyScreenAlwaysLandsOnTheSettings) {
    MenuPlayer player;
    ASSERT_TRUE(player.started);
    // No frame is stepped between these two calls; the wait below is for the privacy screen alone.
    // The way back is then privacy, settings, menu.
    Nav::ToSettingsMenu();
    Nav::ToPrivacyPolicyScene();
    ASSERT_TRUE(player.StepUntilShown(Nav::PRIVACY_POLICY_SCENE));
    player.driver->PressBack();
    ASSERT_TRUE(player.StepUntilShown(Nav::SETTINGS_SCENE));
    // The privacy screen took no part in the history: the settings go back to the menu.
    player.driver->PressBack();
    EXPECT_TRUE(player.StepUntilShown(Nav::MAIN_MENU_SCENE));
}

TEST(MainMenuNavigation, AFreeGameFromTheMenuAndBackThroughTheMenuButton) {
    MenuPlayer player(QuickGames());
    ASSERT_TRUE(player.started);
    ASSERT_TRUE(player.driver->Tap(testing::PLAY_BUTTON));
    // One frame is enough for the loading panel to appear; a longer wait could miss it. Loads
    // after start-up use this panel, not the splash.
    player.driver->Step();
    EXPECT_TRUE(player.driver->IsVisible(testing::LOADING_PANEL));
    EXPECT_FALSE(player.driver->IsVisible(testing::SPLASH_PANEL));
    EXPECT_EQ(player.Text(testing::LOADING_TEXT).rfind("Loading ", 0), 0u);
    ASSERT_TRUE(player.StepUntilShown(Nav::GAME_SCENE));
    ASSERT_TRUE(player.StepUntil(QuestionRunning));

    const auto settings = GameSettingsObjects();
    // Exactly one, found in the game scene itself: the object has to survive the unloading of the
    // menus without being left behind or doubled.
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_EQ(settings[0]->scene()->name(), Nav::GAME_SCENE);
    EXPECT_EQ(settings[0]->GetComponent<KSVGameSceneSettings>()->GameType(),
              GameType::NORMAL_FREE_GAME);
    EXPECT_FALSE(MenuPlayer::IsLoaded(Nav::MAIN_MENU_SCENE));
    for (std::string_view name : Nav::GameSceneNames()) {
        EXPECT_TRUE(MenuPlayer::IsLoaded(name)) << name;
    }
    EXPECT_EQ(MenuPlayer::ShownScreens(), Names{"GameScene"});

    // The menu button only opens the question whether to leave; the game is left by the Yes that
    // follows.
    ASSERT_TRUE(player.driver->Tap(testing::GAME_MENU_BUTTON));
    ASSERT_TRUE(player.driver->IsVisible("GameScene/GameCanvas/SureDialog"));
    ASSERT_TRUE(player.driver->Tap(testing::GAME_SURE_YES));
    ASSERT_TRUE(player.StepUntilShown(Nav::MAIN_MENU_SCENE));
    EXPECT_TRUE(player.driver->IsVisible(testing::PLAY_BUTTON));
    EXPECT_FALSE(MenuPlayer::IsLoaded(Nav::GAME_SCENE));
    EXPECT_TRUE(GameSettingsObjects().empty());  // it went with the game screen
    EXPECT_EQ(MenuPlayer::ShownScreens(), Names{"MainMenuScene"});
    // A game left midway still counts as played. The store was empty at the start, so the 1 comes
    // from this game alone.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StatsManager::ALL_GAMES_NUMBER_STATS_KEY), 1);
}

TEST(MainMenuNavigation, AFinishedGameShowsTheSummaryAndBackLoadsTheMenus) {
    MenuPlayer player(QuickGames());
    ASSERT_TRUE(player.started);
    ASSERT_TRUE(player.driver->Tap(testing::PLAY_BUTTON));
    ASSERT_TRUE(player.StepUntilShown(Nav::GAME_SCENE));
    for (int question = 1; question <= 5; ++question) {
        SCOPED_TRACE(question);
        ASSERT_TRUE(player.StepUntil(QuestionRunning));
        ASSERT_TRUE(player.driver->Tap(ANSWER_BUTTON));  // no pick: a missed answer
        // Questions 1 to 4 go on through the continue button; after the fifth there is none to
        // continue to, so the loop ends with the dialog still up.
        if (question < 5) {
            ASSERT_TRUE(player.driver->Tap(ROUND_OVER_CONTINUE));
        }
    }
    ASSERT_TRUE(player.StepUntil([&] { return player.driver->IsVisible(ROUND_OVER_NEXT); }));
    ASSERT_TRUE(player.driver->Tap(ROUND_OVER_NEXT));
    ASSERT_TRUE(player.StepUntilShown(Nav::SUMMARY_SCENE));
    EXPECT_EQ(MenuPlayer::ShownScreens(), Names{"SummaryScene"});
    player.driver->PressBack();
    ASSERT_TRUE(player.StepUntilShown(Nav::MAIN_MENU_SCENE));
    EXPECT_FALSE(MenuPlayer::IsLoaded(Nav::SUMMARY_SCENE));
}

TEST(MainMenuNavigation, ALevelGameFromTheLevelScreenCarriesItsSettingsIntoTheGame) {
    MenuPlayer player;
    ASSERT_TRUE(player.started);
    ASSERT_TRUE(player.driver->Tap("MainMenuScene/MainMenuCanvas/LevelsButton"));
    ASSERT_TRUE(player.StepUntilShown(Nav::CATEGORY_SCENE));
    // Started through the helper instead of a tap on a level row, with the level screen showing,
    // so the load sets out from a screen other than the main menu.
    Nav::LoadGameScenesAndStartSinglePlayerLevelGame(LevelType::LEVEL_3);
    ASSERT_TRUE(player.StepUntilShown(Nav::GAME_SCENE));
    ASSERT_TRUE(player.StepUntil(QuestionRunning));
    const auto settings = GameSettingsObjects();
    ASSERT_EQ(settings.size(), 1u);
    const auto* kind = settings[0]->GetComponent<KSVGameSceneSettings>();
    EXPECT_EQ(kind->GameType(), GameType::LEVEL_GAME);
    EXPECT_EQ(kind->level(), LevelType::LEVEL_3);
    EXPECT_EQ(settings[0]->scene()->name(), Nav::GAME_SCENE);
    // The level is checked in the settings object and again in the rules the game really plays by.
    // QuestionRunning has just held, so controller and state are not null.
    EXPECT_EQ(GameController()->gameState->rulesSet.level, LevelType::LEVEL_3);
    for (std::string_view name : {Nav::MAIN_MENU_SCENE, Nav::SETTINGS_SCENE, Nav::GALLERY_SCENE}) {
        EXPECT_FALSE(MenuPlayer::IsLoaded(name)) << name;
    }
}

TEST(MainMenuNavigation, AGameStartRefusedDuringALoadLeavesTheRunningLoadAsItWas) {
    MenuPlayer player;
    ASSERT_TRUE(player.started);
    Nav::LoadGameScenesAndStartSinglePlayerLevelGame(LevelType::LEVEL_3);
    // This frame gets the first load under way before the second start is tried.
    player.driver->Step();
    // A second start while the first loads (a double tap on a level row, say): refused.
    Nav::LoadGameScenesAndStartSinglePlayerNormalGame();
    ASSERT_TRUE(player.StepUntilShown(Nav::GAME_SCENE));
    ASSERT_TRUE(player.StepUntil(QuestionRunning));
    const auto settings = GameSettingsObjects();
    // The refused start must neither add a settings object nor overwrite the first one; otherwise
    // the type below would be a free game instead of level 3.
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_EQ(settings[0]->GetComponent<KSVGameSceneSettings>()->GameType(), GameType::LEVEL_GAME);
    EXPECT_EQ(settings[0]->GetComponent<KSVGameSceneSettings>()->level(), LevelType::LEVEL_3);
    EXPECT_EQ(GameController()->gameState->rulesSet.level, LevelType::LEVEL_3);
}

// LEVEL_UNDEFINED asks for a free game, a real level for a level game; the level is expected back
// unchanged in both cases.
struct NewGameCase {
    const char* name;
    LevelType level;
    GameType expected;
};

TEST(MainMenuNavigation, ANewGameFromTheGameSetLoadsTheMenusThenTheGameSet) {
    const NewGameCase cases[] = {
        {"free", LevelType::LEVEL_UNDEFINED, GameType::NORMAL_FREE_GAME},
        {"level 2", LevelType::LEVEL_2, GameType::LEVEL_GAME},
    };
    for (const NewGameCase& c : cases) {
        SCOPED_TRACE(c.name);
        MenuPlayer player;
        ASSERT_TRUE(player.started);
        Nav::LoadGameScenesAndStartSinglePlayerNormalGame();
        ASSERT_TRUE(player.StepUntilShown(Nav::GAME_SCENE));
        // Goes straight to the summary without playing the questions, since only the starting
        // screen matters here.
        Nav::ToSummaryScene();
        ASSERT_TRUE(player.StepUntilShown(Nav::SUMMARY_SCENE));

        Nav::LoadMenuScenesAndCreateNewGame(c.level);
        bool menusLoaded = false;
        ASSERT_TRUE(player.StepUntil([&] {
            // The menus are unloaded again before the wait ends, so the flag remembers that they
            // were seen on the way. The wait also asks for an idle loader, so that it does not
            // stop in the middle of a pass.
            menusLoaded = menusLoaded || MenuPlayer::IsLoaded(Nav::MAIN_MENU_SCENE);
            const KSVSceneLoader* loader = KSVSceneLoader::FindInstance();
            return MenuPlayer::ActiveScene() == Nav::GAME_SCENE && !loader->isLoading();
        }));
        EXPECT_TRUE(menusLoaded);  // the first of the two passes
        EXPECT_FALSE(MenuPlayer::IsLoaded(Nav::MAIN_MENU_SCENE));
        ASSERT_TRUE(player.StepUntil(QuestionRunning));
        const auto settings = GameSettingsObjects();
        ASSERT_EQ(settings.size(), 1u);
        EXPECT_EQ(settings[0]->GetComponent<KSVGameSceneSettings>()->GameType(), c.expected);
        EXPECT_EQ(settings[0]->GetComponent<KSVGameSceneSettings>()->level(), c.level);
    }
}

TEST(MainMenuNavigation, TheMenuIsRelabelledInANewLanguageWhenItIsShownAgain) {
    MenuPlayer player;
    ASSERT_TRUE(player.started);
    EXPECT_EQ(player.Text("MainMenuScene/MainMenuCanvas/PlayButton/Label"), "Play");
    Nav::ToSettingsMenu();
    ASSERT_TRUE(player.StepUntilShown(Nav::SETTINGS_SCENE));
    LanguageManager* language = LanguageManager::Instance();
    ASSERT_NE(language, nullptr);
    // The menu is loaded but hidden while the language changes. It has to take its texts anew when
    // shown, or "Play" would still stand there.
    language->gameLanguage = GameLanguages::POLISH;
    language->ReInit();
    Nav::ToLastScene();
    ASSERT_TRUE(player.StepUntilShown(Nav::MAIN_MENU_SCENE));
    EXPECT_EQ(player.Text("MainMenuScene/MainMenuCanvas/PlayButton/Label"), "Graj");
    EXPECT_EQ(player.Text("MainMenuScene/MainMenuCanvas/LevelsButton/Label"), "Poziomy");
}

TEST(MenusManager, IsOneInstanceThatSwitchesThroughTheLoader) {
    MenuPlayer player;
    ASSERT_TRUE(player.started);
    KSVMenusManager& manager = KSVMenusManager::Instance();
    EXPECT_EQ(&KSVMenusManager::Instance(), &manager);
    engine::GameObject& copy = engine::GameObject::Create("SecondMenusManager");
    copy.AddComponent<KSVMenusManager>();
    // Gives the second manager frames in which to remove its own object; the first must remain the
    // instance.
    player.driver->Step(2);
    EXPECT_EQ(engine::FindObjectByName("SecondMenusManager"), nullptr);  // removed itself
    EXPECT_EQ(KSVMenusManager::GetInstance(), &manager);

    // The manager's calls are followed by the same waits as the helper's, which shows that they
    // end in the same loader and share its way back.
    manager.ToStatsScene();
    ASSERT_TRUE(player.StepUntilShown(Nav::STATISTICS_SCENE));
    manager.ToLastScene();
    EXPECT_TRUE(player.StepUntilShown(Nav::MAIN_MENU_SCENE));
    manager.ToSettingsMenu();
    EXPECT_TRUE(player.StepUntilShown(Nav::SETTINGS_SCENE));
}

}  // namespace
}  // namespace Kestrova
