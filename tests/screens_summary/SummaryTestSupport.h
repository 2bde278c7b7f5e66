#pragma once
// Whole games through the scene flow, as the player has them: the engine headless on the
// fixture database, the first scene with the scene loader and the managers, a game started
// through navigation, played by tapping, and its end shown on the summary screens.

#include <gtest/gtest.h>
#include <chrono>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/KSVGameState.h"
#include "core/PrefsManager.h"
#include "core/PrefsValues.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Random.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Toggle.h"
#include "game/KSVGameSceneController.h"
#include "look/Elements.h"
#include "screens/KSVSceneLoader.h"
#include "screens/KSVSceneLoadingHelper.h"
#include "screens/ScreenScene.h"
#include "screens/ScreenScenes.h"
#include "screens/summary/KSVSummaryDetailsSceneController.h"
#include "screens/summary/KSVSummarySceneController.h"
#include "screens/summary/SummaryScenes.h"
#include "tests/game/GameAssets.h"
#include "tests/support/ScreenSteps.h"

namespace Kestrova::testing {

inline const std::string SUMMARY = "SummaryScene/SummaryCanvas/";
inline const std::string SUMMARY_PANEL = SUMMARY + "NormalScroll/Content/SummaryPanel/";
inline const std::string RATE_PANEL = SUMMARY + "RateScroll/Content/RatePanel";
inline const std::string DETAILS = "SummaryDetailsScene/DetailsCanvas/";
inline const std::string GAME = "GameScene/GameCanvas/";

// One question's end as the player makes it.
enum class Play { Right, Wrong };

// The free-game settings as the settings screen stores them.
struct FreeGame {
    PrefsValues::QuestionsNumber questions = PrefsValues::QuestionsNumber::FIVE;
    PrefsValues::Timer timer = PrefsValues::Timer::TEN_SECONDS;
    PrefsValues::QuestionsType type = PrefsValues::QuestionsType::TEXT;
    int diamonds = 30;  // at the start; a game ends early when they reach 0
};

// A finished free game of `questions`, the first `correct` answered right and the rest wrong
// (no portraits, no pages), with the result given.
inline std::shared_ptr<KSVGameState> FinishedGame(int questions, int correct,
                                                  KSVGameState::ResultState result) {
    auto state = std::make_shared<KSVGameState>();
    state->quizList.emplace();
    for (int i = 0; i < questions; ++i) {
        auto person = std::make_shared<KSVPerson>(i, "Person " + std::to_string(i), nullptr, "",
                                                  "male", true);
        person->isCorrectAnswer = true;
        KSVQuizEntry entry;
        entry.peopleList.push_back(person);
        state->quizList->push_back(std::move(entry));
        auto solution = std::make_shared<KSVQuizSolution>();
        solution->correctPerson = person;
        solution->userAnswerPerson =
            i < correct ? KSVPersonPtr(person) : std::make_shared<const KSVPerson>();
        state->userQuizAnswerList.push_back(std::move(solution));
    }
    state->result = result;
    return state;
}

class SummaryGame {
public:
    explicit SummaryGame(int width = 540, int height = 960, std::string language = "en")
        : files(QuizDatabase::Fixture) {
        engine::Random::InitState(7);
        engine::PlayerPrefs::Use(nullptr);
        engine::PlayerPrefs::DeleteAll();
        engine::Application::SetAssetsFolder(files.assets());
        engine::Application::SetUrlOpener("true");  // a tapped row opens nothing real
        engine::testing::EngineOptions options;
        options.width = width;
        options.height = height;
        options.language = std::move(language);
        options.dataDir = files.data();
        options.stepSeconds = 1.f / 30.f;
        driver = engine::testing::HeadlessDriver::Start(options);
        if (driver == nullptr) {
            return;
        }
        LoadingSceneSetup loading = DefaultLoadingSceneSetup();
        RegisterScreenScenes(loading);
        if (!engine::SceneManager::IsRegistered(KSVSceneLoadingHelper::MAIN_MENU_SCENE)) {
            // The menu set needs its first screen; an empty one serves here.
            RegisterScreenScene(
                std::string(KSVSceneLoadingHelper::MAIN_MENU_SCENE),
                [](engine::Scene& scene) { Look::MakeScreenCanvas(scene, "MainMenuCanvas"); });
        }
        if (!driver->LoadScene(LOADING_SCENE_NAME) ||
            !StepUntilShown(KSVSceneLoadingHelper::MAIN_MENU_SCENE)) {
            driver.reset();
        }
    }
    ~SummaryGame() {
        driver.reset();
        engine::Application::SetAssetsFolder({});
        engine::Application::SetUrlOpener("");
        engine::PlayerPrefs::DeleteAll();
        KSVSummarySceneController::SetUserAlreadyRatedHook({});
    }
    SummaryGame(const SummaryGame&) = delete;
    SummaryGame& operator=(const SummaryGame&) = delete;

    static std::string ActiveScene() { return test_support::ActiveSceneName(); }

