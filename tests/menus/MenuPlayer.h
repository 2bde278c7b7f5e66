#pragma once
// The whole program's screens as a player meets them: the engine headless on a fresh store, the
// assets of the build with the fixture quiz database, the first scene with the scene loader,
// and a player who taps and presses Back.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../game/GameAssets.h"
#include "core/KSVGameState.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/time/Time.h"
#include "game/KSVGameSceneController.h"
#include "menus/MainMenuScene.h"
#include "screens/KSVSceneLoader.h"
#include "screens/KSVSceneLoadingHelper.h"
#include "screens/LoadingScene.h"
#include "screens/ScreenScenes.h"
#include "tests/support/ScreenSteps.h"

namespace Kestrova::testing {

inline constexpr std::string_view PLAY_BUTTON = "MainMenuScene/MainMenuCanvas/PlayButton";
inline constexpr std::string_view SPLASH_PANEL = "KSVSceneLoader/LoadingCanvas/SplashPanel";
inline constexpr std::string_view SPLASH_TEXT =
    "KSVSceneLoader/LoadingCanvas/SplashPanel/ProgressText";
inline constexpr std::string_view LOADING_PANEL = "KSVSceneLoader/LoadingCanvas/LoadingPanel";
inline constexpr std::string_view LOADING_TEXT =
    "KSVSceneLoader/LoadingCanvas/LoadingPanel/Card/ProgressText";
inline constexpr std::string_view GAME_MENU_BUTTON =
    "GameScene/GameCanvas/TopBar/Row/LeadingButton";
inline constexpr std::string_view GAME_SURE_YES = "GameScene/GameCanvas/SureDialog/Card/YesButton";

// The game screen's controller while the game screen is loaded, else null.
inline KSVGameSceneController* GameController() {
    engine::GameObject* host = engine::FindObjectByName("GameSceneController");
    return host != nullptr ? host->GetComponent<KSVGameSceneController>() : nullptr;
}

inline bool QuestionRunning() {
    const KSVGameSceneController* game = GameController();
    return game != nullptr && game->gameState &&
           game->gameState->playState == KSVGameState::PlayState::STATE_RUNNING;
}

class MenuPlayer {
public:
    struct Setup {
        int width = 540;
        int height = 960;
        std::string language = "en";
        std::function<void()> prepareStore;  // on the fresh store, before anything starts
        // Registers screens over the stand-ins (after the scene flow's own scenes).
        std::function<void()> registerScreens;
        bool waitForMenu = true;
        // Frames each scene load takes at least (the engine's default is one, so a load's
        // progress otherwise moves only as fast as the picture workers decode).
        int loadFrames = 1;
    };

    MenuPlayer() : MenuPlayer(Setup{}) {}
    explicit MenuPlayer(const Setup& setup) : files(QuizDatabase::Fixture) {
        engine::PlayerPrefs::Use(nullptr);
        engine::PlayerPrefs::DeleteAll();
        engine::Application::ClearQuitRequest();
        if (setup.prepareStore) {
            setup.prepareStore();
        }
        engine::Application::SetAssetsFolder(files.assets());
        engine::testing::EngineOptions options;
        options.width = setup.width;
        options.height = setup.height;
        options.language = setup.language;
        options.dataDir = files.data();
        options.stepSeconds = 1.f / 30.f;
        driver = engine::testing::HeadlessDriver::Start(options);
        if (driver != nullptr) {
            engine::SceneManager::SetLoadFrames(setup.loadFrames);
        }
        RegisterMainMenuScene();
        RegisterScreenScenes();
        if (setup.registerScreens) {
            setup.registerScreens();
        }
        started = driver != nullptr && driver->LoadScene(LOADING_SCENE_NAME) &&
                  (!setup.waitForMenu || StepUntilShown(KSVSceneLoadingHelper::MAIN_MENU_SCENE));
    }
    ~MenuPlayer() {
        driver.reset();
        engine::Application::SetAssetsFolder({});
        engine::Application::ClearQuitRequest();
        engine::PlayerPrefs::DeleteAll();
    }
    MenuPlayer(const MenuPlayer&) = delete;
    MenuPlayer& operator=(const MenuPlayer&) = delete;

    static std::string ActiveScene() { return test_support::ActiveSceneName(); }
    static bool IsLoaded(std::string_view sceneName) {
        const engine::Scene* scene = engine::SceneManager::GetSceneByName(sceneName);
        return scene != nullptr && scene->isLoaded();
    }
    // The screen scenes whose content is shown (a content root with an active child).
    static std::vector<std::string> ShownScreens() {
        std::vector<std::string> shown;
        for (std::size_t i = 0; i < engine::SceneManager::sceneCount(); ++i) {
            engine::Scene& scene = engine::SceneManager::GetSceneAt(i);
            for (engine::GameObject* root : scene.rootObjects()) {
                if (root->name() != scene.name()) {
                    continue;
                }
                for (std::size_t c = 0; c < root->childCount(); ++c) {
                    if (root->GetChild(c).activeInHierarchy()) {
                        shown.push_back(scene.name());
                        break;
                    }
                }
            }
        }
        return shown;
    }

    // Until done() holds, for limitSeconds of game time (longer while a load waits on its
    // workers, see test_support::StepUntil).
    bool StepUntil(const std::function<bool()>& done, double limitSeconds = 5.0) {
        const auto frames = static_cast<int>(limitSeconds / driver->stepSeconds()) + 1;
        return test_support::StepUntil(*driver, done, frames);
    }
    // Until the loader is idle with the scene shown, and one frame more for it to settle.
    bool StepUntilShown(std::string_view sceneName, double limitSeconds = 5.0) {
        const auto frames = static_cast<int>(limitSeconds / driver->stepSeconds()) + 1;
        return test_support::StepUntilShown(*driver, sceneName, frames);
    }
    std::string Text(std::string_view path) const { return driver->GetText(path).value_or("?"); }

    engine::ScopedLogCapture log;  // keeps the screens' lines out of the test output
    GameAssets files;
    std::unique_ptr<engine::testing::HeadlessDriver> driver;
    bool started = false;
};

}  // namespace Kestrova::testing
