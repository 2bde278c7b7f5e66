#pragma once
// Stepping the headless driver until the scene loader shows a screen, for the screen tests.
// Header-only: the test programs that use it already link the screens library.

#include <chrono>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/HeadlessDriver.h"
#include "screens/KSVSceneLoader.h"

namespace test_support {

// The active scene's name, or "" when there is none.
inline std::string ActiveSceneName() {
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene != nullptr ? scene->name() : std::string();
}

// When frames past maxFrames may still wait in real time for worker threads: only while a load
// is running, or always (waiting for a screen to show, which also waits on the splash's early
// pictures before any load starts).
enum class RealTimeWait { WhileLoading, Always };

// Steps until done() holds; false when it does not within maxFrames. A load still waiting on
// its worker threads (pictures decoded in real time, slow on a busy machine) is given up to
// 20 s of real time past maxFrames.
template <typename Done>
bool StepUntil(engine::testing::HeadlessDriver& driver, Done&& done, int maxFrames,
               RealTimeWait realTimeWait = RealTimeWait::WhileLoading) {
    constexpr auto REAL_TIME_ALLOWANCE = std::chrono::seconds(20);
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; !done(); ++frame) {
        if (frame >= maxFrames) {
            const Kestrova::KSVSceneLoader* loader = Kestrova::KSVSceneLoader::FindInstance();
            const bool loading = loader != nullptr && loader->isLoading();
            const bool mayWait = loading || realTimeWait == RealTimeWait::Always;
            if (!mayWait || std::chrono::steady_clock::now() - start > REAL_TIME_ALLOWANCE) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        driver.Step();
    }
    return true;
}

// Steps until the loader is idle with the scene active, then one frame more so that it has
// settled and drawn; false when that does not happen within maxFrames (see StepUntil).
inline bool StepUntilShown(engine::testing::HeadlessDriver& driver, std::string_view sceneName,
                           int maxFrames) {
    const bool shown = StepUntil(
        driver,
        [sceneName] {
            const Kestrova::KSVSceneLoader* loader = Kestrova::KSVSceneLoader::FindInstance();
            return loader != nullptr && !loader->isLoading() && ActiveSceneName() == sceneName;
        },
        maxFrames, RealTimeWait::Always);
    if (shown) {
        driver.Step();
    }
    return shown;
}

}  // namespace test_support
