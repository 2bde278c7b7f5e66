/*
 * Creates the screenshot tool on a persistent object of its own and fills in resolutions and
 * languages, from the options where given and otherwise from the default lists.
 * AddScreenshotToolWithPanel starts from the same setup and adds the save folder and the control
 * panel.
 */
#include "app/ScreenshotTool.h"

#include "app/CommandLine.h"
#include "core/GameLanguages.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "localisation/ObjAdressType.h"
#include "tools/screenshots/ScreenshotControlPanel.h"
#include "tools/screenshots/ScreenshotScript.h"

namespace Kestrova::App {

namespace {

// Every object with translations relabels at once, as with the settings screen's changer.
const std::vector<std::string> LANGUAGE_RECEIVERS{"TranslationApplyScript"};
constexpr const char* DEVELOPER_FOLDER = "Screenshots";

}  // namespace

std::vector<StoreSize> DefaultStoreSizes() {
    return {{540, 960}, {1080, 1920}, {1536, 2048}};
}

std::vector<std::string> DefaultStoreLanguages() {
    std::vector<std::string> names;
    // The cast relies on the GameLanguages values running from 0 to GAME_LANGUAGES_COUNT - 1
    // without a gap.
    for (std::int32_t value = 0; value < GAME_LANGUAGES_COUNT; ++value) {
        names.emplace_back(ToString(static_cast<GameLanguages>(value)));
    }
    return names;
}

ScreenshotScript& AddScreenshotTool(const Options& options) {
    engine::GameObject& host = engine::GameObject::Create("ScreenshotTool");
    // At once, not at its Start: the program may add it while a first scene replaces the one
    // it was made in.
    engine::DontDestroyOnLoad(host);
    auto& tool = host.AddComponent<ScreenshotScript>();
    const std::vector<StoreSize> sizes =
        options.screenshotSizes.empty() ? DefaultStoreSizes() : options.screenshotSizes;
    for (const StoreSize& size : sizes) {
        // The tool takes floats; sides up to MAX_SIDE_PX (8192) convert exactly.
        tool.screenSizes.push_back(
            {static_cast<float>(size.width), static_cast<float>(size.height)});
    }
    tool.languageNames =
        options.screenshotLanguages.empty() ? DefaultStoreLanguages() : options.screenshotLanguages;
    tool.onLangChangeObjects = LANGUAGE_RECEIVERS;
    tool.objAdressType = ObjAdressType::compName;
    // The component stays with its host object; callers get a reference to adjust, not ownership.
    return tool;
}

ScreenshotScript& AddScreenshotToolWithPanel(const Options& options) {
    ScreenshotScript& tool = AddScreenshotTool(options);
    // AddScreenshotTool sets no folder. This one is a relative path, so saveRelativePath has to be
    // set along with it.
    tool.screenshotSaveFolder = DEVELOPER_FOLDER;
    tool.saveRelativePath = true;
    tool.controlPanelTemplate = ScreenshotControlPanelTemplate();
    tool.controlPanelEnabled = true;
    tool.controlPanelVisible = true;
    return tool;
}

}  // namespace Kestrova::App
