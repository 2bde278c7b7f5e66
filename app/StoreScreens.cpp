/*
 * Drives the running program to a requested screen so that pictures can be taken of it.
 * ShowStoreScreen picks the route: a plain switch for most screens, a fresh game for the game
 * screen, and a game played to its end for the summary and its details. The routes build on each
 * other, each step going ahead only when the one before succeeded. Waiting is done by stepping the
 * driver a limited number of frames, so a screen that does not come ends in false and not in a
 * hang.
 */
#include "app/StoreScreens.h"

#include <algorithm>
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
#include "engine/ui/Toggle.h"
#include "game/KSVGameSceneController.h"
#include "screens/KSVSceneLoader.h"
#include "screens/KSVSceneLoadingHelper.h"
#include "screens/summary/KSVSummarySceneController.h"

namespace Kestrova::App {

namespace {

using Nav = KSVSceneLoadingHelper;

// At the screenshot run's 1/30 second a frame, 600 frames are 20 seconds of the virtual clock and
// 300 are 10.
constexpr int MAX_SHOW_FRAMES = 600;
constexpr int MAX_QUESTION_FRAMES = 300;
// Frames for a shown screen's entrance to settle before its pictures.
constexpr int SETTLE_FRAMES = 20;

const std::string GAME_CANVAS = "GameScene/GameCanvas/";
const std::string ANSWER_BUTTON = GAME_CANVAS + "BottomBar/AnswerPulse/AnswerButton";
const std::string ROUND_OVER = GAME_CANVAS + "RoundOverDialog/Card/";

std::string ActiveSceneName() {
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene != nullptr ? scene->name() : std::string();
}

bool StepUntilShown(engine::testing::HeadlessDriver& driver, std::string_view sceneName) {
    for (int frame = 0; frame < MAX_SHOW_FRAMES; ++frame) {
        const KSVSceneLoader* loader = KSVSceneLoader::FindInstance();
        // The scene's name alone is not enough, as the scene may be active while the loader is
        // still at work. The test comes before the step, so a screen that is already up only gets
        // its settling frames.
        if (loader != nullptr && !loader->isLoading() && ActiveSceneName() == sceneName) {
            driver.Step(SETTLE_FRAMES);
            return true;
        }
        driver.Step();
    }
    engine::Debug::LogError("kestrova: the screen " + std::string(sceneName) + " did not come");
    return false;
}

// Null when the host object, its controller or the game state is not there. The pointer is
// borrowed from the controller, so callers look it up again for each question instead of keeping
// it across scene loads.
KSVGameState* RunningGame() {
    engine::GameObject* host = engine::FindObjectByName("GameSceneController");
    auto* controller = host != nullptr ? host->GetComponent<KSVGameSceneController>() : nullptr;
    return controller != nullptr ? controller->gameState.get() : nullptr;
}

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
    engine::PlayerPrefs::SetInt(PrefsManager::KEY_DEFAULT_MODE, 1);
    engine::PlayerPrefs::SetInt(PrefsManager::KEY_QUESTIONS_NUMBER,
                                static_cast<int>(PrefsValues::QuestionsNumber::FIVE));
    engine::PlayerPrefs::SetInt(PrefsManager::KEY_ANSWERS_NUMBER,
                                static_cast<int>(PrefsValues::AnswersNumber::FOUR));
    // The values are written first so that an existing PrefsManager loads the new ones; without an
    // instance they are just left in the store.
    if (PrefsManager* prefs = PrefsManager::GetInstance()) {
        prefs->LoadSettings();
    }
    Nav::LoadGameScenesAndStartSinglePlayerNormalGame();
    return StepUntilShown(driver, Nav::GAME_SCENE) && WaitForQuestion(driver);
}

// Every question answered right, then on from the last round-over dialog to the summary.
bool PlayToSummary(engine::testing::HeadlessDriver& driver) {
    // There is no count of questions here: the loop ends when the game reports that it is over, or
    // when a tap or a wait fails.
    for (;;) {
        KSVGameState* game = RunningGame();
        if (game == nullptr) {
            return false;
        }
        engine::Toggle* pick = game->GetCorrectToggle();
        // The order matters: the right choice is tapped first, then the button that submits it.
        // The first tap that fails skips the rest.
        if (pick == nullptr || !driver.Tap(pick->gameObject().GetPath()) ||
            !driver.Tap(ANSWER_BUTTON)) {
            engine::Debug::LogError("kestrova: the game's answer could not be given");
            return false;
        }
        driver.Step(SETTLE_FRAMES);
        // The round-over dialog is left through NextButton after the last question and through
        // YesButton before it, which leads to another question to wait for.
        if (game->isGameOver()) {
            return driver.Tap(ROUND_OVER + "NextButton") &&
                   StepUntilShown(driver, Nav::SUMMARY_SCENE);
        }
        if (!driver.Tap(ROUND_OVER + "YesButton") || !WaitForQuestion(driver)) {
            return false;
        }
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

std::vector<std::string> StoreScreenNames() {
    std::vector<std::string> names;
    auto add = [&names](std::string_view name) {
        // The first place of a name wins: with menu screens A, B and game screens B, C the result
        // is A, B, C.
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

bool IsGameStoreScreen(const std::string& sceneName) {
    const std::vector<std::string_view> menu = Nav::MenuSceneNames();
    // Tests only for absence from the menu set, so a name found in neither set counts as a game
    // screen too.
    return std::find(menu.begin(), menu.end(), sceneName) == menu.end();
}

bool ShowStoreScreen(engine::testing::HeadlessDriver& driver, const std::string& sceneName) {
    // Stands before the test for the active screen, which would otherwise return the game already
    // on show instead of starting a new one.
    if (sceneName == Nav::GAME_SCENE) {
        return StartFreeGame(driver);
    }
    if (ActiveSceneName() == sceneName) {
        driver.Step(SETTLE_FRAMES);
        return true;
    }
    if (sceneName == Nav::SUMMARY_SCENE) {
        // A game in progress, such as the one just started for the game screen, is played on; a
        // new one is started only when there is none.
        return (RunningGame() != nullptr || StartFreeGame(driver)) && PlayToSummary(driver);
    }
    if (sceneName == Nav::SUMMARY_DETAILS_SCENE) {
        // Calls itself at most once, with the summary's name, which is handled by the branches
        // above. When the summary is already active, its details button is pressed at once.
        return (ActiveSceneName() == Nav::SUMMARY_SCENE ||
                ShowStoreScreen(driver, std::string(Nav::SUMMARY_SCENE))) &&
               OpenDetails(driver);
    }
    Nav::SwitchTo(sceneName);
    return StepUntilShown(driver, sceneName);
}

}  // namespace Kestrova::App
