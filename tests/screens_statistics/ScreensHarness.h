#pragma once
// Screens of a scene set as the game loads them: the engine headless on a fresh in-memory
// preference store, the first scene with the scene loader and the managers, and the named
// screens loaded side by side behind it, the first of them shown. Also the checks every screen
// picture must pass: each label's text fits its box, and no two labels overlap.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/render/RectF.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "screens/KSVSceneLoader.h"
#include "screens/KSVSceneLoadingHelper.h"
#include "screens/ScreenScenes.h"
#include "tests/support/ScreenShotCase.h"
#include "tests/support/ScreenSteps.h"

namespace Kestrova::testing {

struct ScreensSetup {
    std::vector<std::string> scenes;  // the set; the first is shown
    int width = 540;
    int height = 960;
    std::string language = "en";  // the device's
    // Registers screens over the stand-ins (called after the scene flow's own scenes).
    std::function<void()> registerScreens;
    // Runs on the fresh store before the first scene starts.
    std::function<void()> prepareStore;
};

class Screens {
public:
    explicit Screens(const ScreensSetup& setup) {
        engine::PlayerPrefs::Use(nullptr);
        engine::PlayerPrefs::DeleteAll();
        if (setup.prepareStore) {
            setup.prepareStore();
        }
        engine::testing::EngineOptions options;
        options.width = setup.width;
        options.height = setup.height;
        options.language = setup.language;
        options.stepSeconds = 1.f / 30.f;
        driver = engine::testing::HeadlessDriver::Start(options);
        if (driver == nullptr) {
            return;
        }
        LoadingSceneSetup loading;
        loading.initialScenesNames = setup.scenes;
        RegisterScreenScenes(loading);
        if (setup.registerScreens) {
            setup.registerScreens();
        }
        if (!driver->LoadScene(LOADING_SCENE_NAME) || !StepUntilShown(setup.scenes.front())) {
            driver.reset();
        }
    }
    ~Screens() {
        driver.reset();
        engine::PlayerPrefs::DeleteAll();
    }
    Screens(const Screens&) = delete;
    Screens& operator=(const Screens&) = delete;

    static std::string ActiveScene() { return test_support::ActiveSceneName(); }

    // Steps until the loader is idle with the scene shown; false after five seconds.
    bool StepUntilShown(std::string_view sceneName) {
        return test_support::StepUntilShown(*driver, sceneName, 150);
    }

    // Switches to a loaded screen as navigation does, and lets it settle.
    bool Show(std::string_view sceneName) {
        KSVSceneLoadingHelper::SwitchTo(sceneName);
        return StepUntilShown(sceneName);
    }

    std::string Text(std::string_view path) const { return driver->GetText(path).value_or("?"); }

    engine::ScopedLogCapture log;  // keeps the screens' lines out of the test output
    std::unique_ptr<engine::testing::HeadlessDriver> driver;
};

using test_support::Inside;
using test_support::Overlap;
using test_support::ShotName;

// Every shown label below `root`: its text fits its box, the box lies on the canvas (or, in a
// scroll view, on its content, which scrolls into sight), and no two boxes overlap where they
// show.
inline void ExpectLabelsFitApart(engine::GameObject& root) {
    const engine::RectF canvas = test_support::WholeCanvas();
    std::vector<std::pair<engine::RectF, std::string>> boxes;
    for (engine::Text* label : root.GetComponentsInChildren<engine::Text>()) {
        if (label->text().empty()) {
            continue;
        }
        const std::string where = label->gameObject().GetPath() + " \"" + label->text() + "\"";
        EXPECT_TRUE(label->GetLayout().fits) << where;
        const engine::RectF box = label->rectTransform().GetCanvasRect();
        const auto* scroll = label->gameObject().GetComponentInParent<engine::ScrollRect>();
        if (scroll != nullptr && scroll->content() != nullptr && scroll->viewport() != nullptr) {
            EXPECT_TRUE(Inside(box, scroll->content()->GetCanvasRect())) << where;
            // Only the part in the viewport shows; the rest is clipped until scrolled to.
            const engine::RectF shown = box.Intersect(scroll->viewport()->GetCanvasRect());
            if (!shown.IsEmpty()) {
                boxes.emplace_back(shown, where);
            }
        } else {
            EXPECT_TRUE(Inside(box, canvas)) << where;
            boxes.emplace_back(box, where);
        }
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            EXPECT_FALSE(Overlap(boxes[i].first, boxes[j].first))
                << boxes[i].second << " / " << boxes[j].second;
        }
    }
}

// Draws the screen to <folder>/<shot name>.png under the build folder, anew.
inline void ExpectPictureKept(engine::testing::HeadlessDriver& driver,
                              const std::filesystem::path& folder,
                              const test_support::ShotCase& shot) {
    const std::filesystem::path file = folder / (test_support::ShotName(shot) + ".png");
    std::filesystem::remove(file);
    ASSERT_TRUE(driver.Capture(file));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

}  // namespace Kestrova::testing
