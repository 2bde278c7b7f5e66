// The game screen headless with the game's database and portraits: peak memory of a whole free
// game, frames per second with six portraits on screen, and the time from NewGame to the first
// question without the hand-over's polling wait.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <memory>

#include "core/PrefsManager.h"
#include "database/SQLThreadHelper.h"
#include "engine/core/Find.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/GameScene.h"
#include "game/GameStart.h"
#include "game/KSVGameSceneController.h"

namespace {

using Clock = std::chrono::steady_clock;
using Kestrova::KSVGameSceneController;
using Kestrova::KSVGameState;
namespace PrefsValues = Kestrova::PrefsValues;

// A free game of 5 image questions with six answers, headless at the given size.
class Screen {
public:
    Screen(int width, int height) {
        engine::Application::SetAssetsFolder(KESTROVA_ASSETS_DIR);
        engine::PlayerPrefs::Use(nullptr);
        // Cleared first, so that values left by an earlier Screen do not shape this game.
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::SetInt(Kestrova::PrefsManager::KEY_DEFAULT_MODE, 1);
        engine::PlayerPrefs::SetInt(Kestrova::PrefsManager::KEY_TIMER, 3);
        engine::PlayerPrefs::SetInt(Kestrova::PrefsManager::KEY_QUESTIONS_NUMBER,
                                    static_cast<int>(PrefsValues::QuestionsNumber::FIVE));
        engine::PlayerPrefs::SetInt(Kestrova::PrefsManager::KEY_ANSWERS_NUMBER,
                                    static_cast<int>(PrefsValues::AnswersNumber::SIX));
        engine::PlayerPrefs::SetInt(Kestrova::PrefsManager::KEY_QUESTION_TYPE,
                                    static_cast<int>(PrefsValues::QuestionsType::IMAGES));
        engine::testing::EngineOptions options;
        options.width = width;
        options.height = height;
        options.language = "en";
        // The order matters from here: the engine starts, the scene is registered, the managers
        // and the game settings are made, and then the scene is loaded. The constructor returns
        // with the first question up, or after 600 frames without one.
        driver = engine::testing::HeadlessDriver::Start(options);
        Kestrova::RegisterGameScene();
        Kestrova::GameStart::EnsureManagers();
        Kestrova::GameStart::CreateGameSettings(Kestrova::GameStart::Request::Free());
        driver->LoadScene(KSVGameSceneController::SceneName);
        WaitForQuestion();
    }

    KSVGameSceneController& controller() const {
        // Searched by name on each call, so no pointer to the controller is kept that a scene
        // change could leave dangling.
        return *engine::FindObjectByName(Kestrova::GAME_CONTROLLER_OBJECT_NAME)
                    ->GetComponent<KSVGameSceneController>();
    }
    bool Running() const {
        return controller().gameState->playState == KSVGameState::PlayState::STATE_RUNNING;
    }
    // The duration of the frame in which the question came up.
    Clock::duration WaitForQuestion() {
        Clock::duration last{};
        // Gives zero when a question is already up, as no frame is stepped. The limit of 600
        // frames keeps a game that never starts from hanging the benchmark; the last frame's
        // duration is returned then.
        for (int frame = 0; frame < 600 && !Running(); ++frame) {
            const auto start = Clock::now();
            driver->Step();
            last = Clock::now() - start;
        }
        return last;
    }

    // Declared before the driver and therefore destroyed after it, so the capture is in place for
    // the engine's whole life, shutdown included.
    engine::ScopedLogCapture log;
    std::unique_ptr<engine::testing::HeadlessDriver> driver;
};

void BM_PeakMemoryOfAFreeGame(benchmark::State& state) {
    for (auto _ : state) {
        Screen screen(1080, 1920);
        for (int question = 0; question < 5; ++question) {
            KSVGameState& game = *screen.controller().gameState;
            // Selecting the right answer does not submit it; the tap on the answer button after it
            // does.
            screen.driver->Tap(game.GetCorrectToggle()->gameObject().GetPath());
            screen.driver->Tap("GameCanvas/BottomBar/AnswerPulse/AnswerButton");
            // The dialog leads on to the next question after the first four. With the one the
            // constructor waited for, that makes five.
            if (question < 4) {
                screen.driver->Tap("GameCanvas/RoundOverDialog/Card/YesButton");
                screen.WaitForQuestion();
            }
        }
        benchmark::DoNotOptimize(screen.controller().gameState->result);
    }
    // ru_maxrss is the highest value of the whole process, so anything run earlier would count
    // too; this benchmark is registered first for a single pass. Linux reports it in KiB, so
    // 204800 becomes 200.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_PeakMemoryOfAFreeGame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_GameScreenFrame(benchmark::State& state) {
    Screen screen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        screen.driver->Step();
    }
    // kIsRate divides the number of passes by the measured time: 120 frames in 2 seconds show as
    // 60.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GameScreenFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// NewGame, the worker's queries until the hand-over, and the frame that shows the question;
// the frames spent waiting for the 0.55 s poll are left out.
void BM_NewGameToFirstQuestion(benchmark::State& state) {
    Screen screen(540, 960);
    for (auto _ : state) {
        KSVGameSceneController& controller = screen.controller();
        const auto start = Clock::now();
        controller.NewGame();
        // Blocks until the worker's queries are done, so the time taken next covers the
        // preparation without any frames.
        controller.sqlThreadHelper->WaitForJob();
        const auto prepared = Clock::now() - start;
        // Returns the last frame's duration alone, which is how the waiting frames drop out: 12 ms
        // of preparation and a 5 ms frame are recorded as 17 ms, however many frames lay between.
        // It relies on NewGame() having left STATE_RUNNING, as otherwise no frame would be stepped
        // and zero added.
        const auto shown = screen.WaitForQuestion();
        state.SetIterationTime(std::chrono::duration<double>(prepared + shown).count());
    }
}
BENCHMARK(BM_NewGameToFirstQuestion)
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
