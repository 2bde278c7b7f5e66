#pragma once
// Test support for whole games on the game screen: the engine headless, the assets of the build
// with the fixture database and portraits (or the game's own) in their place, an empty
// preference store, and a player who taps through the screen.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "GameAssets.h"
#include "core/KSVGameState.h"
#include "core/PrefsManager.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Random.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/GameScene.h"
#include "game/GameStart.h"
#include "game/KSVGameSceneController.h"

namespace Kestrova::testing {

inline constexpr std::string_view ANSWER_BUTTON = "GameCanvas/BottomBar/AnswerPulse/AnswerButton";
inline constexpr std::string_view HINT_BUTTON = "GameCanvas/BottomBar/HintButton";
inline constexpr std::string_view NEW_GAME_BUTTON = "GameCanvas/BottomBar/NewGameButton";
inline constexpr std::string_view MENU_BUTTON = "GameCanvas/TopBar/Row/LeadingButton";
inline constexpr std::string_view ROUND_TEXT = "GameCanvas/TopBar/Row/Title";
inline constexpr std::string_view ROUND_OVER_DIALOG = "GameCanvas/RoundOverDialog";
inline constexpr std::string_view ROUND_OVER_CONTINUE = "GameCanvas/RoundOverDialog/Card/YesButton";
inline constexpr std::string_view ROUND_OVER_NEXT = "GameCanvas/RoundOverDialog/Card/NextButton";
inline constexpr std::string_view SURE_DIALOG = "GameCanvas/SureDialog";
inline constexpr std::string_view SURE_YES = "GameCanvas/SureDialog/Card/YesButton";
inline constexpr std::string_view SURE_NO = "GameCanvas/SureDialog/Card/NoButton";
inline constexpr std::string_view HINT_DIALOG = "GameCanvas/HintSureDialog";
inline constexpr std::string_view HINT_YES = "GameCanvas/HintSureDialog/Card/YesButton";
inline constexpr std::string_view NAME_ANSWERS = "GameCanvas/Board/NameAnswers";
inline constexpr std::string_view PORTRAIT_ANSWERS = "GameCanvas/Board/PortraitAnswers";

// The free-game settings as the settings screen stores them.
struct StoredSettings {
    PrefsValues::Timer timer = PrefsValues::Timer::TEN_SECONDS;
    PrefsValues::QuestionsNumber questions = PrefsValues::QuestionsNumber::FIVE;
    PrefsValues::AnswersNumber answers = PrefsValues::AnswersNumber::SIX;
    PrefsValues::QuestionsType type = PrefsValues::QuestionsType::IMAGES;
};

inline void StoreSettings(const StoredSettings& s) {
    engine::PlayerPrefs::SetInt(PrefsManager::KEY_DEFAULT_MODE, 1);
    engine::PlayerPrefs::SetInt(PrefsManager::KEY_TIMER, static_cast<int>(s.timer));
    engine::PlayerPrefs::SetInt(PrefsManager::KEY_QUESTIONS_NUMBER, static_cast<int>(s.questions));
    engine::PlayerPrefs::SetInt(PrefsManager::KEY_ANSWERS_NUMBER, static_cast<int>(s.answers));
    engine::PlayerPrefs::SetInt(PrefsManager::KEY_QUESTION_TYPE, static_cast<int>(s.type));
}

// One game screen, driven as a player would.
class GamePlayer {
public:
    GamePlayer(QuizDatabase database, int width = 540, int height = 960,
               std::string language = "en")
        : files(database) {
        engine::PlayerPrefs::Use(nullptr);
        engine::PlayerPrefs::DeleteAll();
        engine::Application::SetAssetsFolder(files.assets());
        engine::testing::EngineOptions options;
        options.width = width;
        options.height = height;
        options.language = std::move(language);
        options.dataDir = files.data();
        options.stepSeconds = 1.f / 30.f;
        driver = engine::testing::HeadlessDriver::Start(options);
        RegisterGameScene();
    }
    ~GamePlayer() {
        driver.reset();
        engine::Application::SetAssetsFolder({});
        engine::PlayerPrefs::DeleteAll();
    }

    // Starts the game screen for the request and waits for its first question.
    bool Start(const GameStart::Request& request, bool waitForQuestion = true) {
        GameStart::EnsureManagers();
        GameStart::CreateGameSettings(request);
        if (!driver->LoadScene(KSVGameSceneController::SceneName)) {
            return false;
        }
        return !waitForQuestion || WaitForQuestion();
    }
    // A question waits for the quiz and its portraits, made on worker threads in real time
    // while the frames run on the virtual clock: a busy machine gets some real time as well.
    bool WaitForQuestion(double limitSeconds = 3.0) {
        const auto realStart = std::chrono::steady_clock::now();
        const double start = engine::Time::unscaledTime();
        // Until the answers take a pick (they ignore one in their first moments).
        while (controller() == nullptr || !controller()->AnswersTakePicks()) {
            if (engine::Time::unscaledTime() - start > limitSeconds &&
                std::chrono::steady_clock::now() - realStart > std::chrono::seconds(10)) {
                return false;
            }
            driver->Step();
        }
        return true;
    }
    bool StepUntil(const std::function<bool()>& done, double limitSeconds) {
        const double start = engine::Time::unscaledTime();
        while (!done()) {
            if (engine::Time::unscaledTime() - start > limitSeconds) {
                return false;
            }
            driver->Step();
        }
        return true;
    }

    KSVGameSceneController* controller() const {
        engine::GameObject* host = engine::FindObjectByName(GAME_CONTROLLER_OBJECT_NAME);
        return host != nullptr ? host->GetComponent<KSVGameSceneController>() : nullptr;
    }
    KSVGameState* state_() const {
        KSVGameSceneController* c = controller();
        return c != nullptr ? c->gameState.get() : nullptr;
    }
    KSVGameState& state() const { return *state_(); }

    // The answer toggles of the question on screen, correct one first.
    engine::Toggle* CorrectToggle() const { return state().GetCorrectToggle(); }
    engine::Toggle* WrongToggle() const {
        for (const auto& [toggle, person] : *state().currentEntryQuizDict) {
            if (!person->isCorrectAnswer && toggle->gameObject().activeSelf()) {
                return toggle;
            }
        }
        return nullptr;
    }
    bool TapToggle(const engine::Toggle* toggle) {
        return toggle != nullptr && driver->Tap(toggle->gameObject().GetPath());
    }
    // Picks and answers; then the round-over dialog is up.
    void Answer(bool correct) {
        EXPECT_TRUE(TapToggle(correct ? CorrectToggle() : WrongToggle()));
        EXPECT_TRUE(driver->Tap(ANSWER_BUTTON));
        EXPECT_TRUE(driver->IsVisible(ROUND_OVER_DIALOG));
    }
    // The round-over dialog's continue button, then the next question.
    void Continue() {
        EXPECT_TRUE(driver->Tap(ROUND_OVER_CONTINUE));
        EXPECT_TRUE(WaitForQuestion());
    }
    std::string Text(std::string_view path) const { return driver->GetText(path).value_or(""); }

    engine::ScopedLogCapture log;  // keeps the screen's lines out of the test output
    GameAssets files;
    std::unique_ptr<engine::testing::HeadlessDriver> driver;
};

inline int StoredInt(std::string_view key) {
    return engine::PlayerPrefs::GetInt(key, -12345);
}

}  // namespace Kestrova::testing