    // Steps until the loader is idle with the scene shown; false after ten seconds.
    bool StepUntilShown(std::string_view sceneName) {
        return test_support::StepUntilShown(*driver, sceneName, 300);
    }

    // Stores the settings, starts the free game through navigation and waits for its first
    // question.
    bool StartFree(const FreeGame& game = {}) {
        engine::PlayerPrefs::SetInt(PrefsManager::KEY_DEFAULT_MODE, 1);
        engine::PlayerPrefs::SetInt(PrefsManager::KEY_TIMER, static_cast<int>(game.timer));
        engine::PlayerPrefs::SetInt(PrefsManager::KEY_QUESTIONS_NUMBER,
                                    static_cast<int>(game.questions));
        engine::PlayerPrefs::SetInt(PrefsManager::KEY_ANSWERS_NUMBER,
                                    static_cast<int>(PrefsValues::AnswersNumber::FOUR));
        engine::PlayerPrefs::SetInt(PrefsManager::KEY_QUESTION_TYPE, static_cast<int>(game.type));
        engine::PlayerPrefs::SetInt(KSVGameState::HEALTH_DIAMOND_NUMBER_PREF, game.diamonds);
        if (PrefsManager* prefs = PrefsManager::GetInstance()) {
            prefs->LoadSettings();
        }
        KSVSceneLoadingHelper::LoadGameScenesAndStartSinglePlayerNormalGame();
        return StepUntilShown(KSVSceneLoadingHelper::GAME_SCENE) && WaitForQuestion();
    }
    bool StartLevel(LevelType level) {
        KSVSceneLoadingHelper::LoadGameScenesAndStartSinglePlayerLevelGame(level);
        return StepUntilShown(KSVSceneLoadingHelper::GAME_SCENE) && WaitForQuestion();
    }

    static KSVGameSceneController* gameController() {
        engine::GameObject* host = engine::FindObjectByName("GameSceneController");
        return host != nullptr ? host->GetComponent<KSVGameSceneController>() : nullptr;
    }
    KSVGameState* state() const {
        KSVGameSceneController* controller = gameController();
        return controller != nullptr ? controller->gameState.get() : nullptr;
    }
    // The quiz and the portraits come from worker threads in real time: a busy machine gets
    // some real time beside the frames.
    bool WaitForQuestion() {
        const auto realStart = std::chrono::steady_clock::now();
        for (int frame = 0;
             frame < 150 || std::chrono::steady_clock::now() - realStart < std::chrono::seconds(10);
             ++frame) {
            // Until the answers take a pick (they ignore one in their first moments).
            if (const KSVGameSceneController* game = gameController();
                game != nullptr && game->AnswersTakePicks()) {
                return true;
            }
            driver->Step();
        }
        return false;
    }

    // Picks and answers the running question; then the round-over dialog is up.
    void Answer(Play play) {
        KSVGameState& s = *state();
        engine::Toggle* pick = s.GetCorrectToggle();
        if (play == Play::Wrong) {
            for (const auto& [toggle, person] : *s.currentEntryQuizDict) {
                if (!person->isCorrectAnswer && toggle->gameObject().activeSelf()) {
                    pick = toggle;
                    break;
                }
            }
        }
        ASSERT_NE(pick, nullptr);
        ASSERT_TRUE(driver->Tap(pick->gameObject().GetPath()));
        ASSERT_TRUE(driver->Tap(GAME + "BottomBar/AnswerPulse/AnswerButton"));
    }
    // Plays the questions in order, continuing after each but the last; then the final dialog
    // is up.
    void PlayAll(const std::vector<Play>& plays) {
        for (std::size_t i = 0; i < plays.size(); ++i) {
            Answer(plays[i]);
            if (i + 1 < plays.size()) {
                ASSERT_TRUE(driver->Tap(GAME + "RoundOverDialog/Card/YesButton"));
                ASSERT_TRUE(WaitForQuestion());
            }
        }
    }
    // The final dialog's next button, then the summary.
    bool ToSummary() {
        return driver->Tap(GAME + "RoundOverDialog/Card/NextButton") &&
               StepUntilShown(KSVSummarySceneController::SceneName);
    }
    // A game played through to its summary.
    bool PlayToSummary(const std::vector<Play>& plays) {
        PlayAll(plays);
        return !::testing::Test::HasFatalFailure() && ToSummary();
    }

    KSVSummarySceneController* summary() const { return KSVSummarySceneController::FindInstance(); }
    // The label's text; a path with no label fails the test (and reads as no text a screen
    // shows, so it matches no expected value either).
    std::string Text(std::string_view path) const {
        const std::optional<std::string> text = driver->GetText(path);
        EXPECT_TRUE(text.has_value()) << "no label at " << path;
        return text.value_or("<no label at " + std::string(path) + ">");
    }
    bool Visible(std::string_view path) const { return driver->IsVisible(path); }

    engine::ScopedLogCapture log;  // keeps the screens' lines out of the test output
    GameAssets files;
    std::unique_ptr<engine::testing::HeadlessDriver> driver;
};

}  // namespace Kestrova::testing
