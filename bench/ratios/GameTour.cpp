/*
 * Plays the real game one driver frame at a time and hands each settled screen to a visitor. Run
 * registers the scenes, waits for the main menu, walks through settings and statistics, then lets
 * PlayGame answer questions correctly until the game is over and move on to the two summary
 * screens. The waits for screens and questions have a frame limit, so a stalled load ends the tour
 * with false. Step is also where the texture peak is sampled, so frames that a visitor steps
 * directly on the driver do not count towards it.
 */
#include "bench/ratios/GameTour.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "app/CommandLine.h"
#include "app/SceneRegistry.h"
#include "core/KSVGameState.h"
#include "core/PrefsManager.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Toggle.h"
#include "game/GameScene.h"
#include "game/KSVGameSceneController.h"
#include "screens/KSVSceneLoader.h"
#include "screens/KSVSceneLoadingHelper.h"

namespace KestrovaBench {

namespace {

using Kestrova::KSVGameState;
using Kestrova::KSVSceneLoadingHelper;
namespace PrefsValues = Kestrova::PrefsValues;

constexpr std::string_view GAME = "GameScene/GameCanvas/";

// Looked up afresh on each call, so no pointer is kept across scene changes; null while the host
// object or its component is absent.
Kestrova::KSVGameSceneController* Controller() {
    engine::GameObject* host = engine::FindObjectByName(Kestrova::GAME_CONTROLLER_OBJECT_NAME);
    return host != nullptr ? host->GetComponent<Kestrova::KSVGameSceneController>() : nullptr;
}

// A missing controller or a game state not yet set counts as not running, which lets PlayGame poll
// this while the game is still loading.
bool Running() {
    const Kestrova::KSVGameSceneController* controller = Controller();
    return controller != nullptr && controller->gameState != nullptr &&
           controller->gameState->playState == KSVGameState::PlayState::STATE_RUNNING;
}

// LoadSettings comes after the writes so that an existing PrefsManager sees the new values;
// without an instance only the stored values change.
void StoreFreeGame() {
    using Kestrova::PrefsManager;
    engine::PlayerPrefs::SetInt(PrefsManager::KEY_DEFAULT_MODE, 1);
    engine::PlayerPrefs::SetInt(PrefsManager::KEY_TIMER,
                                static_cast<int>(PrefsValues::Timer::SIXTY_SECONDS));
    engine::PlayerPrefs::SetInt(PrefsManager::KEY_QUESTIONS_NUMBER,
                                static_cast<int>(PrefsValues::QuestionsNumber::FIVE));
    engine::PlayerPrefs::SetInt(PrefsManager::KEY_ANSWERS_NUMBER,
                                static_cast<int>(PrefsValues::AnswersNumber::SIX));
    engine::PlayerPrefs::SetInt(PrefsManager::KEY_QUESTION_TYPE,
                                static_cast<int>(PrefsValues::QuestionsType::IMAGES));
    if (PrefsManager* prefs = PrefsManager::GetInstance()) {
        prefs->LoadSettings();
    }
}

}  // namespace

GameTour::GameTour(int width, int height, bool inWindow) {
    // The name carries the width and the mode but not the height: 540 headless gives
    // "kestrova-ratios-540h". Two tours with the same width and mode share a directory, so they
    // must not be alive together.
    dataDir_ = (std::filesystem::temp_directory_path() /
                ("kestrova-ratios-" + std::to_string(width) + (inWindow ? "w" : "h")))
                   .string();
    // Cleared before the driver starts, so that settings stored by an earlier tour cannot carry
    // over into this one.
    std::filesystem::remove_all(dataDir_);
    engine::testing::EngineOptions options;
    options.width = width;
    options.height = height;
    options.language = "en";
    options.dataDir = dataDir_;
    options.vsync = false;
    driver_ = inWindow ? engine::testing::HeadlessDriver::StartInWindow(options)
                       : engine::testing::HeadlessDriver::Start(options);
}

GameTour::~GameTour() {
    // The driver is destroyed by hand because members otherwise outlive the destructor's body, and
    // the directory would be deleted while the engine still had it as its data folder.
    driver_.reset();
    std::filesystem::remove_all(dataDir_);
}

void GameTour::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        driver_->Step();
        peakKept_ = std::max(peakKept_, driver_->renderer().cachedTextureBytes());
    }
}

