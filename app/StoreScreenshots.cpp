#include "app/StoreScreenshots.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/CommandLine.h"
#include "app/SceneRegistry.h"
#include "app/ScreenshotTool.h"
#include "app/StoreScreenChecks.h"
#include "app/StoreScreens.h"
#include "core/GameLanguages.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Debug.h"
#include "engine/testing/HeadlessDriver.h"
#include "localisation/ObjAdressType.h"
#include "screens/KSVSceneLoadingHelper.h"
#include "tools/screenshots/ScreenshotScript.h"

namespace Kestrova::App {

namespace {

// Long enough for a relabelled screen to settle (its labels are fitted at once, its entrance
// fades are short); short enough for hundreds of pictures.
constexpr float STEP_INTERVAL_SECONDS = 0.3f;
constexpr float FRAME_SECONDS = 1.f / 30.f;
constexpr double MAX_SECONDS_PER_PICTURE = 10.0;
constexpr int MAX_FIRST_SCREEN_FRAMES = 600;
constexpr int MAX_IDLE_WAIT_FRAMES = 300;

struct Progress {
    int done = 0;
    int total = 0;
    int failed = 0;
};

ScreenshotScript& AddTool(const Options& options, Progress& progress) {
    ScreenshotScript& tool = AddScreenshotTool(options);
    tool.screenshotSaveFolder = std::filesystem::absolute(options.screenshotsDir).string();
    tool.saveRelativePath = false;
    tool.controlPanelEnabled = false;
    tool.timeAutoInterval = STEP_INTERVAL_SECONDS;
    tool.onCaptureFinished = [&progress](const std::filesystem::path& file, bool written) {
        ++progress.done;
        progress.failed += written ? 0 : 1;
        std::printf("[%d/%d] %s %s\n", progress.done, progress.total, written ? "saved" : "FAILED",
                    file.string().c_str());
        std::fflush(stdout);
    };
    return tool;
}

bool WaitForMenu(engine::testing::HeadlessDriver& driver) {
    const std::string menu(KSVSceneLoadingHelper::MAIN_MENU_SCENE);
    for (int frame = 0; frame < MAX_FIRST_SCREEN_FRAMES; ++frame) {
        const engine::Scene* active = engine::SceneManager::GetActiveScene();
        if (active != nullptr && active->name() == menu) {
            return ShowStoreScreen(driver, menu);
        }
        driver.Step();
    }
    return false;
}

// Sets one of the tool's run flags and steps until the run is over; false when it does not
// end in time.
bool RunTool(engine::testing::HeadlessDriver& driver, ScreenshotScript& tool, bool& flag,
             int pictures) {
    // The flags are read only while the tool is idle, and cleared after every frame.
    for (int frame = 0; frame < MAX_IDLE_WAIT_FRAMES && tool.isBusy(); ++frame) {
        driver.Step();
    }
    flag = true;
    driver.Step();
    const int frames =
        static_cast<int>(MAX_SECONDS_PER_PICTURE * pictures / static_cast<double>(FRAME_SECONDS));
    for (int frame = 0; frame < frames; ++frame) {
        if (!tool.isCycling() && !tool.isBusy()) {
            return true;
        }
        driver.Step();
    }
    return false;
}

// Shows each screen the player's way, checks that it shows what a player sees in the tool's
// language, and takes its pictures at every resolution; the screens that did not come, failed
// a check or whose run did not end are counted in `missing`.
void ShootScreens(engine::testing::HeadlessDriver& driver, ScreenshotScript& tool,
                  const std::vector<std::string>& screens, int pictures, int& missing) {
    const std::string language = tool.GetCurrentLanguageName();
    for (const std::string& screen : screens) {
        std::printf("screen %s %s\n", screen.c_str(), language.c_str());
        if (!ShowStoreScreen(driver, screen)) {
            std::printf("FAILED: the screen %s did not come\n", screen.c_str());
            ++missing;
            continue;
        }
        const std::vector<std::string> faults = CheckStoreScreen(driver, screen);
        for (const std::string& fault : faults) {
            std::printf("FAILED: %s %s: %s\n", screen.c_str(), language.c_str(), fault.c_str());
        }
        missing += faults.empty() ? 0 : 1;
        if (!RunTool(driver, tool, tool.inputTakeAllScreenshots, pictures)) {
            std::printf("FAILED: the pictures of %s did not finish\n", screen.c_str());
            ++missing;
        }
    }
}

}  // namespace

int RunStoreScreenshots(const Options& options) {
    const std::vector<std::string> screens =
        options.screenshotScreens.empty() ? StoreScreenNames() : options.screenshotScreens;
    const std::vector<StoreSize> sizes =
        options.screenshotSizes.empty() ? DefaultStoreSizes() : options.screenshotSizes;
    const std::vector<std::string> languages =
        options.screenshotLanguages.empty() ? DefaultStoreLanguages() : options.screenshotLanguages;
    const int perScreen = static_cast<int>(languages.size() * sizes.size());
    Progress progress;
    progress.total = perScreen * static_cast<int>(screens.size());

    engine::testing::EngineOptions engine;
    engine.width = sizes.front().width;
    engine.height = sizes.front().height;
    engine.language = options.language;
    engine.dataDir = options.dataDir;
    engine.stepSeconds = FRAME_SECONDS;
    auto driver = engine::testing::HeadlessDriver::Start(engine);
    if (driver == nullptr) {
        return 1;
    }
    RegisterScenes(options.language, false);  // store pictures show the game, not adverts
    Options menu;
    menu.language = options.language;
    if (!StartFirstScreen(menu) || !WaitForMenu(*driver)) {
        engine::Debug::LogError("kestrova: the main menu did not load");
        return 1;
    }
    ScreenshotScript& tool = AddTool(options, progress);
    driver->Step();
    int missing = 0;
    // Language by language, as a player who switched it: every screen the player's way in (a
    // game of its own for the game's screens), at every resolution.
    const auto sizeCount = static_cast<int>(sizes.size());
    for (std::size_t language = 0; language < languages.size(); ++language) {
        tool.SwitchLanguage(static_cast<std::int32_t>(language));
        ShootScreens(*driver, tool, screens, sizeCount, missing);
    }
    std::printf("%d of %d pictures saved, %d failed, %d screen runs missing\n",
                progress.done - progress.failed, progress.total, progress.failed, missing);
    return progress.failed == 0 && missing == 0 && progress.done == progress.total ? 0 : 1;
}

}  // namespace Kestrova::App
