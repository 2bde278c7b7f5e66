/*
 * Drives the game through a headless driver until a wanted screen is active and settled.
 * ShowStoreScreen picks the route: a new free game, the main menu, one of the menu's own
 * operations, or playing a game through to its summary and details. Each route ends in
 * StepUntilShown, some followed by a further wait for content. No state is kept here between
 * calls; the active scene and the running game are looked up afresh, so the route can depend on
 * what earlier calls left on screen. Failures travel back as false.
 */
#include "app/StoreScreens.h"

#include <algorithm>
#include <chrono>
#include <string_view>

#include "core/KSVGameState.h"
#include "core/PrefsManager.h"
#include "core/PrefsValues.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/KSVGameSceneController.h"
#include "menus/KSVMainMenuSceneController.h"
#include "screens/KSVSceneLoader.h"
#include "screens/KSVSceneLoadingHelper.h"
#include "screens/gallery/KSVGallerySceneController.h"
#include "screens/summary/KSVSummarySceneController.h"

namespace Kestrova::App {

namespace {

using Nav = KSVSceneLoadingHelper;

// On its own this limits the wait for the consent dialog to close; in StepUntilShown it works
// together with a time limit.
constexpr int MAX_SHOW_FRAMES = 600;
constexpr int MAX_QUESTION_FRAMES = 300;
// Frames for a shown screen's entrance to settle before its pictures.
constexpr int SETTLE_FRAMES = 20;

// The two paths below are built from this string when the program starts, so it must stay defined
// above them.
const std::string GAME_CANVAS = "GameScene/GameCanvas/";
const std::string ANSWER_BUTTON = GAME_CANVAS + "BottomBar/AnswerPulse/AnswerButton";
const std::string ROUND_OVER = GAME_CANVAS + "RoundOverDialog/Card/";
const std::string CONSENT_DIALOG = "MainMenuScene/MainMenuCanvas/PrivatePolicyDialog";

std::string ActiveSceneName() {
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene != nullptr ? scene->name() : std::string();
}

// Steps until the loader is idle and the named scene is active, then lets it settle. It gives up
// only when both limits are spent: at 1 ms a frame the 600 frames are over in 0.6 s and the loop
// goes on to 30 s, while at 100 ms a frame it passes 30 s at frame 300 and goes on to frame 600.
bool StepUntilShown(engine::testing::HeadlessDriver& driver, std::string_view sceneName) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (int frame = 0; frame < MAX_SHOW_FRAMES || std::chrono::steady_clock::now() < deadline;
         ++frame) {
        const KSVSceneLoader* loader = KSVSceneLoader::FindInstance();
        // The active scene's name alone is not enough, since it could already match while the
        // loader is still at work.
        if (loader != nullptr && !loader->isLoading() && ActiveSceneName() == sceneName) {
            driver.Step(SETTLE_FRAMES);
            return true;
        }
        driver.Step();
    }
    engine::Debug::LogError("kestrova: the screen " + std::string(sceneName) + " did not come");
    return false;
}

// A fresh data folder asks for consent on the main menu; a player answers before going on.
// "No" keeps adverts non-personalised, the choice that asks nothing of the player.
bool AnswerConsentDialog(engine::testing::HeadlessDriver& driver) {
    // No dialog on show counts as success, so ShowMainMenu can call this on each visit and not
    // only on the first.
    if (!driver.IsVisible(CONSENT_DIALOG)) {
        return true;
    }
    if (!driver.Tap(CONSENT_DIALOG + "/Card/NoButton")) {
        engine::Debug::LogError("kestrova: the consent dialog could not be answered");
        return false;
    }
    for (int frame = 0; frame < MAX_SHOW_FRAMES && driver.IsVisible(CONSENT_DIALOG); ++frame) {
        driver.Step();
    }
    driver.Step(SETTLE_FRAMES);
    // Asked again because the loop above also ends when its frames run out with the dialog still
    // open.
    return !driver.IsVisible(CONSENT_DIALOG);
}

// Returns a borrowed pointer that the controller owns, or null when the scene object, its
// controller or the game is not there. Callers fetch it again for each question or frame and do
// not store it.
KSVGameState* RunningGame() {
    engine::GameObject* host = engine::FindObjectByName("GameSceneController");
    auto* controller = host != nullptr ? host->GetComponent<KSVGameSceneController>() : nullptr;
    return controller != nullptr ? controller->gameState.get() : nullptr;
}

// Returns without a step when a question is already running. The game is looked up on every frame
// because it may not exist yet just after the scene has come.
bool WaitForQuestion(engine::testing::HeadlessDriver& driver) {
    for (int frame = 0; frame < MAX_QUESTION_FRAMES; ++frame) {
        const KSVGameState* game = RunningGame();
        if (game != nullptr && game->playState == KSVGameState::PlayState::STATE_RUNNING) {
            return true;
        }
        driver.Step();
    }
    engine::Debug::LogError("kestrova: the game's question did not come");
    return false;
}

// A short free game with four names to choose from, as the settings screen stores it.
bool StartFreeGame(engine::testing::HeadlessDriver& driver) {
    // These values are stored before LoadSettings is called and before the game is started below,
    // so that the new game can pick them up. They stay in the player's preferences afterwards.
    engine::PlayerPrefs::SetInt(PrefsManager::KEY_DEFAULT_MODE, 1);
    engine::PlayerPrefs::SetInt(PrefsManager::KEY_QUESTIONS_NUMBER,
                                static_cast<int>(PrefsValues::QuestionsNumber::FIVE));
    engine::PlayerPrefs::SetInt(PrefsManager::KEY_ANSWERS_NUMBER,
                                static_cast<int>(PrefsValues::AnswersNumber::FOUR));
    if (PrefsManager* prefs = PrefsManager::GetInstance()) {
        prefs->LoadSettings();
    }
    Nav::LoadGameScenesAndStartSinglePlayerNormalGame();
    return StepUntilShown(driver, Nav::GAME_SCENE) && WaitForQuestion(driver);
}

// Every question answered right, then on from the last round-over dialog to the summary.
bool PlayToSummary(engine::testing::HeadlessDriver& driver) {
    // Expects a question to be running on entry, as WaitForQuestion leaves it. Each pass answers
    // one question and then either leaves for the summary or waits for the next question. There is
    // no frame limit of its own: the loop ends at game over, or when a tap or a wait fails.
    for (;;) {
        KSVGameState* game = RunningGame();
        if (game == nullptr) {
            return false;
        }
        engine::Toggle* pick = game->GetCorrectToggle();
        // The order matters: the right name is picked first, and the answer button is tapped only
        // if that tap was accepted.
        if (pick == nullptr || !driver.Tap(pick->gameObject().GetPath()) ||
            !driver.Tap(ANSWER_BUTTON)) {
            engine::Debug::LogError("kestrova: the game's answer could not be given");
            return false;
        }
        // Gives the round-over dialog time to come up before one of its buttons is tapped below.
        driver.Step(SETTLE_FRAMES);
        if (game->isGameOver()) {
            // After the last question the dialog is left through NextButton; after earlier ones
            // YesButton goes on to another question.
            return driver.Tap(ROUND_OVER + "NextButton") &&
                   StepUntilShown(driver, Nav::SUMMARY_SCENE);
        }
        if (!driver.Tap(ROUND_OVER + "YesButton") || !WaitForQuestion(driver)) {
            return false;
        }
    }
}

// The screens the main menu opens, with the menu's own operation for each: some do more than
// switch (the gallery reads its persons, the more-games screen lists its games).
using MenuOperation = void (KSVMainMenuSceneController::*)();
// Ties a scene name to the menu controller's member function that opens it, so one routine can
// serve all the entries.
struct MenuEntry {
    std::string_view scene;
    MenuOperation open;
};
// The order matters for one entry: ShowStoreScreen takes the settings screen by index 1 when it
// goes to the privacy policy.
constexpr MenuEntry MENU_ENTRIES[] = {
    {Nav::CATEGORY_SCENE, &KSVMainMenuSceneController::GoToCategoryScene},
    {Nav::SETTINGS_SCENE, &KSVMainMenuSceneController::GoToSettingsScene},
    {Nav::STATISTICS_SCENE, &KSVMainMenuSceneController::GoToStatsScene},
    {Nav::ABOUT_SCENE, &KSVMainMenuSceneController::GoToAboutScene},
    {Nav::GALLERY_SCENE, &KSVMainMenuSceneController::GoToGalleryScene},
    {Nav::MORE_GAMES_SCENE, &KSVMainMenuSceneController::GoToMoreGamesScene},
};

// Three cases: the menu scene is not loaded, so the menu set is loaded; it is loaded behind
// another scene, so it is switched to; or it is already active and nothing is asked for. All three
// then wait for it and answer the consent dialog if it is open.
bool ShowMainMenu(engine::testing::HeadlessDriver& driver) {
    const engine::Scene* menu = engine::SceneManager::GetSceneByName(Nav::MAIN_MENU_SCENE);
    if (menu == nullptr || !menu->isLoaded()) {
        Nav::LoadMenuScenes();  // as the summary's way back does after a game
    } else if (ActiveSceneName() != Nav::MAIN_MENU_SCENE) {
        Nav::SwitchTo(Nav::MAIN_MENU_SCENE);
    }
    return StepUntilShown(driver, Nav::MAIN_MENU_SCENE) && AnswerConsentDialog(driver);
}

// From the main menu, as its button does.
bool OpenFromMainMenu(engine::testing::HeadlessDriver& driver, const MenuEntry& entry) {
    if (!ShowMainMenu(driver)) {
        return false;
    }
    // Looked up only after the menu is shown, because loading the menu scenes may be what brings
    // its controller into being.
    KSVMainMenuSceneController* menu = KSVMainMenuSceneController::FindInstance();
    if (menu == nullptr) {
        engine::Debug::LogError("kestrova: the main menu's controller is not there");
        return false;
    }
    (menu->*entry.open)();
    return StepUntilShown(driver, entry.scene);
}

// The gallery reads its persons on a worker thread; its rows are filled when they come.
bool WaitForGallery(engine::testing::HeadlessDriver& driver) {
    // Limited by the clock and not by frames: the worker thread runs in real time, while headless
    // frames can pass much faster.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
        const KSVGallerySceneController* gallery = KSVGallerySceneController::FindInstance();
        // A filled page counter is taken as the sign that the persons have arrived. The test comes
        // before the deadline test, so rows that arrive late are still accepted on the last pass.
        if (gallery != nullptr && gallery->counterPageText != nullptr &&
            !gallery->counterPageText->text().empty()) {
            driver.Step(SETTLE_FRAMES);
            return true;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            engine::Debug::LogError("kestrova: the gallery's persons did not come");
            return false;
        }
        driver.Step();
    }
}