// Checks before it steps, so a screen that is already up costs only the settling frames. With the
// default limit it gives up after 600 frames.
bool GameTour::Shown(std::string_view scene, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        const Kestrova::KSVSceneLoader* loader = Kestrova::KSVSceneLoader::FindInstance();
        const engine::Scene* active = engine::SceneManager::GetActiveScene();
        // The scene name alone is not enough: the loader must also exist and be idle before the
        // screen counts as shown.
        if (loader != nullptr && !loader->isLoading() && active != nullptr &&
            active->name() == scene) {
            Step(10);  // settled: fades and first layouts done
            return true;
        }
        Step();
    }
    // A string_view need not end in a null character, so its length is passed as the precision.
    std::fprintf(stderr, "ratios: the screen %.*s did not come\n", static_cast<int>(scene.size()),
                 scene.data());
    return false;
}

bool GameTour::Run(const Visit& visit) {
    if (!started()) {
        return false;
    }
    Kestrova::App::RegisterScenes("en");
    if (!Kestrova::App::StartFirstScreen(Kestrova::App::Options{}) ||
        !Shown(KSVSceneLoadingHelper::MAIN_MENU_SCENE)) {
        return false;
    }
    visit("main menu");
    for (std::string_view screen :
         {KSVSceneLoadingHelper::SETTINGS_SCENE, KSVSceneLoadingHelper::STATISTICS_SCENE}) {
        KSVSceneLoadingHelper::SwitchTo(screen);
        if (!Shown(screen)) {
            return false;
        }
        visit(screen == KSVSceneLoadingHelper::SETTINGS_SCENE ? "settings" : "statistics");
    }
    return PlayGame(visit);
}

bool GameTour::PlayGame(const Visit& visit) {
    // Stored before the game scenes load, so that the new game starts from these settings.
    StoreFreeGame();
    KSVSceneLoadingHelper::LoadGameScenesAndStartSinglePlayerNormalGame();
    if (!Shown(KSVSceneLoadingHelper::GAME_SCENE)) {
        return false;
    }
    bool first = true;
    while (true) {
        // Each round comes back here: the first pass waits for the loaded game, later ones for the
        // question after the dialog is closed.
        for (int frame = 0; frame < 600 && !Running(); ++frame) {
            Step();
        }
        if (!Running()) {
            std::fprintf(stderr, "ratios: no question came\n");
            return false;
        }
        // Visited on the first question only, so the visitor sees the game screen once however
        // many rounds are played.
        if (first) {
            visit("game, six portraits");
            first = false;
        }
        // Safe to dereference because Running has just found both the controller and its state.
        // The reference is taken again each round.
        KSVGameState& state = *Controller()->gameState;
        engine::Toggle* correct = state.GetCorrectToggle();
        // Two taps make an answer: the toggle selects the portrait, then the button confirms it.
        // The toggle's path is read from its object since the correct portrait differs between
        // questions.
        if (correct == nullptr || !driver_->Tap(correct->gameObject().GetPath()) ||
            !driver_->Tap(std::string(GAME) + "BottomBar/AnswerPulse/AnswerButton")) {
            return false;
        }
        Step(20);  // the round-over dialog up
        if (state.isGameOver()) {
            break;
        }
        // The result is not checked here; if no new question follows, the wait at the top of the
        // loop ends the tour.
        driver_->Tap(std::string(GAME) + "RoundOverDialog/Card/YesButton");
    }
    if (!driver_->Tap(std::string(GAME) + "RoundOverDialog/Card/NextButton") ||
        !Shown(KSVSceneLoadingHelper::SUMMARY_SCENE)) {
        return false;
    }
    visit("summary");
    KSVSceneLoadingHelper::SwitchTo(KSVSceneLoadingHelper::SUMMARY_DETAILS_SCENE);
    if (!Shown(KSVSceneLoadingHelper::SUMMARY_DETAILS_SCENE)) {
        return false;
    }
    visit("summary details");
    return true;
}

}  // namespace KestrovaBench
