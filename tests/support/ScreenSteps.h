#pragma once
// Stepping the headless driver until the scene loader shows a screen, for the screen tests.
// Header-only: the test programs that use it already link the screens library.

#include <string>
#include <string_view>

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

// Steps until the loader is idle with the scene active, then one frame more so that it has
// settled and drawn; false when that does not happen within maxFrames.
inline bool StepUntilShown(engine::testing::HeadlessDriver& driver, std::string_view sceneName,
                           int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        const Kestrova::KSVSceneLoader* loader = Kestrova::KSVSceneLoader::FindInstance();
        if (loader != nullptr && !loader->isLoading() && ActiveSceneName() == sceneName) {
            driver.Step();
            return true;
        }
        driver.Step();
    }
    return false;
}

}  // namespace test_support