// The summary's details button, which hands the game over to the details screen.
bool OpenDetails(engine::testing::HeadlessDriver& driver) {
    const KSVSummarySceneController* summary = KSVSummarySceneController::FindInstance();
    if (summary == nullptr || summary->detailsButton == nullptr ||
        !driver.Tap(summary->detailsButton->gameObject().GetPath())) {
        engine::Debug::LogError("kestrova: the summary's details button could not be pressed");
        return false;
    }
    return StepUntilShown(driver, Nav::SUMMARY_DETAILS_SCENE);
}

}  // namespace

// Keeps the first place of a name found in both lists: with menu names A, B and game names B, C
// the result is A, B, C. The search is linear, which is enough for a short list.
std::vector<std::string> StoreScreenNames() {
    std::vector<std::string> names;
    auto add = [&names](std::string_view name) {
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            names.emplace_back(name);
        }
    };
    for (std::string_view name : Nav::MenuSceneNames()) {
        add(name);
    }
    for (std::string_view name : Nav::GameSceneNames()) {
        add(name);
    }
    return names;
}

// Tests only for absence from the menu set, so a name that is in neither list also gives true.
bool IsGameStoreScreen(const std::string& sceneName) {
    const std::vector<std::string_view> menu = Nav::MenuSceneNames();
    return std::find(menu.begin(), menu.end(), sceneName) == menu.end();
}

// The order of the branches decides the route. The game, main menu, menu entry and privacy
// branches come before the test for an already active scene, so those screens go through their own
// route even when they are showing.
bool ShowStoreScreen(engine::testing::HeadlessDriver& driver, const std::string& sceneName) {
    if (sceneName == Nav::GAME_SCENE) {
        return StartFreeGame(driver);
    }
    if (sceneName == Nav::MAIN_MENU_SCENE) {
        return ShowMainMenu(driver);
    }
    for (const MenuEntry& entry : MENU_ENTRIES) {
        if (entry.scene == sceneName) {
            return OpenFromMainMenu(driver, entry) &&
                   (sceneName != Nav::GALLERY_SCENE || WaitForGallery(driver));
        }
    }
    if (sceneName == Nav::PRIVACY_POLICY_SCENE) {
        // From the settings screen's privacy button.
        if (!OpenFromMainMenu(driver, MENU_ENTRIES[1])) {
            return false;
        }
        Nav::ToPrivacyPolicyScene();
        return StepUntilShown(driver, sceneName);
    }
    // Keeps a summary or details screen that is already up, instead of playing another game to
    // reach it.
    if (ActiveSceneName() == sceneName) {
        driver.Step(SETTLE_FRAMES);
        return true;
    }
    if (sceneName == Nav::SUMMARY_SCENE) {
        // Uses the game in progress if there is one, such as the one left by showing the game
        // screen just before; otherwise it starts a game.
        return (RunningGame() != nullptr || StartFreeGame(driver)) && PlayToSummary(driver);
    }
    if (sceneName == Nav::SUMMARY_DETAILS_SCENE) {
        // Calls itself once for the summary when that is not showing, which may in turn start and
        // play a whole game.
        return (ActiveSceneName() == Nav::SUMMARY_SCENE ||
                ShowStoreScreen(driver, std::string(Nav::SUMMARY_SCENE))) &&
               OpenDetails(driver);
    }
    // Any other name is simply switched to. A scene that never becomes active ends as false once
    // both limits in StepUntilShown are spent.
    Nav::SwitchTo(sceneName);
    return StepUntilShown(driver, sceneName);
}

}  // namespace Kestrova::App
